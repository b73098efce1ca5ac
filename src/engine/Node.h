#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace orv {

class Graphic;

/// `dynamic_cast<T*>`, remembered for each type of behaviour. A cast that fails compares the type's name with each of
/// the behaviour's bases; this compares one pointer for each type met before. Nodes belong to the main thread.
template <class T>
T* BehaviourAs(Behaviour& behaviour) {
    constexpr std::ptrdiff_t NotOne = PTRDIFF_MIN;
    static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
    const std::type_info* type = &typeid(behaviour);
    auto known = offsets.begin();
    while (known != offsets.end() && known->first != type) ++known;
    if (known == offsets.end()) {
        T* cast = dynamic_cast<T*>(&behaviour);
        const auto offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&behaviour) : NotOne;
        known = offsets.insert(offsets.end(), {type, offset});
    }
    return known->second == NotOne ? nullptr
                                   : reinterpret_cast<T*>(reinterpret_cast<char*>(&behaviour) + known->second);
}

/// A place in the scene tree, for the world and the interface alike. Its parent owns it, and it owns its behaviours.
///
/// A node is a rectangle, y up. Its anchors are a part of the parent's rectangle (0..1); Position is the offset of
/// its pivot from there, and SizeDelta is what it measures more than that part. World nodes have no size, so their
/// Position is simply local.
class Node final : public Object {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from below the root down to this node, joined by "/".
    std::string Path() const;
    /// What contacts tell nodes apart by.
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    Node* Parent() const { return m_parent; }
    /// In drawing order. Copy the list to change the tree while walking it.
    const std::vector<Node*>& Children() const { return m_children; }
    Node& CreateChild(std::string name, bool active = true);
    /// Appends the node to `parent`, keeping its Position, or else its place in the world.
    void SetParent(Node& parent, bool keepWorldPosition = false);
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The node at a path of child names such as "Body/Head", or null.
    Node* Find(std::string_view path) const;
    /// The same, but throws when there is none.
    Node& Child(std::string_view path) const;
    /// The first node of that name at any depth below, or null.
    Node* FindDescendant(std::string_view name) const;
    bool IsInside(const Node& ancestor) const;
    /// Hides and detaches the node and empties all handles into it now; its memory lasts until the frame's end.
    void Destroy();
    /// A number that changes whenever the tree below this node changes its shape: a node made, moved, reordered or
    /// removed under it. No number is given again, so a node that has the number it had has all below it as it was, and
    /// no two trees, nor two shapes of one, have had the same number at their roots.
    std::uint64_t Shape() const { return m_shape; }

    /// Whether this node and all its ancestors are switched on.
    bool IsActive() const { return m_active; }
    bool IsActiveSelf() const { return m_activeSelf; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return m_behaviours; }
    /// This node's first behaviour of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& behaviour : m_behaviours) {
            if (T* found = BehaviourAs<T>(*behaviour)) return found;
        }
        return nullptr;
    }
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        FailToFind(typeid(T));
    }
    /// Of this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// Of this node and all below it, hidden ones too, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Visit([&](const Node& node) {
            if (T* found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }
    /// Calls `visit` for this node and all below it, in tree order. It must not change the tree.
    void Visit(const auto& visit) const {
        visit(*this);
        for (const Node* child : m_children) child->Visit(visit);
    }

    Vec2 Position() const { return m_position; }
    void SetPosition(Vec2 position) {
        if (!SameBits(position, m_position)) Moved(), Touched();
        m_position = position;
    }
    /// In world units for a node of the world; for the interface, in screen units from the bottom left corner.
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    /// A negative factor mirrors the node and all below it.
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) {
        if (!SameBits(scale, m_scale)) Moved(), Touched();
        m_scale = scale;
    }
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, anticlockwise.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) {
        if (!SameBits(degrees, m_rotation)) Moved(), Touched();
        m_rotation = degrees;
    }

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) {
        if (!SameBits(pivot, m_pivot)) Moved(), Touched();
        m_pivot = pivot;
    }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchoredSize()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchoredSize().x, m_sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({m_sizeDelta.x, height - AnchoredSize().y}); }
    /// Fills the parent but for the margins.
    void Stretch(Insets margins = {});
    /// Puts the top left corner at `offset` (x right, y down) from that of the parent.
    void PlaceTopLeft(Vec2 offset);

    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Affine ToParent() const;
    /// The same three, given the parent's size, for a walk down the tree that knows it already.
    Vec2 SizeWithin(Vec2 parentSize) const {
        return (m_parent && m_anchorMin != m_anchorMax ? parentSize * (m_anchorMax - m_anchorMin) : Vec2{}) +
               m_sizeDelta;
    }
    Rect LocalRectOf(Vec2 size) const {
        const Vec2 min = -size * m_pivot;
        return {min, min + size};
    }
    Affine ToParentWithin(Vec2 parentSize) const {
        if (!m_parent) return {};
        const Vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
        return Affine::From(parentSize * (anchor - m_parent->m_pivot) + m_position, m_rotation, m_scale);
    }
    /// Kept until this node, an ancestor or the size of one moves.
    Affine ToWorld() const;
    /// To screen units from the bottom left corner; for the world, through the camera.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen()(LocalRect()); }

    /// Fades this node and all below it.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) {
        if (!SameBits(Clamp01(alpha), m_alpha)) Touched();
        m_alpha = Clamp01(alpha);
        SetWalkFlag(SeenFlag, m_alpha > 0);
    }
    /// Darkens this node and all below it: 1 is unchanged, 0 black.
    float Shade() const { return m_shade; }
    void SetShade(float shade) {
        if (!SameBits(shade, m_shade)) Touched();
        m_shade = shade;
    }
    /// Added to the parent's. Higher is drawn later; equal orders are drawn in tree order.
    int Order() const { return m_order; }
    void SetOrder(int order) {
        if (order != m_order) Touched();
        m_order = order;
    }
    /// Whether what lies below is cut off at this node's rectangle.
    bool Clips() const { return m_clips; }
    void SetClips(bool clips) {
        if (clips != m_clips) Touched();
        m_clips = clips;
    }
    /// Whether the rectangle catches the pointer. Controls set it on their own node.
    bool IsHitTarget() const { return m_hitTarget; }
    void SetHitTarget(bool hitTarget) { m_hitTarget = hitTarget; }
    /// Makes the pointer pass through this node and all below it.
    bool IgnoresPointer() const { return m_ignoresPointer; }
    void SetIgnoresPointer(bool ignores) {
        m_ignoresPointer = ignores;
        SetWalkFlag(IgnoresPointerFlag, ignores);
    }
    /// What the node draws, or null.
    Graphic* GetGraphic() const { return m_graphic; }
    /// Whether its graphic may draw something, which a graphic tells whenever that may have changed: a walk for
    /// drawing passes over a node whose graphic draws nothing whatever it is handed, unless nodes below it draw.
    void SetGraphicDraws(bool draws) { SetWalkFlag(DrawsFlag, draws && m_graphic); }
    /// What a walk down the tree asks of a node before it goes in, kept in a byte for each node in one array that all
    /// nodes share and written where the node changes. A walk reads them there, near each other, and passes over the
    /// nodes that it does not enter without reading those, which lie apart in memory and have mostly left the caches
    /// since the last frame.
    enum WalkFlag : std::uint8_t {
        /// `IsActiveSelf`.
        ActiveSelfFlag = 1,
        /// An `Alpha` above 0.
        SeenFlag = 2,
        /// `IgnoresPointer`.
        IgnoresPointerFlag = 4,
        /// Has a graphic that may draw something.
        DrawsFlag = 8,
    };
    /// The last time that anything a walk down the tree reads of this node or of one below it changed: its place,
    /// size, turn, scale, pivot, anchors, fade, shade, order, clipping, graphic, walk flags or children. Times are
    /// those of `TouchTime`, which a walk takes as it begins: a node whose time is before it is as it was then.
    std::uint64_t LastTouched() const { return m_touched; }
    /// Begins a new time for `LastTouched`, and answers it: what changes from now on is touched at it or later.
    static std::uint64_t TouchTime() { return ++s_touches; }
    /// Each node's byte is at its `WalkSlot`. Valid until a node is made.
    static const std::uint8_t* WalkFlags() { return s_walkFlags.data(); }
    std::uint32_t WalkSlot() const { return m_walkSlot; }
    /// Asks the processor for what a walk down the tree reads of this node. Nodes lie apart in memory, so a walk that
    /// asks for all of a node's children at once waits for their reads together rather than one after another.
    void PrefetchForWalk() const {
        __builtin_prefetch(&m_activeSelf);
        __builtin_prefetch(reinterpret_cast<const char*>(&m_activeSelf) + 64);
        __builtin_prefetch(&m_rotation);
    }

    /// How layout treats this node. Call InvalidateLayout after changing it.
    struct LayoutHints {
        /// An automatic side is set by the parent's layout group where that can, and else fits the content.
        bool autoWidth = false, autoHeight = false;
        /// Its share of the room that its row or column has to spare.
        float grow = 0;
        /// The parent's group leaves it alone.
        bool floats = false;
        /// Written by the parent's group: the sides it has set.
        bool widthIsSet = false, heightIsSet = false;

        bool FitsWidth() const { return autoWidth && !widthIsSet; }
        bool FitsHeight() const { return autoHeight && !heightIsSet; }
    } Hints;
    /// Has the node laid out before it is next drawn or hit.
    void InvalidateLayout();
    /// Does what is pending for this node and those below it now, so that their sizes can be read.
    void RebuildLayout();

private:
    friend class Stage;

    Node(std::string name, bool active) : m_activeSelf(active), m_active(active), m_name(std::move(name)) {
        SetWalkFlag(ActiveSelfFlag, active);
    }
    ~Node() override;

    [[noreturn]] void FailToFind(const std::type_info& type) const;
    Vec2 AnchoredSize() const;
    void Detach();
    void RefreshActive();
    void SpreadActive();
    void NotifyActive();
    void NotifyDestroyed();
    void OnResized();
    void LayOut();
    /// Bit for bit, so that a cached transform is exactly the one that would be computed: -0 and 0 differ here.
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    /// Forgets the world transform of this node and all below it.
    void Moved() {
        if (m_worldKnown) ForgetWorld();
    }
    void ForgetWorld();
    void SetWalkFlag(WalkFlag flag, bool on) {
        std::uint8_t& flags = s_walkFlags[m_walkSlot];
        const auto now = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag);
        if (now != flags) Touched();
        flags = now;
    }
    /// Marks this node and those above it as touched now. Those above a node touched now are too, so the marking
    /// stops at the first that is, but for a change of shape, after which those above are others.
    void Touched() {
        for (Node* node = this; node && node->m_touched != s_touches; node = node->m_parent)
            node->m_touched = s_touches;
    }
    /// A byte among the walk's flags for a new node, which is seen and does not ignore the pointer.
    static std::uint32_t TakeWalkSlot();
    /// Gives this node and all above it a new shape.
    void Reshaped() {
        const std::uint64_t shape = ++s_shapes;
        for (Node* node = this; node; node = node->m_parent) node->m_shape = shape, node->m_touched = s_touches;
    }

    // What a walk down the tree reads of each node that it enters lies together at the front, so that it comes in two
    // or three cache lines; see `PrefetchForWalk`. The walk goes along a list of the tree, not through the children,
    // and tells the nodes that it enters by their `WalkFlags`.
    bool m_activeSelf, m_active;
    bool m_clips = false, m_hitTarget = false, m_ignoresPointer = false, m_layoutDirty = true, m_destroyed = false;
    float m_alpha = 1, m_shade = 1;
    int m_order = 0;
    Node* m_parent = nullptr;
    Graphic* m_graphic = nullptr;
    std::uint64_t m_touched = s_touches;
    Vec2 m_position, m_sizeDelta, m_scale{1, 1};
    Vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    float m_rotation = 0;
    std::vector<Node*> m_children;
    std::string m_name, m_tag;
    std::vector<std::unique_ptr<Behaviour>> m_behaviours;
    std::uint64_t m_shape = ++s_shapes;
    /// The last shape given to any tree. Nodes belong to the main thread.
    static inline std::uint64_t s_shapes = 0;
    static inline std::uint64_t s_touches = 0;
    std::uint32_t m_walkSlot = TakeWalkSlot();
    /// The bytes of the nodes that there are, and those of the nodes freed, which the next nodes take again.
    static inline std::vector<std::uint8_t> s_walkFlags;
    static inline std::vector<std::uint32_t> s_freeWalkSlots;
    // Known only where the parent's is known too, so forgetting can stop at a node that knows none.
    mutable bool m_worldKnown = false;
    mutable Affine m_world;
    /// The root above, known with the world transform.
    mutable const Node* m_root = nullptr;
};

/// A type's name as written in the source.
std::string TypeName(const std::type_info& type);

}  // namespace orv

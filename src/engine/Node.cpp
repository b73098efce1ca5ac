#include "engine/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/Containers.h"
#include "engine/Stage.h"
#include "engine/draw/Graphic.h"

namespace orv {
namespace {

/// How many walks that tell nodes of their new state are under way. A plain count, which needs no ending: a node may
/// be shown or hidden as the program ends, after the thread's own objects that need one are gone.
thread_local int t_telling = 0;

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "orv::", ""), "(anonymous namespace)::", "");
}

Node::~Node() {
    // Last made, first freed: what came later may lean on what was there before.
    for (; !m_children.empty(); m_children.pop_back()) delete m_children.back();
    while (!m_behaviours.empty()) m_behaviours.pop_back();
    s_freeWalkSlots.push_back(m_walkSlot);
}

std::uint32_t Node::TakeWalkSlot() {
    std::uint32_t slot;
    if (s_freeWalkSlots.empty()) {
        slot = static_cast<std::uint32_t>(s_walkFlags.size());
        s_walkFlags.push_back(0);
    } else {
        slot = s_freeWalkSlots.back();
        s_freeWalkSlots.pop_back();
    }
    s_walkFlags[slot] = SeenFlag;
    return slot;
}

std::string Node::Path() const { return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name; }

Node& Node::CreateChild(std::string name, bool active) {
    Node& child = *m_children.emplace_back(new Node(std::move(name), active));
    child.m_parent = this;
    child.m_active = active && m_active;
    Reshaped();
    InvalidateLayout();
    return child;
}

void Node::Detach() {
    Moved();
    Reshaped();
    std::erase(m_parent->m_children, this);
    std::exchange(m_parent, nullptr)->InvalidateLayout();
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
    if (m_destroyed) return;
    // A root belongs to the stage, which frees it; under a parent it would be freed twice.
    if (!m_parent) Fail("The root '{0}' cannot be given a parent.", m_name);
    if (parent.IsInside(*this)) Fail("'{0}' cannot be moved into itself.", Path());
    const Vec2 position = keepWorldPosition ? WorldPosition() : Vec2{};
    Detach();
    m_parent = &parent;
    parent.m_children.push_back(this);
    Reshaped();
    if (keepWorldPosition) SetWorldPosition(position);
    OnResized();
    // Moved by a hook while a tree is told of its new state, it may not have been told yet, and the walk no longer
    // reaches it where it is now, though its state stays the same: it is told here.
    if (t_telling > 0) {
        SpreadActive();
        NotifyActive();
    } else {
        RefreshActive();
    }
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    std::vector<Node*>& siblings = m_parent->m_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    Reshaped();
    m_parent->InvalidateLayout();
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(m_children, path.substr(0, slash), &Node::m_name);
    if (child == m_children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Node& Node::Child(std::string_view path) const {
    Node* child = Find(path);
    if (!child) Fail("'{0}' has no child '{1}'.", Path(), path);
    return *child;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_children) {
        if (Node* found = child->m_name == name ? child : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

void Node::Destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_activeSelf = false;
    SetWalkFlag(ActiveSelfFlag, false);
    RefreshActive();
    NotifyDestroyed();
    if (m_parent) Detach();
    Stage::Current().m_destroyed.push_back(this);
}

void Node::NotifyDestroyed() {
    m_destroyed = true;
    const std::vector<Node*> children = m_children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->m_parent == this && !(*child)->m_destroyed) (*child)->NotifyDestroyed();
    }
    for (std::size_t i = m_behaviours.size(); i-- > 0;) {
        Behaviour& behaviour = *m_behaviours[i];
        if (std::exchange(behaviour.m_created, false)) Guard([&] { behaviour.OnDestroyed(); });
        behaviour.EndLife();
    }
    EndLife();
}

void Node::SetActive(bool active) {
    if (active == m_activeSelf || m_destroyed) return;
    m_activeSelf = active;
    SetWalkFlag(ActiveSelfFlag, active);
    InvalidateLayout();
    RefreshActive();
}

void Node::RefreshActive() {
    if (m_active == (m_activeSelf && (!m_parent || m_parent->m_active))) return;
    // The whole subtree knows its new state before any hook runs.
    SpreadActive();
    NotifyActive();
}

void Node::SpreadActive() {
    m_active = m_activeSelf && (!m_parent || m_parent->m_active);
    for (Node* child : m_children) {
        if (child->m_activeSelf) child->SpreadActive();
    }
}

void Node::NotifyActive() {
    ++t_telling;
    const struct Untell {
        ~Untell() { --t_telling; }
    } untell;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->FollowNode();
    if (m_children.empty()) return;
    // Hooks may move or destroy children, so the children are those of now: kept here for the few that most nodes
    // have, on the heap only beyond. Nothing is shared between walks, so a node shown or hidden as the program ends,
    // after its threads' own objects are gone, walks as safely as any other.
    constexpr std::size_t Few = 16;
    std::array<Node*, Few> few;
    std::vector<Node*> many;
    std::span<Node* const> children;
    if (m_children.size() <= Few) {
        std::ranges::copy(m_children, few.begin());
        children = std::span(few.data(), m_children.size());
    } else {
        many.assign(m_children.begin(), m_children.end());
        children = many;
    }
    for (Node* child : children) child->NotifyActive();
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *m_behaviours.emplace_back(std::move(behaviour));
    attached.m_node = this;
    if (auto* graphic = dynamic_cast<Graphic*>(&attached)) {
        if (graphic != m_graphic) Touched();
        m_graphic = graphic;
        SetWalkFlag(DrawsFlag, !graphic->DrawsNothing());
    }
    InvalidateLayout();
    attached.FollowNode();
    return attached;
}

void Node::FailToFind(const std::type_info& type) const { Fail("'{0}' has no {1}.", Path(), TypeName(type)); }

void Node::SetWorldPosition(Vec2 position) {
    const Vec2 inParent = m_parent ? m_parent->ToWorld().Inverse()(position) : position;
    SetPosition(inParent - (ToParent().origin - m_position));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    Touched();
    m_anchorMin = min;
    m_anchorMax = max;
    OnResized();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (!SameBits(sizeDelta, m_sizeDelta)) Moved(), Touched();
    if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta) OnResized();
}

Vec2 Node::AnchoredSize() const {
    return m_parent && m_anchorMin != m_anchorMax ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{};
}

Vec2 Node::Size() const { return AnchoredSize() + m_sizeDelta; }

void Node::Stretch(Insets margins) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({-margins.left - margins.right, -margins.top - margins.bottom});
    m_position = Vec2{margins.left, margins.bottom} + m_sizeDelta * m_pivot;
    Moved();
    Touched();
}

void Node::PlaceTopLeft(Vec2 offset) {
    const Vec2 size = Size();
    SetAnchors({0, 1}, {0, 1});
    SetSizeDelta(size);
    m_position = Vec2{offset.x, -offset.y - size.y} + size * m_pivot;
    Moved();
    Touched();
}

Rect Node::LocalRect() const { return LocalRectOf(Size()); }

Affine Node::ToParent() const { return m_parent ? ToParentWithin(m_parent->Size()) : Affine{}; }

Affine Node::ToWorld() const {
    if (!m_worldKnown) {
        if (m_parent) {
            m_world = m_parent->ToWorld() * ToParent();
            m_root = m_parent->m_root;
        } else {
            m_world = {};
            m_root = this;
        }
        m_worldKnown = true;
    }
    return m_world;
}

void Node::ForgetWorld() {
    m_worldKnown = false;
    for (Node* child : m_children) child->Moved();
}

Affine Node::ToScreen() const {
    const Stage& stage = Stage::Current();
    const Affine world = ToWorld();  // which finds the root too
    return m_root == &stage.World() ? stage.GetCamera().ToScreen() * world : world;
}

void Node::OnResized() {
    // The children's places hang on this node's size.
    Moved();
    InvalidateLayout();
    for (Node* child : m_children) {
        if (child->m_anchorMin != child->m_anchorMax) child->OnResized();
    }
}

void Node::InvalidateLayout() {
    for (Node* node = this; node; node = node->m_parent) node->m_layoutDirty = true;
}

void Node::RebuildLayout() {
    // Fitting one node can resize another, which then takes another pass; a few always settle it.
    constexpr int MostPasses = 6;
    for (int pass = 0; m_layoutDirty && pass < MostPasses; ++pass) LayOut();
}

void Node::LayOut() {
    m_layoutDirty = false;
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->OnBeforeChildrenLayout();
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i]->m_activeSelf) m_children[i]->RebuildLayout();
    }
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) m_behaviours[i]->OnLayout();
}

}  // namespace orv

/*
 * Builds live nodes from templates that the expander has already reduced to plain elements. Each
 * element is placed, given its attributes, filled with its children and only then given
 * behaviours, which bind to it. The root stays hidden throughout, so hooks wait for a finished
 * tree. Every attribute must have been read by the time a node is done, or the template is
 * rejected.
 */
#include "engine/Template.h"

#include "engine/Alignment.h"
#include "engine/Binder.h"
#include "engine/TemplateExpander.h"

namespace orv {
namespace {

TemplateExpander s_expander;
std::function<std::string(std::string_view)> s_localizer;

/// Reads where the node lies: by rect, by stretch, or by anchor, pos and size.
void Place(Node& node, Binder& binder, const XmlElement& xml) {
    Alignment anchor{{0.5f, 0.5f}};
    binder.Read("anchor", anchor);
    // Without a pivot of its own, a node turns and grows about its anchor.
    Alignment pivot = anchor;
    const bool hasPivot = binder.Read("pivot", pivot);
    Vec2 position, size;
    // Read even where stretch or rect makes them moot, so that they count as used and are not
    // rejected.
    binder.Read("pos", position);
    binder.Read("size", size);

    Insets margins;
    std::vector<float> rect;
    if (binder.Read("stretch", margins)) {
        node.SetPivot(pivot);
        node.Stretch(margins);
        // A "float" attribute, read after this, can still overrule it.
        node.Hints.floats = true;
        return;
    }
    if (binder.Read("rect", rect)) {
        if (rect.size() != 4) xml.Reject("'rect' is not four numbers");
        size = {rect[2], rect[3]};
        // An automatic side grows away from the corner that was placed.
        node.SetPivot(hasPivot ? pivot : Vec2{size.x == 0 ? 0 : 0.5f, size.y == 0 ? 1 : 0.5f});
        // For "10 20 200 0" the pivot is (0.5, 1): the width is fixed at 200, and the automatic
        // height grows down from the top edge at 20.
        node.SetSizeDelta(size);
        node.PlaceTopLeft({rect[0], rect[1]});
    } else {
        node.SetAnchors(anchor, anchor);
        node.SetPivot(pivot);
        node.SetSizeDelta(size);
        node.SetPosition(position);
    }
    // A side left out or written as 0 is sized automatically.
    node.Hints.autoWidth = size.x == 0;
    node.Hints.autoHeight = size.y == 0;
}

void ReadNodeAttributes(Node& node, Binder& binder) {
    const auto set = [&]<class T>(std::string_view attribute, void (Node::*setter)(T)) {
        // The setter's parameter decides the type that is parsed, and an absent attribute leaves
        // the node's own default alone.
        if (T value{}; binder.Read(attribute, value)) (node.*setter)(std::move(value));
    };
    set("scale", static_cast<void (Node::*)(Vec2)>(&Node::SetScale));
    set("rotation", &Node::SetRotation);
    set("alpha", &Node::SetAlpha);
    set("order", &Node::SetOrder);
    set("clip", &Node::SetClips);
    set("hit", &Node::SetHitTarget);
    set("passThrough", &Node::SetIgnoresPointer);
    set("tag", &Node::SetTag);
    binder.Read("grow", node.Hints.grow);
    binder.Read("float", node.Hints.floats);
}

std::vector<std::string> ClassesOf(const XmlElement& xml, Binder& binder, std::string_view extra) {
    std::vector<std::string> classes;
    binder.Read("class", classes);
    // Inserted at the front one after the other, these end up as tag, LayoutGroup, written
    // classes, extra class. Behaviours are attached and bound in that order.
    if (xml.Attribute("layout")) classes.insert(classes.begin(), "LayoutGroup");
    if (xml.name != "Node") classes.insert(classes.begin(), xml.name);
    if (!extra.empty() && !Contains(classes, extra)) classes.emplace_back(extra);
    return classes;
}

/// Fills `built.node` from its element. Children are complete before their parent's behaviours bind.
void Build(Binder::Built& built, std::string_view extraClass = {}) {
    Node& node = *built.node;
    const XmlElement& xml = *built.xml;
    Binder binder(built);
    Place(node, binder, xml);
    ReadNodeAttributes(node, binder);

    for (const XmlElement& child : xml.children) {
        if (child.name == "Data") continue;
        std::string name = child.name;
        bool active = true;
        child.Read("name", name);
        child.Read("active", active);
        Build(built.children.emplace_back(&node.CreateChild(name, active), &child));
    }
    for (const std::string& name : ClassesOf(xml, binder, extraClass)) {
        std::unique_ptr<Behaviour> behaviour = CreateBehaviour(name);
        if (!behaviour) xml.Reject(Format("'{0}' is no widget or behaviour", name));
        node.Attach(std::move(behaviour));
    }
    // Binding waits until all are attached, so that a behaviour can find its neighbours on the
    // node. The count is taken beforehand: one attached during a Bind is not bound here.
    for (std::size_t i = 0, count = node.Behaviours().size(); i < count; ++i) node.Behaviours()[i]->Bind(binder);

    // Handled outside this node's own reading; reading them here merely marks them as used.
    for (const char* readElsewhere : {"name", "active", "as"}) {
        std::string ignored;
        binder.Read(readElsewhere, ignored);
    }
    binder.RejectUnused();
}

}  // namespace

Node& Instantiate(std::string_view assetName, Node& parent, const InstantiateOptions& options) {
    // This refers into the expander's store, so Templates::Forget must not be called until the
    // build is over.
    const XmlElement& xml = s_expander.Expanded(assetName);
    Binder::Built built{&parent.CreateChild(xml.Get<std::string>("name"), false), &xml};
    bool active = true;
    try {
        xml.Read("active", active);
        Build(built, options.RootClass);
    } catch (...) {
        built.node->Destroy();
        throw;
    }
    // Comes last, since showing the root lets hooks run. Either the template or the caller can
    // keep it hidden.
    built.node->SetActive(active && options.Active);
    return *built.node;
}

void Templates::Preload(std::string_view assetName) { s_expander.Expanded(assetName); }

void Templates::Forget() {
    // The localizer is kept: it belongs to whoever set it, not to what was read.
    s_expander = {};
    Atlas::Forget();
}

void Templates::SetLocalizer(std::function<std::string(std::string_view)> localizer) {
    s_localizer = std::move(localizer);
}

std::string Templates::Localize(std::string_view key) {
    return s_localizer && !key.empty() ? s_localizer(key) : std::string(key);
}

Color ThemeColor(std::string_view name) {
    Color color;
    ParseValue(s_expander.ThemeValue(name), color);
    return color;
}

}  // namespace orv

/*
 * Resolves the names a template uses while its behaviours are bound. Registration fills a table of
 * factories, from which behaviours are later created by name. A binder then searches the tree of
 * built nodes for those its members name, and marks each attribute it is asked for, so that a last
 * check can reject the rest.
 */
#include "engine/Binder.h"

#include <map>

namespace orv {
namespace {

// Kept inside a function because registrations run while statics are initialised, in no fixed
// order between source files; the first call builds the map.
std::map<std::string, BehaviourFactory, std::less<>>& Factories() {
    static std::map<std::string, BehaviourFactory, std::less<>> factories;
    return factories;
}

bool AnswersTo(const Binder::Built& built, std::string_view name) {
    const std::string* aliases = built.xml->Attribute("as");
    return built.node->Name() == name || (aliases && Contains(SplitWords(*aliases), name));
}

// A nested scope can itself be found by name, but what lies below it is searched only with
// `enterScopes`.
void Collect(const Binder::Built& built, std::string_view name, bool enterScopes, std::vector<Node*>& found) {
    for (const Binder::Built& child : built.children) {
        if (AnswersTo(child, name)) found.push_back(child.node);
        if (enterScopes || !child.isScope) Collect(child, name, enterScopes, found);
    }
}

}  // namespace

bool RegisterBehaviour(std::string_view name, BehaviourFactory factory) {
    if (!Factories().emplace(name, std::move(factory)).second) Fail("Two behaviours are named '{0}'.", name);
    return true;
}

std::unique_ptr<Behaviour> CreateBehaviour(std::string_view name) {
    const auto factory = Factories().find(name);
    return factory == Factories().end() ? nullptr : factory->second();
}

// The nearest meaning wins: this scope, then the node itself, then the insides of nested scopes.
// `Member` takes the front of the list unchecked, so finding nothing has to fail here.
std::vector<Node*> Binder::NodesNamed(std::string_view name) {
    m_built.isScope = true;
    std::vector<Node*> found;
    Collect(m_built, name, false, found);
    if (found.empty() && AnswersTo(m_built, name)) found.push_back(m_built.node);
    if (found.empty()) Collect(m_built, name, true, found);
    if (found.empty()) m_built.xml->Reject(Format("no node is named '{0}'", name));
    return found;
}

std::vector<XmlElement> Binder::DataNamed(std::string_view name) const {
    std::vector<XmlElement> found;
    for (const XmlElement& child : m_built.xml->children) {
        if (child.name != "Data" || child.Get<std::string>("member") != name) continue;
        // Only the copy loses `member`, which names the target and is no field of the record.
        std::erase_if(found.emplace_back(child).attributes,
                      [](const auto& attribute) { return attribute.first == "member"; });
    }
    return found;
}

void Binder::MarkUsed(std::string_view attribute) {
    for (std::size_t i = 0; i < m_used.size(); ++i) {
        if (m_built.xml->attributes[i].first == attribute) m_used[i] = true;
    }
}

void Binder::RejectUnused() const {
    for (std::size_t i = 0; i < m_used.size(); ++i) {
        if (!m_used[i]) m_built.xml->Reject(Format("unknown attribute '{0}'", m_built.xml->attributes[i].first));
    }
}

}  // namespace orv

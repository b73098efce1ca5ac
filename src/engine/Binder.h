#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Xml.h"

/// Lists, inside a behaviour's class, the members that its template fills. See docs/templates.md.
///
/// A pointer to a Node or a behaviour takes the node of the member's name, and a vector of such pointers all the
/// nodes of that name; lacking one fails the load. Any other member takes the attribute of its name, if present.
#define BIND_MEMBERS(Base, ...)                    \
    void Bind(::orv::Binder& binder) override {    \
        Base::Bind(binder);                        \
        binder.Members(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Lets templates name a behaviour. Write it once, in the behaviour's source file.
#define REGISTER_BEHAVIOUR(Class)                            \
    [[maybe_unused]] static const bool s_registered##Class = \
        ::orv::RegisterBehaviour(#Class, [] { return std::make_unique<Class>(); })

namespace orv {

using BehaviourFactory = std::function<std::unique_ptr<Behaviour>()>;

/// Several names may share a class: register each with a factory that passes its table row.
bool RegisterBehaviour(std::string_view name, BehaviourFactory factory);
/// Null when no behaviour has that name.
std::unique_ptr<Behaviour> CreateBehaviour(std::string_view name);

/// Gives a behaviour what its element of the template holds.
class Binder {
public:
    /// A node that has been built, with its element.
    struct Built {
        Node* node;
        const XmlElement* xml;
        std::vector<Built> children;
        /// Its behaviours have bound members of their own, so it keeps the names below it to itself.
        bool isScope = false;
    };

    explicit Binder(Built& built) : m_built(built), m_used(built.xml->attributes.size()) {}

    template <class... T>
    void Members(std::string_view names, T&... members) {
        const std::vector<std::string_view> list = Split(names, ',');
        std::size_t index = 0;
        (Member(Trim(list[index++]), members), ...);
    }

    template <class T>
    void Member(std::string_view name, T*& member) {
        member = As<T>(*NodesNamed(name).front());
    }
    template <class T>
    void Member(std::string_view name, std::vector<T*>& members) {
        for (Node* node : NodesNamed(name)) members.push_back(As<T>(*node));
    }
    /// Each from a child `<Data member="name" .../>`.
    template <Record T>
    void Member(std::string_view name, std::vector<T>& records) {
        for (const XmlElement& data : DataNamed(name)) ReadXml(data, records.emplace_back());
    }
    template <Record T>
    void Member(std::string_view name, T& record) {
        for (const XmlElement& data : DataNamed(name)) ReadXml(data, record);
    }
    template <class T>
    void Member(std::string_view name, T& value) {
        Read(name, value);
    }

    /// Answers whether the attribute is there.
    template <class T>
    bool Read(std::string_view attribute, T& value) {
        MarkUsed(attribute);
        return m_built.xml->Read(attribute, value);
    }
    /// Fails on an attribute that nobody has read: it is a slip of the pen.
    void RejectUnused() const;

private:
    template <class T>
    T* As(Node& node) const {
        if constexpr (std::same_as<T, Node>) {
            return &node;
        } else {
            T* behaviour = node.Get<T>();
            if (!behaviour) m_built.xml->Reject(Format("'{0}' is no {1}", node.Name(), TypeName(typeid(T))));
            return behaviour;
        }
    }
    std::vector<Node*> NodesNamed(std::string_view name);
    std::vector<XmlElement> DataNamed(std::string_view name) const;
    void MarkUsed(std::string_view attribute);

    Built& m_built;
    std::vector<bool> m_used;
};

}  // namespace orv

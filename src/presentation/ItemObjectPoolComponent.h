#pragma once

#include <string>
#include <vector>

#include "framework/Component.h"
#include "presentation/ItemBase.h"

namespace orv {

/// The generic pooled interface item. Unlike an ItemBase, only UnspawnAllUIItem sends it back.
class UIItem : public PooledObject {};

/// The one place where pooled items are made. The kind X has the template X.xml and the pool "XObjectPool".
class ItemObjectPoolComponent : public Component<ItemObjectPoolComponent> {
public:
    /// A live item under Parent, at its origin, upright and unscaled: `Create<GoldItem>()`.
    /// Null while the kind's template is not preloaded.
    template <std::derived_from<ItemBase> Item>
    Item* Create() {
        Item* item = Take<Item>();
        if (item) Prepare(*item, Pool<Item>());
        return item;
    }

    /// A reused one stays where its last user left it.
    UIItem* CreateItem();
    // Kept though only the tests call DetachAllUIItemParent: the pool lets its items go in either of two ways.
    /// Both take every item that CreateItem has handed out since the last UnspawnAllUIItem.
    void DetachAllUIItemParent();
    void UnspawnAllUIItem();

    template <class Item>
    static ObjectPool<Item>& Pool() {
        // Named once for each kind: items are made and let go at every few frames of a fight.
        static const std::string name = KindName<Item>() + "ObjectPool";
        return ObjectPoolComponent::Instance().GetObjectPool<Item>(name);
    }

    /// Holds the idle items, and the live ones that their owners leave there. It lies at the world's origin.
    Node& Parent() const { return *m_itemParent; }

private:
    void OnCreated() override;
    void OnStart() override;

    template <class Item>
    static const std::string& KindName() {
        static const std::string name = TypeName(typeid(Item));
        return name;
    }

    template <class Item>
    Item* Take() {
        static const std::string templateName = TemplateOf(KindName<Item>());
        if (!IsPreloaded(templateName)) return nullptr;
        if (Item* idle = Pool<Item>().Spawn()) return idle;
        Item& item = Build(KindName<Item>()).template Require<Item>();
        Pool<Item>().Register(item);
        return &item;
    }

    static std::string TemplateOf(const std::string& kind);
    static bool IsPreloaded(const std::string& templateName);
    Node& Build(const std::string& kind) const;
    void Prepare(ItemBase& item, ObjectPoolBase& pool) const;

    Node* m_itemParent{};
    std::vector<Handle<UIItem>> m_UIItems;
};

}  // namespace orv

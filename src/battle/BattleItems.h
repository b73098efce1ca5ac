// How fighters take pooled items. Each function may answer null: skip the picture then, and keep the rule.
#pragma once

#include "battle/BattleObjectBaseEntity.h"
#include "presentation/ItemObjectPoolComponent.h"

namespace orv::Battle {

/// An item that outlives whoever made it.
template <class Item>
Item* CreateAt(Vec2 worldPosition) {
    Item* item = ItemObjectPoolComponent::Instance().Create<Item>();
    if (item) item->GetNode().SetWorldPosition(worldPosition);
    return item;
}

/// An item that stays where it is put, and goes back when its owner dies or hides. A hidden fighter gets none.
template <class Item>
Item* CreateOwnedAt(BattleObjectBaseEntity& owner, Vec2 worldPosition) {
    Item* item = owner.Valid() ? CreateAt<Item>(worldPosition) : nullptr;
    if (item) owner.AddItemBase(*item);
    return item;
}

/// The same for one that moves with a node of its owner.
template <class Item>
Item* CreateOwnedUnder(BattleObjectBaseEntity& owner, Node& parent, Vec2 localPosition = {}) {
    Item* item = CreateOwnedAt<Item>(owner, {});
    if (item) {
        item->GetNode().SetParent(parent);
        item->GetNode().SetPosition(localPosition);
    }
    return item;
}

}  // namespace orv::Battle

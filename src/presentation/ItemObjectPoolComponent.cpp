/*
 * Makes pooled items from preloaded templates, reusing idle ones first, and shows drop markers
 * when gold or soul events arrive. Items made by Create go back on their own, while those from
 * CreateItem are listed here and sent back together.
 */
#include "presentation/ItemObjectPoolComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "events/BattleEvents.h"
#include "presentation/items/Markers.h"
#include "shell/AssetsComponent.h"

namespace orv {
namespace {

template <class Marker>
void ShowDrop(Vec2 position, auto... data) {
    // Null while the marker's template is not preloaded; the drop then simply goes unshown.
    Marker* marker = MyGameEntry::MyItemObjectPool->Create<Marker>();
    if (!marker) return;
    marker->GetNode().SetWorldPosition(position);
    marker->SetData(data...);
}

}  // namespace

REGISTER_BEHAVIOUR(ItemObjectPoolComponent);
REGISTER_BEHAVIOUR(UIItem);

void ItemObjectPoolComponent::OnCreated() { m_itemParent = &Stage::Current().World().CreateChild("Items"); }

void ItemObjectPoolComponent::OnStart() {
    Subscribe<ShowGoldDropEventArgs>([](const ShowGoldDropEventArgs& e) { ShowDrop<GoldItem>(e.Position, e.Gold); });
    Subscribe<ShowSoulDropEventArgs>([](const ShowSoulDropEventArgs& e) { ShowDrop<SoulItem>(e.Position); });
}

UIItem* ItemObjectPoolComponent::CreateItem() {
    UIItem* item = Take<UIItem>();
    // Listed as a handle, so an item destroyed in the meantime is skipped by the two methods
    // below.
    if (item) m_UIItems.emplace_back(item);
    return item;
}

void ItemObjectPoolComponent::DetachAllUIItemParent() {
    for (const Handle<UIItem>& item : m_UIItems) {
        if (item) item->GetNode().SetParent(Stage::Current().World(), true);
    }
}

void ItemObjectPoolComponent::UnspawnAllUIItem() {
    // The list is emptied before the loop, so an item created while the others go back enters the
    // new list and is not lost.
    for (const Handle<UIItem>& item : std::exchange(m_UIItems, {})) {
        if (item) Pool<UIItem>().Unspawn(*item);
    }
}

std::string ItemObjectPoolComponent::TemplateOf(const std::string& kind) { return AssetsComponent::TemplateOf(kind); }

bool ItemObjectPoolComponent::IsPreloaded(const std::string& templateName) {
    return MyGameEntry::MyAssets->GetAssets(templateName);
}

Node& ItemObjectPoolComponent::Build(const std::string& kind) const {
    // The root gets the kind as its class, which is what lets Take require the item on the new
    // node.
    return Instantiate(AssetsComponent::TemplateOf(kind), Parent(), {.RootClass = kind, .Active = false});
}

void ItemObjectPoolComponent::Prepare(ItemBase& item, ObjectPoolBase& pool) const {
    // Until this is set, ItemBase::Unspawn does nothing. Create calls Prepare for new and reused
    // items alike, so a reused one loses its last position, rotation and scale.
    item.m_pool = &pool;
    Node& node = item.GetNode();
    node.SetPosition({});
    node.SetRotation(0);
    node.SetScale(1);
}

}  // namespace orv

// The quick bar, and what each consumable does.
#include "state/FunctionSlots.h"

#include "common/Notices.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/HeroSkillDataComponent.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/DataNodeComponent.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/Rules.h"
#include "state/Skills.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

struct Consumable {
    const DRGeneralRes& Row;
    std::int64_t ResID;
    int GridNumber;
};

/// The battle-map panel decides whether the hero may leave now; the scroll is spent on its answer.
void UseGoHomeScroll(const Consumable& item) {
    if (State().AutoBattleStatus()) return ShowTip("CurrentAutoBattleNotEnable");
    Fire<RequestBackHomeEventArgs>(item.ResID, item.GridNumber);
}

// The partner is checked before the treat is spent, so without one the player gets a tip and loses
// nothing. The treat is spent by ResID, not from the chosen grid.
void UseGrowthTreat(const Consumable& item) {
    const int growth = ParameterOf(item.Row);
    if (!Partners::HasPartner(State().ActivePartnerResID())) return ShowTip("NotHasEffectiveObject");
    Bag::ConsumeResData(item.ResID, 1);
    Partners::AddCurrentPartnerGrowValue(growth);
}

void UseGiftPack(const Consumable& item) {
    bool given = false;
    // The callback writes to a local by reference, so the answer has to come before Fire returns.
    // Without one, `given` stays false and the pack is kept.
    Fire<RequestOpenGiftPackEventArgs>(item.Row.Id, [&given](bool answer) { given = answer; });
    if (!given) return;
    Fire<UseConsumableSuccessEventArgs>(item.ResID, item.GridNumber);
    Bag::ConsumeResDataByGridNumber(item.GridNumber, 1);
}

// Spends nothing itself: the row's parameter and the grid number go on to the study rules.
void UseSkillBook(const Consumable& item) {
    Skills::ExcuteStudySkill(ParameterOf(item.Row), item.GridNumber, item.Row);
}

/// The form opens once at a time, so a token is spent only on a form that was neither loading nor open.
template <UIFormId Form, class FormData>
void UseTownToken(const Consumable& item) {
    if (!UIExtension::OpenUIForm(Form, FormData{})) return;
    Bag::ConsumeResDataByGridNumber(item.GridNumber, 1);
}

struct ConsumableUse {
    void (*Use)(const Consumable&);
    int FirstRow;
    int LastRow = FirstRow;
};

// Both ends count and the first match wins, so a new range must stay clear of those before it. Row
// 10046 lies within 10044 to 10052 and runs UseGrowthTreat; a row that no entry covers does
// nothing.
constexpr ConsumableUse ConsumableUses[] = {
    {UseGoHomeScroll, 10029},
    {UseGrowthTreat, 10044, 10052},
    {UseGiftPack, 10057, 10060},
    {UseSkillBook, 10061, 10072},
    {UseTownToken<UIFormId::StoreHouseUIForm, StoreHouseUIFormData>, KnownRows::StoreHouseDataRowID},
    {UseTownToken<UIFormId::SoulHealerUIForm, SoulHealerUIFormData>, KnownRows::SoulHealerDataRowID},
    {UseTownToken<UIFormId::GroceriesUIForm, GroceriesUIFormData>, KnownRows::GroceriesDataRowID},
    {UseTownToken<UIFormId::SmithyUIForm, SmithyUIFormData>, KnownRows::SmithyDataRowID},
};

const DRGeneralRes* FindConsumableRow(std::int64_t resID) {
    const DRGeneralRes* row = FindGeneralResRow(resID);
    return row && row->ResFunction == ResFunctionType::Consumable ? row : nullptr;
}

void OnRequestUseConsumableByGridNumberEvent(const RequestUseConsumableByGridNumberEventArgs& e) {
    const std::int64_t resID = Bag::GetBagGridResID(e.GridNumber);
    const DRGeneralRes* row = FindConsumableRow(resID);
    if (!row) return;
    for (const ConsumableUse& use : ConsumableUses) {
        if (use.FirstRow <= row->Id && row->Id <= use.LastRow) return use.Use({*row, resID, e.GridNumber});
    }
}

// Finds the last grid that holds the slot's item and passes on to the grid request, so both ways
// of using an item end in the same table. With none in the bag, nothing happens.
void OnRequestUseConsumableByFunctionSlotEvent(const RequestUseConsumableByFunctionSlotEventArgs& e) {
    const std::int64_t resID = Registry().GetGeneralResID(e.TargetID);
    const std::optional<int> grid = Bag::GetLastGridNumberByResID(resID);
    if (grid && FindConsumableRow(resID)) Fire<RequestUseConsumableByGridNumberEventArgs>(*grid);
}

// The slot keeps a potion's table row, not a grid. The grid is looked up at each press, so the
// potion may move within the bag.
void OnRequestDrinkingPotionByFunctionSlotEvent(const RequestDrinkingPotionByFunctionSlotEventArgs& e) {
    const PotionData* potion = Registry().GetPotionDataByDataRowID(e.DataRowID);
    if (!potion) return;
    if (const auto grid = Bag::GetLastGridNumberByResID(potion->ResID))
        Fire<RequestDrinkingPotionEventArgs>(*grid, true, true);
}

void UseSkill(int skillID) {
    if (!IsBattleMapPanelShown()) return;
    const int mpCost = MyGameEntry::MyHeroSkill->GetSkillConsumeMpValue(skillID, Skills::GetHeroSkillLevel(skillID));
    // Cooldown comes before mana, so a skill held back by both shows just the cooldown tip. Mana
    // equal to the cost is enough.
    if (!Skills::SkillCDTimeIsReady(skillID)) return ShowTip("CDTimeHasNotArrived");
    if (State().Mp() < mpCost) return ShowTip("MpValueNotEnoughTip");
    Fire<RequestEnableHeroSkillEventArgs>(skillID);
}

void OnRequestEnableHeroFunctionSlotEvent(const RequestEnableHeroFunctionSlotEventArgs& e) {
    const HeroFunctionSlotData* slot = FunctionSlots::GetFunctionSlotData(e.FunctionSlotNumber);
    if (!slot) return;
    switch (slot->FunctionType) {
        case FunctionSlotType::Skill: return UseSkill(slot->TargetID);
        case FunctionSlotType::Potion: return Fire<RequestDrinkingPotionByFunctionSlotEventArgs>(slot->TargetID);
        case FunctionSlotType::Consumable: return Fire<RequestUseConsumableByFunctionSlotEventArgs>(slot->TargetID);
        default: return;
    }
}

void OnRequestAddFunctionSlotDataEvent(const RequestAddFunctionSlotDataEventArgs& e) {
    auto& slots = Write().CurrentHeroData().FunctionSlotData;
    if (!slots.contains(e.GridNumber)) return;
    // One function and target may sit in one slot only. Moving potion 5 from slot 1 to slot 3
    // empties slot 1 here, then fills slot 3 below; in the other order this loop would empty slot
    // 3 again. The function is compared too, because a skill may have the same ID as a potion.
    for (auto& [number, slot] : slots) {
        if (slot.FunctionType == e.Function && slot.TargetID == e.TargetID) slot = {number};
    }
    slots[e.GridNumber] = {e.GridNumber, e.Function, e.TargetID};
    Fire<HeroFunctionSlotDataChangedEventArgs>();
}

// The slot stays in the map with its number alone, so that it can be filled again: the add request
// ignores numbers that the map lacks.
void OnRequestClearFunctionSlotDataEvent(const RequestClearFunctionSlotDataEventArgs& e) {
    HeroFunctionSlotData* slot = Find(Write().CurrentHeroData().FunctionSlotData, e.GridNumber);
    if (!slot) return;
    *slot = {e.GridNumber};
    Fire<HeroFunctionSlotDataChangedEventArgs>();
}

}  // namespace

void rules::SubscribeFunctionSlots(GameDataComponent& state) {
    SubscribeAll(state, OnRequestUseConsumableByGridNumberEvent, OnRequestUseConsumableByFunctionSlotEvent,
                 OnRequestDrinkingPotionByFunctionSlotEvent, OnRequestEnableHeroFunctionSlotEvent,
                 OnRequestAddFunctionSlotDataEvent, OnRequestClearFunctionSlotDataEvent);
}

bool rules::IsBattleMapPanelShown() {
    // The answer comes back through the data node, so this has to be fired before the read. No
    // value there counts as not shown.
    Fire<EnquireBattleMapUIPanelStatusEventArgs>();
    return MyGameEntry::DataNode->GetData<bool>(Constant::DataNodeKey::BattleMapUIPanelStatus).value_or(false);
}

// Null means that the map lacks this number. A slot that was cleared by request is still found, so
// callers look at its function type as well.
const HeroFunctionSlotData* FunctionSlots::GetFunctionSlotData(int slot) {
    return orv::Find(State().CurrentHeroData().FunctionSlotData, slot);
}

// Compares the target alone, whatever the slot's function: a skill 5 on the bar answers true for
// 5, as a potion 5 would.
bool FunctionSlots::HasFunctionSlotTargetID(int targetID) {
    return std::ranges::any_of(State().CurrentHeroData().FunctionSlotData,
                               [&](const auto& slot) { return slot.second.TargetID == targetID; });
}

}  // namespace orv

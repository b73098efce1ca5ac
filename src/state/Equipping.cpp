// Putting equipment on and taking it off, and changing the profession.
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Equipment.h"

#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "events/EquipmentEvents.h"
#include "events/HeroEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// Pieces move between the bag and the current hero's EquipFieldData, which maps a part to a piece
// id, with 0 for a bare part. Equipping and taking off make all their checks before the first
// change, move the piece between taking and restoring the vitals, and then tell the forms.
// Changing the profession settles waiting gold first and then switches which hero the current-hero
// accessors reach.
struct PartSounds {
    UISoundID TakeOn, TakeOff;
};

PartSounds SoundsOf(EquipPartType part) {
    // The comparisons rest on the order of EquipPartType: parts up to Feet sound as armour, those
    // up to Talisman as jewelry, the rest as weapons. A part added to the enum takes its sound
    // from its position.
    if (part <= EquipPartType::Feet) return {UISoundID::TakeOnDefend, UISoundID::TakeOffDefend};
    if (part <= EquipPartType::Talisman) return {UISoundID::TakeOnJewelry, UISoundID::TakeOffJewelry};
    return {UISoundID::TakeOnWeapon, UISoundID::TakeOffWeapon};
}

const DREquipment* FindEquipmentRow(std::int64_t resID) {
    const ResEquipmentData* piece = Registry().GetEquipmentData(resID);
    // Null stands for both an unknown piece and a piece without a table row, and the handlers
    // return quietly on either.
    return piece ? Tables().GetEquipment(piece->DataRowId) : nullptr;
}

void MoveFromBodyToBag(std::int64_t resID) {
    Equipment::ClearHeroBodyEquipment(resID);
    Bag::AddResInBag(resID, 1);
}

void OnRequestEquipEquipmentEvent(const RequestEquipEquipmentEventArgs& e) {
    const DREquipment* row = FindEquipmentRow(e.ResID);
    if (!row) return;
    if (!Contains(State().CurrentHeroEquipmentMaterial(), row->EquipmentMaterial))
        return ShowTip("EquipmentMaterial does not match");
    if (State().IsHeroDead()) return ShowTip("The hero is dead");
    if (!Bag::HasResInHeroBag(e.ResID)) return ShowTipText(Format("背包内不存在该资源ID：{0}", e.ResID));

    // This must come before the pieces move and Restore after the last move, so that the two see
    // the old and the new equipment.
    const VitalFractions vitals;
    // The new piece leaves its grid first, which frees a place for the old one. That is why a swap
    // works with a full bag and needs no CheckBagRoom.
    Bag::ClearBagGrid(e.ResID);
    // On a swap the part fires HeroBodyEquipmentChangedEventArgs twice: here for the old piece,
    // and below for the new one.
    if (const std::int64_t worn = Equipment::GetHeroPositionEquipment(row->Part); worn > 0) MoveFromBodyToBag(worn);
    Write().CurrentHeroData().EquipFieldData[row->Part] = e.ResID;
    vitals.Restore();

    Fire<HeroBodyEquipmentChangedEventArgs>(row->Part, e.ResID);
    Fire<HeroEquipEquipmentSuccessEventArgs>(e.ResID);
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
    if (e.PlaySound) SoundExtension::PlayUISound(SoundsOf(row->Part).TakeOn);
}

void OnRequestTakeDownEquipmentEvent(const RequestTakeDownEquipmentEventArgs& e) {
    const DREquipment* row = FindEquipmentRow(e.ResID);
    if (!row) return;
    if (!Equipment::HasHeroEquipment(e.ResID)) return ShowTipText("英雄身上不存在该资源！");
    // Nothing leaves the bag in exchange here, so room is needed before the piece comes off.
    if (!Bag::CheckBagRoom()) return;

    const VitalFractions vitals;
    MoveFromBodyToBag(e.ResID);
    vitals.Restore();

    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
    SoundExtension::PlayUISound(SoundsOf(row->Part).TakeOff);
}

void OnRequestSetCurrentHeroProfessionEvent(const RequestSetCurrentHeroProfessionEventArgs& e) {
    const DRHeroBaseProperties* row = Tables().GetHeroBaseProperties(e.Profeesion);
    const HeroData* hero = State().GetHeroData(e.Profeesion);
    if (!row || !row->IsOpen || !hero || !hero->IsDeblock) return;

    // Gold on its way belongs to the hero who earned it.
    Economy::SettleAllGold();
    const HeroProfessionType old = std::exchange(Write().CurrentHeroProfession(), e.Profeesion);
    // After the switch Power() belongs to the newly chosen hero, so it is his stored power that is
    // brought within the limits.
    Write().Power() = Clamp(Write().Power(), 0, Config().MaxPowerTopLimit);
    State().CheckMapData();
    // Choosing the current profession again runs the steps above but is not reported as a change.
    if (old != e.Profeesion) Fire<SetCurrentHeroProfessionSuccessEventArgs>();
}

}  // namespace

void rules::SubscribeEquipping(GameDataComponent& state) {
    SubscribeAll(state, OnRequestEquipEquipmentEvent, OnRequestTakeDownEquipmentEvent,
                 OnRequestSetCurrentHeroProfessionEvent);
}

std::int64_t Equipment::GetHeroPositionEquipment(EquipPartType part) {
    return GetHeroPositionEquipment(State().CurrentHeroProfession(), part);
}

std::int64_t Equipment::GetHeroPositionEquipment(HeroProfessionType profession, EquipPartType part) {
    const HeroData* hero = State().GetHeroData(profession);
    // A missing hero, a part never used and a part emptied later all answer 0.
    return hero ? ValueOr(hero->EquipFieldData, part) : 0;
}

bool Equipment::HasHeroEquipment(std::int64_t resID) {
    return HasHeroEquipment(State().CurrentHeroProfession(), resID);
}

bool Equipment::HasHeroEquipment(HeroProfessionType profession, std::int64_t resID) {
    const HeroData* hero = State().GetHeroData(profession);
    // Emptied parts hold 0, so without the test for a positive id a question about 0 would find
    // one of them.
    return resID > 0 && hero &&
           std::ranges::any_of(hero->EquipFieldData, [&](const auto& part) { return part.second == resID; });
}

void Equipment::ClearHeroBodyEquipment(std::int64_t resID) {
    for (auto& [part, worn] : Write().CurrentHeroData().EquipFieldData) {
        if (worn != resID) continue;
        // The entry stays with 0 and is not erased. The return ends the loop at the first match,
        // and if no part wears the piece, no event is fired.
        worn = 0;
        return Fire<HeroBodyEquipmentChangedEventArgs>(part, resID);
    }
}

}  // namespace orv

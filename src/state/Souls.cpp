// The souls of a run, and the perks that they are invested in.
#include "state/Souls.h"

#include "common/Notices.h"
#include "data/SoulSacrificeComponent.h"
#include "events/BattleEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// The souls that one OnRequestAddSoulEvent gives.
constexpr int GameMasterSoulCount = 10;

const SoulSacrificeComponent& Perks() { return *MyGameEntry::MySoulSacrifice; }
// Souls are counted for each map, while Investments counts them for each perk. The two meet only
// as totals, in GetSurplusSoulCount.
auto& SoulsByMap() { return Write().CurrentHeroData().MySoulData.MapSoulDataSet; }
auto& Investments() { return Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet; }
// The priority list lies under AutoData and not in the hero's data, so clearing souls or
// investments leaves it as it is.
auto& Priorities() { return Write().AutoData().AllAutoSoulSacrificeDataSet; }
auto FindPriority(SoulSacrificeType perk) {
    return std::ranges::find(Priorities(), perk, &AutoSoulSacrificeData::SoulSacrifice);
}

// Books souls on the current map. The first soul of a map creates its entry with the map number
// inside; later ones add to the entry that is found.
void AddSouls(int count) {
    const int mapNumber = State().CurrentMapNumber();
    SoulsByMap().try_emplace(mapNumber, SoulData{mapNumber}).first->second.Count += count;
}

// Follows each change of the investments, with `Success` telling an addition from a reset.
template <class Success>
void AnnouncePerks() {
    HeroValues::ClaimHeroHpAndMp();
    Fire<Success>();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
}

void OnRequestDropSoulEvent(const RequestDropSoulEventArgs& e) {
    const DRMap& map = MapRow(State().CurrentMapNumber());
    const int difficulty = State().CurrentHeroDifficultyLevel();
    // The count belongs to the map but the limit to the difficulty. With limits of 5 and 8, a hero
    // with 5 souls gets no more on the lower difficulty and can still gain 3 on the higher one.
    if (ValueOr(SoulsByMap(), map.Id).Count >= At(map.MaxDropSoulCount, difficulty)) return;
    if (!Random::Chance(At(map.EnemyDropSoulProbability, difficulty))) return;

    AddSouls(1);
    // Runs before the count is announced, so listeners find the new soul already invested if a
    // perk took it.
    Souls::AutoSoulSacrifice();
    PostSystemMessage(SystemMessageType::Player, Localize("DropSoul"));
    Fire<SoulCountChangedEventArgs>();
    Fire<ShowSoulDropEventArgs>(e.TargetPosition);
    Economy::AddStatisticsValue(StatisticsType::AddUpGetSoul);
}

// Adds souls without the map's limit or the chance roll. They stay free until they are invested by
// hand or by the next AutoSoulSacrifice.
void OnRequestAddSoulEvent(const RequestAddSoulEventArgs&) {
    AddSouls(GameMasterSoulCount);
    Fire<SoulCountChangedEventArgs>();
}

void OnRequestClearSoulEvent(const RequestClearSoulEventArgs&) {
    SoulsByMap().clear();
    Fire<SoulCountChangedEventArgs>();
    // The investments have to go with the souls: with 20 invested and none gathered,
    // GetSurplusSoulCount would answer -20.
    Fire<RequestResetSoulSacrificeDataEventArgs>();
    HeroValues::ResetHeroProperties();
}

void OnRequestAddSoulSacrificeDataEvent(const RequestAddSoulSacrificeDataEventArgs& e) {
    const int surplus = Souls::GetSurplusSoulCount();
    for (const auto& [perk, souls] : e.SoulSacrificeSet) {
        // The surplus is read afresh for each entry because the one before may have used some.
        // With 10 free and wishes of 6, 3 and 4, the first two are met and the third ends the
        // loop, since 1 is left.
        if (souls > Souls::GetSurplusSoulCount()) break;
        if (souls > 0 && Perks().AllSoulSacrificeSet.contains(perk)) Investments()[perk] += souls;
    }
    // The surplus differs only if something was invested, so a request without effect announces
    // nothing.
    if (Souls::GetSurplusSoulCount() != surplus) AnnouncePerks<AddSoulSacrificeDataSuccessEventArgs>();
}

void OnRequestResetSoulSacrificeDataEvent(const RequestResetSoulSacrificeDataEventArgs&) {
    // Clearing is enough to free the souls, as the surplus is worked out and not stored.
    Investments().clear();
    AnnouncePerks<ResetSoulSacrificeDataSuccessEventArgs>();
}

void OnRequestSetAutoSoulSacrificePriorityEvent(const RequestSetAutoSoulSacrificePriorityEventArgs& e) {
    const auto entry = FindPriority(e.SoulSacrifice);
    if (entry == Priorities().end()) return;
    // AddOrMinus moves the perk one place towards the front, from index 2 to 1; otherwise it goes
    // one place back. At either end the neighbour does not exist and the order stays.
    const auto neighbour = entry - Priorities().begin() + (e.AddOrMinus ? -1 : 1);
    if (HasIndex(Priorities(), neighbour)) std::swap(*entry, Priorities()[neighbour]);
    Fire<AutoSoulSacrificeDataChangedEventArgs>();
}

void OnRequestSetAutoSoulSacrificeStatusEvent(const RequestSetAutoSoulSacrificeStatusEventArgs& e) {
    const auto entry = FindPriority(e.SoulSacrifice);
    if (entry != Priorities().end()) Store<AutoSoulSacrificeDataChangedEventArgs>(entry->Status, e.Status);
}

}  // namespace

void rules::SubscribeSouls(GameDataComponent& state) {
    SubscribeAll(state, OnRequestDropSoulEvent, OnRequestAddSoulEvent, OnRequestClearSoulEvent,
                 OnRequestAddSoulSacrificeDataEvent, OnRequestResetSoulSacrificeDataEvent,
                 OnRequestSetAutoSoulSacrificePriorityEvent, OnRequestSetAutoSoulSacrificeStatusEvent);
}

int Souls::CurrentHeroSoul() {
    int total = 0;
    for (const auto& [mapNumber, souls] : SoulsByMap()) total += souls.Count;
    return total;
}

// All gathered souls less those invested, computed on each call, so there is no second number to
// keep in step.
int Souls::GetSurplusSoulCount() {
    int surplus = CurrentHeroSoul();
    for (const auto& [perk, souls] : Investments()) surplus -= souls;
    return surplus;
}

int Souls::GetSoulSacrificeCount(SoulSacrificeType perk) { return ValueOr(Investments(), perk); }

int Souls::GetSoulSacrificeLevel(SoulSacrificeType perk) {
    const int* souls = orv::Find(Investments(), perk);
    return souls ? Perks().GetSoulSacrificeLevel(perk, *souls) : 0;
}

const SoulSacrificeBase* Souls::GetCurrentSoulSacrifice(SoulSacrificeType perk) {
    const int level = GetSoulSacrificeLevel(perk);
    // Level 0 has no values to point to, hence null.
    return level > 0 ? &Perks().GetSoulSacrificeBase(perk, level) : nullptr;
}

std::vector<AutoSoulSacrificeData> Souls::GetAllAutoSoulSacrificeDataSet() {
    return State().AutoData().AllAutoSoulSacrificeDataSet;
}

void Souls::AutoSoulSacrifice() {
    const int surplus = GetSurplusSoulCount();
    for (const auto& [perk, isOn] : Priorities()) {
        if (!isOn) continue;
        // The need of the last level is a total, so what the perk already holds is taken off. If
        // that level needs 50, the perk holds 45 and 8 are free, it gets 5 and the other 3 pass on
        // to the next perk that is on.
        const int toLastLevel = Perks().GetSoulSacrificeNeedCount(perk, Perks().GetSoulSacrificeMaxLevel(perk)) -
                                GetSoulSacrificeCount(perk);
        if (const int souls = std::min(toLastLevel, GetSurplusSoulCount()); souls > 0) Investments()[perk] += souls;
    }
    if (GetSurplusSoulCount() != surplus) AnnouncePerks<AddSoulSacrificeDataSuccessEventArgs>();
}

}  // namespace orv

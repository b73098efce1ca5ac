// Loading and saving. A new game is an empty document: the same steps that bring an old save up to the current
// tables give it everything it lacks.
#include <set>

#include "common/Constant.h"
#include "data/HeroSkillDataComponent.h"
#include "engine/BuildSettings.h"
#include "engine/Log.h"
#include "events/WindowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/SettingComponent.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/Partners.h"
#include "state/Rules.h"
#include "state/SaveRepair.h"
#include "state/StoreHouseComponent.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// The key of the main document, which InitAllData reads and SaveGameData writes. Another key would
// make stored saves read as missing.
constexpr char SaveKey[] = "MyGameData";
constexpr int FrameCallbackID = Constant::FrameId(Constant::FrameOrder::State);
constexpr int FunctionSlotCount = 10;

auto& Heroes() { return Write().MyData().MyHeroDatas.MyHeroSet; }

// Sets only what the table row and the settings give. Bag, skills, power and the rest stay empty
// for CompleteHero, which fills them in the same way for a hero from an old save.
HeroData NewHero(const DRHeroBaseProperties& row) {
    return {.IsDeblock = row.Deblock, .HpValue = row.Hp, .MpValue = row.Mp, .Gold = Config().OriginGold};
}

void FillAutoSoulSacrificeData(HeroData& hero) {
    auto& priorities = hero.MyAutoData.AllAutoSoulSacrificeDataSet;
    for (const auto& perk : Enumerators<SoulSacrificeType>) {
        // A missing perk goes to the end of the list, so the order and the switches that a save
        // already holds stay as they are.
        const bool isListed = std::ranges::count(priorities, perk.value, &AutoSoulSacrificeData::SoulSacrifice) > 0;
        if (!isListed && perk.value != SoulSacrificeType::Null) priorities.push_back({perk.value, true});
    }
}

void FillBagData(HeroData& hero) {
    // Grids that a save has unlocked beyond the original number stay unlocked, because the fill
    // only adds and unlocks.
    Grids::Fill(hero.BagData, Config().BagGridCapacity, Config().BagGridOriginDeblockedCapacity);
}

void FillSkillData(HeroData& hero) {
    for (const auto& [id, skill] : MyGameEntry::MyHeroSkill->UnActiveSkillInfoSet()) {
        if (Contains(skill.SuitableProfessionSet, hero.Profession)) hero.SkillData.try_emplace(id, 1);
    }
}

// Moves the hero's own counts into the shared set. With 5 here and 7 there the shared count
// becomes 12. The hero's set must be emptied afterwards, or the next load would add the 5 again.
void FillStatisticsData(HeroData& hero) {
    auto& shared = Write().MyData().MyStatisticsData.DataSet;
    for (const auto& [type, value] : hero.MyStatistics.DataSet) shared[type] = SaturatingAdd(shared[type], value);
    hero.MyStatistics.DataSet.clear();
}

/// A hero who had finished the last main task goes on when the table has grown.
void CheckHeroTaskMainData(HeroData& hero) {
    TaskMainData& task = hero.MyTaskData.TaskMain;
    // With task 40 confirmed and a table that now ends at 42, the hero gets task 41. Assigning a
    // whole new value also resets ConfirmFinished and the progress of the old task. If the table
    // still ends at 40, nothing changes.
    if (task.ConfirmFinished && task.TaskID < Tables().MaxTaskMainID) task = {.TaskID = task.TaskID + 1};
}

// Runs for every hero at each load, so a step may only add what is missing or do nothing the
// second time.
void CompleteHero(HeroData& hero) {
    // CheckDailyData dereferences PowerInfo without a test and relies on this line having run for
    // every hero.
    if (!hero.PowerInfo) hero.PowerInfo = PowerData{.Power = Config().MaxPowerTopLimit / 2};
    for (const auto& part : Enumerators<EquipPartType>) hero.EquipFieldData.try_emplace(part.value, 0);
    for (int slot = 0; slot < FunctionSlotCount; ++slot) {
        hero.FunctionSlotData.try_emplace(slot, HeroFunctionSlotData{.SlotNumber = slot, .TargetID = slot});
    }
    FillBagData(hero);
    if (hero.MapData.DataSet.empty()) State().FillMapData(hero, 0);
    FillAutoSoulSacrificeData(hero);
    FillSkillData(hero);
    FillStatisticsData(hero);
    CheckHeroTaskMainData(hero);
}

void FillHeroData() {
    // Must be read before the loop below adds the heroes, since the set is no longer empty after
    // that.
    const bool isNewGame = Heroes().empty();
    if (isNewGame) Write().CurrentHeroProfession() = Config().OriginProfession;

    int added = 0;
    for (const auto& [profession, row] : Tables().AllHeroBasePropertiesSet)
        added += Heroes().try_emplace(profession, NewHero(*row)).second;
    for (auto& [profession, hero] : Heroes()) {
        // Has to come before CompleteHero, because FillSkillData picks the skills by the hero's
        // profession and NewHero leaves it unset.
        hero.Profession = profession;
        CompleteHero(hero);
    }
    // Only an old save that gained heroes from a grown table announces them; a new game does not.
    if (!isNewGame && added > 0) Fire<SoulCountChangedEventArgs>();
}

void FillShopData(ShopData& shop) {
    for (const auto& [number, row] : Tables().AllTimeBoxSet) {
        // Boxes that the save knows keep their running timers; only a box new to the table starts
        // at its original cooldown.
        shop.AllTimBoxSet.try_emplace(number, TimeBoxData{.Number = number, .Timer = row->OriginCDTime});
    }
    for (const auto& part : Enumerators<EquipPartType>) shop.AllPartBoxSet.try_emplace(part.value);
}

void FillPaoPaoData(MapExplorationData& exploration) {
    for (const auto& property : Enumerators<PaoPaoPropertiesType>) {
        if (property.value != PaoPaoPropertiesType::Null)
            exploration.PaoPaoProperteisSet.try_emplace(property.value, 1);
    }
}

void FillMapExplorationDeblockStatusData(MapExplorationData& exploration) {
    // The table can unlock a map but never lock it again: a map unlocked in the save stays so even
    // if its row says locked.
    for (const auto& [id, row] : Tables().AllExplorationMapSet) exploration.MapDeblockStatusSet[id] |= row->Deblock;
}

void CheckOnlineRewardData() {
    const DROnlineReward* row = Tables().GetOnlineReward(State().OnlineRewardID());
    // Draws only while no count is stored, so loading again does not draw a new amount for the
    // same reward.
    if (row && State().OnlineRewardCount() <= 0)
        Write().OnlineRewardCount() = DrawAmount(row->MinRewardCount, row->MaxRewardCount);
}

void FillPartnerData() {
    for (auto& [profession, hero] : Heroes()) {
        for (const auto& [type, row] : Tables().AllPartnerBasePropertiesSet) {
            // The test for the type keeps a later load from adding the same partner twice.
            if (row->IsOpen && row->IsDeblock && !Partners::HasPartnerType(hero, type))
                Partners::AddPartnerData(type, hero);
        }
    }
}

/// Removes the equipment that nobody wears, carries or stores.
void ClearEquipmentErrorData() {
    std::set<std::int64_t> held;
    for (const auto& [profession, hero] : Heroes()) {
        for (const auto& [part, resID] : hero.EquipFieldData) held.insert(resID);
        for (const auto& [id, grid] : hero.BagData) held.insert(grid.ResID);
    }
    // Stored pieces have their records in the same set as those in the bags, so leaving the store
    // house out would erase them all.
    for (const auto& [id, grid] : WriteStoreHouse().MyStoreHouseData().GridDatas) held.insert(grid.ResID);

    auto& equipment = WriteRes().MyResData().AllEquipmentDatas;
    const int before = Count(equipment);
    if (std::erase_if(equipment, [&](const auto& entry) { return !held.contains(entry.first); }) > 0) {
        EngineLog::Error("清理装备错误数据:{0}_{1}", before, Count(equipment));
        KeepUnrepairedCopy();
    }
}

}  // namespace

// Loads the main document, repairs it, fills in what the tables ask for, and only then starts the
// ticks. FinishInit does the rest of the work and relies on the flag set at the end.
void GameDataComponent::InitAllData() {
    // The three documents share ids, so none is of use without the others.
    if (!Registry().IsLoaded() || !MyGameEntry::MyStoreHouse->IsLoaded()) return;
    // A save that holds the other two documents without this one is no new game.
    m_data =
        MyGameEntry::Setting->GetMainObject<GameData>(SaveKey, {"MyResData", "MyStoreHouseData"}).value_or(GameData{});
    RepairSave();

    if (!Contains(m_data.CachedVersionSet, BuildSettings::Version))
        m_data.CachedVersionSet.emplace_back(BuildSettings::Version);
    // Comes before the daily check, which walks the heroes and needs their PowerInfo.
    FillHeroData();
    FillShopData(m_data.MyShop);
    FillPaoPaoData(Own().MapExploration());
    FillMapExplorationDeblockStatusData(Own().MapExploration());
    if (m_data.MySignIn.SignInSet.empty()) DailyRewards::InitiaSignInData();
    Tasks::FillHeroTaskDailyData();
    FillSkillCooldowns();
    FillPotionChannels();
    CheckDailyData();
    CheckMapData();
    CheckOnlineRewardData();

    MyGameEntry::Base->AddUpdateStartEvent(FrameCallbackID, {this, &GameDataComponent::UpdateCDTime});
    MyGameEntry::Base->AddFixedUpdateStartEvent(FrameCallbackID, {this, &GameDataComponent::UpdateFixedStart});
    MyGameEntry::Base->FrameRate = m_data.FrameRate;
    // Until this is set, FinishInit and SaveGameData return at once, so a load that stopped early
    // is not written over the stored save.
    m_isLoaded = true;
}

void GameDataComponent::FinishInit() {
    if (!m_isLoaded) return;
    if (CurrentMap() == MapType::StrongholdMap) HeroValues::ResetHeroProperties();
    FillPartnerData();
    // From here on server time may move the last game time, once the player is in the game world.
    m_isFinishedGameData = true;
    ClearEquipmentErrorData();
}

void GameDataComponent::SaveGameData() {
    if (!m_isLoaded) return;
    Economy::SettleAllGold();
    // Else the minutes played since the last server time would count as time away at the next launch.
    RecordGameTime();
    if (!m_refundBox) return MyGameEntry::Setting->SetObject(SaveKey, m_data);

    // While an opened box can still be refunded, the refund goes into a copy. The save then reads
    // as if the box were unopened, and the running game keeps its box and its pending refund.
    GameData withBoxUnopened = m_data;
    m_refundBox->GiveBack(withBoxUnopened);
    MyGameEntry::Setting->SetObject(SaveKey, withBoxUnopened);
}

}  // namespace orv

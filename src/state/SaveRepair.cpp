// A save may have been edited, or written with other tables. What is merely missing is added by the load.
#include "state/SaveRepair.h"

#include <set>

#include "data/HeroSkillDataComponent.h"
#include "data/MapRandonEventComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "engine/Log.h"
#include "framework/Application.h"
#include "framework/Files.h"
#include "framework/SettingComponent.h"
#include "state/MapRun.h"
#include "state/Rules.h"
#include "state/StoreHouseComponent.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

constexpr int MaxScrollFavour = 2;
/// Beyond what any play reaches: a new item every millisecond for thirty thousand years. The load keeps the count
/// below it, so that counting on never wraps, and gives a record numbered at or above it a new number.
constexpr std::int64_t MostResID = std::int64_t{1} << 50;
/// The same for the counts that play raises one by one.
constexpr int MostCount = 1'000'000'000;

auto& Heroes() { return Write().MyData().MyHeroDatas.MyHeroSet; }
WithheldResData& Withheld() { return WriteRes().Withheld(); }
StoreHouseData& StoreHouse() { return WriteStoreHouse().MyStoreHouseData(); }

void Limit(int& value, int min, int max = std::numeric_limits<int>::max()) { value = Clamp(value, min, max); }

template <class Enum>
void ResetIfUnnamed(Enum& value, Enum fallback = {}) {
    if (EnumName(value).empty()) value = fallback;
}

/// Erases the entries of a map that fail `isSound(key, value)`.
void KeepOnly(auto& map, auto isSound) {
    for (auto entry = map.begin(); entry != map.end();)
        entry = isSound(entry->first, entry->second) ? std::next(entry) : map.erase(entry);
}

void RepairPiece(ResEquipmentData& piece) {
    Limit(piece.QualityLevel, 0, Count(Config().EquipmentQualityLevelEffectRatioSet) - 1);
    Limit(piece.StrengthenLevel, 0, MostCount);
    Limit(piece.StarLevel, 0, Count(Tables().AllEquipmentStarSet) - 1);
    Limit(piece.StarCount, 0, Tables().MaxEquipmentStarCount);
    std::erase_if(piece.RandomAttribute, [](const RandomAttributeData& rolled) {
        return rolled.Attribute < ObjectAttributeType::Hp || rolled.Attribute > ObjectAttributeType::CriticalRatio;
    });
    for (int slot = 0; slot < piece.SlotCount(); ++slot) {
        int& gemRow = piece.InlayAttribute[slot];
        if (gemRow == 0 || Tables().GetInlayGemDataRow(gemRow)) continue;
        // A gem whose row the tables lack may have its row again later; a row of 0 or below never names one.
        if (gemRow > 0) Withheld().Inlays.push_back({piece.ResID, slot, gemRow});
        gemRow = 0;
    }
}

/// The ids that the records of this load hold, and those that it has handed out.
std::set<std::int64_t> s_used;
/// The records that held an id at or above MostResID, old id to new.
std::map<std::int64_t, std::int64_t> s_renumbered;

/// An id that is in use must never be handed out again.
void Reserve(std::int64_t resID) {
    std::int64_t& next = WriteRes().MyResData().ResSerialID;
    if (resID > 0) s_used.insert(resID);
    if (resID < MostResID) next = std::max(next, resID + 1);
}

/// An id below MostResID that no record holds and that the count will not hand out.
std::int64_t FreshID() {
    std::int64_t& next = WriteRes().MyResData().ResSerialID;
    std::int64_t fresh = next < MostResID ? next++ : MostResID - 1;
    // At the bound the count stays where it is, above any id below it.
    while (s_used.contains(fresh)) --fresh;
    s_used.insert(fresh);
    return fresh;
}

/// The id that a place holds, as the load has renumbered it.
std::int64_t Renumbered(std::int64_t resID) {
    const std::int64_t* fresh = Find(s_renumbered, resID);
    return fresh ? *fresh : resID;
}

/// Gives every record numbered at or above MostResID a new number below it. The count hands out every id below the
/// bound, even when it starts close to it, so the records of such a launch are kept rather than dropped.
void Renumber(auto& records) {
    for (auto entry = records.lower_bound(MostResID); entry != records.end();) {
        auto node = records.extract(entry++);
        const std::int64_t fresh = FreshID();
        s_renumbered.emplace(node.key(), fresh);
        node.key() = fresh;
        records.insert(std::move(node));
    }
}

/// The records keep ids above 0 only, each also the record's own.
void RepairRecords(auto& records) {
    KeepOnly(records, [](std::int64_t resID, const auto&) { return resID > 0; });
    Renumber(records);
    for (auto& [resID, record] : records) record.ResID = resID;
}

void ReserveIDs(AllResData& registry) {
    // The ids in use decide where the count goes on.
    if (registry.ResSerialID >= MostResID) registry.ResSerialID = 1;
    Reserve(0);
    const auto reserveAll = [](const auto& records) {
        for (const auto& [resID, record] : records) Reserve(resID);
    };
    const auto reserveRecords = [&](const auto& records) {
        reserveAll(records.AllEquipmentDatas);
        reserveAll(records.AllPotionDatas);
        reserveAll(records.AllGemDatas);
        reserveAll(records.AllGeneralResDatas);
    };
    reserveRecords(registry);
    reserveRecords(Withheld());
    for (const auto& [profession, hero] : Heroes()) reserveAll(hero.MyPartner.AllPartnerSet);
    for (const auto& [profession, partners] : Withheld().Partners) reserveAll(partners);
}

bool IsListed(const ResEquipmentData& piece) { return Tables().GetEquipment(piece.DataRowId); }
bool IsListed(const PotionData& potion) { return Tables().GetPotion(potion.DataRowId); }
bool IsListed(const GemData& gem) {
    return gem.Gem == GemType::InlayGem ? Tables().GetInlayGemDataRow(gem.DataRowId) != nullptr
                                        : Tables().GetStrengthGemDataRow(gem.DataRowId) != nullptr;
}
bool IsListed(const GeneralResData& general) { return Tables().GetGeneralResDataRow(general.DataRowId); }
bool IsListed(const PartnerData& partner) { return Tables().GetPartnerBasePropertiesDataRow(partner.PartnerTypeID); }

/// The ids of the records that the tables list again, given back by this load.
std::set<std::int64_t> s_returned;

/// Moves each record whose row the tables lack out of play, and each withheld one whose row they list into it.
void Withhold(auto& live, auto& withheld) {
    for (auto entry = live.begin(); entry != live.end();) {
        if (IsListed(entry->second)) {
            ++entry;
        } else {
            auto record = live.extract(entry++);
            withheld.insert_or_assign(record.key(), std::move(record.mapped()));
        }
    }
    for (auto entry = withheld.begin(); entry != withheld.end();) {
        if (!IsListed(entry->second) || live.contains(entry->first)) {
            ++entry;
        } else {
            s_returned.insert(entry->first);
            live.insert(withheld.extract(entry++));
        }
    }
}

void RepairRegistry(AllResData& registry) {
    RepairRecords(registry.AllEquipmentDatas);
    RepairRecords(registry.AllPotionDatas);
    RepairRecords(registry.AllGemDatas);
    RepairRecords(registry.AllGeneralResDatas);
    // A gem of no kind has no row to come back with.
    KeepOnly(registry.AllGemDatas, [](std::int64_t, const GemData& gem) { return gem.Gem != GemType::Null; });
    WithheldResData& withheld = Withheld();
    Withhold(registry.AllEquipmentDatas, withheld.AllEquipmentDatas);
    Withhold(registry.AllPotionDatas, withheld.AllPotionDatas);
    Withhold(registry.AllGemDatas, withheld.AllGemDatas);
    Withhold(registry.AllGeneralResDatas, withheld.AllGeneralResDatas);
    for (auto& [resID, piece] : registry.AllEquipmentDatas) RepairPiece(piece);
    for (auto* ids : {&registry.CachedEquipmentDataSet, &registry.TemporaryEquipmentDataSet})
        std::ranges::transform(*ids, ids->begin(), Renumbered);
}

bool IsWithheld(std::int64_t resID) {
    const WithheldResData& withheld = Withheld();
    return withheld.AllEquipmentDatas.contains(resID) || withheld.AllPotionDatas.contains(resID) ||
           withheld.AllGemDatas.contains(resID) || withheld.AllGeneralResDatas.contains(resID);
}

/// Empties the places that hold an unknown id, and notes where a withheld record lay. A piece that lies in several
/// stays in the first: body, bag, store house.
void RepairPlaces() {
    std::set<std::int64_t> placed;
    const auto claimPiece = [&](std::int64_t resID) {
        const bool isKnown = Registry().GetEquipmentData(resID) || Withheld().AllEquipmentDatas.contains(resID);
        return isKnown && placed.insert(resID).second;
    };
    std::vector<WithheldPlace>& withheldPlaces = Withheld().Places;
    const auto repairGrids = [&](GridSet& grids, std::optional<HeroProfessionType> hero) {
        for (auto& [id, grid] : grids) {
            grid.GridID = id;
            grid.ResID = Renumbered(grid.ResID);
            const bool isWithheld = IsWithheld(grid.ResID);
            const bool isPiece = Registry().GetResType(grid.ResID) == ResType::Equipment ||
                                 Withheld().AllEquipmentDatas.contains(grid.ResID);
            if (isPiece) grid.Count = claimPiece(grid.ResID) ? 1 : 0;
            if (isWithheld && grid.Count > 0)
                withheldPlaces.push_back({grid.ResID, hero, std::nullopt, id, grid.Count});
            if (isWithheld || Registry().GetResType(grid.ResID) == ResType::Null || grid.Count <= 0) grid.Clear();
        }
    };
    for (auto& [profession, hero] : Heroes()) {
        for (auto& [part, resID] : hero.EquipFieldData) {
            resID = Renumbered(resID);
            if (!claimPiece(resID)) resID = 0;
            if (!IsWithheld(resID)) continue;
            withheldPlaces.push_back({resID, profession, part, 0, 1});
            resID = 0;
        }
    }
    for (auto& [profession, hero] : Heroes()) repairGrids(hero.BagData, profession);
    repairGrids(StoreHouse().GridDatas, std::nullopt);
}

/// Puts the units of a place back where they lay, or else where there is room. Answers those that found none.
int PutBack(const WithheldPlace& place) {
    HeroData* hero = place.Hero ? Find(Heroes(), *place.Hero) : nullptr;
    if (hero && place.Part) {
        std::int64_t* worn = Find(hero->EquipFieldData, *place.Part);
        if (worn && *worn == 0) {
            *worn = place.ResID;
            return 0;
        }
    }
    GridSet& first = hero ? hero->BagData : StoreHouse().GridDatas;
    const bool isWhereItLay = !place.Part && place.Hero.has_value() == (hero != nullptr);
    GridData* grid = isWhereItLay ? Find(first, place.GridID) : nullptr;
    if (grid && grid->IsFree()) {
        *grid = {.GridID = place.GridID, .ResID = place.ResID, .Count = place.Count};
        return 0;
    }
    int left = Grids::Place(first, place.ResID, place.Count).Remainder;
    if (left > 0 && hero) left = Grids::Place(StoreHouse().GridDatas, place.ResID, left).Remainder;
    return left;
}

/// Gives back the places of the records that have come back. What finds no room waits for a later load; a piece
/// without a place waits withheld, for without one the load would take it for a lost piece.
void ReturnPlaces() {
    WithheldResData& withheld = Withheld();
    std::vector<WithheldPlace> waiting;
    std::set<std::int64_t> placedPieces;
    for (const WithheldPlace& place : withheld.Places) {
        if (IsWithheld(place.ResID)) {
            waiting.push_back(place);
            continue;
        }
        if (Registry().GetResType(place.ResID) == ResType::Null || place.Count <= 0) continue;
        const bool isPiece = Registry().GetEquipmentData(place.ResID) != nullptr;
        if (isPiece && !placedPieces.insert(place.ResID).second) continue;
        const int left = PutBack({place.ResID, place.Hero, place.Part, place.GridID, isPiece ? 1 : place.Count});
        if (left == 0) continue;
        waiting.push_back(place);
        waiting.back().Count = left;
        if (isPiece) placedPieces.erase(place.ResID);
    }
    auto& live = WriteRes().MyResData().AllEquipmentDatas;
    for (auto entry = live.begin(); entry != live.end();) {
        const bool isLost = s_returned.contains(entry->first) && !placedPieces.contains(entry->first);
        if (isLost) {
            withheld.AllEquipmentDatas.insert(live.extract(entry++));
        } else {
            ++entry;
        }
    }
    withheld.Places = std::move(waiting);
}

/// Gives back the inlaid gems whose rows the tables list again: into their slot while it is empty, else, as the slot
/// has been filled meanwhile or the piece is gone, loose into the store house. The gem of a withheld piece waits for
/// it, and one that finds no room for a later load.
void ReturnInlays() {
    std::vector<WithheldInlay> waiting;
    for (WithheldInlay inlay : Withheld().Inlays) {
        inlay.ResID = Renumbered(inlay.ResID);
        ResEquipmentData* piece = WriteRes().GetEquipmentData(inlay.ResID);
        const bool isPieceWithheld = !piece && Withheld().AllEquipmentDatas.contains(inlay.ResID);
        if (!Tables().GetInlayGemDataRow(inlay.DataRowId) || isPieceWithheld) {
            waiting.push_back(inlay);
            continue;
        }
        if (piece && HasIndex(piece->InlayAttribute, inlay.Slot) && piece->InlayAttribute[inlay.Slot] == 0) {
            piece->InlayAttribute[inlay.Slot] = inlay.DataRowId;
            continue;
        }
        GridSet& grids = StoreHouse().GridDatas;
        if (Grids::CountFree(grids) == 0 && !Registry().GetGemDataByDataRowID(inlay.DataRowId)) {
            waiting.push_back(inlay);
            continue;
        }
        if (Grids::Place(grids, Registry().AddGem(GemType::InlayGem, inlay.DataRowId), 1).Remainder > 0)
            waiting.push_back(inlay);
    }
    Withheld().Inlays = std::move(waiting);
}

/// Moves the entries of a map whose rows the tables lack out of play, and those whose rows they list again back into
/// it. Where both hold a row, `merge(kept, other)` keeps what is owed.
void WithholdEntries(auto& live, auto& withheld, auto isListed, auto merge) {
    for (auto entry = live.begin(); entry != live.end();) {
        if (isListed(entry->first)) {
            ++entry;
            continue;
        }
        auto [kept, isNew] = withheld.try_emplace(entry->first, entry->second);
        if (!isNew) merge(kept->second, entry->second);
        entry = live.erase(entry);
    }
    for (auto entry = withheld.begin(); entry != withheld.end();) {
        if (!isListed(entry->first)) {
            ++entry;
            continue;
        }
        auto [back, isNew] = live.try_emplace(entry->first, entry->second);
        if (!isNew) merge(back->second, entry->second);
        entry = withheld.erase(entry);
    }
}

void RepairPartner(PartnerData& partner) {
    const DRPartnerBaseProperties& kind = RowOf(partner);
    Limit(partner.StarLevel, 0, Tables().PartnerMaxStarLevel);
    Limit(partner.SatietyValue, 0, kind.MaxSatiety);
    Limit(partner.Level, 1, MostCount);
    Limit(partner.GrowValue, 0);
    for (const auto& talent : Enumerators<PartnerTalentType>) {
        if (talent.value == PartnerTalentType::Null) continue;
        partner.TalentSet.try_emplace(
            talent.value, PartnerTalentInfo{kind.OriginTalentRandomMinValue, kind.OriginTalentToplimitMinValue});
    }
    for (auto& [talent, info] : partner.TalentSet) {
        Limit(info.CurrentValue, 0, MostCount);
        Limit(info.MaxValue, 0, MostCount);
    }
}

void RepairPartners(HeroProfessionType profession, AllPartnerData& partners) {
    auto& owned = partners.AllPartnerSet;
    RepairRecords(owned);
    auto& withheld = Withheld().Partners[profession];
    Withhold(owned, withheld);
    if (withheld.empty()) Withheld().Partners.erase(profession);
    for (auto& [resID, partner] : owned) RepairPartner(partner);
    partners.ActivePartnerResID = Renumbered(partners.ActivePartnerResID);
    partners.SelectPartnerResID = Renumbered(partners.SelectPartnerResID);
    if (!owned.contains(partners.ActivePartnerResID)) partners.ActivePartnerResID = 0;
    if (!owned.contains(partners.SelectPartnerResID))
        partners.SelectPartnerResID = owned.empty() ? 0 : owned.begin()->first;
}

bool HasTarget(const HeroFunctionSlotData& slot) {
    switch (slot.FunctionType) {
        case FunctionSlotType::Null: return true;
        case FunctionSlotType::Skill: return MyGameEntry::MyHeroSkill->GetHeroActiveSkill(slot.TargetID);
        case FunctionSlotType::Potion: return Tables().GetPotion(slot.TargetID);
        case FunctionSlotType::Consumable: return Tables().GetGeneralResDataRow(slot.TargetID);
        default: return false;
    }
}

/// Moves the scrolls of a kind that the tables lack out of play, and gives back after those in play, in the order
/// gained, the withheld ones whose kind they list again. A kind without a name never has a row.
void RepairScrolls(std::vector<PropertiesScrollData>& live, std::vector<PropertiesScrollData>& withheld) {
    const auto isListed = [](const PropertiesScrollData& scroll) {
        return Tables().GetScrollConfig(scroll.ScrollType);
    };
    const auto isUnnamed = [](const PropertiesScrollData& scroll) { return EnumName(scroll.ScrollType).empty(); };
    std::erase_if(live, isUnnamed);
    std::erase_if(withheld, isUnnamed);
    const auto unlisted = std::ranges::stable_partition(live, isListed);
    std::vector<PropertiesScrollData> moved(unlisted.begin(), unlisted.end());
    live.erase(unlisted.begin(), unlisted.end());
    const auto stillUnlisted = std::ranges::stable_partition(withheld, isListed);
    live.insert(live.end(), withheld.begin(), stillUnlisted.begin());
    withheld.erase(withheld.begin(), stillUnlisted.begin());
    withheld.insert(withheld.end(), moved.begin(), moved.end());
}

void RepairAbilities(HeroData& hero, WithheldHeroData& withheld) {
    const HeroSkillDataComponent& skills = *MyGameEntry::MyHeroSkill;
    WithholdEntries(
        hero.SkillData, withheld.SkillData, [&](int skillID) { return skills.GetHeroActiveSkill(skillID); },
        [](int& kept, int other) { kept = std::max(kept, other); });
    for (auto& [skillID, level] : hero.SkillData) Limit(level, 1, skills.GetHeroSkillMaxLevel(skillID));
    KeepOnly(hero.FunctionSlotData, [](int, const HeroFunctionSlotData& slot) { return HasTarget(slot); });
    for (auto& [number, slot] : hero.FunctionSlotData) slot.SlotNumber = number;

    const auto& perks = MyGameEntry::MySoulSacrifice->AllSoulSacrificeSet;
    KeepOnly(hero.MySoulSacrifice.SoulSacrificeSet,
             [&](SoulSacrificeType perk, int souls) { return perks.contains(perk) && souls >= 0; });
    std::erase_if(hero.MyAutoData.AllAutoSoulSacrificeDataSet,
                  [&](const AutoSoulSacrificeData& entry) { return !perks.contains(entry.SoulSacrifice); });
    RepairScrolls(hero.ScrollData.ScrollDataSet, withheld.ScrollDataSet);
    // An offer with a kind that is no more is drawn again.
    auto& dropped = hero.ScrollData.DroppedScroll;
    if (dropped &&
        !std::ranges::all_of(*dropped, [](PropertiesScrollType scroll) { return Tables().GetScrollConfig(scroll); }))
        dropped->clear();
    Limit(hero.MySoulData.ScrollFavour, 0, MaxScrollFavour);
}

bool IsPlayable(const MapNodeData& node) {
    const DRMap* map = Tables().GetMapDataRow(node.MapNumber);
    if (!map) return false;
    const bool isOnRoad = node.Map == MapType::RandomMap && node.MapFacadeID >= 0 &&
                          node.MapFacadeID < std::ranges::max(map->MaxRandomMapCount);
    switch (node.Node) {
        case MapNodeType::Stronghold: return node.Map == MapType::StrongholdMap;
        case MapNodeType::Dealer: return node.Map == MapType::MysticalMap;
        case MapNodeType::Enemy: return isOnRoad && Tables().GetEnemyBasePropertiesDataRow(node.NodeID);
        case MapNodeType::RandomEvent:
            return isOnRoad && MyGameEntry::MyMapRandomEvent->GetRandomEventBase(node.NodeID);
        default: return false;
    }
}

void RepairRun(HeroData& hero, WithheldHeroData& withheld) {
    Limit(hero.SamsaraCount, 0, Tables().MaxSamsaraCount);
    Limit(hero.DifficultyLevel, 0, Tables().MaxDifficultyLevel);
    Limit(hero.MaxDifficultyLevel, 0, Tables().MaxDifficultyLevel);
    Limit(hero.MaxDifficultyLevelMapNumber, 0, Tables().MaxMapNumber);
    // Of two records for one map and difficulty, the best time stands.
    WithholdEntries(
        hero.MyMapChallengeData.AllChallengeDataSet, withheld.AllChallengeDataSet,
        [](int mapNumber) { return Tables().GetMapDataRow(mapNumber); },
        [](auto& kept, const auto& other) {
            for (const auto& [difficulty, record] : other) {
                auto [best, isNew] = kept.try_emplace(difficulty, record);
                if (!isNew) best->second.ChallengeTime = std::min(best->second.ChallengeTime, record.ChallengeTime);
            }
        });

    AllMapData& run = hero.MapData;
    ResetIfUnnamed(run.CurrentMapStatus);
    Limit(run.GraceReliveCount, 0, MostCount);
    Limit(run.TotalDrinkHpPotion, 0, MostCount);
    for (auto& [mapNumber, kills] : run.CachedEnemyCountSet) Limit(kills, 0, MostCount);
    for (int* count : {&hero.TimeBoxAdCount, &hero.FreeBoxAdCount, &hero.FreeBoxCount}) Limit(*count, 0, MostCount);
    if (hero.PowerInfo) Limit(hero.PowerInfo->PowerAdCount, 0, MostCount);
    if (!std::ranges::all_of(run.DataSet, IsPlayable))
        MapRun::FillMapData(hero, Clamp(run.DataSet.front().MapNumber, 0, Tables().MaxMapNumber));
}

void RepairTasks(TaskData& tasks, WithheldHeroData& withheld) {
    TaskMainData& task = tasks.TaskMain;
    // Play never goes past the table's last task, so a hero beyond it is one whose tasks a table has lost for now.
    // Meanwhile the hero has done them all, and the task where it stood waits until a table lists it again.
    if (task.TaskID > Tables().MaxTaskMainID) {
        if (!withheld.TaskMain || withheld.TaskMain->TaskID < task.TaskID) withheld.TaskMain = task;
        task = {.TaskID = Tables().MaxTaskMainID, .ConfirmFinished = true};
    } else if (withheld.TaskMain && Tables().GetTaskMain(withheld.TaskMain->TaskID)) {
        if (withheld.TaskMain->TaskID >= task.TaskID) task = *withheld.TaskMain;
        withheld.TaskMain.reset();
    }
    Limit(task.TaskID, 0, Tables().MaxTaskMainID);
    std::erase_if(tasks.TaskDaily.TaskDailySet,
                  [](const TaskDailyData& task) { return !Tables().GetTaskDaily(task.TaskID); });
}

void RepairHeroes(AllHeroData& heroes) {
    if (!Tables().GetHeroBaseProperties(heroes.CurrentHeroProfession))
        heroes.CurrentHeroProfession = Config().OriginProfession;
    // Nothing in play unlocks a hero, so a save without an unlocked one could never be entered.
    const bool isLockedOut = std::ranges::none_of(Heroes(), [](const auto& entry) { return entry.second.IsDeblock; });
    for (auto& [profession, hero] : Heroes()) {
        if (const auto* row = Tables().GetHeroBaseProperties(profession); row && isLockedOut)
            hero.IsDeblock = row->Deblock;
        Limit(hero.HpValue, 0);
        Limit(hero.MpValue, 0);
        RepairPartners(profession, hero.MyPartner);
        WithheldHeroData& withheld = Withheld().Heroes[profession];
        RepairAbilities(hero, withheld);
        RepairRun(hero, withheld);
        RepairTasks(hero.MyTaskData, withheld);
        if (withheld.IsEmpty()) Withheld().Heroes.erase(profession);
    }
}

void RepairSideJobs(ByworkData& jobs) {
    DeepSeaExplorationData& sea = jobs.SeaExploration;
    Limit(sea.PigboatLevel, 1, Tables().MaxPigboatLevel);
    Limit(sea.FishArrowCount, 0, MostCount);
    sea.DivingdeDurability = Clamp01(sea.DivingdeDurability);

    MapExplorationData& trip = jobs.MapExploration;
    WithheldResData& withheld = Withheld();
    // The chosen map waits while the tables lack it, and is chosen again with its row unless another has been since.
    if (!Tables().GetExplorationMap(trip.MapID)) {
        if (trip.MapID > 0) withheld.ExplorationMapID = trip.MapID;
        trip.MapID = 0;
    } else if (withheld.ExplorationMapID && Tables().GetExplorationMap(*withheld.ExplorationMapID)) {
        if (trip.MapID == 0) trip.MapID = *withheld.ExplorationMapID;
        withheld.ExplorationMapID.reset();
    }
    ResetIfUnnamed(trip.ExplorationStatus);
    KeepOnly(trip.RewardDataSet, [](int row, int count) { return row > 0 && count > 0; });
    WithholdEntries(
        trip.RewardDataSet, withheld.ExplorationRewardDataSet,
        [](int row) { return Tables().GetGeneralResDataRow(row); },
        [](int& kept, int other) {
            kept = static_cast<int>(std::min<std::int64_t>(std::int64_t{kept} + other, MostCount));
        });
    // Finds given back after their trip has ended wait to be claimed, as a stopped trip's do; a new trip would drop
    // them.
    if (trip.ExplorationStatus == ExplorationStatusType::Idle && !trip.RewardDataSet.empty())
        trip.ExplorationStatus = ExplorationStatusType::WaitClaimReward;
    // A table may lower the highest level; the level earned stays, and play reads it within the table's bound.
    for (auto& [property, level] : trip.PaoPaoProperteisSet) Limit(level, 1, MostCount);
    for (auto& [property, level] : trip.CachedPaoPaoProperteisSet) Limit(level, 1, MostCount);
}

void RepairSharedRecords(GameData& game) {
    ResetIfUnnamed(game.ChildWindow, GameData{}.ChildWindow);
    ResetIfUnnamed(game.EquipmentCollectPart);
    Limit(game.MyShop.Level, 1, Tables().MaxShopLevel);
    Limit(game.MyShop.CachedOpenBoxCount, 0, MostCount);
    for (auto& [number, box] : game.MyShop.AllTimBoxSet) Limit(box.OpenCount, 0, MostCount);
    for (auto& [part, box] : game.MyShop.AllPartBoxSet) Limit(box.OpenCount, 0, MostCount);
    Limit(game.MyTurnTable.DailyRunCount, 0, MostCount);
    Limit(game.OffLineTime, 0);
    // Time away counts only from a last game time that is earlier, so one from a wrong clock would swallow every later
    // absence, and one that does not read would never be replaced. Without it the next server time starts the count
    // again. When it lies far ahead, either it came from a clock that was set forward, or the clock is set back now;
    // the time that this launch would record is then no more to be trusted, as the absence after it would count the
    // time by which the clock is set back.
    const auto last = WallClock::ParseIso(game.LastGameTime.value_or(""));
    const bool isFarAhead = last && *last > WallClock::Now() + WallClock::MostTimeAhead;
    Write().IsGameTimeInDoubt() = isFarAhead;
    if (isFarAhead || (!last && !game.LastGameTime.value_or("").empty())) game.LastGameTime.reset();
    RepairSideJobs(game.MyBywork);
    // A reward once claimed stays claimed.
    WithholdEntries(
        game.MyEquipmentCollect.CollectSet, Withheld().CollectSet, [](int row) { return Tables().GetEquipment(row); },
        [](EquipmentCollectData& kept, const EquipmentCollectData& other) {
            kept.IsClaimedReward |= other.IsClaimedReward;
        });

    // The load draws these two anew.
    auto& days = game.MySignIn.SignInSet;
    Limit(game.MySignIn.SignCount, 0, MostCount);
    if (std::ranges::any_of(days, [](const auto& day) { return !Tables().GetSignInDataRow(day.first); })) days.clear();
    if (!Tables().GetOnlineReward(game.OnlineRewardID)) {
        game.OnlineRewardID = 0;
        game.OnlineRewardCount = 0;
    }
}

std::string DocumentsText() {
    return ToJson(State().MyData()) + ToJson(Registry().MyResData()) + ToJson(StoreHouse()) + ToJson(Withheld());
}

}  // namespace

void KeepUnrepairedCopy() {
    SettingComponent& setting = *MyGameEntry::Setting;
    // A new game has no save to lose.
    if (!setting.WasRead()) return;
    std::error_code error;
    if (const auto copy = setting.KeepCopyAsRead(error))
        return EngineLog::Warning("The save had to be repaired. The old one is '{0}'.", copy->string());

    // Saved, the repaired documents would replace the only save as it was; so the launch ends before anything is.
    const std::string file = setting.FilePath().string();
    const std::string message = Format(
        "The save '{0}' needs repair, but a copy of it as it was can not be kept beside it ({1}). It has been left as "
        "it is; the next launch with room to write repairs it.",
        file, error.message());
    const std::string words = Format(
        "存档需要修补，但没能在它旁边留下一份原样的副本，冒险只好停在这里。\n\n存档：{0}"
        "\n\n它原样留着，游戏没有改写它。请看看磁盘是否已满，或这个文件夹能否写入，然后再启动游戏。",
        file);
    Application::Instance().Abort(message, words);
    throw PlayerError(message, words);
}

void RepairSave() {
    const std::string before = DocumentsText();
    s_used.clear();
    s_renumbered.clear();
    s_returned.clear();
    ReserveIDs(WriteRes().MyResData());
    RepairRegistry(WriteRes().MyResData());
    RepairPlaces();
    ReturnPlaces();
    ReturnInlays();
    RepairHeroes(Write().MyData().MyHeroDatas);
    RepairSharedRecords(Write().MyData());
    if (DocumentsText() != before) KeepUnrepairedCopy();
}

}  // namespace orv

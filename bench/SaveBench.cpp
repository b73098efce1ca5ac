// How long a save takes before the disk is touched. The budget is 10 ms for a late game.
#include <benchmark/benchmark.h>

#include "framework/Json.h"
#include "framework/KeyValueStore.h"
#include "state/GameData.h"
#include "state/ResData.h"
#include "state/StoreHouseComponent.h"

namespace orv {
namespace {

/// Three heroes who own everything, with every grid holding a piece that has all its attributes and gems.
struct LateGame {
    GameData Game;
    AllResData Resources;
    StoreHouseData StoreHouse;

    // All members exist before this body runs, so the filling may draw ids from
    // Resources.ResSerialID at once. Pieces, partners and general resources share that one
    // counter, so no two of them get the same id.
    LateGame() {
        for (const auto profession :
             {HeroProfessionType::Soldier, HeroProfessionType::Master, HeroProfessionType::Assassin}) {
            Game.MyHeroDatas.MyHeroSet[profession] = NewHero();
        }
        FillGrids(StoreHouse.GridDatas, 80);
        // The keys run without a gap from 100000001 to 100000270.
        for (int row = 0; row < 270; ++row) Game.MyEquipmentCollect.CollectSet[100000001 + row] = {true, true};
        for (int row = 0; row < 110; ++row) {
            const std::int64_t resID = Resources.ResSerialID++;
            Resources.AllGeneralResDatas[resID] = {resID, 10001 + row};
        }
    }

    // Registers the full record in Resources and answers only its id. Grids and equipment fields
    // hold that id, so the size of a piece weighs on MyResData and not on the bag or the store
    // house.
    std::int64_t NewPiece() {
        const std::int64_t resID = Resources.ResSerialID++;
        Resources.AllEquipmentDatas[resID] = {
            resID, 100000089, 6, 15, {6, {ObjectAttributeType::HitRatio, 1.234f}}, 0, std::vector(4, 1000005), 5, 5};
        return resID;
    }

    // Grid ids run from 0 to count - 1, each with a piece of its own. The store house and three
    // bags thus need 80 + 3 * 120 = 440 pieces, before those that the heroes wear.
    void FillGrids(GridSet& grids, int count) {
        for (int id = 0; id < count; ++id) grids[id] = {id, false, NewPiece(), 1};
    }

    HeroData NewHero() {
        HeroData hero{.PowerInfo = PowerData{}, .Gold = 123'456'789'012};
        FillGrids(hero.BagData, 120);
        for (const auto& part : Enumerators<EquipPartType>) hero.EquipFieldData[part.value] = NewPiece();
        for (int skill = 0; skill < 20; ++skill) hero.SkillData[2001 + skill] = 10;
        for (int slot = 0; slot < 10; ++slot)
            hero.FunctionSlotData[slot] = {slot, FunctionSlotType::Skill, 2001 + slot};
        for (int kind = 0; kind < 14; ++kind) {
            // Indexing creates the partner under a fresh id, and the reference lets the talents be
            // filled in place.
            PartnerData& partner = hero.MyPartner.AllPartnerSet[Resources.ResSerialID++];
            for (const auto& talent : Enumerators<PartnerTalentType>) partner.TalentSet[talent.value] = {100, 100};
        }
        // Nine maps of five levels give 45 records a hero.
        for (int map = 0; map < 9; ++map) {
            for (int level = 0; level < 5; ++level)
                hero.MyMapChallengeData.AllChallengeDataSet[map][level] = {map, level, 123.45f};
        }
        hero.MapData.DataSet.resize(30);
        hero.ScrollData.ScrollDataSet.resize(16);
        return hero;
    }
};

// The game is built once, outside the timed loop. Each pass pays for turning the three parts into
// JSON, storing them under their keys and joining the store into one string.
void SaveLateGame(benchmark::State& state) {
    const LateGame late;
    KeyValueStore store;
    std::string file;
    for (auto _ : state) {
        store.SetJson("MyGameData", ToJson(late.Game));
        store.SetJson("MyResData", ToJson(late.Resources));
        store.SetJson("MyStoreHouseData", ToJson(late.StoreHouse));
        file = store.Serialize();
        benchmark::DoNotOptimize(file.data());
    }
    // The length of the last pass's string, read after the loop so that it costs no measured time.
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv

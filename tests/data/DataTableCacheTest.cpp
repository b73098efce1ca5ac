/*
 * Loads data tables into a bare stage and checks the lookups that the cache builds from them.
 * Build parses the texts given by a test, requests the shipped files for the other tables, steps
 * the stage so that the loads are answered, and then fires the request to cache. The fixture
 * gathers log lines and load results, which tell a clean load from a refused one. Small
 * replacement tables make row order, ids and limits differ, so that a mix-up between them shows.
 */
#include <gmock/gmock.h>

#include "data/AssetUtility.h"
#include "data/DataTableCacheComponent.h"
#include "data/DataTableExtension.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DataTableComponent.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the order of the rows, so that the tests can compare order as well as content.
template <class Row>
std::vector<int> Ids(const RowList<Row>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->Id);
    return ids;
}

class DataTableCache : public testing::Test {
protected:
    DataTableCache() {
        listener.Subscribe<LoadDataTableSuccessEventArgs>([this] { ++loaded; });
        listener.Subscribe<LoadDataTableFailureEventArgs>(
            [this](const LoadDataTableFailureEventArgs& e) { failures.push_back(e); });
    }

    /// Loads the shipped tables, except those given a text here, and asks for the cache.
    void Build(const std::map<std::string, std::string>& replaced = {}) {
        for (const std::string& name : DataTableCacheComponent::AllDataTableNames()) {
            if (const std::string* text = Find(replaced, name)) {
                // A replaced table is parsed and added at once, so it raises no load event. An
                // empty text gives a table without rows.
                auto table = DataTableExtension::CreateDataTable(name);
                table->Parse(*text);
                tables.Add(std::move(table));
            } else {
                DataTableExtension::LoadDataTable(name, AssetUtility::GetDataTableAsset(name));
            }
        }
        // Requested loads are answered in a step, even one of no length. The request to cache has
        // to come after it, when the tables are there.
        stage.Step(0);
        Fire<RequestStartCacheDataTableRowEventArgs>();
    }

    std::string log;
    // Declared after the string it writes to and before the stage, so that it also hears what the
    // components log while they are built.
    LogListener logListener{[this](LogLevel, std::string_view line) { log += line; }};
    EventBus bus;
    Stage stage;
    BaseComponent& base = stage.World().Add<BaseComponent>();
    DataTableComponent& tables = stage.World().Add<DataTableComponent>();
    DataTableCacheComponent& cache = stage.World().Add<DataTableCacheComponent>();
    Listener listener;
    int loaded = 0;
    std::vector<LoadDataTableFailureEventArgs> failures;
};

TEST_F(DataTableCache, AllShippedTablesLoadAndAreCachedOnce) {
    EXPECT_FALSE(cache.IsCachedDataTableRow());
    EXPECT_EQ(cache.GetEntity(10001), nullptr);

    Build();
    EXPECT_EQ(log, "");
    EXPECT_EQ(loaded, 38);
    ASSERT_TRUE(cache.IsCachedDataTableRow());
    // The same pointer, not an equal row: the cache refers to the rows held by the tables.
    EXPECT_EQ(cache.GetEntity(10001), tables.GetDataRow<DREntity>(10001));
    EXPECT_EQ(cache.EquipmentSet.size(), 270u);
    EXPECT_EQ(cache.PartnerMaxStarLevel, 5);
    EXPECT_EQ(cache.MaxEquipmentStarCount, 5);
    EXPECT_EQ(cache.ServerConfig->COSScretId + cache.ServerConfig->COSSecretKey, "");
    // The limit is exclusive: the row at this id is no longer a dungeon, the one just below it
    // still is.
    EXPECT_FALSE(cache.GetMapDataRow(cache.MaxDungeonMapCount)->DungeonOrGround);
    EXPECT_TRUE(cache.GetMapDataRow(cache.MaxDungeonMapCount - 1)->DungeonOrGround);

    const RowList<DataRow>* maps = cache.GetDataTableAllRows("Map");
    Fire<RequestStartCacheDataTableRowEventArgs>();
    EXPECT_EQ(cache.GetDataTableAllRows("Map"), maps);
}

TEST_F(DataTableCache, LoadsAnswerLaterAndBadNamesNever) {
    DataTableExtension::LoadDataTable("Map", "Assets/GameMain/DataTables/Missing.txt", 7);
    DataTableExtension::LoadDataTable("Potion", AssetUtility::GetDataTableAsset("Music"));
    DataTableExtension::LoadDataTable("Music_Extra", AssetUtility::GetDataTableAsset("Music"));
    DataTableExtension::LoadDataTable("Weather", "");
    DataTableExtension::LoadDataTable("A_B_C", "");
    EXPECT_EQ(log, "Can not get data row type with class name 'GameMain.DRWeather'.Data table name is invalid.");
    // The last two names are refused at once and only logged. The first three requests stay
    // pending until the step, which gives one success, Music_Extra, and two failures.
    EXPECT_EQ(loaded + failures.size(), 0u);

    stage.Step(0);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures[0].UserData.Is(7));
    EXPECT_THAT(failures[0].ErrorMessage, HasSubstr("Missing.txt"));
    EXPECT_THAT(failures[1].ErrorMessage, HasSubstr("'Potion'"));
    EXPECT_EQ(tables.GetDataTable<DRPotion>(), nullptr);
}

TEST_F(DataTableCache, StaysEmptyWhenAConfigurationTableIs) {
    Build({{"ServerConfig", ""}});
    EXPECT_FALSE(cache.IsCachedDataTableRow());
    EXPECT_THAT(log, HasSubstr("'ServerConfig'"));
}

TEST_F(DataTableCache, StaysEmptyWhenAKeyedColumnRepeats) {
    // The ids 1 and 2 differ, but both rows carry level 1, the column that the cache uses as key.
    // One such clash leaves the whole cache empty, including GameConfig from a sound table.
    Build({{"PigboatLevel", "\t1\t\t1\t0\t0\t0\t0\t0\n\t2\t\t1\t0\t0\t0\t0\t0"}});
    EXPECT_FALSE(cache.IsCachedDataTableRow());
    EXPECT_EQ(cache.GameConfig, nullptr);
    EXPECT_THAT(log, HasSubstr("'PigboatLevel'"));
}

TEST_F(DataTableCache, KeysLimitsAndPositionsFollowTheTables) {
    Build({
        {"InlayGem", "\t8\t\t\t\t\t1\tInlayGem\tHealth\t1\t1\t1\n\t3\t\t\t\t\t1\tInlayGem\tHealth\t1\t1\t1"},
        {"StrengthGem", "\t7\t\t\t\t\tStrengthGem\t5\t12\t1\n\t3\t\t\t\t\tStrengthGem\t1\t5\t1"},
        {"SignIn", "\t9\t\tGold\t0\t1\tTrue\n\t1\t\tGold\t0\t1\tFalse\n\t4\t\tGold\t0\t1\tTrue"},
        {"PigboatLevel", "\t50\t\t2\t0\t0\t0\t0\t0"},
        {"PaoPao", ""},
    });

    // Positions run from 0 through the inlay gems and then the strength gems, in table order: rows
    // 8 and 3, then 7 and 3. So 1 is inlay row 3, 2 is strength row 7, and 4 is past the end.
    EXPECT_EQ(cache.GetGemInfo(1)->DataRowID, 3);
    EXPECT_EQ(cache.GetGemInfo(2)->Gem, GemType::StrengthGem);
    EXPECT_EQ(cache.GetGemInfo(-1), nullptr);
    EXPECT_EQ(cache.GetGemInfo(4), nullptr);
    // Id 3 occurs in both gem tables, and the inlay gem wins.
    EXPECT_EQ(cache.GetGemType(3), GemType::InlayGem);
    EXPECT_EQ(cache.GetGemType(7), GemType::StrengthGem);
    EXPECT_EQ(cache.GetGemType(1), GemType::Null);
    EXPECT_EQ(cache.MaxStrengthLevel, 12);
    // Both ends of a gem's range count: level 5 is the start of 5 to 12 and the end of 1 to 5.
    EXPECT_THAT(Ids(cache.GetStrengthGemDataRowSet(5)), ElementsAre(7, 3));
    EXPECT_THAT(cache.GetStrengthGemDataRowSet(13), IsEmpty());

    EXPECT_EQ(cache.SingleSignInCount, 1);
    EXPECT_THAT(Ids(cache.GetRandomSignInDataRowSet()), ElementsAre(9, 4));
    // Despite its name the lookup goes by position: 0 gives the first row, with id 9, and 3 is
    // past the last of three rows.
    EXPECT_EQ(cache.GetDataTableRowByID("SignIn", 0)->Id, 9);
    EXPECT_EQ(cache.GetDataTableRowByID("SignIn", 3), nullptr);
    // The last row of the table, not the one with the greatest id, which would be 9.
    EXPECT_EQ(cache.GetMaxDataRow("SignIn")->Id, 4);

    EXPECT_EQ(cache.MaxPigboatLevel, 2);
    EXPECT_EQ(cache.GetPigboatLevel(2)->Id, 50);
    // An empty level table is accepted and gives a maximum of 0, unlike an empty configuration
    // table.
    EXPECT_EQ(cache.MaxPaoPaoLevel, 0);
    EXPECT_EQ(cache.GetMaxDataRow("PaoPao"), nullptr);
}

TEST_F(DataTableCache, BoxesYieldWhatTheHeroWearsUpToTheShopsGrade) {
    Build({{"ShopLevel", "\t1\t\t1\t3\t0\t0\t0\t0\t0\t0\t0\t0"}});
    const EquipmentMaterialType cloth[] = {EquipmentMaterialType::ClothArmor};

    const RowList<DREquipment> hats = cache.GetShopPartEquipmentSet(EquipPartType::Hat, cloth, 1);
    ASSERT_FALSE(hats.empty());
    for (const DREquipment* hat : cache.GetPartEquipmentSet(EquipPartType::Hat)) {
        // Compares both ways: a hat is in the set exactly when it is cloth and of grade 3 or
        // lower, the limit for shop level 1.
        EXPECT_EQ(Contains(hats, hat), hat->EquipmentMaterial == cloth[0] && hat->GradeLevel <= 3) << hat->Id;
    }
    for (const DREquipment* hat : hats) EXPECT_EQ(hat->Part, EquipPartType::Hat);
    EXPECT_THAT(cache.GetEquipmentSet({}, 1), IsEmpty());
    // The replaced table has no row for shop level 2, so nothing is on offer.
    EXPECT_THAT(cache.GetEquipmentSet(cloth, 2), IsEmpty());
}

TEST_F(DataTableCache, GridCountRoundsStacksUp) {
    Build();
    const int stack = cache.GameConfig->GridMaxUnitCapacity;
    EXPECT_EQ(cache.GetGridCount(ResType::Gem, 0), 0);
    EXPECT_EQ(cache.GetGridCount(ResType::Potion, stack), 1);
    EXPECT_EQ(cache.GetGridCount(ResType::GeneralRes, stack + 1), 2);
    // Equipment does not stack: each piece takes a grid of its own.
    EXPECT_EQ(cache.GetGridCount(ResType::Equipment, 3), 3);
    EXPECT_EQ(cache.GetGridCount(ResType::Null, 5), 0);
}

}  // namespace
}  // namespace orv

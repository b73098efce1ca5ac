// The saved documents, the load's repairs, and the passing of time.
#include <fmt/core.h>

#include "data/HeroSkillDataComponent.h"
#include "framework/Files.h"
#include "state/Bag.h"
#include "state/DailyRewards.h"
#include "state/Economy.h"
#include "state/Equipment.h"
#include "state/Exploration.h"
#include "state/HeroValues.h"
#include "state/Partners.h"
#include "state/Prices.h"
#include "state/SaveRepair.h"
#include "state/Skills.h"
#include "state/StateTest.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using Saves = StateTest;
using GameClock = StateTest;

// Joins the names in the order in which ForEachMember visits them, so a comparison with one string
// checks the order of the members as well as their presence. The values are ignored.
std::string MemberNames(JsonValue object) {
    std::vector<std::string> names;
    object.ForEachMember([&](const std::string& name, JsonValue) { names.push_back(name); });
    return Join(names, " ");
}

/// The copies that repairs have left beside the save.
std::vector<std::filesystem::path> UnrepairedCopies(const std::filesystem::path& folder) {
    // A copy's name is the save's name with a date behind it, and the tests' clock stands in 2031,
    // so the prefix finds the copies and passes over Orvanthe.dat itself. A name ending in .tmp is
    // a copy still being written and does not count as kept. The order of the result is whatever
    // the directory yields.
    std::vector<std::filesystem::path> copies;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with("Orvanthe.dat.2031") && !name.ends_with(".tmp")) copies.push_back(file);
    }
    return copies;
}
// This overload asks the running application for the save's path, so it can not be used once
// m_application has been reset. A test that has closed the game passes the folder instead.
std::vector<std::filesystem::path> UnrepairedCopies() {
    return UnrepairedCopies(MyGameEntry::Setting->FilePath().parent_path());
}

TEST_F(Saves, ANewGameHasTheStoredFormat) {
    // Save returns the stored texts in a fixed order that the other tests rely on too: the game at
    // 0, the registry of pieces and resources at 1, the storehouse at 2.
    const std::vector<std::string> documents = Save();
    const JsonDocument game(documents[0]);
    // These names are the format of saves that already exist, odd spellings included. Renaming or
    // moving a member fails here, and a renamed one would no longer be found in an older save.
    EXPECT_EQ(
        MemberNames(game.Root()),
        "MyHeroDatas ChildWindow LogWindowIndex EquipmentCollectPart TaskWindowIndex WorkShopWindowIndex "
        "ByworkWindowIndex MyShop "
        "MyBywork MySignIn MyTurnTable MyStatisticsData MyEquipmentCollect CachedVersionSet LasteGameVersion "
        "LastGameTime OffLineTime "
        "FrameRate AutoUploadArchive FirstSetAutoUploadArchiveStatus CachedLastGameTime TotalGameTime DailyDataDate "
        "PartnerMessageStatus PartnerInfoStatus IsDeblockBywork OnlineRewardID OnlineRewardTime OnlineRewardCount "
        "OnlineIncomeBuffTime");
    const JsonValue heroes = *game.Root().Member("MyHeroDatas")->Member("MyHeroSet");
    EXPECT_EQ(MemberNames(heroes), "Soldier Master Assassin");
    EXPECT_EQ(MemberNames(*heroes.Member("Master")),
              "Profession IsDeblock HpValue MpValue GoodEvil PowerInfo SkillData Gold EquipFieldData BagData "
              "AllTimeBuffSet MyPartner "
              "MyStatistics FunctionSlotData ScrollData MapData MySoulData MySoulSacrifice FunctionSlotSliderValue "
              "DifficultyLevel "
              "MaxDifficultyLevel MaxDifficultyLevelMapNumber TimeBoxAdCount FreeBoxAdCount FreeBoxCount MyAutoData "
              "MyRandomEvenData "
              "MyMapChallengeData CurrentMapChallengeTime CurrentChallengeTime OpenDungeonDoor MyTaskData "
              "FunctionPanelIndex SamsaraCount");
    // Fragments that pin how values are written rather than which members there are: numeric keys
    // as strings, enum keys by name, enum values as numbers, a time not yet known as null, and an
    // empty set as {}.
    for (const char* text :
         {R"("SkillData":{"1003":1,"1004":1,"1007":1,"1008":1})", R"("EquipFieldData":{"Hat":0,"Armor":0,)",
          R"("9":{"SlotNumber":9,"FunctionType":0,"TargetID":9})", R"("AutoDrinkHpPotionPercentThreshold":0.7,)",
          R"("SignInSet":{"1":{"SignInDate":null},)", R"("LastGameTime":null)", R"("RandomEventCachedSet":{})",
          R"("PaoPaoProperteisSet":{"ExplorationStamina":1,"ExplorationGold":1,"ExplorationRes":1})"}) {
        EXPECT_THAT(documents[0], HasSubstr(text));
    }
    // A new game owns no pieces or resources, so every set at the end of the registry is empty.
    // Only the end is compared, which leaves the members before it open.
    EXPECT_THAT(
        documents[1],
        testing::EndsWith(R"("AllEquipmentDatas":{},"AllPotionDatas":{},"AllGemDatas":{},"AllGeneralResDatas":{},)"
                          R"("CachedEquipmentDataSet":[],"TemporaryEquipmentDataSet":[]})"));
    EXPECT_THAT(documents[2],
                StartsWith(R"({"Gold":0,"GridDatas":{"0":{"GridID":0,"IsLock":false,"ResID":0,"Count":0},)"));
    EXPECT_EQ(Gold(), Config().OriginGold);
    EXPECT_EQ(State().Power(), Config().MaxPowerTopLimit / 2);
    EXPECT_EQ(Grids::CountFree(State().Bag()), Config().BagGridOriginDeblockedCapacity);
}

TEST_F(Saves, MissingAndNullMembersGetTheirNewGameValues) {
    // The callback of Reload runs after the state has been saved and before the load reads it.
    // What it stores here is therefore what gets loaded, in place of the fixture's own documents.
    Reload([] {
        // MyShop and BagData are null, most other members are absent, and one member is unknown to
        // the game. Null and absent must come to the same thing, a new game's value, while the
        // unknown member must not make the load fail.
        MyGameEntry::Setting->SetJson("MyGameData", R"({"MyShop":null,"Unknown":1,"LasteGameVersion":"0.9",
            "MyStatisticsData":{"DataSet":{"AddUpDeath":2}},
            "MyHeroDatas":{"MyHeroSet":{"Soldier":{"Gold":77,"BagData":null,"MyStatistics":{"DataSet":{"AddUpDeath":3}},
                                                   "MyTaskData":{"TaskMain":{"TaskID":4,"ConfirmFinished":true}}}}}})");
        MyGameEntry::Setting->SetJson("MyResData", R"({"ResSerialID":50,"AllGemDatas":null})");
        MyGameEntry::Setting->SetJson("MyStoreHouseData", R"({"Gold":5})");
    });
    EXPECT_EQ(Gold(), 77);
    // The stored hero set names only Soldier. Master is filled in as a whole new hero and does not
    // take over the 77 gold of the other.
    EXPECT_EQ(State().GetHeroData(HeroProfessionType::Master)->Gold, Config().OriginGold);
    EXPECT_EQ(State().Power(), Config().MaxPowerTopLimit / 2);
    EXPECT_EQ(State().CurrentMap(), MapType::StrongholdMap);
    // Task 4 was stored as confirmed, so the load moves on to the task after it, 5.
    EXPECT_EQ(State().CurrentTaskMainID(), 5);
    // Deaths are stored in two places, 2 in the game's statistics and 3 in the Soldier's own, and
    // the value read is their sum, 2 + 3 = 5.
    EXPECT_EQ(Economy::GetStatisticsValue(StatisticsType::AddUpDeath), 5);
    EXPECT_EQ(State().MyData().MyShop.AllTimBoxSet.size(), Tables().AllTimeBoxSet.size());
    EXPECT_EQ(State().MyData().LasteGameVersion, "0.9");
    EXPECT_EQ(Count(DailyRewards::GetSignInIDs()), 7);
    EXPECT_TRUE(Bag::HasBagEmptyGrid() && StoreHouse().HasEmptyGrid());
}

TEST_F(Saves, ATimeBoxNewerThanTheSaveStartsAtItsFirstCooldown) {
    // Two boxes are needed: one keeps a running timer, and the other's entry is erased so that the
    // saved document knows nothing of it. The reference points into the state before the reload
    // and must not be used after it.
    auto& boxes = Write().MyData().MyShop.AllTimBoxSet;
    ASSERT_GE(boxes.size(), 2u);
    const int kept = boxes.begin()->first, added = std::next(boxes.begin())->first;
    boxes[kept].Timer = 1000;
    boxes.erase(added);
    Reload();
    EXPECT_NEAR(State().GetTimeBoxTimer(kept), 1000, 1);
    EXPECT_EQ(State().GetTimeBoxTimer(added), Tables().GetTimeBoxDataRow(added)->OriginCDTime);
    // The box starts with its cooldown still to run, so a request to open it straight after the
    // load is answered with the tip and not with a reward.
    Fire<RequestOpenTimeBoxEventArgs>(added);
    ExpectTip("TimeBox CDTime did not arrive");
}

// An older version kept these timers in floats, and wrote a float's shortest text: read into doubles, they are the
// numbers written, and are written back as they stood.
TEST_F(Saves, TimersThatAnOlderVersionWroteAsFloatsAreReadAndWrittenBackAsTheyStood) {
    // Each pair holds the text that this build writes for the value set below and the text put in
    // its place. The values set are exact binary fractions such as 2.5, so their text is
    // predictable and can be searched for.
    const std::vector<std::pair<std::string, std::string>> written{
        {R"("OnlineRewardTime":2.5)", R"("OnlineRewardTime":2.9999998)"},
        {R"("OnlineIncomeBuffTime":1.5)", R"("OnlineIncomeBuffTime":0.099999994)"},
        {R"("ResumePowerCDTime":0.5)", R"("ResumePowerCDTime":1.9999987)"},
        {R"("Timer":1000.5)", R"("Timer":999.99994)"}};
    Write().OnlineRewardTime() = 2.5;
    Write().OnlineIncomeBuffTime() = 1.5;
    Write().PowerInfo().ResumePowerCDTime = 0.5;
    Write().MyData().MyShop.AllTimBoxSet.begin()->second.Timer = 1000.5;
    Reload([&] {
        std::string game = *MyGameEntry::Setting->GetJson("MyGameData");
        for (const auto& [now, old] : written) {
            // A failed ASSERT leaves only this callback, not the test. The load then goes on with
            // the texts not yet replaced, and the comparisons below fail as well.
            ASSERT_NE(game.find(now), std::string::npos) << now;
            game.replace(game.find(now), now.size(), old);
        }
        MyGameEntry::Setting->SetJson("MyGameData", game);
    });
    // Compared exactly on purpose. The float nearest to this text is 2.9999997615814209, so a
    // value that passed through a float on its way into the double would differ from 2.9999998 and
    // be written back as a longer text.
    EXPECT_EQ(State().OnlineRewardTime(), 2.9999998);
    EXPECT_EQ(State().OnlineIncomeBuffTime(), 0.099999994);
    EXPECT_EQ(Write().PowerInfo().ResumePowerCDTime, 1.9999987);
    EXPECT_EQ(Write().MyData().MyShop.AllTimBoxSet.begin()->second.Timer, 999.99994);
    const std::string saved = Save()[0];
    for (const auto& [now, old] : written) EXPECT_THAT(saved, HasSubstr(old));
}

TEST_F(Saves, AnUnreadableDocumentIsNeverSavedOver) {
    AddPiece();
    const std::string game = Save()[0];
    // Valid JSON, but with a number where a set of records belongs, so the document can be parsed
    // and still not be read as a registry.
    const std::string broken = R"({"AllEquipmentDatas":7})";
    MyGameEntry::Setting->SetJson("MyResData", broken);
    Launch();
    Load();

    // One unreadable document stops the whole load. Had the game been finished without its
    // registry, the Save below would replace both entries, the sound game as well as the broken
    // registry.
    EXPECT_FALSE(State().IsFinishedGameData());
    EXPECT_GT(m_log.TakeErrors("MyResData"), 0u);
    const std::vector<std::string> after = Save();
    EXPECT_EQ(after[0], game);
    EXPECT_EQ(after[1], broken);
}

TEST_F(Saves, ASaveWithoutItsGameIsRefusedAndLeftButOneWithNoDocumentIsANewGame) {
    Gold() = 77;
    AddPiece();
    Save();
    // The application is closed before its file is read and replaced, so nothing that is still
    // running can write to it in between.
    m_application.reset();
    const std::filesystem::path file = m_data.Path() / "Orvanthe.dat";
    const KeyValueStore played = KeyValueStore::Parse(ReadWholeFile(file).value()).value();
    // Every call starts from a fresh copy of the played store, so the damage of one round does not
    // carry over into the next. It returns the exact text put into the file, against which the
    // file is compared later.
    const auto launchWith = [&](const std::function<void(KeyValueStore&)>& change) {
        KeyValueStore store = played;
        change(store);
        m_data.Write("Orvanthe.dat", store.Serialize());
        Launch();
        Load();
        return store.Serialize();
    };
    // Read as a game, {} or a game of another make would be a new one, and its first save would replace the file.
    for (const char* game : {"", "null", "{}", R"({"Heroes": {"Soldier": {"Gold": 14969}}, "MyHeroDatas": null})"}) {
        const std::string damaged = launchWith([&](KeyValueStore& store) {
            *game ? store.SetJson("MyGameData", game) : void(store.RemoveSetting("MyGameData"));
        });
        EXPECT_FALSE(State().IsFinishedGameData());
        EXPECT_THAT(m_application->Failure(), HasSubstr("moving it away starts a new game"));
        EXPECT_EQ(m_log.TakeErrors("entry 'MyGameData'"), 1u);
        EXPECT_THAT(UnrepairedCopies(), IsEmpty());
        // Closing comes before the comparison so that whatever the application writes on its way
        // out is covered too: the file must still hold the damaged text, character for character.
        m_application.reset();
        EXPECT_EQ(ReadWholeFile(file), damaged);
    }

    launchWith([](KeyValueStore& store) {
        // With all three documents gone there is no progress left to protect, so the same file
        // that was refused without its game alone now starts a new one.
        for (const char* key : {"MyGameData", "MyResData", "MyStoreHouseData"}) store.RemoveSetting(key);
    });
    EXPECT_TRUE(State().IsFinishedGameData());
    EXPECT_EQ(Gold(), Config().OriginGold);
}

TEST_F(Saves, TheLoadRemovesOnlyOwnerlessAndTemporaryEquipment) {
    // The declarators are evaluated from left to right, so the ids ascend in this order.
    // ElementsAre below depends on that, for the registry's map is ordered by id.
    const std::int64_t worn = AddPiece().ResID, stored = AddPiece().ResID, carried = AddPiece().ResID;
    Fire<RequestEquipEquipmentEventArgs>(worn);
    Fire<RequestTakeInResToStoreHouseEventArgs>(Bag::GetGridNumber(stored), 1);
    // CreateEquipment only enters a piece in the registry. This one is never put into a bag,
    // storehouse or equipment slot, so nothing owns it; the next one is listed as temporary
    // besides.
    Registry().CreateEquipment(Helmet, 0, 0, 0, 0);
    Registry().AddTemporaryEquipmentResID(Registry().CreateEquipment(Helmet, 0, 0, 0, 0).ResID);
    Reload();

    EXPECT_THAT(Registry().MyResData().AllEquipmentDatas,
                ElementsAre(testing::Key(worn), testing::Key(stored), testing::Key(carried)));
    // The two kinds of removal are logged under different texts, so each can be counted by itself.
    EXPECT_EQ(m_log.TakeErrors("清理临时装备数据:"), 1u);
    EXPECT_EQ(m_log.TakeErrors("清理装备错误数据:4_3"), 1u);
}

TEST_F(Saves, IdsThatNameNothingAreDroppedAndTheOldSaveIsKept) {
    const std::int64_t sound = AddPiece().ResID, withdrawn = AddPiece(Armour).ResID;
    Fire<RequestEquipEquipmentEventArgs>(withdrawn);
    // A reload of the sound save comes first. It shows that a load without repairs leaves no copy,
    // so the one copy found at the end must come from the damage done below.
    Reload();
    EXPECT_THAT(UnrepairedCopies(), IsEmpty());

    // Each line breaks one reference. The worn piece names a row that the table lacks, the id
    // count falls behind ids already in use, grid 1 repeats the id of a carried piece, grid 2 and
    // the partner name ids that do not exist, and the profession is Null.
    WriteRes().GetEquipmentData(withdrawn)->DataRowId = 7;
    WriteRes().MyResData().ResSerialID = 1;
    Write().Bag()[1] = {.ResID = sound, .Count = 1};
    Write().Bag()[2] = {.ResID = 999, .Count = 5};
    Write().ActivePartnerResID() = 998;
    Write().CurrentHeroProfession() = HeroProfessionType::Null;
    const std::string registry = Save()[1];
    Reload();

    EXPECT_EQ(State().CurrentHeroProfession(), Config().OriginProfession);
    EXPECT_FALSE(Equipment::HasHeroEquipment(withdrawn) || Partners::HasActivePartner());
    EXPECT_TRUE(Registry().Withheld().AllEquipmentDatas.contains(withdrawn)) << "its row may come back";
    // One grid remains in use, that of the sound piece. Its repeat in grid 1 and the unknown id in
    // grid 2 have been cleared, and the withdrawn piece was worn, so it took no grid.
    EXPECT_EQ(Grids::CountFree(State().Bag()), Config().BagGridOriginDeblockedCapacity - 1);
    // The count was set back to 1, so the load must raise it past the ids in use, the withheld
    // piece's included. Otherwise a new piece could receive the id of one that comes back later.
    EXPECT_GT(AddPiece().ResID, withdrawn);
    EXPECT_EQ(Bag::GetBagResCount(sound), 1);

    const auto copies = UnrepairedCopies();
    ASSERT_EQ(copies.size(), 1u);
    std::error_code error;
    // The copy must hold the registry as it was before the repair. It is compared with the
    // document saved while the damage was in place.
    EXPECT_EQ(*KeyValueStore::Parse(ReadWholeFile(copies[0], error).value())->GetJson("MyResData"), registry);
}

TEST_F(Saves, ADroppedScrollIsKeptAndAnOfferOfAKindThatIsNoMoreIsDrawnAgain) {
    using enum PropertiesScrollType;
    const std::vector offer{HpScroll, MpScroll, GuardScroll};
    Write().CurrentHeroData().ScrollData.DroppedScroll = offer;
    Reload();
    EXPECT_EQ(State().DroppedScroll(), offer);

    // One unknown kind among three empties the whole offer. The two sound kinds are not kept as a
    // shorter offer.
    Write().CurrentHeroData().ScrollData.DroppedScroll = {{HpScroll, static_cast<PropertiesScrollType>(77), MpScroll}};
    Reload();
    EXPECT_EQ(State().DroppedScroll(), std::vector<PropertiesScrollType>{});
}

TEST_F(Saves, CountsBeyondAnyPlayAreBroughtBackRatherThanWrapped) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kept = AddPiece().ResID;
    // A copy of the record, since the original is erased from the registry just below. It also
    // serves as the expected value at the end.
    ResEquipmentData beyond = *Registry().GetEquipmentData(AddPiece().ResID);
    const int grid = Bag::GetGridNumber(beyond.ResID);
    Write().Bag()[grid].ResID = Largest - 1;
    WriteRes().MyResData().AllEquipmentDatas.erase(beyond.ResID);
    // The piece moves to an id just below the largest 64-bit value, and its grid names the same
    // id. The count itself stands at the largest value, where one more step would overflow.
    WriteRes().MyResData().AllEquipmentDatas[Largest - 1] = beyond;
    WriteRes().MyResData().ResSerialID = Largest;
    Write().MyData().MyShop.AllPartBoxSet[EquipPartType::Hat].OpenCount = std::numeric_limits<int>::max();
    Reload();

    // The piece is kept, under a number from which counting on cannot wrap.
    const std::int64_t renumbered = Bag::GetBagGridResID(grid);
    EXPECT_GT(renumbered, kept);
    EXPECT_LT(renumbered, std::int64_t{1} << 50);
    // Only the id may have changed. With the new id put into the expected record, the comparison
    // covers all its other fields.
    beyond.ResID = renumbered;
    ASSERT_TRUE(Registry().GetEquipmentData(renumbered));
    EXPECT_EQ(*Registry().GetEquipmentData(renumbered), beyond);
    EXPECT_EQ(AddPiece().ResID, renumbered + 1);
    EXPECT_LT(Write().MyData().MyShop.AllPartBoxSet[EquipPartType::Hat].OpenCount, std::numeric_limits<int>::max());
}

TEST_F(Saves, EveryIdThatTheCountHandsOutOutlastsTheNextLoad) {
    constexpr std::int64_t Bound = std::int64_t{1} << 50;
    // Three pieces are made in each round. From Bound - 2 on they would take Bound - 2, Bound - 1
    // and Bound, so the rounds begin below the limit, next to it and on it.
    for (const std::int64_t count : {Bound - 2, Bound - 1, Bound}) {
        SCOPED_TRACE(count);
        // The rounds share one state, so the pieces of the last round are removed from the
        // registry, the bag and the equipment slots together. An id left in a grid or slot would
        // name nothing and set off a repair of its own.
        WriteRes().MyResData().AllEquipmentDatas.clear();
        Write().Bag().clear();
        for (auto& [part, resID] : Write().CurrentHeroData().EquipFieldData) resID = 0;
        WriteRes().MyResData().ResSerialID = count;
        Reload();
        // A launch that starts at the count hands out the ids from it on.
        const ResEquipmentData worn = AddPiece(Armour, 2);
        Fire<RequestEquipEquipmentEventArgs>(worn.ResID);
        // A braced list is evaluated from left to right, so the two helmets enter the bag in the
        // order in which they are listed here.
        std::vector<ResEquipmentData> pieces{worn, AddPiece(Helmet, 1), AddPiece(Helmet, 3)};
        // The first load may renumber the pieces, and the second must accept what the first one
        // saved.
        Reload();
        Reload();

        // Gathers the pieces in the order of the expected list: the carried ones by grid, then the
        // worn one inserted in front. The size is asserted before the loop indexes both lists.
        std::vector<ResEquipmentData> found;
        for (const auto& [id, grid] : State().Bag()) {
            if (const ResEquipmentData* piece = Registry().GetEquipmentData(grid.ResID)) found.push_back(*piece);
        }
        const std::int64_t wornNow = Equipment::GetHeroPositionEquipment(EquipPartType::Armor);
        ASSERT_TRUE(Registry().GetEquipmentData(wornNow));
        found.insert(found.begin(), *Registry().GetEquipmentData(wornNow));
        ASSERT_EQ(found.size(), 3u);
        for (std::size_t index = 0; index < found.size(); ++index) {
            EXPECT_LT(found[index].ResID, Bound);
            // The id is allowed to differ after a renumbering, so it is copied over and the rest
            // of the record is compared.
            pieces[index].ResID = found[index].ResID;
            EXPECT_EQ(found[index], pieces[index]);
        }
        EXPECT_EQ(Registry().MyResData().AllEquipmentDatas.size(), 3u);
        EXPECT_EQ(Bag::GetBagResCount(AddPiece().ResID), 1);
    }
}

TEST_F(Saves, WhatTheTablesNoLongerListIsKeptAsItWasAndComesBackWithItsRow) {
    // Three pieces of the same row, to be worn, carried and stored, so that losing a single row
    // touches every place in which a piece can be.
    const ResEquipmentData worn = AddPiece(Armour, 2, 1), carried = AddPiece(Armour, 1), stored = AddPiece(Armour);
    const std::int64_t sound = AddPiece(Helmet).ResID;
    Fire<RequestEquipEquipmentEventArgs>(worn.ResID);
    Fire<RequestTakeInResToStoreHouseEventArgs>(Bag::GetGridNumber(stored.ResID), 1);
    const std::int64_t potions = Bag::AddPotionToBag(SmallHpPotion, 30);
    const int carriedGrid = Bag::GetGridNumber(carried.ResID);
    const std::vector<std::string> before = Save();
    // Bag and equipment slots as text. Comparing it proves that the pieces returned to the very
    // grids and slots they had left.
    const auto places = [] { return ToJson(State().Bag()) + ToJson(State().CurrentHeroData().EquipFieldData); };
    const std::string placesBefore = places();
    // The tables are const to the game, hence the casts. The erasure lasts for one launch, since
    // each launch has its tables in full again, which is why a plain Reload brings the rows back.
    const auto lackingTheRows = [] {
        const_cast<decltype(Tables().EquipmentSet)&>(Tables().EquipmentSet).erase(Armour);
        const_cast<decltype(Tables().AllPotion)&>(Tables().AllPotion).erase(SmallHpPotion);
    };

    // Two launches, because the second one loads what was saved while the rows were lacking.
    // Records kept only in memory, or dropped by that save, would be lost here.
    for (int launch = 0; launch < 2; ++launch) {
        Reload(lackingTheRows);
        EXPECT_EQ(Equipment::GetHeroPositionEquipment(EquipPartType::Armor), 0);
        EXPECT_EQ(Registry().MyResData().AllEquipmentDatas.size(), 1u);
        EXPECT_EQ(Bag::GetBagResCount(potions), 0);
        EXPECT_EQ(Bag::GetBagResCount(sound), 1);
        EXPECT_EQ(Grids::CountFree(State().Bag()), Config().BagGridOriginDeblockedCapacity - 1);
        EXPECT_FALSE(StoreHouse().GetGridData(0)->ResID);
    }
    EXPECT_TRUE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));

    Reload();
    const std::vector<std::string> after = Save();
    EXPECT_EQ(after[1], before[1]) << "each record as it was";
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(places(), placesBefore);
    // Once everything is back in its place there is nothing to withhold, and the entry leaves the
    // save instead of staying there empty.
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));
    EXPECT_EQ(Bag::GetBagResCount(potions), 30);
    EXPECT_EQ(Bag::GetBagGridResID(carriedGrid), carried.ResID);

    // Where its place has been taken meanwhile, a record comes back where there is room.
    Reload(lackingTheRows);
    // With the bag full, the carried piece and the potions can not return to their grids and go to
    // the storehouse. The armour slot was left empty, so the worn piece goes back to it.
    FillBag();
    Reload();
    EXPECT_EQ(Equipment::GetHeroPositionEquipment(EquipPartType::Armor), worn.ResID);
    EXPECT_EQ(Grids::CountUnits(StoreHouse().MyStoreHouseData().GridDatas, carried.ResID), 1);
    EXPECT_EQ(Grids::CountUnits(StoreHouse().MyStoreHouseData().GridDatas, potions), 30);
    ASSERT_TRUE(Registry().GetEquipmentData(carried.ResID));
    EXPECT_EQ(*Registry().GetEquipmentData(carried.ResID), carried);
}

TEST_F(Saves, APartnerOfAKindThatTheTablesNoLongerListComesBackWithIt) {
    // Returns the set by value, so each call is a snapshot of the state at that moment and nothing
    // refers into a state that a reload has replaced.
    const auto owned = [] { return State().CurrentHeroData().MyPartner.AllPartnerSet; };
    ASSERT_FALSE(owned().empty());
    const PartnerData partner = owned().begin()->second;
    const auto lackingTheKind = [&] {
        const_cast<decltype(Tables().AllPartnerBasePropertiesSet)&>(Tables().AllPartnerBasePropertiesSet)
            .erase(partner.PartnerTypeID);
    };
    Reload(lackingTheKind);
    EXPECT_FALSE(owned().contains(partner.ResID));
    Reload(lackingTheKind);
    Reload();
    ASSERT_TRUE(owned().contains(partner.ResID));
    EXPECT_EQ(ToJson(owned().at(partner.ResID)), ToJson(partner));
    // HasSetting looks at the stored entries, so a save has to follow the load that brought the
    // partner back before the entry can be gone.
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));
}

TEST_F(Saves, AnInlaidGemThatTheTablesNoLongerListWaitsOutsideItsSlotAndComesBack) {
    // Any gem row other than Ruby will do. It stays in the table and shows that a sound gem keeps
    // its slot while its neighbours are withheld. The 0 stands for none found and is caught by the
    // assertion.
    const int other = [] {
        for (const auto& [row, gem] : Tables().AllInlayGems)
            if (row != Ruby) return row;
        return 0;
    }();
    ASSERT_NE(other, 0);
    const std::int64_t worn = AddPiece(Armour, 0, 3).ResID, carried = AddPiece(Helmet, 0, 1).ResID;
    WriteRes().GetEquipmentData(worn)->InlayAttribute = {Ruby, other, Ruby};
    WriteRes().GetEquipmentData(carried)->InlayAttribute = {Ruby};
    Fire<RequestEquipEquipmentEventArgs>(worn);
    const std::string registry = Save()[1];
    const auto slots = [](std::int64_t piece) { return Registry().GetEquipmentData(piece)->InlayAttribute; };
    const auto lackingRuby = [] { const_cast<decltype(Tables().AllInlayGems)&>(Tables().AllInlayGems).erase(Ruby); };
    const auto looseRubies = [] {
        return Grids::CountUnits(StoreHouse().MyStoreHouseData().GridDatas, Registry().GetGemResID(Ruby));
    };

    for (int launch = 0; launch < 2; ++launch) {
        Reload(lackingRuby);
        // A withheld gem leaves 0 in its slot and the list keeps its length. The position is what
        // lets each gem find its own slot again.
        EXPECT_THAT(slots(worn), ElementsAre(0, other, 0));
        EXPECT_THAT(slots(carried), ElementsAre(0));
        // Two Rubies from the worn piece and one from the carried make 3. If the second launch
        // withheld them once more, there would be 6.
        EXPECT_EQ(Registry().Withheld().Inlays.size(), 3u) << "each gem once";
    }
    Reload();
    EXPECT_EQ(Save()[1], registry) << "every gem in its slot again";
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));

    // A slot filled meanwhile keeps its new gem, and the old one comes back loose; so does the gem of a piece gone.
    Reload(lackingRuby);
    WriteRes().GetEquipmentData(worn)->InlayAttribute[0] = other;
    // The grid is cleared together with the registry's record, as when a piece is truly gone. Only
    // its withheld gem is left over.
    Write().Bag()[Bag::GetGridNumber(carried)].Clear();
    WriteRes().MyResData().AllEquipmentDatas.erase(carried);
    Reload();
    EXPECT_THAT(slots(worn), ElementsAre(other, other, Ruby));
    // The first slot is taken by the other gem, so its Ruby comes loose, and the lost helmet's
    // Ruby makes the second. The third slot was still 0 and has its Ruby back.
    EXPECT_EQ(looseRubies(), 2);
    EXPECT_THAT(Registry().Withheld().Inlays, IsEmpty());
}

TEST_F(Saves, ACollectionEntryThatTheTablesNoLongerListCountsAgainWithItsRow) {
    auto& collection = Write().MyData().MyEquipmentCollect.CollectSet;
    // The claimed and locked marks differ from those of a fresh entry, so an entry that was merely
    // created anew on its return would be told apart from the one that was kept.
    collection.try_emplace(Armour, EquipmentCollectData{.IsClaimedReward = true, .IsLocked = true});
    collection.try_emplace(Helmet);
    const auto lackingArmour = [] {
        const_cast<decltype(Tables().EquipmentSet)&>(Tables().EquipmentSet).erase(Armour);
    };
    Reload(lackingArmour);
    Reload(lackingArmour);
    EXPECT_FALSE(State().MyData().MyEquipmentCollect.CollectSet.contains(Armour));
    EXPECT_TRUE(Tasks::IsCollectedEquipment(Helmet));

    Reload();
    EXPECT_TRUE(Tasks::IsCollectedEquipment(Armour));
    EXPECT_TRUE(Tasks::IsClaimedEquipmentCollectReward(Armour)) << "a reward is claimed once";
    EXPECT_TRUE(Tasks::EquipmentCollectLockStatus(Armour));
    EXPECT_FALSE(Tasks::IsClaimedEquipmentCollectReward(Helmet));
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));
}

TEST_F(Saves, SkillsAndTheMainTaskThatTheTablesNoLongerListComeBackWithTheirRows) {
    const auto [skill, level] = *State().CurrentHeroData().SkillData.begin();
    // A level above the one the hero already had, so that the skill's return at its stored level
    // can be told from being learnt anew.
    Write().CurrentHeroData().SkillData[skill] = level + 2;
    const int last = Tables().MaxTaskMainID;
    ASSERT_GT(last, 5);
    const TaskMainData task{.TaskID = last - 2, .CachedRequirementCount = 3};
    Write().CurrentHeroData().MyTaskData.TaskMain = task;
    // Does the work of Reload step by step, because the rows must go missing between two of the
    // load's events. The order of the events is that of a launch and has to stay.
    const auto reloadLacking = [&] {
        Save();
        Launch();
        // The skills are read with the documents, before the load repairs them.
        Fire<ReadyInitGameDataEventArgs>();
        // The skill's row may be in either set. Erasing a key that is not there does nothing, so
        // both are tried.
        for (const auto* skills :
             {&MyGameEntry::MyHeroSkill->ActiveSkillInfoSet(), &MyGameEntry::MyHeroSkill->UnActiveSkillInfoSet()})
            const_cast<HeroSkillDataComponent::SkillSet*>(skills)->erase(skill);
        auto& tasks = const_cast<decltype(Tables().AllTaskMainSet)&>(Tables().AllTaskMainSet);
        // Takes out the last five tasks and lowers the highest to match. With a last task of 20,
        // rows 16 to 20 go, the highest becomes 15, and the stored task 18 has no row. The
        // assertion above keeps last - 5 at 1 or more.
        for (int id = last - 4; id <= last; ++id) tasks.erase(id);
        const_cast<int&>(Tables().MaxTaskMainID) = last - 5;
        Fire<StartInitGameDataEventArgs>();
        Fire<InitGameDataFinishedEventArgs>();
        Fire<EnterGameWorldEventArgs>();
    };

    for (int launch = 0; launch < 2; ++launch) {
        reloadLacking();
        EXPECT_FALSE(Skills::IsStudyedSkill(skill));
        EXPECT_EQ(State().CurrentHeroData().MyTaskData.TaskMain.TaskID, last - 5);
        EXPECT_TRUE(State().CurrentHeroData().MyTaskData.TaskMain.ConfirmFinished) << "as a hero who did them all";
    }
    Reload();
    EXPECT_EQ(Skills::GetHeroSkillLevel(skill), level + 2);
    // The whole task is compared, so the requirement count of 3 must have survived along with the
    // id.
    EXPECT_EQ(ToJson(State().CurrentHeroData().MyTaskData.TaskMain), ToJson(task));
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));
}

/// Takes a row out of a table, as an update with a mistaken table would.
template <class Index>
void Drop(const Index& index, const typename Index::key_type& key) {
    // The key's type is taken from the index and not deduced, so a plain number or enum value
    // converts to it. Erasing a key that is absent does nothing.
    const_cast<Index&>(index).erase(key);
}

TEST_F(Saves, AnExplorationsMapAndFindsThatTheTablesNoLongerListWaitForTheirRows) {
    const int other = [] {
        for (const auto& [row, general] : Tables().AllGeneralRes)
            if (row != Wood) return row;
        return 0;
    }();
    MapExplorationData& trip = Write().MapExploration();
    trip.MapID = 2;
    trip.ExplorationStatus = ExplorationStatusType::DoingExploration;
    trip.RewardDataSet = {{Wood, 3}, {other, 2}};
    const auto lacking = [] {
        Drop(Tables().AllExplorationMapSet, 2);
        Drop(Tables().AllGeneralRes, Wood);
    };
    for (int launch = 0; launch < 2; ++launch) {
        Reload(lacking);
        // A map id of 0 means that no map is chosen. The trip goes on in its status, and the find
        // whose row still exists stays with it.
        EXPECT_EQ(State().MapExploration().MapID, 0);
        EXPECT_THAT(State().MapExploration().RewardDataSet, ElementsAre(Pair(other, 2)));
        EXPECT_EQ(State().MapExploration().ExplorationStatus, ExplorationStatusType::DoingExploration);
    }
    Reload();
    EXPECT_EQ(State().MapExploration().MapID, 2);
    // Returned finds are joined to those that stayed, so their order is not part of what is
    // promised.
    EXPECT_THAT(State().MapExploration().RewardDataSet, testing::UnorderedElementsAre(Pair(Wood, 3), Pair(other, 2)));
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));

    // Finds that come back after their trip was claimed wait for a claim; a map chosen meanwhile stays chosen.
    Reload(lacking);
    // Does by hand what a claim leaves behind: no finds and an idle explorer. Choosing map 1 then
    // takes the place that the withheld map 2 would have returned to.
    Write().MapExploration().RewardDataSet.clear();
    Write().MapExploration().ExplorationStatus = ExplorationStatusType::Idle;
    SelectExplorationMap(1);
    Reload();
    EXPECT_EQ(State().MapExploration().MapID, 1);
    EXPECT_THAT(State().MapExploration().RewardDataSet, ElementsAre(Pair(Wood, 3)));
    // The Wood comes back to an explorer that is idle. Moving the status to waiting for a claim is
    // what lets the request below pay the 3 units out.
    EXPECT_EQ(State().MapExploration().ExplorationStatus, ExplorationStatusType::WaitClaimReward);
    Fire<RequestClaimMapExplorationRewardEventArgs>();
    EXPECT_EQ(Held(Wood), 3);
}

TEST_F(Saves, ScrollsAndChallengeRecordsThatTheTablesNoLongerListComeBackUnlessPlayLostThem) {
    using enum PropertiesScrollType;
    const auto scrolls = [] {
        std::vector<PropertiesScrollType> kinds;
        for (const PropertiesScrollData& scroll : State().CurrentHeroData().ScrollData.ScrollDataSet)
            kinds.push_back(scroll.ScrollType);
        return kinds;
    };
    const int lastMap = Tables().MaxMapNumber;
    const auto keep = [&] {
        // Two scrolls of the kind that will be lost stand on either side of one that stays, so
        // both the number and the order of those that return can be checked.
        Write().CurrentHeroData().ScrollData.ScrollDataSet = {{HpScroll, 1}, {MpScroll, 2}, {HpScroll, 3}};
        State().SetMapChallengeData(lastMap, 0, 40);
        State().SetMapChallengeData(lastMap, 1, 50);
        State().SetMapChallengeData(1, 0, 30);
    };
    const auto lacking = [&] {
        Drop(Tables().ScrollConfigs, HpScroll);
        Drop(Tables().AllMapSet, lastMap);
    };
    keep();
    for (int launch = 0; launch < 2; ++launch) {
        Reload(lacking);
        EXPECT_THAT(scrolls(), ElementsAre(MpScroll));
        EXPECT_THAT(State().GetAllChallengeDataSet(), ElementsAre(Pair(1, testing::SizeIs(1))));
    }
    Reload();
    // Saved as Hp, Mp, Hp, they return as Mp, Hp, Hp: the withheld scrolls are appended in their
    // own order and not woven back into their old positions.
    EXPECT_THAT(scrolls(), ElementsAre(MpScroll, HpScroll, HpScroll)) << "after those in play";
    EXPECT_EQ(State().GetMapChallengeTime(lastMap, 0), 40);
    EXPECT_EQ(State().GetMapChallengeTime(lastMap, 1), 50);
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));

    // Losing the scrolls loses the withheld ones too, and a samsara the withheld records.
    Reload(lacking);
    Fire<RequestClearScrollEventArgs>();
    // At the highest count a samsara could not take place, and the empty records below would have
    // nothing to show for it.
    ASSERT_LT(State().SamsaraCount(), Tables().MaxSamsaraCount);
    Fire<RequestSamsaraEventArgs>();
    Reload();
    EXPECT_THAT(scrolls(), IsEmpty());
    // Map 1 kept its row and its record all along, and that record is gone as well, since a
    // samsara clears the ones in play together with the withheld ones.
    EXPECT_THAT(State().GetAllChallengeDataSet(), IsEmpty());
    Save();
    EXPECT_FALSE(MyGameEntry::Setting->HasSetting("MyWithheldResData"));
}

TEST_F(Saves, AnExplorerKeepsItsLevelsWhenATableLowersTheHighest) {
    using enum PaoPaoPropertiesType;
    const int highest = Tables().MaxPaoPaoLevel;
    ASSERT_GT(highest, 3);
    MapExplorationData& trip = Write().MapExploration();
    trip.PaoPaoProperteisSet[ExplorationGold] = highest;
    // A running trip keeps its own copy of the levels, so the loss of rows has to be survived by
    // both sets.
    trip.CachedPaoPaoProperteisSet = trip.PaoPaoProperteisSet;
    trip.ExplorationStatus = ExplorationStatusType::DoingExploration;
    const auto lowered = [&] {
        // Leaves rows 1 and 2 and makes 2 the highest. The stored level stays as it was earned,
        // and PaoPaoLevelInPlay brings it down to 2 when it is used.
        for (int level = 3; level <= highest; ++level) Drop(Tables().AllPaoPaoSet, level);
        const_cast<int&>(Tables().MaxPaoPaoLevel) = 2;
    };
    Reload(lowered);
    EXPECT_EQ(ValueOr(State().MapExploration().PaoPaoProperteisSet, ExplorationGold), highest);
    EXPECT_EQ(PaoPaoLevelInPlay(highest), 2);
    // The running trip reads its explorer at the table's highest, and no upgrade goes past it.
    AdvanceExploration(10);
    const MapExplorationData& running = State().MapExploration();
    EXPECT_EQ(running.Gold, ToInt64(running.ExplorationTime * Tables().GetPaoPao(2)->ExplorationGold *
                                    (1 + Tables().GetExplorationMap(running.MapID)->AdvanceGoldPercent)));
    // Enough gold that the price can not be the reason for the refusal. The stored level must stay
    // unchanged because it is already past the table's highest.
    Gold() = std::numeric_limits<std::int32_t>::max();
    Fire<RequestUpgradePaoPaoPropertiesEventArgs>(ExplorationGold);
    EXPECT_EQ(ValueOr(State().MapExploration().PaoPaoProperteisSet, ExplorationGold), highest);
    Reload();
    EXPECT_EQ(ValueOr(State().MapExploration().PaoPaoProperteisSet, ExplorationGold), highest);
    EXPECT_EQ(ValueOr(State().MapExploration().CachedPaoPaoProperteisSet, ExplorationGold), highest);
}

TEST_F(Saves, AnExplorerWhoseLevelLostItsRowWorksAtTheLevelBelowAndKeepsItsOwn) {
    using enum PaoPaoPropertiesType;
    const int highest = Tables().MaxPaoPaoLevel;
    ASSERT_GT(highest, 4);
    MapExplorationData& trip = Write().MapExploration();
    trip.PaoPaoProperteisSet = {{ExplorationStamina, 3}, {ExplorationGold, 4}, {ExplorationRes, 1}};
    trip.CachedPaoPaoProperteisSet = trip.PaoPaoProperteisSet;
    trip.ExplorationStatus = ExplorationStatusType::DoingExploration;
    // An update's table lacks the rows of levels 3 and 4, and keeps its highest.
    Reload([] {
        Drop(Tables().AllPaoPaoSet, 3);
        Drop(Tables().AllPaoPaoSet, 4);
    });
    ASSERT_EQ(Tables().MaxPaoPaoLevel, highest);
    // A level without a row falls to the nearest row below it: 3 and 4 both give 2, while 5 has
    // its own row and is used as it stands. A level past the highest gives the highest.
    for (const auto& [stored, inPlay] : std::vector<std::pair<int, int>>{
             {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 5}, {highest, highest}, {highest + 1, highest}}) {
        EXPECT_EQ(PaoPaoLevelInPlay(stored), inPlay) << stored;
    }

    // The running trip reads the row of level 2 for both, and nothing throws.
    AdvanceExploration(10);
    const MapExplorationData& running = State().MapExploration();
    EXPECT_EQ(running.Gold, ToInt64(running.ExplorationTime * Tables().GetPaoPao(2)->ExplorationGold *
                                    (1 + Tables().GetExplorationMap(running.MapID)->AdvanceGoldPercent)));
    // An upgrade costs what the panel shows, the price of the level in play, and raises the stored level.
    const std::int64_t price = Prices::PaoPaoUpgrade(ExplorationGold, 2);
    // Exactly the price of the step from level 2. The stored level rises from 4 to 5 and the gold
    // ends at 0, so a price taken from the stored level would show in one or the other.
    Gold() = price;
    Fire<RequestUpgradePaoPaoPropertiesEventArgs>(ExplorationGold);
    EXPECT_EQ(ValueOr(State().MapExploration().PaoPaoProperteisSet, ExplorationGold), 5);
    EXPECT_EQ(SettledGold(), 0);

    // The table's rows back, the levels are as earned.
    Reload();
    EXPECT_EQ(PaoPaoLevelInPlay(3), 3);
    EXPECT_EQ(ValueOr(State().MapExploration().PaoPaoProperteisSet, ExplorationStamina), 3);
    // Still 4 after the upgrade to 5, for an upgrade raises the explorer's own levels and leaves
    // those that the running trip started with.
    EXPECT_EQ(ValueOr(State().MapExploration().CachedPaoPaoProperteisSet, ExplorationGold), 4);
}

/// A played save that needs repair, for a bag grid holds an id that names nothing, and launches on a file's text.
class RepairedSaves : public Saves {
protected:
    std::string NeedingRepair() {
        AddPiece();
        // The grid after the last piece is used, so no sound piece is overwritten and the unknown
        // id 999 is the only damage.
        Write().Bag()[Bag::GetGridNumber(AddPiece().ResID) + 1] = {.ResID = 999, .Count = 5};
        Save();
        // Closing the application before reading gives the text that the file finally holds, and
        // lets LaunchOn replace it with nothing running.
        m_application.reset();
        return ReadWholeFile(File()).value();
    }
    void LaunchOn(const std::string& text) {
        m_data.Write("Orvanthe.dat", text);
        Launch();
        Load();
    }
    // Built from the test's folder and not from the application's setting, so it can also be used
    // while no application exists.
    std::filesystem::path File() const { return m_data.Path() / "Orvanthe.dat"; }
};

TEST_F(RepairedSaves, TheCopyBeforeARepairIsTheFileAsItWasRead) {
    std::string text = NeedingRepair();
    // Read and written again, the padding would grow, and the spacing would go.
    text.replace(0, text.find("\"Entries\""), "{ \"SettingsFormat\" : 1,\n  ");
    // Inserted right behind the opening brace of the entries, as the first of them, hence the
    // comma at its end. The game has no use for this entry, yet the copy must hold it as written.
    text.insert(text.find('{', text.find("\"Entries\"")) + 1, "\n  \"Padding\": [1E2, 1E2, 1E2],");
    LaunchOn(text);
    ASSERT_TRUE(State().IsFinishedGameData());
    EXPECT_EQ(Bag::GetBagResCount(999), 0);

    const auto copies = UnrepairedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // Compared as raw text and not as parsed values, which would miss lost spacing or a number
    // written in another way.
    EXPECT_EQ(ReadWholeFile(copies[0]), text);
}

TEST_F(RepairedSaves, ASaveIsNeverRepairedOverWhenItsCopyCannotBeKept) {
    const std::string text = NeedingRepair();
    const LocalTime now = WallClock::ToLocal(m_now);
    // What stands where the copy is written first makes it fail.
    const std::string dated = fmt::format("{}.{:04}{:02}{:02}-{:02}{:02}{:02}.tmp", File().string(), now.Year,
                                          now.Month, now.Day, now.Hour, now.Minute, now.Second);
    std::filesystem::create_directory(dated);
    LaunchOn(text);

    EXPECT_FALSE(State().IsFinishedGameData());
    EXPECT_THAT(m_application->Failure(), AllOf(HasSubstr(File().string()), HasSubstr("can not be kept")));
    EXPECT_THAT(m_application->FailureWords(), HasSubstr("没能在它旁边留下一份原样的副本"));
    EXPECT_EQ(m_log.TakeErrors("needs repair"), 1u);
    // As an autosave and the quit would.
    Fire<SaveGameDataEventArgs>();
    // The file is read only after the application has closed, so the save on quitting is covered
    // along with the one asked for above. With the application gone, the copies are looked for by
    // folder.
    m_application.reset();
    EXPECT_EQ(ReadWholeFile(File()), text);
    EXPECT_THAT(UnrepairedCopies(m_data.Path()), IsEmpty());

    // With room again, the next launch repairs it and keeps the copy.
    std::filesystem::remove(dated);
    Launch();
    Load();
    EXPECT_TRUE(State().IsFinishedGameData());
    ASSERT_EQ(UnrepairedCopies().size(), 1u);
    EXPECT_EQ(ReadWholeFile(UnrepairedCopies()[0]), text);
}

TEST_F(Saves, NothingThatTheTablesYieldCountsAsDamage) {
    // Pieces at the highest quality and property levels, where a repair with too narrow a range
    // would be the first to take a rightful value for damage.
    for (const auto& [id, row] : Tables().EquipmentSet)
        Registry().CreateEquipment(id, Config().MaxEquipmentQualityLevel, 0, Config().MaxEquipmentPropertiesLevel, 1);
    for (const auto& [type, row] : Tables().AllPartnerBasePropertiesSet)
        Partners::AddPartnerData(type, Write().CurrentHeroData());
    for (const auto& [mapNumber, row] : Tables().AllMapSet) {
        // The lowest and the highest difficulty bound what a map can be filled with. The repair is
        // run directly after each filling, without a reload, and the assertion stops at the first
        // map that it finds fault with.
        for (const int difficulty : {0, Tables().MaxDifficultyLevel}) {
            Write().CurrentHeroDifficultyLevel() = difficulty;
            State().FillMapData(Write().CurrentHeroData(), mapNumber);
            RepairSave();
            ASSERT_THAT(UnrepairedCopies(), IsEmpty()) << "map " << mapNumber << ", difficulty " << difficulty;
        }
    }
}

TEST_F(Saves, ARepairKeepsTheProgressThatItCan) {
    State().FillMapData(Write().CurrentHeroData(), 2);
    // Breaks one node of the map, the difficulty, the task and every hero's unlocking at once.
    // Each has a nearest sound value, so the load mends the value and does not start the map or
    // the hero afresh.
    Write().CurrentHeroData().MapData.DataSet.back().NodeID = 7;
    Write().CurrentHeroDifficultyLevel() = 99;
    Write().CurrentTaskMainID() = Tables().MaxTaskMainID + 1;
    for (auto& [profession, hero] : Write().MyData().MyHeroDatas.MyHeroSet) hero.IsDeblock = false;
    Reload();

    EXPECT_EQ(State().CurrentMapNumber(), 2);
    EXPECT_TRUE(Tables().GetEntity(State().CurrentHeroData().MapData.DataSet.back().NodeID));
    EXPECT_EQ(State().CurrentHeroDifficultyLevel(), Tables().MaxDifficultyLevel);
    // The stored task lies one past the last. It falls back to the last task as already confirmed.
    EXPECT_TRUE(State().CurrentTaskMainConfirmFinished()) << "the last task is not paid twice";
    EXPECT_TRUE(State().CurrentHeroData().IsDeblock);
}

TEST_F(Saves, AChangedCapacityUnlocksGridsButLocksNone) {
    const int open = Config().BagGridOriginDeblockedCapacity;
    // The first reload opens three more grids. The second lowers the setting to 1, far below what
    // is open, and the free grids must still number open + 3.
    Reload([&] { EditConfig().BagGridOriginDeblockedCapacity = open + 3; });
    Reload([] { EditConfig().BagGridOriginDeblockedCapacity = 1; });
    EXPECT_EQ(Grids::CountFree(State().Bag()), open + 3);
}

TEST_F(Saves, LosingFocusAsksForASave) {
    Heard<RequestSaveGameDataFileEventArgs> requests;
    // Losing the focus makes the request and regaining it makes none, so exactly one is heard for
    // the pair.
    m_application->SetFocus(false);
    m_application->SetFocus(true);
    ASSERT_EQ(requests.Records.size(), 1u);
    EXPECT_TRUE(requests.Records[0].RepeatSave);
}

TEST_F(GameClock, TheDayTurnsAtTheResetTime) {
    EditConfig().ResetDailyDateHour = 5;
    EditConfig().ResetDailyDateMinute = 30;
    // Sets the wall clock, lets game time pass, marks the day's count as used and asks for an
    // autosave. The count is 0 afterwards only if a new day was noticed, which is the answer
    // returned.
    const auto resetsAt = [&](int day, int hour, int minute, float gameSeconds = 1.1f) {
        m_now = WallClock::FromLocal({2031, 3, day, hour, minute, 0});
        Wait(gameSeconds);
        Write().TodayTurnTableCount() = 1;
        Fire<WillStartAutoSaveGameDataEventArgs>();
        return State().TodayTurnTableCount() == 0;
    };
    // Sets the starting day, and its answer is of no interest. With a reset at 5:30, 5:29 on the
    // 11th still belongs to the 10th.
    resetsAt(10, 12, 0);
    EXPECT_FALSE(resetsAt(11, 5, 29));
    EXPECT_FALSE(resetsAt(11, 5, 30, 0.5f)) << "the last answer holds for a second";
    // The same time of day as the line before, but now after 1.1 seconds of game time, so the day
    // is worked out afresh and the turn is noticed.
    EXPECT_TRUE(resetsAt(11, 5, 30));
    EXPECT_FALSE(resetsAt(11, 23, 0));
    // The clock has gone back to the 9th. A day counts as new when it differs from the last one,
    // not only when it is later.
    EXPECT_TRUE(resetsAt(9, 23, 0));
}

TEST_F(GameClock, TimeAwayAddsUpAndPaysOnce) {
    EditConfig().MinOffLineTime = 300;
    EditConfig().MaxOffLineTime = 7200;
    EditConfig().OffLineTimeRewardGoldRatio = 2;
    Edit(&MapRow(0)).DifficultyLevelOffLineRewardRatioSet[0] = 0.5f;
    Edit(State().CurrentSamsaraConfig()).OffLineRewardPower = 1;
    Instant serverTime = m_now;
    // Leaves the world, moves the server's time and enters again. The new time is announced before
    // entering, so the time away is known by then.
    const auto comeBackAfter = [&](std::chrono::seconds away) {
        Fire<ExitGameWorldEventArgs>();
        serverTime += away;
        State().SetServerTime(serverTime);
        Fire<ServerTimeChangedEventArgs>();
        Fire<EnterGameWorldEventArgs>();
    };
    State().SetServerTime(serverTime);
    Fire<ServerTimeChangedEventArgs>();

    // Time away is summed across absences, and a clock that went back counts against it: -50 + 250
    // = 200, which is below the minimum of 300, so no reward is offered yet.
    comeBackAfter(-50s);
    comeBackAfter(250s);
    EXPECT_EQ(State().OffLineTime(), 200);
    EXPECT_THAT(Opened<OffLineRewardUIFormData>(), IsEmpty());
    comeBackAfter(10000s);
    const auto offers = Opened<OffLineRewardUIFormData>();
    ASSERT_EQ(offers.size(), 1u);
    // The offer shows the full 200 + 10000 = 10200 seconds, but the gold is reckoned on the 7200
    // at most: 7200 * 2 * 0.5 = 7200.
    EXPECT_EQ(offers[0].OffLineTime, 10200);
    EXPECT_EQ(offers[0].OffLineRewardGold, 7200);

    Gold() = 0;
    // A claim at three times the offer pays 3 * 7200 = 21600. The second request must add nothing,
    // as the offer is spent by the first.
    Fire<RequestClaimOffLineRewardEventArgs>(3);
    Fire<RequestClaimOffLineRewardEventArgs>(3);
    EXPECT_EQ(SettledGold(), 21600);
}

TEST_F(GameClock, ALastGameTimeThatDoesNotReadIsReplacedAtTheLoad) {
    Write().LastGameTime() = "yesterday";
    Reload();
    EXPECT_FALSE(State().LastGameTime());
    // The unreadable text is dropped at the load, which leaves no last time. The first server time
    // to arrive then sets a new one in the ISO form.
    State().SetServerTime(m_now);
    Fire<ServerTimeChangedEventArgs>();
    EXPECT_EQ(State().LastGameTime(), WallClock::ToIso(m_now));
}

TEST_F(GameClock, BuffsAndPowerRunOnlyInTheGameWorld) {
    EditConfig().ResumePowerCDTime = 1;
    Write().Power() = 0;
    State().AddHeroTimeBuff({1, {.HpValueBuff = 100}, 1});
    // Two buffs with the same id, the second much shorter. They count as one, and the later time
    // of 1 replaces the 50, or this buff would outlast the waiting below.
    State().AddHeroTimeBuff({2, {}, 50});
    State().AddHeroTimeBuff({2, {}, 1});
    HeroValues::ResetHeroProperties();
    const int buffedHp = State().Hp();

    Fire<ExitGameWorldEventArgs>();
    // Longer than either buff has left. Both are still there afterwards, so their time stands
    // still outside the game world.
    Wait(2);
    EXPECT_EQ(Count(State().HeroBuffSet()), 2);
    Fire<EnterGameWorldEventArgs>();
    // Listening starts after entering again, so that only the endings of the two buffs are
    // recorded.
    Heard<HeroTimeBuffChangedEventArgs> changes;
    Wait(2.5f);
    EXPECT_EQ(changes.Records.size(), 2u);
    EXPECT_EQ(State().Hp(), buffedHp - 100);
    // At one point a second, 2.5 seconds give 2 whole points. The 2 seconds outside add nothing
    // here, nor to the total game time below.
    EXPECT_EQ(State().Power(), 2);
    EXPECT_NEAR(State().TotalGameTime(), 2.5, 0.05);
}

}  // namespace
}  // namespace orv

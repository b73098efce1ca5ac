/*
 * Plays the numbered random events through their dialog and checks what they cost, what they give
 * and what they log. The helpers build on each other: Meet walks to an event, OpenDialog and Press
 * answer it, Accept waits for the dialog to close, and Play joins all of it. Tests write to the
 * live settings before the event uses them, with chances of 0 or 1 and equal bounds, so that an
 * outcome is certain. Gold, power, bag and partners carry over between the events of one test, so
 * later expectations often build on earlier plays.
 */
#include "data/MapRandonEventComponent.h"
#include "data/UIFormId.h"
#include "engine/controls/Button.h"
#include "engine/controls/Text.h"
#include "events/BagEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Partners.h"
#include "state/RandomEventMemory.h"
#include "state/ResComponent.h"
#include "state/Writable.h"
#include "world/AdventureTest.h"

namespace orv {
namespace {

constexpr UIFormId Dialog = UIFormId::RandomEventCommonUIForm;
constexpr int Pick = KnownRows::MiningPickID;

class RandomEventTest : public AdventureTest {
protected:
    // Returns the live settings, so a change made by a test applies to the events played after it.
    static MapRandomEventSet& Settings() { return MapRandonEventComponent::Instance(); }
    static std::int64_t PowerSpent() { return Economy::GetStatisticsValue(StatisticsType::AddUpConsumePower); }

    // Event 8 is entity 50008. Power is refilled to 100 for each meeting, and the messages are
    // cleared after the walk, so later checks see only what the event itself logged.
    void Meet(int number) {
        Write().Power() = 100;
        WalkTo(MapNodeType::RandomEvent, 50000 + number);
        m_messages->Records.clear();
    }
    void OpenDialog() {
        Game().Tap("BtnSelect");
        Game().Until("m_txtContent");
    }
    // Some dialogs offer only a confirm button. Its path names the form, so that the button of
    // another form is not hit.
    void Press() { Game().Tap(Game().Find("m_btnAgree") ? "m_btnAgree" : "RandomEventCommonUIForm/m_btnConfirm"); }
    void Accept() {
        OpenDialog();
        Press();
        // The dialog stays open while the outcome plays, so its closing marks the end of the
        // event. Rewards are closed after that, or they would remain open for the next step.
        ASSERT_TRUE(Game().WaitFor([] { return !IsOpen(Dialog); }, 5));
        CloseRewards();
    }
    void Play(int number) {
        Meet(number);
        Accept();
    }
    /// Agrees in vain: the dialog must stay open, with nothing paid.
    void ExpectRefusal(std::string_view tipKey) {
        const auto spent = PowerSpent();
        OpenDialog();
        Press();
        EXPECT_EQ(LastTip(), Localize(tipKey));
        EXPECT_EQ(PowerSpent(), spent);
        // The button must be usable again, so the player can retry once he is able to pay.
        EXPECT_TRUE(Game().Require("m_btnAgree").Require<Button>().IsInteractable());
        Game().Tap("m_btnRefuse");
    }

    // Each piece has to take up a grid of its own, or this loop would not end.
    static void FillBag() {
        while (Bag::HasBagEmptyGrid()) Bag::AddEquipmentToBag(100000001, 0, 0, 0, 0);
    }
    /// The only worn piece.
    static ResEquipmentData& WearPlainHat() {
        // A zero means that nothing is worn there. All parts are emptied first, so that a blessing
        // has no piece but the hat to choose. The returned reference is to the stored equipment,
        // so a test sees later changes through it.
        auto& worn = Write().CurrentHeroData().EquipFieldData;
        for (auto& entry : worn) entry.second = 0;
        ResEquipmentData& hat =
            *WriteRes().GetEquipmentData(ResComponent::Instance().CreateEquipment(100000001, 0, 0, 0, 0).ResID);
        worn[EquipPartType::Hat] = hat.ResID;
        return hat;
    }
    static float Buff(ObjectAttributeType attribute) { return HeroValues::GetBuffDataValue(attribute); }
};

TEST_F(RandomEventTest, EachCanBeRefusedThenAgreedToAndTheHeroGoesOn) {
    // Stocks up for the whole run: gold, good deeds, a pick, food and a worn piece, so that none
    // of the 36 events is refused for want of them.
    Write().CurrentHeroGold() = 1000000;
    Write().GoodEvil() = 1000;
    Bag::AddGeneralResToBag(Pick, 1, false);
    Bag::AddPotionToBag(Settings().m_randomEvent_6.FoodID, 20);
    WearPlainHat();

    for (int number = 1; number <= 36; ++number) {
        SCOPED_TRACE(number);
        ASSERT_NO_FATAL_FAILURE(Meet(number));
        // These four leave the way open from the start; the others are finished only by an answer.
        EXPECT_EQ(State().CurrentMapStatus() == MapStatusType::Finished, Contains(std::array{6, 7, 27, 36}, number));

        OpenDialog();
        Text& content = Game().Require("RandomEventCommonUIForm/m_txtContent").Require<Text>();
        EXPECT_FALSE(content.Overflows() || content.HasMissingGlyph());
        // A brace left in the text means that a placeholder was not filled.
        EXPECT_EQ(content.GetText().find('{'), std::string::npos);
        const bool canRefuse = !Contains(std::array{27, 29, 30}, number);
        ASSERT_EQ(Game().Find("m_btnRefuse") != nullptr, canRefuse);
        if (canRefuse) {
            // A refusal must cost neither power nor gold, and the event has to open again
            // afterwards.
            const auto before = std::pair(PowerSpent(), State().CurrentHeroGold());
            Game().Tap("m_btnRefuse");
            EXPECT_FALSE(IsOpen(Dialog));
            EXPECT_EQ(std::pair(PowerSpent(), State().CurrentHeroGold()), before);
            OpenDialog();
        }

        Press();
        ASSERT_TRUE(Game().WaitFor([] { return !IsOpen(Dialog); }, 5));
        EXPECT_EQ(State().CurrentMapStatus(), MapStatusType::Finished);
        // Event 28 is the one that can still be tapped after it was paid.
        EXPECT_EQ(Game().Require("BtnSelect").Require<Button>().IsInteractable(), number == 28);
        // Exactly one event message since the meeting: none would leave the player uninformed, two
        // would mean that the outcome ran twice.
        EXPECT_EQ(std::ranges::count(m_messages->Records, SystemMessageType::RandomEvent,
                                     &RequestCreateSystemMessageEventArgs::MessageType),
                  1);
        // This event leaves its shop open, which has to be closed before the hero can walk on.
        if (number == 28) Game().Tap(Game().Until("GroceriesUIForm/m_btnClose"));
    }
    WalkTo(MapNodeType::Dealer);
}

TEST_F(RandomEventTest, TheShippedSettingsNameOnlyWhatExists) {
    const auto& tables = DataTableCacheComponent::Instance();
    int number = 0;
    // Fields are visited in order while the number counts up, so the first settings must carry
    // 50001, the second 50002 and so on. A field out of place fails here.
    ForEachField(Settings(), [&](std::string_view, const auto& settings) {
        EXPECT_EQ(settings.ID, 50000 + ++number);
        // The reward checks are compiled only for settings that have a reward set, since the field
        // types differ.
        if constexpr (requires { settings.RandomRewardSet; }) {
            EXPECT_FALSE(settings.RandomRewardSet.empty());
            for (const auto& reward : settings.RandomRewardSet) {
                EXPECT_TRUE(ResComponent::GetItemInfo(reward.RewardRes, reward.DataRowID)) << reward.DataRowID;
            }
        }
    });
    for (const OreInfo& ore : Settings().m_randomEvent_36.AllOreInfoSet) {
        EXPECT_TRUE(tables.GetGeneralResDataRow(ore.OutPutMineID));
        // One name serves twice, as the clip in the atlas and as the key of the translation. The
        // next check relies on LocalizeIfKey handing back its input when there is no text for it.
        EXPECT_TRUE(Atlas::Load("Event_50036")->Clips.contains(ore.MineNameLanguage));
        EXPECT_NE(LocalizeIfKey(ore.MineNameLanguage), ore.MineNameLanguage);
    }
    for (const RandomPartnerData& partner : Settings().m_randomEvent_31.PartnerSet)
        EXPECT_TRUE(tables.GetEntity(partner.PartnerTypeID)) << partner.PartnerTypeID;
    for (const int cat : Settings().m_randomEvent_6.PartnerIDSet) {
        // Each cat needs two clips; for 20003 these are Idle_20003 and Sleep_20003.
        for (const char* pose : {"Idle_{0}", "Sleep_{0}"})
            EXPECT_TRUE(Atlas::Load("Event_50006")->Clips.contains(Format(pose, cat))) << cat;
    }
}

TEST_F(RandomEventTest, EveryVariantOfEveryTextExistsAndFitsTheDialog) {
    using Variants = std::map<int, int>;
    // Gives the number of variants by event. An event not listed has a single text without a
    // suffix.
    const Variants contents{{17, 2}, {27, Settings().m_randomEvent_27.MaxRandomContentCount}, {35, 2}};
    Variants messages{{10, 3},
                      {26, Settings().m_randomEvent_26.MaxRandomMessageCount},
                      {31, Settings().m_randomEvent_31.MaxRandomObejctCount}};
    for (const int number : {6, 15, 16, 17, 24, 25, 30, 32, 33, 34, 35}) messages[number] = 2;
    // Event 17 has two contents and yields RandomEvent_17_Content_0 and RandomEvent_17_Content_1,
    // while event 8 yields just RandomEvent_8_Content.
    const auto keysOf = [](int number, std::string_view name, const Variants& variants) {
        const std::string key = Format("RandomEvent_{0}_{1}", number, name);
        std::vector<std::string> keys;
        for (int i = 0; i < ValueOr(variants, number); ++i) keys.push_back(Format("{0}_{1}", key, i));
        return keys.empty() ? std::vector{key} : keys;
    };

    // One open dialog serves as the frame in which the contents of all events are measured.
    Meet(8);
    OpenDialog();
    Text& content = Game().Require("RandomEventCommonUIForm/m_txtContent").Require<Text>();
    const std::string large = "999,999,999";
    for (int number = 1; number <= 36; ++number) {
        for (const std::string& key : keysOf(number, "Message", messages)) EXPECT_NE(LocalizeIfKey(key), key);
        for (const std::string& key : keysOf(number, "Content", contents)) {
            EXPECT_NE(LocalizeIfKey(key), key);
            content.SetText(Localize(key, large, large, large));
            // A step has to pass before the new text is measured.
            Game().Step();
            EXPECT_FALSE(content.Overflows() || content.HasMissingGlyph()) << key;
        }
    }
}

TEST_F(RandomEventTest, WhatCannotBePaidIsRefusedWithATip) {
    // The picks go before the bag is filled, so that a grid they free is filled as well.
    Bag::ConsumeResDataByDataRowID(Pick, Bag::GetBagResCountByDataRowID(Pick));
    // Raises the prices far beyond what a test holds; Meet, for one, refills power to only 100.
    // Event 2 lacks both power and room, and its expected tip shows that room is checked first.
    Settings().m_randomEvent_6.ConsumeFood = 5000;
    Settings().m_randomEvent_4.ConsumePower = 5000;
    Settings().m_randomEvent_2.ConsumePower = 5000;
    Write().CurrentHeroGold() = 0;
    FillBag();
    const std::pair<int, const char*> cases[] = {
        {4, "PowerNotEnough"},    {2, "Backpack space is insufficient"},
        {1, "NotHasGold"},        {16, "NotHasGold"},
        {35, "NotHasGold"},       {33, "NotHasGoodEvil"},
        {6, "NotHasPartnerFeed"}, {36, "NotHasMiningPick"},
    };
    for (const auto& [number, tip] : cases) {
        SCOPED_TRACE(number);
        Meet(number);
        // Old tips are dropped, so that the last tip can only come from this round.
        m_tips->Records.clear();
        ExpectRefusal(tip);
    }
}

TEST_F(RandomEventTest, GoingHomeClosesTheDialogAtAnyStage) {
    // The flag tells whether the answer was already given when the hero goes home, so the dialog
    // is caught both while it waits and while the outcome plays.
    for (const auto& [number, agreed] : {std::pair{12, false}, {12, true}, {29, false}, {32, true}, {11, true}}) {
        SCOPED_TRACE(number);
        Write().CurrentHeroGold() = 100000;
        Meet(number);
        OpenDialog();
        if (agreed) Press();
        // As at the end of a go-home chain, whose mask would give the outcome time to finish.
        Fire<RequestGoToStrongholdResetMapDataEventArgs>(0);
        Fire<ShowHeroSuccessEventArgs>(State().Hero());
        EXPECT_FALSE(IsOpen(Dialog));
        AwaitIdle();
    }
}

TEST_F(RandomEventTest, AFadedEventComesBackWhole) {
    // Equal bounds fix the reward at 4. Two plays must add up to 8, which shows that the event
    // also pays again after it has come back.
    Settings().m_randomEvent_2.RandomRewardSet = {{1, ResType::GeneralRes, 10032, 4, 4}};
    Play(2);
    const auto bodyAlpha = [&] { return Game().Require("RandomEventBase/Body").GetGraphic()->GetColor().a; };
    EXPECT_EQ(bodyAlpha(), 0);
    WalkTo(MapNodeType::Dealer);
    Meet(2);
    EXPECT_EQ(bodyAlpha(), 1);
    Accept();
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(10032), 8);
}

TEST_F(RandomEventTest, BuffsAreAShareOfTheBareAttributeAndDoNotCompound) {
    using enum ObjectAttributeType;
    // With a bare attack of 10, both plays together must end at 30. A second share taken from the
    // raised value would give more.
    Settings().m_randomEvent_4.AdvanceAttackPercent = 2;
    const int attack = HeroValues::AttackValue();
    Play(4);
    Play(4);
    EXPECT_EQ(HeroValues::AttackValue(), 3 * attack);

    Settings().m_randomEvent_23.MinAdvanceDodgeRatio = 77.5f;
    Play(23);
    EXPECT_EQ(Buff(DodgeRatio), 77.5f);

    Meet(11);
    // Emptied after the walk and before the answer, so that nothing on the way can refill it. The
    // event has to fill it up to the new maximum.
    HeroValues::SetMpValue(0, true);
    Accept();
    EXPECT_GE(Buff(Mp), Settings().m_randomEvent_11.MinAdvanceMp);
    EXPECT_EQ(State().Mp(), HeroValues::MaxMp());

    for (const auto& [number, attribute] : {std::pair{5, Hp}, {18, MpRecover}, {20, HpRecover}, {29, Defend}}) {
        // Must be zero before its own event, which also shows that the events played earlier did
        // not touch it.
        EXPECT_EQ(Buff(attribute), 0) << number;
        Play(number);
        EXPECT_GT(Buff(attribute), 0) << number;
    }
}

TEST_F(RandomEventTest, UncertainOutcomesCostTheSameEitherWay) {
    MapRandomEvent_16& beggar = Settings().m_randomEvent_16;
    Settings().m_randomEvent_24.RandomRewardSet = {{1, ResType::GeneralRes, 10040, 1, 1}};
    // A chance of 0 and then of 1 forces both outcomes. The order matters, as good deeds and items
    // add up: they must be 0 after the first round and the full reward after the second.
    for (const int lucky : {0, 1}) {
        beggar.RewardProbability = Settings().m_randomEvent_24.RewardProbability = lucky;
        // Holds exactly the price, so that no gold remains in either case.
        Write().CurrentHeroGold() = beggar.ConsumeGold;
        Play(16);
        EXPECT_EQ(State().CurrentHeroGold(), 0);
        EXPECT_EQ(State().GoodEvil(), lucky * beggar.GoodEvil);
        Play(24);
        EXPECT_EQ(Bag::GetBagResCountByDataRowID(10040), lucky);
        EXPECT_TRUE(WasLogged(Localize(lucky ? "RandomEvent_24_Message_0" : "RandomEvent_24_Message_1")));
    }
}

TEST_F(RandomEventTest, ObstaclesAreTroddenOnUnlessPaidFor) {
    const int damage = ToInt(Settings().m_randomEvent_10.DamagePercent * HeroValues::MaxHp());
    const std::string hurt = Localize("RandomEvent_10_Message_1", Format("<color=#FF0000>{0}</color>", damage));
    // Paid for, the obstacle must do no harm when the hero leaves. Below it is met but not
    // answered, and walking on has to hurt.
    Play(10);
    WalkTo(MapNodeType::Dealer);
    EXPECT_FALSE(WasLogged(hurt));
    Meet(10);
    WalkTo(MapNodeType::Dealer);
    EXPECT_TRUE(WasLogged(hurt));
    EXPECT_LT(State().Hp(), HeroValues::MaxHp());

    Meet(10);
    // A potion drunk on the way could raise the single hit point again, and the message for a hero
    // that weak would not come.
    Write().AutoDrinkHpPotionStatus() = false;
    HeroValues::SetHpValue(1, true);
    WalkTo(MapNodeType::Dealer);
    EXPECT_TRUE(WasLogged(Localize("RandomEvent_10_Message_2")));

    Meet(9);
    Game().Tap("m_btnDoor");
    const Graphic& name = *Game().Require("TxtName").GetGraphic();
    EXPECT_TRUE(Game().WaitFor([&] { return name.GetColor() == Colors::Grey; }, 3));
}

TEST_F(RandomEventTest, MushroomsNeverKill) {
    Settings().m_randomEvent_30.ApplyDamageProbability = 1;
    // Health is halved but stops at 1: 10 becomes 5, 2 becomes 1, and 1 stays 1.
    for (const auto& [before, after] : {std::pair{10, 5}, {2, 1}, {1, 1}}) {
        Meet(30);
        OpenDialog();
        // Set once the dialog is open, so that the walk cannot change it, and read right after the
        // press.
        HeroValues::SetHpValue(before, true);
        Press();
        EXPECT_EQ(State().Hp(), after);
        AwaitIdle();
    }
}

TEST_F(RandomEventTest, PartnersJoinOnceAndOnlyWhenTheDifficultyAllows) {
    Settings().m_randomEvent_6.PartnerIDSet = {20003};
    Settings().m_randomEvent_6.RewardPartnerProbability = 1;
    Bag::AddPotionToBag(Settings().m_randomEvent_6.FoodID, 20);
    const int before = Partners::PartnerCount();
    Play(6);
    // The partner has already joined in the first play, so this one must give the other message
    // and no second partner.
    Play(6);
    EXPECT_TRUE(Partners::HasPartnerType(20003));
    EXPECT_TRUE(WasLogged(Localize("RandomEvent_6_Message_1")));

    Settings().m_randomEvent_31.Probability = 1;
    // The first partner has by far the larger weight but asks for a difficulty the hero has not
    // reached, so the second must be the one to join.
    Settings().m_randomEvent_31.PartnerSet = {{20007, 1000, 1}, {20009, 1, 0}};
    Play(31);
    EXPECT_TRUE(WasLogged(Localize("RandomEvent_31_Message", Localize("Partner_20009"))));
    Play(31);
    // One joined from each event. The repeated play adds none, since the only partner allowed is
    // already there.
    EXPECT_EQ(Partners::PartnerCount(), before + 2);
    EXPECT_TRUE(Game().Find("RandomObject/0") || Game().Find("RandomObject/1") || Game().Find("RandomObject/2") ||
                Game().Find("RandomObject/3"));
}

TEST_F(RandomEventTest, GoldMovesByTheSettings) {
    Settings().m_randomEvent_1 = {{}, 0.1f, 0, 5000, 0, 0.2f, 30000, 90000};
    Settings().m_randomEvent_7 = {{}, 0, 0, 1688};
    Settings().m_randomEvent_17 = {{}, 1000, 3, 3};
    Settings().m_randomEvent_32 = {{}, 20000, 0.25f, 0, 90000};
    Settings().m_randomEvent_35 = {{}, 700, 900, 1};
    // Starts each play with 100000 gold. If the event grants gold, the granted amount is returned,
    // otherwise the change in what the hero holds, which is negative for a price.
    const auto gainAt = [&](int number) {
        Write().CurrentHeroGold() = 100000;
        const Heard<AddGoldValueEventArgs> granted;
        Play(number);
        // What is granted arrives with the hero's income bonuses.
        return granted.Records.empty() ? State().CurrentHeroGold() - 100000 : granted.Records.front().GoldValue;
    };
    // A tenth of 100000 is 10000, which the limit cuts to 5000. For the win below, a fifth is
    // 20000, which the lower bound lifts to 30000.
    EXPECT_EQ(gainAt(1), -5000);
    Settings().m_randomEvent_1.WinPoint = 6;
    EXPECT_EQ(gainAt(1), 30000);
    EXPECT_EQ(gainAt(7), 1688);
    // The stone alternates: it takes 1000, gives back three times that on the next visit, and then
    // takes again.
    EXPECT_EQ(gainAt(17), -1000);
    EXPECT_EQ(gainAt(17), 3000);
    EXPECT_EQ(gainAt(17), -1000);
    EXPECT_EQ(RandomEventMemory::RunIntoTalkingStoneCount(), 3);
    // Paying 20000 leaves 80000, and a quarter of that is stolen as well, 40000 in all. With a
    // minimum of 80001 the remaining 80000 are too little to steal from, so only the price is
    // lost.
    EXPECT_EQ(gainAt(32), -40000);
    Settings().m_randomEvent_32.MinStealGoldCount = 80001;
    EXPECT_EQ(gainAt(32), -20000);
    EXPECT_EQ(gainAt(35), -700);
    EXPECT_EQ(gainAt(35), -900);
    EXPECT_EQ(RandomEventMemory::DeathCompensateLevel(), 1);
}

TEST_F(RandomEventTest, BlessingsAreOnlyPaidForWhenAPieceQualifies) {
    Settings().m_randomEvent_33 = {{}, 100, 12, 12};
    Settings().m_randomEvent_34 = {{}, 10, 4, 4};
    Write().GoodEvil() = 500;
    const ResEquipmentData& hat = WearPlainHat();
    const Heard<RequestUpdateEquipmentUIFormDataEventArgs> told;
    Play(33);
    // The hat already has level 12 and no longer qualifies, so the second play must cost nothing
    // and send no update: 500 less a single 100 is 400.
    Play(33);
    EXPECT_EQ(hat.StrengthenLevel, 12);
    EXPECT_EQ(told.Records.size(), 1u);
    EXPECT_EQ(State().GoodEvil(), 400);

    auto& drawable =
        const_cast<DREquipment*>(DataTableCacheComponent::Instance().GetEquipment(hat.DataRowId))->RandomAttributeSet;
    // Without attributes to draw, the hat cannot be blessed. The set is taken out for one play and
    // put back, and the same event is then accepted without meeting it again, for 10 of the
    // remaining 400.
    const auto attributes = std::exchange(drawable, {});
    Play(34);
    EXPECT_TRUE(WasLogged(Localize("RandomEvent_34_Message_1")));
    drawable = attributes;
    Accept();
    EXPECT_EQ(hat.PropertiesLevel(), 4);
    EXPECT_EQ(State().GoodEvil(), 390);
}

TEST_F(RandomEventTest, ThePaidGrocerOpensTheShopAtEveryTap) {
    Play(28);
    Game().Tap(Game().Until("GroceriesUIForm/m_btnClose"));
    // Noted after the event was paid. The second tap has to open the shop directly, without the
    // dialog and at no further cost.
    const auto spent = PowerSpent();
    Game().Tap("BtnSelect");
    Game().Until("GroceriesUIForm");
    EXPECT_EQ(PowerSpent(), spent);
}

TEST_F(RandomEventTest, MiningNeedsAnOreAndRoomForIt) {
    Bag::AddGeneralResToBag(Pick, 3, false);
    const int picks = Bag::GetBagResCountByDataRowID(Pick);
    std::vector<OreInfo>& ores = Settings().m_randomEvent_36.AllOreInfoSet;
    // The second ore outweighs the first by far but needs a higher difficulty, so the first must
    // be mined, with a fixed yield of 600.
    ores = {{0, 1, 10002, "Ore_10002", 1, 600, 600}, {1, 1000, 10006, "Ore_10006", 0, 1, 1}};
    Play(36);
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(10002), 600);
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(Pick), picks - 1);

    FillBag();
    Meet(36);
    ExpectRefusal("Backpack space is insufficient");
    // With every grid taken, only the stack of 600 can grow. Another 600 did not fit, but 399
    // bring it to exactly 999 and are accepted.
    ores[0].MinOutPutCount = ores[0].MaxOutPutCount = 399;
    Play(36);
    EXPECT_EQ(Bag::GetBagResCountByDataRowID(10002), 999);

    // Now neither ore is within the hero's difficulty. The dialog must still close, and no power
    // may be spent.
    ores[0].NeedDifficultyLevel = 1;
    Meet(36);
    const auto spent = PowerSpent();
    Accept();
    EXPECT_EQ(PowerSpent(), spent);
}

}  // namespace
}  // namespace orv

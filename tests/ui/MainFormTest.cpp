/*
 * Plays the main screen as a user would and checks what it shows. A test taps nodes by name, fires
 * events or writes the hero's state directly, waits where the change needs time, then compares
 * words, rectangles and recorded events. State written directly is often followed by the matching
 * event or by Reopen, which brings the shown form up to date. The lists that Record returns keep
 * filling while the test runs, so they are taken before the action they are to witness.
 */
#include "common/Notices.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "driver/Covering.h"
#include "engine/Stage.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/UIComponent.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/HeroValues.h"
#include "state/KnownRows.h"
#include "state/Souls.h"
#include "state/TimeBuffs.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"
#include "ui/UGuiForm.h"

namespace orv {
namespace {

using testing::HasSubstr;

class MainFormTest : public MainScreenTest {
protected:
    // Closes the main form and opens it again within the same session, unlike Quit followed by
    // Enter. The waits give the closing and the opening time to finish before the next action.
    void Reopen() {
        Game().Require("MainUIForm").Require<UGuiForm>().Close(true);
        Game().Wait(0.1f);
        UIExtension::OpenUIForm(UIFormId::MainUIForm);
        Game().Wait(0.1f);
    }
};

TEST_F(MainFormTest, EachTabShowsItsWindowAloneAndIsRemembered) {
    const std::tuple<const char*, const char*, const char*> tabs[] = {
        {"m_btnLog", "m_goSelectMessage", "LogWindow"},
        {"m_btnBag", "m_goSelectBag", "BagWindow"},
        {"m_btnTask", "m_goSelectTask", "TaskWindow"},
        {"m_btnPartner", "m_goSelectPartner", "PartnerWindow"},
        {"m_btnWorkShop", "m_goSelectWorkShop", "WorkShopWindow"},
        {"m_btnByworkWindow", "m_goSelectByworkWindow", "ByworkWindow"},
        {"m_btnShop", "m_goSelectShop", "ShopWindow"}};
    for (const auto& chosen : tabs) {
        Game().Tap(std::get<0>(chosen));
        // Every tap is checked against all seven rows, so a window left open by an earlier tap
        // fails as surely as one that does not appear.
        for (const auto& [button, highlight, window] : tabs) {
            const bool isChosen = button == std::get<0>(chosen);
            EXPECT_EQ(Game().Find(highlight) != nullptr, isChosen) << highlight;
            EXPECT_EQ(Game().Find(window) != nullptr, isChosen) << window;
        }
    }
    Quit();
    Enter();
    // The shop is the last row tapped above, so it is the tab to be remembered.
    EXPECT_TRUE(Game().Find("m_goSelectShop"));
}

TEST_F(MainFormTest, ButtonsOpenTheirForms) {
    const auto& opened = Record<ReadyOpenUIFormEventArgs>();
    using enum UIFormId;
    // Only the first entry names std::pair; it fixes the element type, to which the other braced
    // entries convert.
    for (const auto& [button, form] : {std::pair{"m_btnBattleProp", HeroBattlePropUIForm},
                                       {"m_btnOnlineReward", OnlineRewardUIForm},
                                       {"m_btnBtnTurnTable", TurnTableUIForm},
                                       {"m_btnSignIn", SignInUIForm},
                                       {"m_btnMailBox", MailBoxUIForm},
                                       {"m_btnSetting", SettingUIForm},
                                       {"m_btnSkill", HeroSkillUIForm},
                                       {"m_btnAutoSetting", AutoBattleSettingUIForm}}) {
        Game().Tap(Format("MainUIForm/{0}", button));
        ASSERT_EQ(opened.back().UIForm, form);
        // Closing by the announced serial id keeps the forms from piling up over the buttons still
        // to be tapped.
        MyGameEntry::UI->CloseUIForm(opened.back().UIFormSeralId.value());
    }
}

TEST_F(MainFormTest, AReopenedFormKeepsItsWindowsAndAsksForTheHeroOnce) {
    // Recording starts once the screen is already up, so the single request counted below belongs
    // to the reopening.
    const auto& requests = Record<RequestShowHeroEventArgs>();
    const Node* window = Game().Find("HeroInfoWindow");
    Reopen();
    EXPECT_EQ(requests.size(), 1u);
    // Comparing with the pointer taken earlier proves two things at once: there is exactly one
    // such window, and it is the same node as before.
    EXPECT_EQ(Game().FindAll("HeroInfoWindow"), std::vector{const_cast<Node*>(window)});

    // A change made after the reopening shows that the form still follows the power value.
    Economy::SetPowerValueOffset(-3);
    EXPECT_EQ(Words("m_txtPowerValue"), ToText(State().Power()));
}

// Of the main form's windows only the hero's has a frame update of its own, which goes on through a reopening.
TEST_F(MainFormTest, TheHeroWindowShowsItsChallengeTimeAsItGoesAndOnceReopened) {
    for (const bool reopened : {false, true}) {
        if (reopened) Reopen();
        const std::string before = Words("HeroInfoWindow/m_txtTime");
        // No event follows this write, so the text can change only through the window's own
        // update.
        Write().CurrentChallengeTime() += 3600;
        Game().Wait(0.5f);
        EXPECT_NE(Words("HeroInfoWindow/m_txtTime"), before) << reopened;
    }
}

TEST_F(MainFormTest, GoldCountsUpToTheExactSum) {
    Write().CurrentHeroGold() = 0;
    Economy::AddGoldValue(123456789012, false);
    Game().Wait(0.1f);
    // A third of a second is the most the count may take. After 0.1 s it must stand between 40 and
    // 79 billion, on its way to 123 billion.
    EXPECT_THAT(Words("MainUIForm/m_txtGold"), testing::MatchesRegex("[4-7].,...,...,..."));
    Game().Wait(0.2f);
    EXPECT_EQ(Words("MainUIForm/m_txtGold"), "123,456,789,012");
}

TEST_F(MainFormTest, CountersShowOnlyWhatTheHeroHas) {
    EXPECT_FALSE(Game().Find("m_txtScrollSet"));
    EXPECT_FALSE(Game().Find("MainUIForm/m_txtSoul"));
    Fire<RequestSelectScrollEventArgs>(PropertiesScrollType::GuardScroll);
    Fire<RequestAddSoulEventArgs>();
    // Scroll counters exist only for kinds the hero holds, so one scroll gives one counter in the
    // whole screen.
    EXPECT_EQ(Game().FindAll("m_txtScrollSet").size(), 1u);
    EXPECT_EQ(Words("GuardScroll/m_txtScrollSet"), "1");
    EXPECT_EQ(Words("MainUIForm/m_txtSoul"), ToText(Souls::CurrentHeroSoul()));
}

TEST_F(MainFormTest, ThePowerButtonOffersAnAdvertUntilPowerIsUnlimited) {
    BecomeGameMaster();
    MyGameEntry::MyGameManager->IgnoreAds = true;
    Write().Power() = 0;
    Game().Tap("m_btnPower");
    Game().Until("m_btnWatchAd");
    Game().Tap("m_btnWatchAd");
    EXPECT_EQ(Words("m_txtPowerValue"), ToText(Config().AdResumePowerCount));

    // With the day's count of power adverts reached, the same button brings up a message instead
    // of the advert.
    Write().TodayPowerAdCount() = Config().DailyInfinitePowerAdCount;
    Game().Tap("m_btnPower");
    Game().Until("MessageUIForm");
    EXPECT_FALSE(Game().Find("m_btnWatchAd"));
}

TEST_F(MainFormTest, AQuickSlotDrinksAndSurvivesMissingRecords) {
    // NeverOwned is a potion that can be added to the bag later, whereas nothing is ever added for
    // NoRow. Both slots must show a count of 0 at first.
    constexpr int NeverOwned = 10000006, NoRow = 19999999;
    auto& slots = Write().CurrentHeroData().FunctionSlotData;
    slots[0] = {0, FunctionSlotType::Potion, NeverOwned};
    slots[1] = {1, FunctionSlotType::Potion, NoRow};
    // The slots were written straight into the hero's data, so the event has to tell the form to
    // redraw them.
    Fire<HeroFunctionSlotDataChangedEventArgs>();
    Game().Wait(0.2f);
    EXPECT_EQ(Words("m_functionSlotSet[0]"), "0");
    EXPECT_EQ(Words("m_functionSlotSet[1]"), "0");

    Bag::AddPotionToBag(NeverOwned, 3);
    // Health is lowered to 1 so that the drink has something to restore: it must end above 100,
    // and the three potions become two.
    HeroValues::SetHpValue(1, true);
    Game().Tap("m_functionSlotSet[0]");
    Game().Wait(0.1f);
    EXPECT_GT(State().Hp(), 100);
    EXPECT_EQ(Words("m_functionSlotSet/m_txtCount"), "x2");
    EXPECT_NE(Words("m_functionSlotSet/m_txtCDTime"), "");

    // Seven whole slots fill the view, and none lies under the arrow beside it.
    Stage::Current().UpdateLayout();
    const Rect view = Game().Require("m_srFunctionSlot").ScreenRect();
    const Rect seventh = Game().Require("m_functionSlotSet[6]").ScreenRect();
    EXPECT_LE(seventh.max.x, view.max.x + 0.5f);
    EXPECT_LT(view.max.x, Game().Require("m_btnSwitchFunctionPanel").ScreenRect().min.x);
    EXPECT_GT(Game().Require("m_functionSlotSet[7]").ScreenRect().min.x, view.max.x - 0.5f);

    // Dragging to the left scrolls towards the later slots, and the new position must reach the
    // hero's state.
    Game().Drag("m_srFunctionSlot", -190, 0);
    EXPECT_GT(State().FunctionSlotSliderValue(), 0.5f);
}

TEST_F(MainFormTest, ShortcutsOnTheSecondPageUseTheirTokens) {
    const auto& tips = Record<RequestShowTipEventArgs>();
    const auto& uses = Record<RequestUseConsumableByGridNumberEventArgs>();
    const std::int64_t token = Bag::AddGeneralResToBag(KnownRows::StoreHouseDataRowID, 1, false);
    const int grid = Bag::GetGridNumber(token);
    // Adding the item and clearing its grid leaves a known token with nothing in stock. The first
    // tap therefore gives only a tip, and the item added later is expected back in the same grid.
    Bag::ClearBagGrid(token);

    Game().Tap("m_btnSwitchFunctionPanel");
    EXPECT_FALSE(Game().Find("m_functionSlotSet"));
    Game().Tap("HeroInfoWindow/m_btnStoreHouse");
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_THAT(tips[0].TipContent, testing::EndsWith(" " + Localize("NumberNotEnough")));

    Bag::AddGeneralResToBag(KnownRows::StoreHouseDataRowID, 1, false);
    Game().Tap("HeroInfoWindow/m_btnStoreHouse");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].GridNumber, grid);

    // Clears away any middle forms before the switch is tapped again.
    Fire<RequestCloseAllMiddleUIFormEventArgs>();
    Game().Tap("m_btnSwitchFunctionPanel");
    EXPECT_TRUE(Game().Find("m_functionSlotSet"));
}

TEST_F(MainFormTest, ThePerkSummaryTakesThePlaceOfTheProperties) {
    Game().Tap("HeroInfoWindow/m_btnSoulSacrifice");
    EXPECT_FALSE(Game().Find("m_goPropertiesInfoPanel"));
    EXPECT_EQ(Words("m_goSoulSacrificeInfoPanel"), Localize("SoulSacrificeListEmpty"));

    Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[SoulSacrificeType::Grace] = 1000;
    // The summary is already open, so the event alone must refresh it, without a reopening.
    Fire<AddSoulSacrificeDataSuccessEventArgs>();
    EXPECT_THAT(Words("m_goSoulSacrificeInfoPanel"),
                testing::AllOf(testing::StartsWith(Localize("Grace")), HasSubstr(Localize("SurplusGraceCount"))));

    Game().Tap("HeroInfoWindow/m_btnSoulSacrifice");
    EXPECT_TRUE(Game().Find("m_goPropertiesInfoPanel"));
    EXPECT_FALSE(Game().Find("m_goEnemyPropertiesInfoPanel"));
}

TEST_F(MainFormTest, ALongPerkSummaryShowsWholeLinesAtEitherEnd) {
    // Every kind except Null gets a value, which makes the summary longer than its view.
    for (const auto& [type, name] : Enumerators<SoulSacrificeType>) {
        if (type != SoulSacrificeType::Null) Write().CurrentHeroData().MySoulSacrifice.SoulSacrificeSet[type] = 100000;
    }
    Fire<AddSoulSacrificeDataSuccessEventArgs>();
    Game().Tap("HeroInfoWindow/m_btnSoulSacrifice");
    Game().Wait(0.5f);
    const std::vector<Node*> perks = Game().FindAll("m_txtSoulSacrificeSet");
    ASSERT_GT(perks.size(), 6u);
    const Rect view = perks[0]->Parent()->Parent()->ScreenRect();
    // The pitch of the lines: that of a perk told in one line.
    float pitch = 0;
    for (const Node* perk : perks) {
        const float height = perk->ScreenRect().Size().y;
        // Zero means that no height has been taken yet. A perk told in two lines is higher, so the
        // smallest height is that of one line.
        pitch = pitch == 0 ? height : std::min(pitch, height);
    }
    const auto expectEdgesBetweenLines = [&](std::string_view where) {
        Stage::Current().UpdateLayout();
        for (const Node* perk : perks) {
            const Rect rect = perk->ScreenRect();
            // Walks up a perk line by line from its lower edge. With a pitch of 20 and a perk from
            // 100 to 140, lines end at 140 and 120: a view edge at 130 cuts a line, one at 120
            // does not. The margins of 1 absorb rounding.
            for (float line = rect.max.y; line > rect.min.y + 1; line -= pitch) {
                for (const float edge : {view.min.y, view.max.y}) {
                    EXPECT_FALSE(edge < line - 1 && edge > line - pitch + 1)
                        << where << ": the view's edge cuts a line of \"" << perk->Require<Text>().PlainText() << "\"";
                }
            }
        }
    };
    expectEdgesBetweenLines("at the top");
    Game().ScrollTo(*perks.back());
    Game().Wait(0.5f);
    expectEdgesBetweenLines("at the end");
}

TEST_F(MainFormTest, TheMessageLineFadesAndLeavesTheLogItsOwnPage) {
    PostSystemMessage(SystemMessageType::World, "一");
    EXPECT_EQ(Words("HeroInfoWindow/m_txtMessage"), "一");
    Game().Wait(6.5f);
    // The message is about half faded by now, and the tolerance of 0.05 allows for the frame on
    // which the wait ends.
    EXPECT_NEAR(Game().Require("HeroInfoWindow/m_txtMessage").Alpha(), 0.5, 0.05);

    Game().Tap("m_btnLog");
    PostSystemMessage(SystemMessageType::World, "二");
    // While the log window is open the line keeps the earlier message, although a new one has been
    // posted.
    EXPECT_EQ(Words("HeroInfoWindow/m_txtMessage"), "一");
}

TEST_F(MainFormTest, OnlyAGameMasterCyclesRebirthsAndSeesTheEnemy) {
    Game().Tap("m_btnSamsara");
    EXPECT_EQ(Words("HeroInfoWindow/m_txtName"), "战士");
    EXPECT_FALSE(Game().Find("m_btnGM"));

    BecomeGameMaster();
    Game().Tap("m_btnSamsara");
    EXPECT_EQ(Words("HeroInfoWindow/m_txtName"), "战士(1转)");
    // One rebirth is already counted, so as many taps as the maximum go one past it and back to 0.
    // With a maximum of 3 the count runs 2, 3, 0.
    for (int i = 0; i < MyGameEntry::MyDataTable->MaxSamsaraCount; ++i) Game().Tap("m_btnSamsara");
    EXPECT_EQ(State().SamsaraCount(), 0);

    Game().Tap("m_btnAuto");
    EXPECT_TRUE(Game().Find("m_goAutoOn"));
    Game().Until("m_goEnemyPropertiesInfoPanel", 120);
}

TEST_F(MainFormTest, TheLargestNumbersFit) {
    // The values are written straight into the hero's data, which is why the properties are
    // recalculated and the form reopened before anything is measured.
    HeroData& hero = Write().CurrentHeroData();
    hero.SamsaraCount = MyGameEntry::MyDataTable->MaxSamsaraCount;
    hero.Gold = 99'999'999'999'999;
    hero.GoodEvil = -99999;
    hero.CurrentChallengeTime = 999 * 3600;
    hero.MySoulData.MapSoulDataSet[0] = {0, 999};
    // Twelve scrolls of each of nine kinds; i % 9 + 1 runs from 1 to 9 and so leaves out 0.
    for (int i = 0; i < 9 * 12; ++i)
        hero.ScrollData.ScrollDataSet.push_back({static_cast<PropertiesScrollType>(i % 9 + 1)});
    for (int part = 0; part < 10; ++part) {
        const std::int64_t piece = Bag::AddEquipmentToBag(100000081 + part, 6 - part % 7, 15, 6, 0);
        // The piece leaves its bag grid but keeps its token, which the equipment field then refers
        // to.
        Bag::ClearBagGrid(piece);
        hero.EquipFieldData[static_cast<EquipPartType>(part)] = piece;
    }
    for (const int buff : {1, 2, 3, 4, 5, 6, 8})
        TimeBuffs::AddHeroTimeBuff({buff, {.HpValueBuff = 9'000'000, .AttackValueBuff = 9'000'000}, 999});
    HeroValues::ResetHeroProperties();
    Reopen();
    Game().Wait(2);

    for (const char* area : {"HeroInfoWindow", "m_mapUIPanel", "m_layoutItemSet"}) {
        for (Text* text : Game().Require(area).GetAllInChildren<Text>()) {
            // Hidden texts are passed over, since only an active one can be seen to overflow.
            EXPECT_FALSE(text->IsActive() && text->Overflows()) << text->GetNode().Path();
        }
    }
    EXPECT_LT(Game().Require("MainUIForm/Soul").ScreenRect().max.x,
              Game().Require("m_btnBattleProp").ScreenRect().min.x);
}

TEST_F(MainFormTest, AWornPiecesGradeAndStrengthLieUnderItsPicture) {
    HeroData& hero = Write().CurrentHeroData();
    for (int part = 0; part < 10; ++part) {
        // All ten pieces get the same grade and strength, so one expected text serves every slot.
        const std::int64_t piece = Bag::AddEquipmentToBag(100000081 + part, 6, 15, 6, 0);
        Bag::ClearBagGrid(piece);
        hero.EquipFieldData[static_cast<EquipPartType>(part)] = piece;
    }
    HeroValues::ResetHeroProperties();
    Reopen();
    Game().Wait(1);

    const std::vector<SeenText> seen = SeenTexts();
    int slots = 0;
    for (const char* part :
         {"Hat", "Shoulder", "Armor", "Arm", "NeckLace", "Ring", "Talisman", "Feet", "MainWeapon", "Assistant"}) {
        const Node* slot = &Game().Require(Format("HeroInfoWindow/m_resSlot{0}", part));
        const Node& count = *slot->FindDescendant("m_txtCount");
        // Looks for the slot's own count node rather than for its words, which are the same in all
        // ten slots.
        const auto text = std::ranges::find(seen, &count, &SeenText::node);
        ASSERT_NE(text, seen.end()) << slot->Name();
        EXPECT_EQ(text->text, "6阶+15");
        // The picture's lower edge may touch the words, and no more.
        const Rect picture = slot->FindDescendant("m_imgIcon")->ScreenRect();
        // The overlap may be an eighth of the picture's height at most: 8 for a picture 64 high.
        EXPECT_LE(text->rect.Intersection(picture).Size().y, picture.Size().y / 8) << slot->Name();
        ++slots;
    }
    EXPECT_EQ(slots, 10);
}

}  // namespace
}  // namespace orv

#include "common/Notices.h"
#include "common/UIExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "data/UIFormId.h"
#include "driver/Covering.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/ServiceEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/SoundComponent.h"
#include "framework/UIComponent.h"
#include "shell/panels/TipUIForm.h"
#include "state/Economy.h"
#include "state/TimeBuffs.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"
#include "support/RisingTips.h"
#include "ui/BattleMapUIPanel.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
#include "ui/NoticeBand.h"
#include "ui/SoulSacrificeItem.h"

namespace orv {
namespace {

class DialogsTest : public MainScreenTest {};

TEST_F(DialogsTest, TheMessageDialogShowsOnlyTheButtonsWithACallback) {
    std::string answers;
    const auto ask = [&] {
        UIExtension::OpenUIForm(UIFormId::MessageUIForm,
                                MessageUIFormData{.Title = "标题",
                                                  .Content = "内容",
                                                  .DOnConfirmCallBack = [&] { answers += 'Y'; },
                                                  .DOnCancelCallBack = [&] { answers += 'N'; }});
        Game().Until("MessageUIForm");
        EXPECT_FALSE(Game().Find("m_btnWatchAd"));
    };
    for (const char* button : {"m_btnConfirm", "m_btnCancel", "m_btnCloseBackGround"}) {
        ask();
        Game().Tap(Format("MessageUIForm/{0}", button));
        EXPECT_FALSE(Game().Find("MessageUIForm"));
    }
    EXPECT_EQ(answers, "YNN");
}

TEST_F(DialogsTest, ALateRewardPaysItsOwnOfferAndLeavesTheNextOneOpen) {
    const auto& requests = Record<RequestShowAdEventArgs>();
    std::string paid;
    OfferAd("Power", "一", "一", [&] { paid += "first"; });
    Game().Until("MessageUIForm");
    const Node* instance = Game().Find("MessageUIForm");
    Game().Tap("m_btnWatchAd");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].AdLabel, "Power");
    Game().Require("MessageUIForm").Require<UGuiForm>().Close(true);
    Game().Wait(0.1f);

    OfferAd("FreeBox", "二", "二", [&] { paid += "second"; });
    ASSERT_EQ(Game().Find("MessageUIForm"), instance);
    requests[0].RewardCallBack("Power");
    EXPECT_EQ(paid, "first");
    EXPECT_TRUE(Game().Find("MessageUIForm"));
}

/// The texts of the forms whose name ends so that the player can read now.
std::vector<SeenText> SeenOf(std::initializer_list<std::string_view> forms) {
    std::vector<SeenText> seen;
    for (const SeenText& text : SeenTexts()) {
        if (std::ranges::any_of(forms, [&](std::string_view form) { return text.owner->Name() == form; }))
            seen.push_back(text);
    }
    return seen;
}

/// The coloured notices and gold popups of the notice band.
std::vector<SeenText> SeenNotices() { return SeenOf({"SuperTipUIForm", "RewardGoldUIForm"}); }

void ExpectToCoverNothing(const SeenText& seen) {
    for (const Covering& covering : FindCoverings()) {
        EXPECT_NE(covering.above.owner, seen.owner) << covering.Describe();
        EXPECT_NE(covering.below.owner, seen.owner) << covering.Describe();
    }
}

TEST_F(DialogsTest, NoticesTakeTurnsInTheBandInTheOrderTheyOpenedAndNoneIsLost) {
    // Over a middle form, whose words they must leave alone.
    UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
    Game().Until("SmithyUIForm");
    const auto& sounds = Record<PlaySoundSuccessEventArgs>();
    const auto coins = [&] {
        return std::ranges::count_if(
            sounds, [](const auto& sound) { return sound.SoundAssetName.find("GoldFragment") != std::string::npos; });
    };
    const std::int64_t gold = State().CurrentHeroGold();
    ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
    ShowSuperTip("魔法之光 +3", Color::FromRgb(0x00C0FF));
    Economy::GrantGold(5000);
    UIExtension::OpenUIForm(UIFormId::SuperTipUIForm, SuperTipUIFormData{.Content = "强化失败", .AutoPosition = true});
    ShowSuperTip("存档已上传", Color::FromRgb(0xFFFFFF));

    std::vector<std::string> order;
    std::map<std::string, float> seconds;
    for (float time = 0; time < 12; time += Driver::FrameSeconds) {
        Game().Step();
        // Paid when the pop-in would have ended, though the popup still waits for its turn.
        if (time > 0.2f + 2 * Driver::FrameSeconds && time < 0.5f) {
            EXPECT_EQ(State().CurrentHeroGold(), gold + 5000);
        }
        const std::vector<SeenText> seen = SeenNotices();
        ASSERT_LE(seen.size(), 1u) << time;
        // The coin rings in the frame in which its number is first seen, and not while it waits.
        EXPECT_EQ(coins(), std::ranges::count(order, "5,000") +
                               (!seen.empty() && seen[0].text == "5,000" && (order.empty() || order.back() != "5,000")))
            << time;
        if (seen.empty()) continue;
        if (order.empty() || order.back() != seen[0].text) order.push_back(seen[0].text);
        seconds[seen[0].text] += Driver::FrameSeconds;
        // In the line under the stars, where it covers nothing.
        EXPECT_GE(Top(seen[0].rect), 100);
        EXPECT_LE(Bottom(seen[0].rect), 130);
        ExpectToCoverNothing(seen[0]);
    }
    EXPECT_THAT(order, testing::ElementsAre("旅人护手：强化成功", "魔法之光 +3", "5,000", "强化失败", "存档已上传"));
    EXPECT_EQ(coins(), 1);
    // A crowd waited behind the first two; the fourth had one notice behind it.
    for (const auto& [text, time] : seconds) EXPECT_GE(time, NoticeBand::HurriedReadSeconds - 0.1f) << text;
    EXPECT_GE(seconds["强化失败"], NoticeBand::ReadSeconds - 0.1f);
    // With nothing behind it, the last one lives its whole time.
    EXPECT_GE(seconds["存档已上传"], 2);
    for (const char* form : {"SuperTipUIForm", "RewardGoldUIForm"}) EXPECT_FALSE(Game().Find(form));
    EXPECT_EQ(MyGameEntry::MyGameManager->GetTipUIFormHeight(), 0);
}

TEST_F(DialogsTest, TheAutoBattleCountdownHasTheLineAndANoticeWaitsMeanwhile) {
    ShowSuperTip("存档已上传", Color::FromRgb(0xFFFFFF));
    Game().Wait(0.5f);
    ASSERT_EQ(SeenNotices().size(), 1u);
    Text& countdown = Game().Require("m_txtAutoBattleTip").Require<Text>();
    countdown.SetText("3 秒后自动前进");
    Game().Wait(3);
    EXPECT_TRUE(SeenNotices().empty());
    countdown.SetText("");
    // Its time stood still: of its two seconds, one and a half are left.
    Game().Wait(1.3f);
    EXPECT_EQ(SeenNotices().size(), 1u);
    Game().Wait(1.5f);
    EXPECT_FALSE(Game().Find("SuperTipUIForm"));
}

TEST_F(DialogsTest, InAFightANoticeFitsBesideTheEnemysNameOrTakesItsRoomAndARefusalIsSeenAtOnce) {
    for (const auto& [scroll, name] : Enumerators<PropertiesScrollType>) {
        if (scroll != PropertiesScrollType{}) Fire<RequestSelectScrollEventArgs>(scroll);
    }
    // In a fight, with the enemy's name at the right end of the line.
    Node* enemy = Stage::Current().World().FindDescendant("m_goEnemyInfoPanel");
    if (!enemy) enemy = Stage::Current().Screen().FindDescendant("m_goEnemyInfoPanel");
    ASSERT_TRUE(enemy);
    enemy->SetActive(true);
    Text& name = Game().Require("m_txtEnemyName").Require<Text>();
    name.SetText("冰牙猛犸王");
    const float scrollsEnd = Game().Require("HolyMpScroll").ScreenRect().max.x;
    const auto look = [&] {
        Game().Step();
        Stage::Current().UpdateLayout();
        return SeenNotices();
    };
    const auto nameIsSeen = [&] {
        return std::ranges::any_of(SeenTexts(), [&](const SeenText& seen) { return seen.node == &name.GetNode(); });
    };
    // A notice as tall as a line of the top bar's words, read at a glance.
    const auto expectReadable = [&](const SeenText& seen, float right) {
        EXPECT_GT(seen.rect.min.x, scrollsEnd) << seen.text;
        EXPECT_LT(seen.rect.max.x, right) << seen.text;
        EXPECT_GE(seen.rect.Size().y, 22 * NoticeBand::ReadableFit - 1) << seen.text;
        ExpectToCoverNothing(seen);
    };
    const float nameStart = name.ScreenWordsRect().min.x;

    // A coloured notice fades in, over 0.3 s.
    const auto lookFaded = [&] {
        Game().Wait(0.4f);
        return look();
    };
    ShowSuperTip("存档已上传", Color::FromRgb(0xFFFFFF));
    std::vector<SeenText> seen = lookFaded();
    ASSERT_EQ(seen.size(), 1u);
    expectReadable(seen[0], nameStart);
    EXPECT_TRUE(nameIsSeen());
    Game().Wait(4);
    ASSERT_TRUE(look().empty());

    // Too long to be read in the room left beside the name: the name steps aside while it is seen, and comes back.
    ShowSuperTip("读完技能书·万剑诀，学会了新技能", Color::FromRgb(0x00FF80));
    seen = lookFaded();
    ASSERT_EQ(seen.size(), 1u);
    expectReadable(seen[0], ScreenSize.x);
    EXPECT_FALSE(nameIsSeen());
    Game().Wait(4);
    EXPECT_TRUE(look().empty());
    EXPECT_TRUE(nameIsSeen());
    EXPECT_TRUE(enemy->IsActive());

    // A long refusal from a tap mid-fight, and a short one behind it: each is seen in the frame after it opened,
    // over the road, and neither touches the line or the name.
    for (const char* text : {"金币不足，无法购买，先去打几只怪再来", "背包已满"}) {
        ShowTipText(text);
        Game().Step();
        const std::vector<SeenText> tips = SeenTips();
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back().text, text);
        for (const SeenText& tip : tips) {
            EXPECT_GE(Top(tip.rect), NoticeBand::RoadTop) << tip.text;
            ExpectToCoverNothing(tip);
        }
        EXPECT_TRUE(nameIsSeen());
    }
}

TEST_F(DialogsTest, TipsRiseOverTheRoadAndHurryAndPushTheOlderOnesUpAndNeverLieOnEachOther) {
    // Over the road, clear of the hero's messages under it and covering nothing of the interface.
    ExpectTipsToRiseInTheirBand(Game(), NoticeBand::RoadTop, NoticeBand::RoadBottom, 0.25f, 12, ExpectToCoverNothing);
}

TEST_F(DialogsTest, ATipRisesUnderWhatStandsOverTheRoadAndWhileTheRoadIsCoveredTakesItsTurnInTheLine) {
    struct Case {
        const char* what;
        /// Puts something over the road, or at its top, before the tip opens. The buffs and scrolls stay for the
        /// cases after it; the countdown and the form go.
        std::function<void()> put;
        /// The tip rises over the road, rather than wait in the line.
        bool overRoad;
    };
    const auto panel = [&]() -> BattleMapUIPanel& {
        return Game().Require("m_mapUIPanel").Require<BattleMapUIPanel>();
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"seven buffs and their times",
         [&] {
             for (int buff = 1; buff <= 7; ++buff) TimeBuffs::AddHeroTimeBuff({.BuffTypeID = buff, .Time = 100});
         },
         true},
        {"the countdown under the line",
         [&] {
             for (const auto& [scroll, name] : Enumerators<PropertiesScrollType>) {
                 if (scroll != PropertiesScrollType{}) Fire<RequestSelectScrollEventArgs>(scroll);
             }
             Game().Step();
             panel().ShowAutoBattleTip("2 秒后自动前进");
         },
         true},
        {"a middle form",
         [&] {
             UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
             Game().Until("SmithyUIForm");
         },
         false},
        {"the choice of a scroll",
         [&] {
             Fire<RequestShowScrollSelectPanelEventArgs>(Vec2{2, -3.5f});
             Game().Until("m_goScrollPanel");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.put();
        Game().Step();
        // As wide as the buffs reach.
        ShowTipText("金币不足，无法购买，先去打几只怪再来");
        Game().Step();
        // Seen in the frame after it opened.
        ASSERT_EQ(SeenTips().size(), 1u);
        bool seenOverRoad = false, seenInLine = false;
        for (float seconds = 0; Game().Find("TipUIForm"); seconds += Driver::FrameSeconds) {
            for (const SeenText& tip : SeenTips()) {
                ExpectToCoverNothing(tip);
                (Top(tip.rect) >= NoticeBand::RoadTop ? seenOverRoad : seenInLine) = true;
            }
            Game().Step();
            ASSERT_LT(seconds, 5);
        }
        EXPECT_EQ(seenOverRoad, c.overRoad);
        EXPECT_EQ(seenInLine, !c.overRoad);
        panel().ShowAutoBattleTip("");
        if (Node* smithy = Game().Find("SmithyUIForm")) {
            UIExtension::CloseUIForm(smithy->Require<UGuiForm>());
            Game().Wait(0.5f);
        }
    }
}

TEST_F(DialogsTest, ATipRisingWhenTheRoadIsCoveredLivesOutItsTimeInTheLine) {
    const auto smithy = [] { UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{}); };
    // The map shows it when the hero has stopped; here at once.
    const auto choice = [] { Stage::Current().World().FindDescendant("m_goScrollPanel")->SetActive(true); };
    struct Case {
        const char* what;
        std::function<void()> cover;
        /// Seconds after the tip opened.
        float coveredAt;
        /// It is still to be read when the road is covered, rather than fading as it closes.
        bool goesToTheLine;
    };
    const Case cases[] = {
        {"a middle form", smithy, 0.5f, true},
        {"a middle form while it fades", smithy, 2.3f, false},
        {"the choice of a scroll", choice, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowTipText("背包已满");
        Game().Wait(c.coveredAt);
        ASSERT_EQ(SeenTips().size(), 1u);
        EXPECT_GE(Top(SeenTips()[0].rect), NoticeBand::RoadTop);
        c.cover();
        // Never over what covers the road, from the frame in which it is shown on.
        bool seenInLine = false;
        float seconds = c.coveredAt;
        for (; Game().Find("TipUIForm"); seconds += Driver::FrameSeconds) {
            Game().Step();
            for (const SeenText& tip : SeenTips()) {
                ExpectToCoverNothing(tip);
                if (Game().Find("m_goScrollPanel") || Game().Find("SmithyUIForm")) {
                    EXPECT_LE(Bottom(tip.rect), 130) << seconds;
                    seenInLine = true;
                }
            }
            ASSERT_LT(seconds, 5);
        }
        EXPECT_EQ(seenInLine, c.goesToTheLine);
        // Its two seconds and its fade of one, though it moved.
        EXPECT_NEAR(seconds, 3, 0.1f);
        if (Node* form = Game().Find("SmithyUIForm")) {
            UIExtension::CloseUIForm(form->Require<UGuiForm>());
            Game().Wait(0.5f);
        }
    }
}

TEST_F(DialogsTest, ATipToldUnderAClosingPopupRisesOverTheRoadRatherThanWaitInTheLine) {
    Text& countdown = Game().Require("m_txtAutoBattleTip").Require<Text>();
    struct Case {
        const char* what;
        /// Notices that stand in the line before the tip opens.
        int notices;
        /// It opens over the free road, before the popup does.
        bool opensOverRoad;
        /// It waits unseen in the line, and rises over the road once the popup has gone.
        bool rises;
        /// The auto battle's countdown has the line meanwhile.
        bool counting = false;
    };
    const Case cases[] = {
        {"behind the countdown", 0, false, true, true},
        // Read in the line already, ahead of the notices or with the line to itself, it stays there for the rest of
        // its time.
        {"ahead of a coloured notice and a gold popup", 2, false, false},
        {"with the line to itself", 0, false, false},
        // Read over the road before the popup covered it, it lives out its time in the line, ahead of the notices.
        {"rising when the popup opens, behind the notices", 2, true, false},
    };
    const auto popup = [this] {
        UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
        Game().Until("SmithyUIForm");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.notices > 0) ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
        if (c.notices > 1) Economy::GrantGold(5000);
        if (c.counting) countdown.SetText("3 秒后自动前进");
        Game().Step();
        if (c.opensOverRoad) {
            ShowTipText("读完技能书·十字斩，学会了新技能");
            Game().Wait(0.5f);
            ASSERT_EQ(SeenTips().size(), 1u);
            popup();
        } else {
            // As a book read from its popup: the tip is told, then the popup closes on the same tap.
            popup();
            ShowTipText("读完技能书·十字斩，学会了新技能");
        }
        Game().Step();
        EXPECT_EQ(SeenTips().empty(), c.rises);
        UIExtension::CloseUIForm(Game().Require("SmithyUIForm").Require<UGuiForm>());

        std::optional<float> overRoad;
        float seconds = 0, seen = 0;
        for (; Game().Find("TipUIForm"); seconds += Driver::FrameSeconds) {
            Game().Step();
            for (const SeenText& tip : SeenTips()) {
                ExpectToCoverNothing(tip);
                seen += Driver::FrameSeconds;
                // Under the road is the message line, where a tip may stand rather than wait behind the notices.
                const bool onRoad = Top(tip.rect) >= NoticeBand::RoadTop && Bottom(tip.rect) <= NoticeBand::RoadBottom;
                if (!overRoad && onRoad) overRoad = seconds;
            }
            ASSERT_LT(seconds, 8);
        }
        if (c.rises) {
            // In the frame after the popup has gone, though the notices still had the line.
            ASSERT_TRUE(overRoad);
            EXPECT_LE(*overRoad, 2 * Driver::FrameSeconds);
            // Its time did not run while it waited: it is seen for its two seconds and part of its fade.
            EXPECT_GE(seen, 2);
        } else {
            EXPECT_FALSE(overRoad);
        }
        countdown.SetText("");
        Game().Wait(6);
    }
}

TEST_F(DialogsTest, ATipToldDuringTheScrollChoiceShowsAtOnceInTheMessageLineWhichStepsAsideForIt) {
    const auto panel = [&]() -> BattleMapUIPanel& {
        return Game().Require("m_mapUIPanel").Require<BattleMapUIPanel>();
    };
    Node& choice = *Stage::Current().World().FindDescendant("m_goScrollPanel");
    const Node& message = Game().Require("HeroInfoWindow/m_txtMessage");
    const float rowTop = Top(message.ScreenRect()), rowBottom = Bottom(message.ScreenRect());
    const auto messageIsSeen = [&] {
        return std::ranges::any_of(SeenTexts(), [&](const SeenText& seen) { return seen.node == &message; });
    };
    struct Tip {
        const char* text;
        float seconds;
    };
    struct Case {
        const char* what;
        /// Told in one frame, while the choice's countdown has the line.
        std::vector<Tip> tips;
        /// A coloured notice and a gold popup wait in the line meanwhile.
        bool notices;
        /// After the tips were told.
        float choiceEndsAt;
        /// The tips are short enough to stand side by side.
        bool together = false;
    };
    const Case cases[] = {
        {"the choice ends while it shows", {{"读完技能书·十字斩，学会了新技能", 2}}, false, 1},
        {"its time ends while the choice is up", {{"存档已上传", 0.5f}}, false, 2.5f},
        {"two at once", {{"读完技能书·暗影爪，学会了新技能", 2}, {"读完技能书·怒涛，学会了新技能", 2}}, false, 2, true},
        {"two at once, the first for a shorter time",
         {{"存档已上传", 0.5f}, {"读完技能书·怒涛，学会了新技能", 2}},
         false,
         1,
         true},
        {"two at once, too long to stand side by side",
         {{"背包已满，新得到的装备和宝石已经放进了仓库里", 2}, {"背包已满，新得到的药水和材料已经放进了仓库里", 2}},
         false,
         2},
        {"a coloured notice and a gold popup wait meanwhile", {{"背包已满", 2}}, true, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fire<AddSystemMessageSuccessEventArgs>("敌人掉落了一张卷轴");
        choice.SetActive(true);
        panel().ShowAutoBattleTip("2秒后自动选择鹰眼卷轴");
        if (c.notices) {
            ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
            Economy::GrantGold(5000);
        }
        Game().Step();
        ASSERT_TRUE(NoticeBand::IsLineHeld());
        ASSERT_TRUE(messageIsSeen());
        for (const Tip& tip : c.tips) {
            UIExtension::OpenUIForm(UIFormId::TipUIForm,
                                    TipUIFormData{.Content = tip.text, .DelayHideTime = tip.seconds});
        }

        std::map<std::string, float> firstSeen;
        std::map<std::string, Rect> place;
        std::vector<std::string> notices;
        bool messageBackInChoice = false;
        float seconds = 0;
        for (; Game().Find("TipUIForm") || choice.IsActiveSelf() || (c.notices && notices.size() < 2);
             seconds += Driver::FrameSeconds) {
            if (seconds >= c.choiceEndsAt && choice.IsActiveSelf()) {
                choice.SetActive(false);
                panel().ShowAutoBattleTip("");
            }
            Game().Step();
            const std::vector<SeenText> tips = SeenTips();
            // In the line's place, which is free of everything else, and side by side.
            ASSERT_LE(tips.size(), c.together ? c.tips.size() : 1u) << seconds;
            for (std::size_t i = 1; i < tips.size(); ++i) {
                EXPECT_TRUE(tips[i - 1].rect.max.x <= tips[i].rect.min.x ||
                            tips[i].rect.max.x <= tips[i - 1].rect.min.x)
                    << seconds;
            }
            for (const SeenText& tip : tips) {
                ExpectToCoverNothing(tip);
                const float seen = seconds - firstSeen.try_emplace(tip.text, seconds).first->second;
                // Where it showed first it stays, though the choice ends: it moves aside only at once, for a tip
                // told with it.
                Rect& first = place.try_emplace(tip.text, tip.rect).first->second;
                if (seen <= NoticeBand::TogetherSeconds + Driver::FrameSeconds) first = tip.rect;
                EXPECT_NEAR(Top(tip.rect), Top(first), 0.5f) << seconds;
                EXPECT_NEAR(tip.rect.min.x, first.min.x, 0.5f) << seconds;
                EXPECT_GE(Top(tip.rect), rowTop - 2) << seconds;
                EXPECT_LE(Bottom(tip.rect), rowBottom + 2) << seconds;
                EXPECT_FALSE(messageIsSeen()) << seconds;
            }
            if (tips.empty() && choice.IsActiveSelf() && messageIsSeen()) messageBackInChoice = true;
            for (const SeenText& notice : SeenNotices()) {
                // They keep their turns, after the countdown.
                EXPECT_FALSE(choice.IsActiveSelf()) << seconds;
                if (notices.empty() || notices.back() != notice.text) notices.push_back(notice.text);
            }
            ASSERT_LT(seconds, 10);
        }
        // The first is seen in the frame after it was told, the next with it when both fit, else once the first has
        // been read.
        ASSERT_EQ(firstSeen.size(), c.tips.size());
        EXPECT_LE(firstSeen[c.tips[0].text], Driver::FrameSeconds);
        if (c.together) {
            EXPECT_LE(firstSeen[c.tips[1].text], 2 * Driver::FrameSeconds);
        } else if (c.tips.size() > 1) {
            EXPECT_GT(firstSeen[c.tips[1].text], NoticeBand::ReadSeconds);
            EXPECT_LE(firstSeen[c.tips[1].text],
                      NoticeBand::ReadSeconds + NoticeBand::GiveWayFadeSeconds + 2 * Driver::FrameSeconds);
        }
        EXPECT_EQ(messageBackInChoice, c.tips[0].seconds + 1 < c.choiceEndsAt);
        if (c.notices) {
            EXPECT_THAT(notices, testing::ElementsAre("旅人护手：强化成功", "5,000"));
        }
        // What stepped aside is back.
        Game().Step();
        EXPECT_TRUE(messageIsSeen());
        Game().Wait(6);
    }
}

TEST_F(DialogsTest, ATipIsSeenAtOnceWhileNoticesWaitForTheirTurns) {
    const auto& sounds = Record<PlaySoundSuccessEventArgs>();
    const auto coins = [&] {
        return std::ranges::count_if(
            sounds, [](const auto& sound) { return sound.SoundAssetName.find("GoldFragment") != std::string::npos; });
    };
    ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
    Economy::GrantGold(5000);
    // The coloured notice has faded in.
    Game().Wait(0.4f);
    ShowTipText("背包已满");
    Game().Step();
    ASSERT_EQ(SeenTips().size(), 1u);
    EXPECT_EQ(SeenTips()[0].text, "背包已满");
    // The coloured notice kept its turn, and the popup waits behind it without ringing.
    ASSERT_EQ(SeenNotices().size(), 1u);
    EXPECT_EQ(SeenNotices()[0].text, "旅人护手：强化成功");
    EXPECT_EQ(coins(), 0);
    bool goldSeen = false;
    for (float time = 0; time < 5 && !goldSeen; time += Driver::FrameSeconds) {
        Game().Step();
        const std::vector<SeenText> seen = SeenNotices();
        goldSeen = !seen.empty() && seen[0].text == "5,000";
        EXPECT_EQ(coins(), goldSeen ? 1 : 0) << time;
    }
    EXPECT_TRUE(goldSeen);
}

TEST_F(DialogsTest, UnderAFormATipGoesAheadOfTheNoticesInTheLineAndTheNoticeShowingStepsBack) {
    const auto& sounds = Record<PlaySoundSuccessEventArgs>();
    const auto coins = [&] {
        return std::ranges::count_if(
            sounds, [](const auto& sound) { return sound.SoundAssetName.find("GoldFragment") != std::string::npos; });
    };
    struct Case {
        const char* what;
        /// The gold popup, rather than a coloured notice, shows when the tip is told.
        bool goldShows;
        /// How long that one has been seen when the tip is told.
        float shownFor;
        float tipSeconds;
        /// The form closes this long after the tip was told; else it stays open.
        std::optional<float> formClosesAt;
    };
    const Case cases[] = {
        {"a coloured notice steps back", false, 0.3f, 2, {}},
        {"a gold popup that has rung steps back", true, 0.5f, 2, {}},
        {"the form closes while the tip shows", false, 0.3f, 2, 0.3f},
        {"the tip's time ends while the form is still open", false, 0.3f, 0.2f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
        Game().Until("SmithyUIForm");
        const auto rungBefore = coins();
        if (c.goldShows) Economy::GrantGold(5000);
        ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
        if (!c.goldShows) Economy::GrantGold(5000);
        ShowSuperTip("魔法之光 +3", Color::FromRgb(0x00C0FF));
        const std::string head = c.goldShows ? "5,000" : "旅人护手：强化成功";

        std::vector<std::string> order;
        std::map<std::string, float> seen;
        bool goldSeen = false;
        const auto step = [&] {
            Game().Step();
            const std::vector<SeenText> notices = SeenNotices(), tips = SeenTips();
            // One at a time in the line under the stars, covering nothing.
            EXPECT_LE(notices.size() + tips.size(), 1u);
            for (const SeenText& one : notices.empty() ? tips : notices) {
                EXPECT_GE(Top(one.rect), 100);
                EXPECT_LE(Bottom(one.rect), 130);
                ExpectToCoverNothing(one);
                seen[one.text] += Driver::FrameSeconds;
            }
            for (const SeenText& notice : notices) {
                if (order.empty() || order.back() != notice.text) order.push_back(notice.text);
                goldSeen = goldSeen || notice.text == "5,000";
            }
            // The coin rings when its number is first seen, and not again when it comes back.
            EXPECT_EQ(coins() - rungBefore, goldSeen ? 1 : 0);
            return !tips.empty();
        };
        while (seen[head] < c.shownFor) step();
        ASSERT_EQ(order, std::vector{head});

        UIExtension::OpenUIForm(UIFormId::TipUIForm,
                                TipUIFormData{.Content = "金币不足", .DelayHideTime = c.tipSeconds});
        const float headBefore = seen[head];
        // Seen in the next frame, and in each after it until it fades out.
        float seconds = 0;
        bool faded = false;
        for (bool first = true; Game().Find("TipUIForm"); first = false, seconds += Driver::FrameSeconds) {
            if (c.formClosesAt && seconds >= *c.formClosesAt && Game().Find("SmithyUIForm"))
                UIExtension::CloseUIForm(Game().Require("SmithyUIForm").Require<UGuiForm>());
            const bool tipSeen = step();
            EXPECT_TRUE(tipSeen || !first);
            EXPECT_FALSE(tipSeen && faded) << seconds;
            faded = faded || !tipSeen;
            ASSERT_LT(seconds, 8);
        }
        // It gives way as a notice does while a crowd waits, or ends its own shorter time, and then fades.
        EXPECT_GE(seen["金币不足"], std::min(c.tipSeconds, NoticeBand::HurriedReadSeconds));
        EXPECT_EQ(seen[head], headBefore);

        // The one that stepped back shows again at once, for the rest of its time, and the others keep their turns.
        step();
        const std::vector<SeenText> back = SeenNotices();
        EXPECT_EQ(back.empty() ? "" : back[0].text, head);
        for (float time = 0; Game().Find("SuperTipUIForm") || Game().Find("RewardGoldUIForm");
             time += Driver::FrameSeconds) {
            step();
            ASSERT_LT(time, 8);
        }
        EXPECT_GE(seen[head], NoticeBand::ReadSeconds);
        const std::vector<std::string> expected =
            c.goldShows ? std::vector<std::string>{"5,000", "旅人护手：强化成功", "魔法之光 +3"}
                        : std::vector<std::string>{"旅人护手：强化成功", "5,000", "魔法之光 +3"};
        EXPECT_EQ(order, expected);
        EXPECT_EQ(coins() - rungBefore, 1);
        if (Node* form = Game().Find("SmithyUIForm")) UIExtension::CloseUIForm(form->Require<UGuiForm>());
        Game().Wait(0.5f);
    }
}

TEST_F(DialogsTest, UnderAFormTwoTipsToldAtOnceTakeTheLineInTheirOrderAheadOfTheNotices) {
    UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
    Game().Until("SmithyUIForm");
    ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
    ShowSuperTip("魔法之光 +3", Color::FromRgb(0x00C0FF));
    Game().Wait(0.3f);
    ShowTipText("金币不足");
    ShowTipText("背包已满");
    std::vector<std::string> order;
    for (float time = 0; Game().Find("TipUIForm") || Game().Find("SuperTipUIForm"); time += Driver::FrameSeconds) {
        Game().Step();
        std::vector<SeenText> seen = SeenTips();
        for (const SeenText& notice : SeenNotices()) seen.push_back(notice);
        ASSERT_LE(seen.size(), 1u) << time;
        if (!seen.empty() && (order.empty() || order.back() != seen[0].text)) order.push_back(seen[0].text);
        // The first tip in the frame after it was told.
        if (time == 0) {
            EXPECT_EQ(order, std::vector<std::string>{"金币不足"});
        }
        ASSERT_LT(time, 10);
    }
    EXPECT_THAT(order, testing::ElementsAre("金币不足", "背包已满", "旅人护手：强化成功", "魔法之光 +3"));
}

TEST_F(DialogsTest, TheScreenCheckLetsATipHideTheWorldsLabelsButNotTheInterface) {
    ShowTipText("背包已满");
    Game().Step();
    Node& plate = Game().Require("TipUIForm/m_rectf");
    ASSERT_EQ(SeenTips().size(), 1u);
    EXPECT_TRUE(FindCoverings().empty());
    // Over half the name of a character of the town, on the road: the plate hides it.
    const std::vector<SeenText> before = SeenTexts();
    const auto name = std::ranges::find_if(before, [](const SeenText& seen) { return seen.isWorldLabel; });
    ASSERT_NE(name, before.end());
    const Rect label = name->rect;
    plate.SetWorldPosition({(label.min.x + label.max.x) / 2, label.min.y + label.Size().y / 2});
    Stage::Current().UpdateLayout();
    ASSERT_TRUE(plate.ScreenRect().Intersection(label).Size().x > 2);
    EXPECT_TRUE(FindCoverings().empty());
    // Drawn over the hero's life on the top bar, were its band not to cut it off there: a finding.
    Game().Require("TipUIForm/m_band").SetClips(false);
    const Rect life = Game().Require("m_heroHp").ScreenRect();
    plate.SetWorldPosition({(life.min.x + life.max.x) / 2, life.min.y});
    Stage::Current().UpdateLayout();
    const std::vector<Covering> found = FindCoverings();
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::ranges::any_of(found, [&](const Covering& covering) {
        return covering.above.owner->Name() == "TipUIForm" && covering.below.node->Name() == "m_txtValue";
    }));
}

TEST_F(DialogsTest, ATipWiderThanItsBoxWrapsInIt) {
    ShowTipText("这一条提示很长很长，长得一行放不下：背包已满，新得到的装备、材料和卷轴都放不进去了，请先整理背包再来");
    Game().Step();
    Node& box = Game().Require("TipUIForm/m_rectf");
    EXPECT_FLOAT_EQ(box.Size().x, 600);
    EXPECT_FLOAT_EQ(box.Size().y, 30);
    EXPECT_FALSE(Game().Require("TipUIForm/m_txtContent0").Require<Text>().Overflows());
}

class PlainMiddleForm : public MiddleUIFormBase {};
REGISTER_BEHAVIOUR(PlainMiddleForm);

TEST_F(DialogsTest, OnlyAMiddleFormOpenedToAutoCloseClosesAtADoor) {
    const std::string asset = WriteTemplate(R"(<Form class="PlainMiddleForm" modal="false"/>)");
    UIComponent& forms = *MyGameEntry::UI;
    const int closing = forms.OpenUIForm(asset, "Middle", false, SmithyUIFormData{{.AutoClose = true}});
    const int staying = forms.OpenUIForm(asset, "Middle", false, SmithyUIFormData{});
    const int bare = forms.OpenUIForm(asset, "Middle");
    Game().Wait(0.1f);
    ASSERT_TRUE(forms.HasUIForm(closing));

    Fire<RequestCloseMiddleUIFormEventArgs>();
    EXPECT_FALSE(forms.HasUIForm(closing));
    EXPECT_TRUE(forms.HasUIForm(staying));
    EXPECT_TRUE(forms.HasUIForm(bare));
}

class PerkLines : public Behaviour, public SoulSacrificeLines {
public:
    int TotalCachedCount() const override { return Lines[0]->CachedCount() + Lines[1]->CachedCount(); }
    void UpdateSoulSurplus() override {}
    void UpdateButtonStatus() override {}

    std::vector<SoulSacrificeItem*> Lines;
    BIND_MEMBERS(Behaviour, Lines)
};
REGISTER_BEHAVIOUR(PerkLines);

TEST_F(DialogsTest, APerkLineQueuesSoulsUpToTheNextLevelAndTheSoulsLeft) {
    auto& form =
        Overlay(R"(<PerkLines layout="column" size="600 0"><SoulSacrificeLine repeat="2" name="Lines"/></PerkLines>)")
            .Require<PerkLines>();
    form.Lines[0]->SetData(SoulSacrificeType::Grace);
    form.Lines[1]->SetData(SoulSacrificeType::Fury);
    const int need = MyGameEntry::MySoulSacrifice->GetSoulSacrificeNeedCount(SoulSacrificeType::Grace, 1);
    ASSERT_GT(need, 2);

    Game().Hold(form.Lines[0]->GetNode(), 1);
    EXPECT_EQ(form.TotalCachedCount(), 0);

    Write().CurrentHeroData().MySoulData.MapSoulDataSet[0] = {0, need};
    Game().Tap(form.Lines[0]->GetNode());
    EXPECT_EQ(form.TotalCachedCount(), 1);
    Game().Tap(form.Lines[1]->GetNode());
    Game().Hold(form.Lines[0]->GetNode(), 4);
    EXPECT_EQ(form.Lines[0]->CachedCount(), need - 1);

    Write().CurrentHeroData().MySoulData.MapSoulDataSet[0].Count = 1000;
    Game().Hold(form.Lines[0]->GetNode(), 4);
    EXPECT_THAT(Words("Lines/m_txtName"), testing::EndsWith(Format("({0}/{0})", need)));
}

}  // namespace
}  // namespace orv

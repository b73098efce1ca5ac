#include "common/Notices.h"
#include "common/UIExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "data/UIFormId.h"
#include "driver/Covering.h"
#include "engine/Stage.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/ServiceEvents.h"
#include "framework/UIComponent.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"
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

/// The notices that the player can read now.
std::vector<SeenText> SeenNotices() {
    std::vector<SeenText> notices;
    for (const SeenText& seen : SeenTexts()) {
        if (seen.owner->Name().ends_with("TipUIForm") || seen.owner->Name() == "RewardGoldUIForm")
            notices.push_back(seen);
    }
    return notices;
}

/// From the top of the screen.
float Top(const Rect& rect) { return ScreenSize.y - rect.max.y; }
float Bottom(const Rect& rect) { return ScreenSize.y - rect.min.y; }

TEST_F(DialogsTest, NoticesTakeTurnsInTheBandInTheOrderTheyOpenedAndNoneIsLost) {
    // Over a middle form, whose words they must leave alone.
    UIExtension::OpenUIForm(UIFormId::SmithyUIForm, SmithyUIFormData{});
    Game().Until("SmithyUIForm");
    const std::int64_t gold = State().CurrentHeroGold();
    ShowTipText("读完技能书·万剑诀，学会了新技能");
    ShowSuperTip("旅人护手：强化成功", Color::FromRgb(0x00FF80));
    State().GrantGold(5000);
    UIExtension::OpenUIForm(UIFormId::SuperTipUIForm, SuperTipUIFormData{.Content = "强化失败", .AutoPosition = true});
    ShowTipText("存档已上传");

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
        if (seen.empty()) continue;
        if (order.empty() || order.back() != seen[0].text) order.push_back(seen[0].text);
        seconds[seen[0].text] += Driver::FrameSeconds;
        // In the line under the stars, where it covers nothing.
        EXPECT_GE(Top(seen[0].rect), 100);
        EXPECT_LE(Bottom(seen[0].rect), 130);
        for (const Covering& covering : FindCoverings()) {
            EXPECT_NE(covering.above.owner, seen[0].owner) << covering.Describe();
            EXPECT_NE(covering.below.owner, seen[0].owner) << covering.Describe();
        }
    }
    EXPECT_THAT(order, testing::ElementsAre("读完技能书·万剑诀，学会了新技能", "旅人护手：强化成功", "5,000",
                                            "强化失败", "存档已上传"));
    // A crowd waited behind the first two; the fourth had one notice behind it.
    for (const auto& [text, time] : seconds) EXPECT_GE(time, NoticeBand::HurriedReadSeconds - 0.1f) << text;
    EXPECT_GE(seconds["强化失败"], NoticeBand::ReadSeconds - 0.1f);
    // With nothing behind it, the last one lives its whole time.
    EXPECT_GE(seconds["存档已上传"], 2);
    for (const char* form : {"TipUIForm", "SuperTipUIForm", "RewardGoldUIForm"}) EXPECT_FALSE(Game().Find(form));
    EXPECT_EQ(MyGameEntry::MyGameManager->GetTipUIFormHeight(), 0);
}

TEST_F(DialogsTest, TheAutoBattleCountdownHasTheLineAndANoticeWaitsMeanwhile) {
    ShowTipText("存档已上传");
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
    EXPECT_FALSE(Game().Find("TipUIForm"));
}

TEST_F(DialogsTest, ANoticeFitsBetweenTheScrollsAndTheEnemysNameOrWaitsForTheNameToGo) {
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
    // A notice as tall as a line of the top bar's words, read at a glance.
    const auto expectReadable = [&](const SeenText& seen, float right) {
        EXPECT_GT(seen.rect.min.x, scrollsEnd) << seen.text;
        EXPECT_LT(seen.rect.max.x, right) << seen.text;
        EXPECT_GE(seen.rect.Size().y, 24 * NoticeBand::ReadableFit - 1) << seen.text;
    };
    const float nameStart = name.ScreenWordsRect().min.x;

    ShowTipText("存档已上传");
    std::vector<SeenText> seen = look();
    ASSERT_EQ(seen.size(), 1u);
    expectReadable(seen[0], nameStart);
    Game().Wait(3);
    ASSERT_TRUE(look().empty());

    // Too long to be read in the room left beside the name: it waits, and its time stands still.
    ShowTipText("读完技能书·万剑诀，学会了新技能");
    EXPECT_TRUE(look().empty());
    Game().Wait(3);
    EXPECT_TRUE(look().empty());
    enemy->SetActive(false);
    seen = look();
    ASSERT_EQ(seen.size(), 1u);
    expectReadable(seen[0], ScreenSize.x);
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

#include "common/UIExtension.h"
#include "data/SoulSacrificeComponent.h"
#include "data/UIFormId.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/ServiceEvents.h"
#include "framework/UIComponent.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"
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

TEST_F(DialogsTest, SuperTipsStackAndGoAway) {
    for (const char* words : {"强化成功", "强化失败"}) {
        UIExtension::OpenUIForm(UIFormId::SuperTipUIForm, SuperTipUIFormData{.Content = words, .AutoPosition = true});
    }
    Game().Wait(2.5f);
    const std::vector<Node*> tips = Game().FindAll("SuperTipUIForm/m_rectfParent");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_FLOAT_EQ(tips[1]->ScreenRect().min.y, tips[0]->ScreenRect().max.y);

    Game().Wait(0.7f);
    EXPECT_FALSE(Game().Find("SuperTipUIForm"));
    EXPECT_EQ(MyGameEntry::MyGameManager->GetTipUIFormHeight(), 0);
}

bool Overlap(const Node& a, const Node& b) {
    const Vec2 overlap = a.ScreenRect().Intersection(b.ScreenRect()).Size();
    return overlap.x > 0 && overlap.y > 0;
}

TEST_F(DialogsTest, ANoticeThatIsNotAskedToStackStillKeepsOffAnother) {
    for (const char* words : {"制作成功", "旅人头盔：强化成功"}) {
        UIExtension::OpenUIForm(UIFormId::SuperTipUIForm, SuperTipUIFormData{.Content = words});
        Game().Wait(0.2f);
    }
    const std::vector<Node*> tips = Game().FindAll("SuperTipUIForm/m_rectfParent");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_FALSE(Overlap(*tips[0], *tips[1]));
}

TEST_F(DialogsTest, TipsOpenedOneAfterAnotherNeverLieOnEachOther) {
    // A tip is pushed up by a newer one only while it is young; one a little older had not yet risen clear.
    for (const float pause : {0.f, 0.3f, 0.6f, 0.7f, 1.2f}) {
        Fire<RequestShowTipEventArgs>(Format("存档已上传 {0}", pause));
        Game().Wait(pause + Driver::FrameSeconds);
        const std::vector<Node*> tips = Game().FindAll("TipUIForm/m_rectf");
        for (std::size_t a = 0; a < tips.size(); ++a) {
            for (std::size_t b = a + 1; b < tips.size(); ++b) EXPECT_FALSE(Overlap(*tips[a], *tips[b])) << pause;
        }
    }
    // They rise over the road, clear of the hero's values below it.
    for (const Node* tip : Game().FindAll("TipUIForm/m_txtContent"))
        EXPECT_GT(tip->ScreenRect().min.y, ScreenSize.y - 360);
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

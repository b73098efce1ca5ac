/*
 * Drives the partner tab through its controls and checks the labels, buttons and partner record
 * that result. The fixture picks the first entry of the list, so a test starts with a selected
 * partner whose live record it can read or change. Where a test writes gold, a level or a talent
 * into the save directly, it taps the tab again before it reads the window.
 */
#include "WindowTest.h"
#include "data/DataTableCacheComponent.h"
#include "engine/controls/Text.h"
#include "events/HeroEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/Partners.h"
#include "state/Writable.h"

namespace orv {
namespace {

using testing::HasSubstr;

class PartnerWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowTab("Partner");
        Tap("m_allPartnerSelect");
    }

    static PartnerData& Selected() { return *Write().GetSelectedPartnerData(); }
    std::string Price() { return Game().Require("PartnerWindow/m_txtGold").Require<Text>().GetText(); }
};

TEST_F(PartnerWindowTest, OnlyOnePartnerIsOutAtATime) {
    Fire<RequestAddHeroPartnerEventArgs>(20007);
    Tap("PartnerWindow/m_btnCall");
    Game().Until("m_btnCallBack");
    EXPECT_THAT(TextOf("m_allPartnerSelect[0]"), HasSubstr(Localize("Current")));

    Tap("m_allPartnerSelect[1]");
    EXPECT_THAT(TextOf("PartnerWindow/m_txtName"), HasSubstr("小火龙"));
    EXPECT_FALSE(Shows("PartnerWindow/m_btnCall") || Shows("m_btnCallBack"));

    Tap("m_allPartnerSelect[0]");
    Tap("m_btnCallBack");
    Game().Until("PartnerWindow/m_btnCall");
}

TEST_F(PartnerWindowTest, AdvancesThenUpgradesUpToTheTopStar) {
    Write().CurrentHeroGold() = 0;
    ShowTab("Partner");
    EXPECT_THAT(Price(), HasSubstr("#FF0000"));
    // No tap on the tab follows, so the open window has to recolour the price by itself when gold
    // comes in. The same sum pays for the taps of the loop below.
    Economy::AddGoldValue(1'000'000'000'000, false);
    EXPECT_THAT(Price(), HasSubstr("#F9D844"));

    // The consume area disappears at the top star, which ends the loop. The cap turns a window
    // that never gets there into a failure instead of an endless run.
    for (int taps = 0; Shows("m_goConsume"); ++taps) {
        ASSERT_LT(taps, 1000);
        Tap(Shows("m_btnAdvance") ? "m_btnAdvance" : "PartnerWindow/m_btnUpgrade");
    }
    EXPECT_EQ(Selected().StarLevel, MyGameEntry::MyDataTable->PartnerMaxStarLevel);
    EXPECT_THAT(TextOf("PartnerWindow/m_txtName"), HasSubstr("★★★"));
    EXPECT_FALSE(Shows("m_btnAdvance") || Shows("PartnerWindow/m_btnUpgrade"));
}

TEST_F(PartnerWindowTest, FeedsFoodAndFruitUpToTheLimit) {
    Bag::AddPotionToBag(40000001, 1);
    Partners::SetPartnerSatiety(Selected().ResID, 1);
    Tap("m_goPropertiesPanel/m_btnFeed[5]");
    EXPECT_GT(Selected().SatietyValue, 1);

    Bag::AddGeneralResToBag(10024, 99, false);
    PartnerTalentInfo& attack = At(Selected().TalentSet, PartnerTalentType::Attack);
    // One short of the limit, so that feeding has to stop exactly at the maximum. The reference is
    // to the live record and sees what the taps change.
    attack.CurrentValue = attack.MaxValue - 1;
    ShowTab("Partner");
    const std::string feed = "m_allPartnerTalentItem[0]/m_btnFeed";
    for (int taps = 0; taps < 99 && IsEnabled(feed); ++taps) Tap(feed);
    EXPECT_EQ(attack.CurrentValue, attack.MaxValue);
    EXPECT_FALSE(IsEnabled(feed));
}

TEST_F(PartnerWindowTest, TheGrowthNeededSaturates) {
    Selected().Level = 100000;
    ShowTab("Partner");
    // The need for so high a level is capped at the largest signed 32-bit number instead of
    // wrapping round.
    EXPECT_EQ(TextOf("m_txtGrowValue"), "0/2147483647");

    // Without any growth the need has no finite value, and the label shows infinity.
    At(Selected().TalentSet, PartnerTalentType::Growth).CurrentValue = 0;
    ShowTab("Partner");
    EXPECT_EQ(TextOf("m_txtGrowValue"), "0/∞");
}

}  // namespace
}  // namespace orv

/*
 * Checks the pages of the log window: messages, statistics, challenge records and collected
 * equipment. Several tests change the state while another tab covers the log and then return to
 * it, so the window has to catch up from the stored state on being shown. The last test restarts
 * the game to check the saved page number.
 */
#include "WindowTest.h"
#include "common/Notices.h"
#include "engine/controls/ScrollView.h"
#include "events/MapEvents.h"
#include "state/Economy.h"
#include "state/Tasks.h"
#include "state/Writable.h"

namespace orv {
namespace {

using testing::EndsWith;

class LogWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowTab("Log");
    }

    void Post(int count) {
        for (int i = 0; i < count; ++i) PostSystemMessage(SystemMessageType::World, Format("line {0}", ++m_posted));
        Game().Wait(0.1f);
    }
    // 0 is the bottom of the list, where the newest line is.
    float Position() { return Game().Require("m_scrollSystemMessage").Require<ScrollView>().Value(); }

    int m_posted = 0;
};

TEST_F(LogWindowTest, KeepsAHundredLinesAndFollowsThemUnlessScrolledUp) {
    Post(130);
    EXPECT_EQ(CountOf("LogWindow/MessageItem"), 100);
    EXPECT_THAT(TextOf("LogWindow/MessageItem[0]"), EndsWith("line 31"));
    EXPECT_EQ(Position(), 0);

    ShowTab("Bag");
    Post(5);
    ShowTab("Log");
    EXPECT_THAT(TextOf("LogWindow/MessageItem[99]"), EndsWith("line 135"));
    EXPECT_EQ(Position(), 0);

    Game().Drag("m_scrollSystemMessage", 0, 300);
    // After the drag away from the bottom, a new line must not pull the view back to 0.
    Post(1);
    EXPECT_GT(Position(), 0.05f);

    Tap("m_btnClearMessage");
    EXPECT_EQ(CountOf("LogWindow/MessageItem"), 0);
    // The stored messages must go too, not just the rows on show.
    EXPECT_TRUE(State().CachedSystemMessageSet().empty());
}

TEST_F(LogWindowTest, PagesCatchUpWithWhatHappenedWhileHidden) {
    Tap("m_btnStatistics");
    ShowTab("Bag");
    Economy::SetStatisticsValue(StatisticsType::AddUpWatchAds, 1234567);
    // 3725.9 seconds are 1 hour, 2 minutes and 5 seconds; the fraction is cut off, not rounded up.
    State().SetMapChallengeData(2, 0, 3725.9f);
    ShowTab("Log");
    EXPECT_THAT(TextOf("m_allStatisticsSet[26]"), EndsWith("：1,234,567"));

    Tap("m_btnChallengeRecord");
    EXPECT_EQ(TextOf("m_allChallengeRecordItemSet"), "迷雾沼泽\n1:02:05");
    EXPECT_EQ(CountOf("m_txtChallengeRecordDifficultyLevelSet"), 1);

    // The highest difficulty is named, as the map's title names the current one.
    Tap("m_btnStatistics");
    EXPECT_THAT(TextOf("m_allStatisticsSet[3]"), EndsWith("：" + Localize("Difficulty_0")));
    // The page is on show this time, so it must update without being reopened.
    Fire<RequestSetDifficultyLevelEventArgs>(1);
    EXPECT_THAT(TextOf("m_allStatisticsSet[3]"), EndsWith("：" + Localize("Difficulty_1")));
}

TEST_F(LogWindowTest, ACollectedKindIsLockedClaimedAndThenPreviewed) {
    constexpr int Ring = 100000006;
    Tasks::AddEquipmentCollect(Ring);
    Tap("m_btnEquipmentCollect");
    const std::string ringTab = "m_allEquipMentCollectPartButton[5]";
    EXPECT_TRUE(Shows(ringTab + "/RedPointCommon"));
    Tap(ringTab);

    Tap("m_allEquipmentCollectItemSet[0]/m_btnLock");
    EXPECT_TRUE(Tasks::EquipmentCollectLockStatus(Ring));
    const auto gold = Gold();
    // Nothing of this second kind has been collected, so selecting it pays nothing.
    Tap("m_allEquipmentCollectItemSet[1]/m_btnSelect");
    EXPECT_EQ(Gold(), gold);
    Tap("m_allEquipmentCollectItemSet[0]/m_btnSelect");
    EXPECT_GT(Gold(), gold);
    EXPECT_FALSE(Shows(ringTab + "/RedPointCommon"));

    // The reward form must be gone before the next tap. The same button then opens the preview, as
    // the reward has been claimed.
    ASSERT_TRUE(Game().WaitFor([&] { return !Shows("RewardGoldUIForm"); }));
    Tap("m_allEquipmentCollectItemSet[0]/m_btnSelect");
    Game().Until("EquipmentPreviewUIForm");
}

TEST_F(LogWindowTest, ASavedPageThatDoesNotExistBecomesTheLast) {
    // Pages end at index 3, so the saved 9 is brought down to 3 when the game starts again.
    Write().LogWindowIndex() = 9;
    Quit();
    StartGame(Game());
    EXPECT_EQ(State().LogWindowIndex(), 3);
    EXPECT_TRUE(Shows("m_txtChallengeRecordMapName"));
}

}  // namespace
}  // namespace orv

#include "framework/ProcedureComponent.h"
#include "framework/WindowLoop.h"
#include "support/FrameworkTest.h"

namespace orv {
namespace {

using namespace std::chrono_literals;

struct StepTakenEventArgs : Event<StepTakenEventArgs> {};

int s_recordsToQueue = 0;

/// Queues a record for the next frame when told to, as the start's later steps do.
struct Last : Procedure {
    void OnUpdate(float, float) override {
        if (s_recordsToQueue > 0 && s_recordsToQueue--) FireQueued<StepTakenEventArgs>();
    }
};

/// Enters the next step in its first update.
struct First : Procedure {
    void OnUpdate(float, float) override { ChangeState<Last>(); }
};

class QuickStartTest : public FrameworkTest {
protected:
    void Boot(Node&) override {
        ProcedureComponent::Instance().AddProcedure<First>("First");
        ProcedureComponent::Instance().AddProcedure<Last>("Last");
    }
    /// The first frame, in which the first procedure is entered, is the start's.
    void SetUp() override { s_recordsToQueue = 0; }

    /// A frame as the window runs it, `at` after the start: whether the next one follows at once.
    bool Frame(QuickStart& start, QuickStart::Clock::duration at, bool first = false) {
        start.BeforeFrame();
        first ? Launch() : Step();
        return start.AfterFrame(m_begun + at);
    }

    QuickStart::Clock::time_point m_begun = QuickStart::Clock::now();
};

TEST_F(QuickStartTest, FramesFollowAtOnceUntilOneLeavesNoWorkAndThenKeepTheFrameRate) {
    QuickStart start(m_begun);
    EXPECT_TRUE(Frame(start, 1ms, true)) << "the first procedure was entered";
    EXPECT_TRUE(Frame(start, 2ms)) << "it entered the last";
    s_recordsToQueue = 1;
    EXPECT_TRUE(Frame(start, 3ms)) << "a record waits for the next frame";
    EXPECT_FALSE(Frame(start, 4ms)) << "nothing waits";
    s_recordsToQueue = 1;
    EXPECT_FALSE(Frame(start, 5ms)) << "the start is over for good";
}

TEST_F(QuickStartTest, AStartThatLastsLongerKeepsTheFrameRate) {
    QuickStart start(m_begun);
    EXPECT_FALSE(Frame(start, QuickStart::Longest, true));
}

TEST_F(QuickStartTest, TheCoverIsDrawnOnlyEverySoOftenWhileTheGameStarts) {
    QuickStart start(m_begun);
    ASSERT_TRUE(Frame(start, 1ms, true));
    EXPECT_FALSE(start.Draws(m_begun + 10ms));
    EXPECT_TRUE(start.Draws(m_begun + QuickStart::DrawInterval));
    EXPECT_FALSE(start.Draws(m_begun + QuickStart::DrawInterval + 10ms));
    ASSERT_TRUE(Frame(start, 130ms));
    ASSERT_FALSE(Frame(start, 140ms));
    EXPECT_TRUE(start.Draws(m_begun + 150ms));
    EXPECT_TRUE(start.Draws(m_begun + 151ms)) << "then every frame is drawn";
}

}  // namespace
}  // namespace orv

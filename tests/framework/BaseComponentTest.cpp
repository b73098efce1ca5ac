/*
 * Registers callbacks for the phases of a frame, runs single frames and compares the letters that
 * the callbacks leave in one shared string. The order of the letters is the order of the calls, so
 * an expected text such as "fz15qel" describes a whole frame. Some callbacks are keyed by an id
 * and run in the order of ids, others form a plain list. The two kinds behave differently when
 * they are changed while being walked.
 */
#include "framework/BaseComponent.h"

#include "support/FrameworkTest.h"

namespace orv {
namespace {

struct PingEventArgs : Event<PingEventArgs> {};

class BaseComponentTest : public FrameworkTest {
protected:
    static BaseComponent& Base() { return BaseComponent::Instance(); }
    // The lambda takes whatever arguments it is given, so one helper serves phases, events and
    // quitting alike.
    auto Note(char mark) {
        return [this, mark](auto...) { m_trace += mark; };
    }
    std::string TraceOfOneFrame() {
        // Emptied first, so the result covers this frame alone and not what earlier ones left.
        m_trace.clear();
        Step();
        return m_trace;
    }

    std::string m_trace;
};

struct Player : Object {
    std::string& trace;
    char mark;
    bool leaves = false;

    Player(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void Animate(float, float) {
        trace += mark;
        // Takes itself out of the list while that list is being walked. The owner and the method
        // together name the callback.
        if (leaves) BaseComponent::Instance().RemoveFixedUpdateAnimationEvent({this, &Player::Animate});
    }
};

TEST_F(BaseComponentTest, AFrameRunsByPhaseAndIdAndSurvivesAFailure) {
    Listener listener;
    listener.Subscribe<PingEventArgs>(Note('q'));
    Base().AddLateUpdateEvent(1, Note('l'));
    Base().AddUpdateEndEvent(1, Note('e'));
    Base().AddUpdateStartEvent(500, Note('5'));
    Base().AddUpdateStartEvent(100, Note('1'));
    Base().AddUpdateStartEvent(300, [](float, float) { Fail("broken callback"); });
    // The id is taken, so the first callback stays and no 'x' appears.
    EXPECT_FALSE(Base().AddUpdateStartEvent(100, Note('x')));
    Base().AddFixedUpdateEndEvent(Note('z'));
    Base().AddFixedUpdateStartEvent(1, Note('f'));
    FireQueued<PingEventArgs>();

    // Fixed start and end come first, then the ids 100 and 500 although 500 was added earlier. Id
    // 300 throws between them without stopping the rest: the queued event, the update's end and
    // the late update.
    EXPECT_EQ(TraceOfOneFrame(), "fz15qel");
    EXPECT_EQ(m_log.TakeErrors("错误消息：\nbroken callback\n堆栈追踪：\n"), 1u);
}

TEST_F(BaseComponentTest, ChangesDuringAKeyedWalkRemoveAtOnceAndAddForTheNext) {
    Base().AddUpdateStartEvent(1, [&](float, float) {
        Base().RemoveUpdateStartEvent(1);
        Base().RemoveUpdateStartEvent(2);
        Base().AddUpdateStartEvent(3, Note('3'));
        // An id that was there at the start runs what it holds when its turn comes.
        Base().RemoveUpdateStartEvent(4);
        Base().AddUpdateStartEvent(4, Note('4'));
        m_trace += '1';
    });
    Base().AddUpdateStartEvent(2, Note('2'));
    Base().AddUpdateStartEvent(4, Note('x'));

    // Id 1 removes 2 before its turn and adds 3, which waits for the next frame. Id 4 was replaced
    // during the walk and runs its new callback, so '4' appears and 'x' does not.
    EXPECT_EQ(TraceOfOneFrame(), "14");
    EXPECT_EQ(TraceOfOneFrame(), "34");
}

TEST_F(BaseComponentTest, AKeyedWalkKeepsItsTurnsWhenOnesBeforeAndAfterComeAndGo) {
    // Ids below the one running shift those after it; each that was there at the start still runs once.
    Base().AddUpdateStartEvent(5, [&](float, float) {
        m_trace += '5';
        Base().AddUpdateStartEvent(1, Note('1'));
        Base().RemoveUpdateStartEvent(3);
        Base().AddUpdateStartEvent(8, Note('8'));
    });
    Base().AddUpdateStartEvent(3, Note('3'));
    Base().AddUpdateStartEvent(7, [&](float, float) {
        m_trace += '7';
        Base().RemoveUpdateStartEvent(7);
    });
    Base().AddUpdateStartEvent(9, Note('9'));

    // Id 3 has run before 5 removes it. The new 1 and 8 wait for the next frame, even though 8
    // lies ahead of the walk, and 7 removes itself after its turn.
    EXPECT_EQ(TraceOfOneFrame(), "3579");
    EXPECT_EQ(TraceOfOneFrame(), "1589");
}

TEST_F(BaseComponentTest, ListsAreWalkedLiveAndCallbacksEndWithTheirOwner) {
    Player a(m_trace, 'a'), b(m_trace, 'b'), c(m_trace, 'c');
    for (Player* player : {&a, &b, &c}) EXPECT_TRUE(Base().AddFixedUpdateAnimationEvent({player, &Player::Animate}));
    EXPECT_FALSE(Base().AddFixedUpdateAnimationEvent({&a, &Player::Animate}));
    a.leaves = true;
    // When a leaves, b moves up into the place just visited and is passed over in this frame.
    EXPECT_EQ(TraceOfOneFrame(), "ac");

    Base().AddUpdateStartEvent(200, {&c, &Player::Animate});
    // Ends both callbacks of c, the one in the list and the one under id 200, which is free again
    // below.
    c.EndLife();
    EXPECT_EQ(TraceOfOneFrame(), "b");
    EXPECT_TRUE(Base().AddUpdateStartEvent(200, {&b, &Player::Animate}));
}

TEST_F(BaseComponentTest, QuittingWaitsForTheFrameAndLosesFocusFirst) {
    Base().AddApplicationFocusEvent(1, [&](bool focused) { m_trace += focused ? 'F' : 'f'; });
    Base().AddApplicationQuitStartEvent(1, Note('q'));
    Base().AddApplicationQuitEndEvent(1, Note('Q'));
    Base().AddDestroyStartEvent(1, Note('d'));
    Base().AddDestroyEndEvent(1, Note('D'));
    Base().AddUpdateStartEvent(1, [](float, float) { Base().Quit(); });
    Base().AddLateUpdateEvent(1, Note('l'));

    // Quit is called at the start of the update, yet the late update still runs; then focus is
    // lost, and the quit and destroy callbacks follow.
    EXPECT_EQ(TraceOfOneFrame(), "lfqQdD");
    EXPECT_FALSE(m_application->IsRunning());
}

}  // namespace
}  // namespace orv

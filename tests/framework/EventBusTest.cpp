/*
 * Fires events at several listeners and checks who hears what, and in which order. Each Ear writes
 * down the numbers it hears and then runs its reaction, so a test can fire, queue, subscribe or
 * end a listener in the middle of a dispatch. The fixture subscribes `first` before `second`, so
 * `first` reacts before `second` hears the same event.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Error.h"
#include "framework/Subscribing.h"
#include "support/LogRecorder.h"

namespace orv {
namespace {

using testing::ElementsAre;

struct PingEventArgs : Event<PingEventArgs> {
    int Number{};
};

struct Ear : Listener {
    void OnPing(const PingEventArgs& e) {
        heard.push_back(e.Number);
        if (reaction) reaction(e.Number);
    }

    std::vector<int> heard;
    std::function<void(int)> reaction;
};

struct EventBusTest : testing::Test {
    EventBusTest() {
        first.Subscribe(&Ear::OnPing);
        second.Subscribe(&Ear::OnPing);
    }

    LogRecorder log;
    EventBus bus;
    Ear first, second, late;
};

TEST_F(EventBusTest, NestedFiringsFinishFirst) {
    first.reaction = [](int number) {
        if (number == 1) Fire<PingEventArgs>(2);
    };
    Fire<PingEventArgs>(1);
    // `first` hears 1 and fires 2 at once, which reaches `second` before the outer dispatch gets
    // there with 1.
    EXPECT_THAT(second.heard, ElementsAre(2, 1));
}

TEST_F(EventBusTest, ChangesDuringADispatchTakeEffectSafely) {
    first.reaction = [&](int) {
        first.EndLife();
        second.Unsubscribe(&Ear::OnPing);
        late.Subscribe(&Ear::OnPing);
    };
    Fire<PingEventArgs>(1);
    Fire<PingEventArgs>(2);
    EXPECT_THAT(first.heard, ElementsAre(1));
    EXPECT_THAT(second.heard, ElementsAre());
    // `late` joined during event 1 and hears nothing until event 2.
    EXPECT_THAT(late.heard, ElementsAre(2));
}

TEST_F(EventBusTest, MisuseAndFailuresAreLoggedAndHarmNoOne) {
    second.Subscribe(&Ear::OnPing);
    late.Unsubscribe(&Ear::OnPing);
    first.reaction = [](int) { Fail("broken"); };
    Fire<PingEventArgs>(1);
    EXPECT_THAT(second.heard, ElementsAre(1));
    // One error each for the repeated subscription, the unsubscription of what was never
    // subscribed and the handler that threw.
    EXPECT_EQ(log.Errors().size(), 3);
}

TEST_F(EventBusTest, TheQueueDrainsInOrderWithWhatJoinsIt) {
    first.reaction = [](int number) {
        if (number == 1) FireQueued<PingEventArgs>(3);
    };
    FireQueued<PingEventArgs>(1);
    // Joining the thread fixes the order: 2 is queued after 1, and 3 is added while the queue
    // drains.
    std::thread([] { FireQueued<PingEventArgs>(2); }).join();
    EXPECT_THAT(second.heard, ElementsAre());
    bus.Drain();
    EXPECT_THAT(second.heard, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace orv

#include <cstdlib>

#include "engine/Collider.h"
#include "engine/Containers.h"
#include "engine/StageTest.h"
#include "engine/Time.h"

namespace orv {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Probe : Behaviour {
    explicit Probe(Trace& trace) : trace(trace) {}

    void OnCreated() override { trace.push_back("created"); }
    void OnEnabled() override { trace.push_back("enabled"); }
    void OnStart() override { trace.push_back("start"); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnDisabled() override { trace.push_back("disabled"); }
    void OnDestroyed() override { trace.push_back("destroyed"); }

    Trace& trace;
    std::function<void()> onFrame;
    int fixedSteps = 0;
};

struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 0;
};

/// Its Clickable lies after its Behaviour, so a pointer to one is not a pointer to the other.
struct Knob : Behaviour, Clickable {};
struct BigKnob : Knob {};

struct Traced {
    Trace trace;
};

struct LifetimeTest : Traced, StageTest {
    Node& node = stage.World().CreateChild("Host");
    Probe& probe = node.Add<Probe>(trace);

    LifetimeTest() { trace.clear(); }

    /// What one frame traced.
    Trace TraceOfAFrame() {
        trace.clear();
        Frames(1);
        return trace;
    }

    Routine Note(std::string word, double afterSeconds) {
        co_await WaitSeconds(afterSeconds);
        trace.push_back(word);
    }
};

TEST_F(LifetimeTest, BehavioursAreFoundByAnyOfTheirTypes) {
    for (int round = 0; round < 2; ++round) {
        Node& plain = stage.World().CreateChild("Plain");
        plain.Add<Probe>(trace);
        EXPECT_EQ(plain.Get<Clickable>(), nullptr);
        EXPECT_EQ(plain.Get<Knob>(), nullptr);

        Node& knob = stage.World().CreateChild("Knob");
        knob.Add<Probe>(trace);
        BigKnob& big = knob.Add<BigKnob>();
        EXPECT_EQ(knob.Get<Clickable>(), static_cast<Clickable*>(&big));
        EXPECT_EQ(knob.Get<Knob>(), &big);
        EXPECT_EQ(knob.Get<Probe>(), knob.Behaviours().front().get());
        EXPECT_EQ(knob.CreateChild("Inner").GetInParents<Clickable>(), static_cast<Clickable*>(&big));
    }
}

/// Notes the frame of each end of a wait of `seconds`, again and again.
Routine NoteFrames(double seconds, std::vector<std::int64_t>& frames) {
    while (true) {
        co_await WaitSeconds(seconds);
        frames.push_back(Time::FrameCount());
    }
}

TEST_F(LifetimeTest, AWaitEndsInTheFirstFrameAtWhichItsTimeHasPassed) {
    struct Case {
        float frame;
        double wait;
        std::vector<std::int64_t> ends;
    };
    // The clock adds up the frames as floats: 0.02f is a little short of 0.02, and 1 / 60.f a little over.
    const Case cases[] = {
        {0.02f, 0.1, {5, 10, 15}}, {0.02f, 0.1f, {5, 10, 15}}, {0.02f, 1, {50, 100}},     {1 / 60.f, 0.1, {6, 12, 18}},
        {0.03f, 0.1, {4, 8, 12}},  {0.25f, 0.5, {2, 4, 6}},    {0.02f, 0.06f, {3, 6, 9}},
    };
    std::vector<std::int64_t> ends;
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} s in frames of {1} s", c.wait, c.frame));
        ends.clear();
        const std::int64_t start = Time::FrameCount();
        RoutineHandle waiting = probe.StartRoutine(NoteFrames(c.wait, ends));
        while (Count(ends) < Count(c.ends)) stage.Step(c.frame);
        waiting.Stop();
        for (std::int64_t& end : ends) end -= start;
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(LifetimeTest, HooksWaitForTheFirstShowing) {
    Frames(1);
    trace.clear();
    Node& parent = stage.World().CreateChild("Parent", false);
    parent.CreateChild("Child").Add<Probe>(trace);
    Frames(2);
    EXPECT_THAT(trace, ElementsAre());

    for (const bool active : {true, false, true}) {
        parent.SetActive(active);
        Frames(2);
    }
    parent.Destroy();
    EXPECT_THAT(trace, ElementsAre("created", "enabled", "start", "disabled", "enabled", "disabled", "destroyed"));
}

TEST_F(LifetimeTest, EachStepTakesBehavioursInTheOrderInWhichTheyWereShown) {
    node.SetActive(false);
    std::vector<Probe*> probes;
    for (const char* name : {"A", "B", "C"}) {
        Node& shown = stage.World().CreateChild(name);
        Probe& probe = shown.Add<Probe>(trace);
        probe.onFrame = [&trace = trace, name] { trace.push_back(name); };
        probes.push_back(&probe);
    }
    Node &a = probes[0]->GetNode(), &b = probes[1]->GetNode();
    Frames(1);
    trace.clear();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("A", "B", "C"));

    // Hidden and shown again within a frame, B keeps its place; hidden until the frame's end, it goes last.
    b.SetActive(false);
    b.SetActive(true);
    trace.clear();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("A", "B", "C"));
    b.SetActive(false);
    Frames(1);
    probes[0]->onFrame = [&] {
        trace.push_back("A");
        b.SetActive(true);
    };
    trace.clear();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("A", "enabled", "C", "B")) << "shown during the walk, it takes the step at once";
    probes[0]->onFrame = [&] { trace.push_back("A"); };
    a.SetActive(false);
    a.SetActive(true);
    trace.clear();
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("A", "C", "B"));
    EXPECT_LT(probes[1]->fixedSteps, probes[2]->fixedSteps) << "hidden in a fixed step, B missed it";
    EXPECT_EQ(probes[0]->fixedSteps, probes[2]->fixedSteps);
}

/// Takes only the frame step, so that leaving it leaves the schedule too.
struct Idler : Behaviour {
    explicit Idler(Trace& trace) : trace(trace) {}
    using Behaviour::TakeFrameStep;

    void OnFrame() override {
        trace.push_back("I");
        if (rests) TakeFrameStep(false);
    }

    Trace& trace;
    bool rests = true;
};

TEST_F(LifetimeTest, AFrameStepTakenAgainRunsInItsOldPlace) {
    node.SetActive(false);
    std::vector<Probe*> probes;
    for (const char* name : {"A", "C"}) {
        probes.push_back(&stage.World().CreateChild(name).Add<Probe>(trace));
        probes.back()->onFrame = [&trace = trace, name] { trace.push_back(name); };
        if (probes.size() == 1) stage.World().CreateChild("I").Add<Idler>(trace);
    }
    Idler& idler = stage.World().Find("I")->Require<Idler>();
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("start", "start", "A", "I", "C"));
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C"));

    // Taken again before its place comes, it runs in this frame; after, in the next.
    idler.rests = false;
    probes[0]->onFrame = [&] {
        trace.push_back("A");
        idler.TakeFrameStep(true);
    };
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));
    idler.rests = true;
    probes[0]->onFrame = [&] { trace.push_back("A"); };
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));
    probes[1]->onFrame = [&] {
        trace.push_back("C");
        idler.TakeFrameStep(true);
        idler.TakeFrameStep(true);
    };
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C"));
    probes[1]->onFrame = [&] { trace.push_back("C"); };
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));

    // Taken again between frames, it runs in its place too; hidden meanwhile, it waits to be shown, and goes last.
    idler.rests = false;
    idler.TakeFrameStep(false);
    idler.TakeFrameStep(true);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));
    idler.TakeFrameStep(false);
    Frames(1);
    idler.GetNode().SetActive(false);
    idler.TakeFrameStep(true);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C"));
    idler.GetNode().SetActive(true);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C", "I"));
}

/// Takes the late step too, so that leaving the frame step keeps it in the schedule.
struct LateIdler : Idler {
    using Idler::Idler;
    void OnLateFrame() override {}
};

TEST_F(LifetimeTest, AFrameStepTakenWhileHiddenRunsWhenShownAgainInTheSameFrame) {
    node.SetActive(false);
    const auto add = [&](const char* name) {
        Probe& probe = stage.World().CreateChild(name).Add<Probe>(trace);
        probe.onFrame = [&trace = trace, name] { trace.push_back(name); };
    };
    add("A");
    LateIdler& idler = stage.World().CreateChild("I").Add<LateIdler>(trace);
    add("C");
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("start", "start", "A", "I", "C"));
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C"));

    // Hidden and shown again before the schedule is pruned, it keeps its place, with the step it took meanwhile.
    idler.rests = false;
    idler.GetNode().SetActive(false);
    idler.TakeFrameStep(true);
    idler.GetNode().SetActive(true);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "I", "C"));

    // Left hidden over a frame, it leaves the schedule and goes last when shown.
    idler.GetNode().SetActive(false);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C"));
    idler.GetNode().SetActive(true);
    EXPECT_THAT(TraceOfAFrame(), ElementsAre("A", "C", "I"));
}

TEST_F(LifetimeTest, ANodeMayDestroyItselfAndRunOn) {
    const Handle<Probe> handle = &probe;
    probe.onFrame = [&] {
        node.Destroy();
        EXPECT_FALSE(handle);
        probe.trace.push_back(node.Name());
    };
    Frames(3);
    EXPECT_THAT(trace, ElementsAre("start", "disabled", "destroyed", "Host"));
    EXPECT_THROW(handle->IsActive(), Error);
}

/// Says when its node goes dark, and then does what it was given.
struct Lamp : Behaviour {
    Lamp(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void OnDisabled() override {
        trace.push_back(name);
        if (then) then();
    }

    Trace& trace;
    std::string name;
    std::function<void()> then;
};

TEST_F(LifetimeTest, HidingATreeTellsEachNodeOnceThoughItsHooksHideOthersAndMoveChildren) {
    const auto grow = [&](Node& parent, std::initializer_list<const char*> names) {
        for (const char* name : names) parent.CreateChild(name).Add<Lamp>(trace, name);
    };
    Node& other = stage.World().CreateChild("Other");
    Node& more = stage.World().CreateChild("More");
    Node& inner = node.CreateChild("Inner");
    grow(other, {"x", "y"});
    grow(more, {"p", "q", "r", "s"});
    grow(inner, {"a", "b", "c"});
    Node& a = *inner.Children()[0];
    Node& b = *inner.Children()[1];
    // A hook that hides other trees walks each within this walk; one that moves a child away leaves it in this walk,
    // as the children were when the walk began.
    a.Require<Lamp>().then = [&] {
        other.SetActive(false);
        more.SetActive(false);
        b.SetParent(stage.World());
    };
    Frames(1);
    trace.clear();
    node.SetActive(false);
    EXPECT_THAT(trace, ElementsAre("disabled", "a", "x", "y", "p", "q", "r", "s", "c"));
    EXPECT_TRUE(b.IsActive());

    // Shown again and hidden again, the same walk is taken from a clean start.
    for (Node* shown : {&node, &other, &more}) shown->SetActive(true);
    a.Require<Lamp>().then = {};
    trace.clear();
    node.SetActive(false);
    EXPECT_THAT(trace, ElementsAre("disabled", "a", "c"));
}

TEST_F(LifetimeTest, ATreeHiddenAsTheProgramEndsIsWalkedAfterTheThreadsOwnObjectsAreGone) {
    // A game kept for the whole process, as a test's may be, closes its forms once the main thread's own objects are
    // gone; the walk that tells the tree may lean on none of them. The sanitizers see a walk that does.
    for (const char* name : {"a", "b", "c"}) node.CreateChild(name).CreateChild("leaf");
    static Node* hidden = nullptr;
    hidden = &node;
    EXPECT_EXIT(
        {
            hidden->SetActive(false);
            hidden->SetActive(true);
            std::atexit([] { hidden->SetActive(false); });
            std::exit(hidden->IsActive() ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

/// Says when its node comes on or goes dark, and then does what it was given.
struct Switch : Behaviour {
    Switch(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void OnEnabled() override { Tell("+"); }
    void OnDisabled() override { Tell("-"); }
    void Tell(const char* how) {
        trace.push_back(how + name);
        if (then) then();
    }

    Trace& trace;
    std::string name;
    std::function<void()> then;
};

TEST_F(LifetimeTest, ANodeThatAHookMovesBeforeTheWalkReachesItIsToldAllTheSame) {
    // The move leaves its state as it is: going dark, it goes under a hidden node; coming on, under a shown one.
    Node& hidden = stage.World().CreateChild("Hidden", false);
    Node& first = node.CreateChild("First");
    Node& between = node.CreateChild("Between");
    Node& deep = between.CreateChild("Deep");
    Switch& hook = first.Add<Switch>(trace, "first");
    deep.Add<Switch>(trace, "deep");
    Frames(1);
    for (const bool showing : {false, true}) {
        hook.then = [&] { deep.SetParent(showing ? stage.World() : hidden); };
        trace.clear();
        node.SetActive(showing);
        EXPECT_EQ(deep.IsActive(), showing);
        EXPECT_THAT(trace, ElementsAre(showing ? "enabled" : "disabled", showing ? "+first" : "-first",
                                       showing ? "+deep" : "-deep"));
        hook.then = {};
        deep.SetParent(between);
    }
}

TEST_F(LifetimeTest, AMoveThatWouldBreakTheTreeFailsAndChangesNothing) {
    Node& inner = node.CreateChild("Inner");
    EXPECT_THROW(node.SetParent(inner), Error);
    EXPECT_THROW(stage.Screen().SetParent(node), Error);
    EXPECT_EQ(stage.Screen().Parent(), nullptr);
    EXPECT_THAT(node.Children(), ElementsAre(&inner));
    EXPECT_EQ(node.Parent(), &stage.World());
}

TEST_F(LifetimeTest, NothingOfOneLifeReachesTheNext) {
    const Handle<Probe> first = &probe;
    const auto late = probe.Guarded([&] { trace.push_back("late"); });
    probe.EndLife();
    late();
    EXPECT_FALSE(first);
    EXPECT_TRUE(Handle<Probe>(&probe));
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(LifetimeTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    probe.onFrame = [] { Fail("broken"); };
    probe.StartRoutine(Note("resumed", 0));
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("start", "resumed"));
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(LifetimeTest, AWaitOfNoTimeStillTakesAFrame) {
    bool first = true;
    probe.onFrame = [&] {
        trace.push_back("frame");
        if (std::exchange(first, false)) probe.StartRoutine(Note("resumed", 0));
    };
    Frames(2);
    EXPECT_THAT(trace, ElementsAre("start", "frame", "frame", "resumed"));
}

TEST_F(LifetimeTest, StepsAndWaitsFollowTheGameSpeed) {
    Time::SetSpeed(100);
    probe.StartRoutine(Note("early", 90));
    probe.StartRoutine(Note("late", 110));
    Frames(60);
    EXPECT_NEAR(probe.fixedSteps, 5000, 1);
    EXPECT_THAT(trace, ElementsAre("start", "early"));

    const float infinity = std::numeric_limits<float>::infinity();
    const std::pair<float, float> speeds[] = {{1e9f, 100}, {infinity, 100}, {-1, 0}, {std::nanf(""), 0}};
    for (const auto& [asked, given] : speeds) {
        Time::SetSpeed(asked);
        EXPECT_EQ(Time::Speed(), given) << asked;
    }
}

TEST_F(LifetimeTest, ARoutineStoppedFromWithinRunsNoTail) {
    RoutineHandle slot;
    const auto inner = [&]() -> Routine {
        co_await NextFrame();
        probe.StartRoutine(slot, Note("successor", 0));
        trace.push_back("inner ends");
    };
    const auto outer = [&]() -> Routine {
        co_await inner();
        trace.push_back("tail");
    };
    probe.StartRoutine(slot, outer());
    Frames(4);
    EXPECT_THAT(trace, ElementsAre("start", "inner ends", "successor"));
    EXPECT_FALSE(slot.IsRunning());
}

TEST_F(LifetimeTest, HidingEndsRoutinesForGood) {
    const RoutineHandle waiting = probe.StartRoutine(Note("resumed", 0));
    node.SetActive(false);
    EXPECT_FALSE(probe.StartRoutine(Note("started hidden", 0)));
    node.SetActive(true);
    Frames(3);
    EXPECT_FALSE(waiting);
    EXPECT_THAT(trace, ElementsAre("disabled", "enabled", "start"));
}

TEST_F(LifetimeTest, ATweenStartsInTheCallAndEndsOnOne) {
    std::vector<float> seen;
    probe.StartRoutine(Tween(0, [&](float progress) { seen.push_back(progress); }));
    probe.StartRoutine(Tween(0.1f, [&](float progress) { seen.push_back(progress); }));
    EXPECT_THAT(seen, ElementsAre(1, 0));
    Frames(10);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(std::is_sorted(seen.begin() + 1, seen.end()));
}

TEST_F(LifetimeTest, ContactsAreEdgesAndEndWithHiding) {
    Node& sea =
        Build(R"(<Node><Collider name="Diver" box="20 80" probe="true"/><Collider name="Fish" box="40" pos="100 0"/>
                         <Collider name="Weed" box="40" pos="110 0"/></Node>)");
    Collider& fish = sea.Child("Fish").Require<Collider>();
    Frames(2);
    trace.clear();
    fish.Entered.Add([&](Collider& other) { trace.push_back("meets " + other.GetNode().Name()); });
    fish.Exited.Add([&](Collider& other) { trace.push_back("leaves " + other.GetNode().Name()); });

    Node& diver = sea.Child("Diver");
    diver.SetPosition({80, 0});
    Frames(5);
    diver.Require<Collider>().SetBox({80, 20});
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("meets Diver"));
    diver.SetActive(false);
    diver.SetActive(true);
    Frames(5);
    EXPECT_THAT(trace, ElementsAre("meets Diver", "leaves Diver", "meets Diver"));
}

}  // namespace
}  // namespace orv

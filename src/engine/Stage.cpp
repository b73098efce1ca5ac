/*
 * Runs the frame of a scene tree with two roots. Behaviours enter a schedule with an ever rising
 * serial and are listed once more for each step they take, so a frame walks only those concerned.
 * Lists may grow while they are walked, but shrink only in FreeEnded at the frame's end; until
 * then the walk passes over whatever was disabled or left its step. Destroyed nodes are deleted
 * there too, after the lists have let go of their behaviours.
 */
#include "engine/Stage.h"

#include <algorithm>

#include "engine/Error.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace orv {
namespace {

Stage* s_current = nullptr;

}  // namespace

// With the default camera the scale is 1280 / 2 / 16 = 40, and the world's origin lands at (320,
// 640 + 11.5 * 40) = (320, 1100).
Affine Camera::ToScreen() const {
    const float scale = ScreenSize.y / 2 / HalfHeight;
    return {{scale, 0}, {0, scale}, ScreenSize / 2 - Position * scale};
}

Stage::Stage() {
    if (s_current) Fail("There is a stage already.");
    s_current = this;
    Time::s_state = {};
    m_world = new Node("World", true);
    m_screen = new Node("Screen", true);
    m_screen->SetPivot({0, 0});
    m_screen->SetSizeDelta(ScreenSize);
}

Stage::~Stage() {
    m_screen->Destroy();
    m_world->Destroy();
    FreeEnded();
    Templates::Forget();
    // Cleared last, so that Current still answers while the nodes are being freed.
    s_current = nullptr;
}

Stage& Stage::Current() {
    if (!s_current) Fail("There is no stage.");
    return *s_current;
}

void Stage::Step(float realSeconds) {
    Time::State& time = Time::s_state;
    ++time.frame;
    time.unscaledDelta = realSeconds;
    time.delta = realSeconds * time.speed;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;

    // Fixed steps use scaled time, and what is left over waits for the next frame. If a step were
    // 0.02 s, a frame of 0.05 s would run two and carry 0.01 s on. At speed 0 none runs.
    for (m_unsteppedTime += time.delta; m_unsteppedTime >= Time::FixedDeltaTime;
         m_unsteppedTime -= Time::FixedDeltaTime) {
        Run(Behaviour::FixedStep, &Behaviour::OnFixedStep);
        m_contacts.Step();
    }
    Run(Behaviour::FrameStep, &Behaviour::OnFrame);
    m_routines.ResumeDue();
    Run(Behaviour::LateStep, &Behaviour::OnLateFrame);
    m_routines.ResumeAtEndOfFrame();
    m_input.EndFrame();
    FreeEnded();
}

void Stage::Schedule(Behaviour& behaviour) {
    // Set before the early return below: a behaviour hidden before its start and then shown again
    // still needs its OnStart.
    m_hasNewcomers |= !behaviour.m_started;
    // Shown again before it left the schedule, it keeps its place.
    if (behaviour.m_scheduled) return;
    // Even a behaviour with no step gets a serial, because Rejoin finds its place by it should it
    // take one up later. Appending by rising serial keeps the lists sorted for that search.
    behaviour.m_serial = ++m_serials;
    if (!behaviour.m_steps) return;
    behaviour.m_scheduled = true;
    m_scheduled.push_back(&behaviour);
    for (const Behaviour::Step step : {Behaviour::FixedStep, Behaviour::FrameStep, Behaviour::LateStep}) {
        if (behaviour.m_steps & step) Stepping(step).push_back(&behaviour);
    }
}

void Stage::Rejoin(Behaviour& behaviour, Behaviour::Step step) {
    const auto bySerial = [&](std::vector<Behaviour*>& list) {
        return std::ranges::lower_bound(list, behaviour.m_serial, {}, &Behaviour::m_serial);
    };
    // Left with no step, it left the schedule too.
    if (!std::exchange(behaviour.m_scheduled, true)) {
        m_hasNewcomers |= !behaviour.m_started;
        m_scheduled.insert(bySerial(m_scheduled), &behaviour);
    }
    std::vector<Behaviour*>& stepping = Stepping(step);
    const auto place = bySerial(stepping);
    // Not yet pruned, it kept its place.
    if (place != stepping.end() && *place == &behaviour) return;
    const auto index = static_cast<std::size_t>(place - stepping.begin());
    stepping.insert(place, &behaviour);
    // An insertion at or before the current place shifts the current behaviour one on. With the
    // turn at 3 and an insertion at 2, it now stands at 4; were the turn left at 3, it would run
    // twice. Inserted after the turn, the newcomer is still reached in this walk.
    if (m_walking == step && index <= m_turn) ++m_turn;
}

std::vector<Behaviour*>& Stage::Stepping(Behaviour::Step step) {
    return m_stepping[step == Behaviour::FixedStep ? 0 : step == Behaviour::FrameStep ? 1 : 2];
}

void Stage::StartNewcomers() {
    // An OnStart may schedule others, so this repeats until a pass brings no newcomer. The started
    // mark is set before the hook runs, which keeps it to one call.
    while (std::exchange(m_hasNewcomers, false)) {
        for (std::size_t i = 0; i < m_scheduled.size(); ++i) {
            Behaviour& behaviour = *m_scheduled[i];
            if (behaviour.m_enabled && !std::exchange(behaviour.m_started, true)) Guard([&] { behaviour.OnStart(); });
        }
    }
}

void Stage::Run(Behaviour::Step step, void (Behaviour::*hook)()) {
    StartNewcomers();
    // Those scheduled during the walk are appended, and take this step too.
    const std::vector<Behaviour*>& stepping = Stepping(step);
    // Behaviours lie apart in memory: the one a few places on is asked for now, so that it has come in by its turn.
    constexpr std::size_t Ahead = 4;
    m_walking = step;
    for (m_turn = 0; m_turn < stepping.size(); ++m_turn) {
        if (m_turn + Ahead < stepping.size()) {
            __builtin_prefetch(stepping[m_turn + Ahead]);
            __builtin_prefetch(&stepping[m_turn + Ahead]->m_steps);
        }
        Behaviour& behaviour = *stepping[m_turn];
        // Checked at each turn, since an earlier hook may have disabled this one. One appended
        // during the walk but not yet started waits until the next Run has started it.
        if (behaviour.m_steps & step && behaviour.m_enabled && behaviour.m_started) Guard([&] { (behaviour.*hook)(); });
    }
    m_walking = {};
}

void Stage::FreeEnded() {
    m_routines.FreeEnded();
    // Only a behaviour disabled or off a step leaves the schedule, and none may stay in it to be freed. What leaves
    // leaves the steps too, before it can be scheduled again.
    if (std::exchange(m_scheduleShrinks, false) || !m_destroyed.empty()) {
        std::erase_if(m_scheduled, [](Behaviour* behaviour) {
            behaviour->m_scheduled = behaviour->m_enabled && behaviour->m_steps;
            return !behaviour->m_scheduled;
        });
        // These go by the marks that the pass above has just set, so the order of the two matters.
        for (const Behaviour::Step step : {Behaviour::FixedStep, Behaviour::FrameStep, Behaviour::LateStep}) {
            std::erase_if(Stepping(step), [step](const Behaviour* behaviour) {
                return !behaviour->m_scheduled || !(behaviour->m_steps & step);
            });
        }
    }
    for (std::size_t i = 0; i < m_destroyed.size(); ++i) delete m_destroyed[i];
    m_destroyed.clear();
}

void Stage::UpdateLayout() {
    m_world->RebuildLayout();
    m_screen->RebuildLayout();
}

void Stage::NotifyAll(const std::function<void(Behaviour&)>& notify) {
    // Gathered first, so that a hook that changes the tree does not disturb the visit. Disabled
    // behaviours are told as well, provided that they were created.
    std::vector<Behaviour*> all;
    for (const Node* root : {m_world, m_screen}) {
        root->Visit([&](const Node& node) {
            for (const auto& behaviour : node.Behaviours()) all.push_back(behaviour.get());
        });
    }
    for (Behaviour* behaviour : all) {
        if (behaviour->m_created) Guard([&] { notify(*behaviour); });
    }
}

void Stage::NotifyFocus(bool focused) {
    NotifyAll([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Stage::NotifyQuit() {
    NotifyAll([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace orv

/*
 * Runs keyframe lists, sprite lists and fades as coroutines that write their progress back into
 * the caller's record. Play registers a record by id and starts PlayKeyframes or PlaySprites; both
 * let a KeyWalker choose the next segment and close with Finish. StopUIAnimation cuts a routine
 * off from outside, so it does its own closing work. Pause, TimerScale and the target are read
 * again as a routine goes on, so they may change during a run. Window and value fades never enter
 * the registry.
 */
#include "presentation/UIAnimationComponent.h"

#include "engine/Binder.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"

namespace orv {
namespace {

using enum UIAnimationProgress::Flags;

/// Walks a list of keyframes as the record's mode says.
class KeyWalker {
public:
    /// Moves on by one segment; false when the animation is over.
    bool Advance(const AnimationBase& data) {
        using enum UIAnimationMode;
        const bool bounces = data.Mode == PingPang || data.Mode == PintPangByCount;
        const bool atEnd = to >= data.KeyCount() - 1;
        if (atEnd && data.Mode == Onece) return false;
        // A pass counts at the last key, and for the bouncing modes at key 0 too, though not at
        // the very start. With three keys, PintPangByCount and a Count of 2 plays 0-1, 1-2, 2-1,
        // 1-0 and ends; LoopByCount plays 0-1, 1-2 twice. A Count of 0 ends either before its
        // first segment.
        if (atEnd || (bounces && to == 0 && m_passes > 0)) ++m_passes;
        if ((data.Mode == LoopByCount || data.Mode == PintPangByCount) && m_passes >= data.Count) return false;

        if (bounces && (atEnd || to == 0)) m_step = atEnd ? -1 : 1;
        wrapped = atEnd && !bounces;
        from = wrapped ? 0 : to;
        to = Clamp(from + m_step, 0, data.KeyCount() - 1);
        return true;
    }

    int from = 0, to = 0;
    /// The segment starts a pass anew instead of going on from the last.
    bool wrapped = false;

private:
    int m_step = 1;
    unsigned m_passes = 0;
};

void Notify(AnimationBase& data, AnimationBase::Callback AnimationBase::*point) {
    // Calls a copy, so the callback may replace or clear its own entry in the record while it
    // runs.
    if (const AnimationBase::Callback callback = data.*point) callback(data);
    if (auto* sprites = dynamic_cast<SpriteAnimationData*>(&data)) Fire<SpriteAnimationEventArgs>(sprites);
}

// Replaces just the three phase bits: Start with Pause, 10, becomes 22 when Playing and Resume are
// set.
void SetPhase(AnimationBase& data, int phase) { data.Status = (data.Status & ~(Playing | Pause | Resume)) | phase; }

Routine WaitOutPause(AnimationBase& data) {
    if (!data.Pause) co_return;
    SetPhase(data, Pause);
    Notify(data, &AnimationBase::DOnPause);
    // Also ends when the target goes away, then without DOnResume, so callers check HasTarget()
    // again after this wait.
    co_await WaitUntil([&] { return !data.Pause || !data.HasTarget(); });
    if (!data.HasTarget()) co_return;
    SetPhase(data, Playing | Resume);
    Notify(data, &AnimationBase::DOnResume);
}

Routine PlaySegment(AnimationBase& data, int from, int to) {
    const float duration = At(data.TimeList, Clamp(to - 1, 0, Count(data.TimeList) - 1));
    data.Percent = 0;
    for (float elapsed = 0, progress = 0; progress <= 1; elapsed += Time::DeltaTime()) {
        co_await WaitOutPause(data);
        if (!data.HasTarget()) co_return;
        // At 0.1 s of 0.5 s and a TimerScale of 2 this is 0.4. A scale of 0 or less keeps it at 0,
        // which holds the segment; without a duration, 2 ends the loop after one step.
        progress = duration > 0 ? elapsed / duration * std::max(0.f, data.TimerScale) : 2;
        data.Apply(from, to, progress);
        data.Percent = duration > 0 ? progress : 1;
        Notify(data, &AnimationBase::DOnPlaying);
        co_await NextFrame();
    }
}

/// `backward` is on the way down a ping-pong list. Percent tells where the next frame lies.
Routine ShowFrame(SpriteAnimationData& data, int frame, bool backward = false) {
    data.Percent = 0;
    co_await WaitOutPause(data);
    co_await WaitSeconds(data.Speed);
    if (!data.HasTarget()) co_return;
    data.Apply(frame, frame, 1);
    // Of five frames, frame 2 gives 3 / 4 = 0.75 on the way up and 1 / 4 = 0.25 on the way down.
    data.Percent = (frame + (backward && frame > 0 ? -1.f : 1.f)) / std::max(1, data.KeyCount() - 1);
    Notify(data, &AnimationBase::DOnPlaying);
    co_await NextFrame();
}

Routine FadeWindow(Handle<Node> window, bool show, Handle<Node> bottomMask, std::function<void()> callBack,
                   float duration) {
    co_await Tween(duration, [&](float progress) {
        if (window) window->SetAlpha(show ? progress : 1 - progress);
    });
    if (show && bottomMask) bottomMask->SetActive(false);
    if (callBack) callBack();
}

Routine RunFade(std::shared_ptr<FadeData> fade) {
    const bool loops = fade->Mode & FadeMode::Loop;
    if (!loops && !(fade->Mode & FadeMode::PingPang)) co_return;
    float direction = 1;
    for (bool moved = false; fade->Run; moved = true) {
        co_await WaitUntil([&] { return !fade->Pause; });
        const bool atTop = fade->FadeValue >= 1;
        if (atTop || (!loops && fade->FadeValue <= 0)) {
            fade->FadeValue = atTop;
            // `moved` keeps a ping-pong that begins at 0 from spending a turn at once. A Count of
            // 2 then ends it back at 0 after one rise and fall, while a loop ends at 1 on its
            // second rise.
            if ((loops || moved) && fade->Mode & FadeMode::Count && --fade->Count <= 0) co_return;
            co_await NextFrame();
            if (loops) {
                fade->FadeValue = 0;
                co_await NextFrame();
                continue;
            }
            if (!atTop) co_await WaitUntil([&] { return !fade->Pause; });
            direction = atTop ? -1 : 1;
        }
        fade->FadeValue += Time::DeltaTime() * fade->Speed * direction;
        co_await NextFrame();
    }
}

}  // namespace

REGISTER_BEHAVIOUR(UIAnimationComponent);

std::uint64_t UIAnimationComponent::GenericAnimationID() {
    do ++m_animationID;
    while (m_animations.contains(m_animationID));
    return m_animationID;
}

bool UIAnimationComponent::StopUIAnimation(std::uint64_t id) {
    const Data data = GetUIAnimationData(id);
    if (!data || !data->MyRoutine) return false;
    data->MyRoutine.Stop();
    m_animations.erase(id);
    data->Percent = 0;
    data->Status = (data->Status & ~Playing) | Stop | End;
    // Comes before DOnStop, so the callback finds the target back in place.
    if (data->ResumeDataByStop) data->ResumeTransformData();
    if (const AnimationBase::Callback onStop = data->DOnStop) onStop(*data);
    return true;
}

bool UIAnimationComponent::PlayUITransformAnimation(const Data& data) {
    m_animations.emplace(data->ID, data);
    // A number that names no enumerator, such as 3, is recognized by its empty name.
    if (data->Type == UIAnimationType::Null || EnumName(data->Type).empty()) return false;
    Play(data, false);
    return true;
}

std::uint64_t UIAnimationComponent::PlaySpriteRendererAnimation(std::shared_ptr<SpriteAnimationData> data) {
    data->MyRoutine.Stop();
    return Play(data, false);
}

std::uint64_t UIAnimationComponent::Play(const Data& data, bool stopOld) {
    if (stopOld && data->MyRoutine) StopUIAnimation(data->ID);
    const auto sprites = std::dynamic_pointer_cast<SpriteAnimationData>(data);
    // One sprite is enough, while a property needs two keyframes and a time. The id is returned in
    // either case, so it does not prove that anything started.
    if (sprites ? data->KeyCount() == 0 : data->KeyCount() < 2 || data->TimeList.empty()) {
        if (!sprites) EngineLog::Error("Animation {0} needs two keyframes and a duration.", data->ID);
        return data->ID;
    }
    m_animations.emplace(data->ID, data);
    // Drops the handle of an earlier run, so StopUIAnimation reaches just the newest one.
    data->MyRoutine = {};
    StartRoutine(data->MyRoutine, sprites ? PlaySprites(sprites) : PlayKeyframes(data));
    return data->ID;
}

// The routine's own share of the record keeps it alive to the end, even if the caller lets go.
Routine UIAnimationComponent::PlayKeyframes(Data data) {
    data->Status = Start;
    Notify(*data, &AnimationBase::DOnStart);
    co_await StopPoint();
    for (KeyWalker walker; data->HasTarget() && walker.Advance(*data);) {
        co_await PlaySegment(*data, walker.from, walker.to);
        co_await NextFrame();
    }
    Finish(*data);
}

Routine UIAnimationComponent::PlaySprites(std::shared_ptr<SpriteAnimationData> data) {
    Notify(*data, &AnimationBase::DOnStart);
    co_await StopPoint();
    data->Status = Start;
    const bool counted = data->Mode == UIAnimationMode::LoopByCount || data->Mode == UIAnimationMode::PintPangByCount;
    // The loop below shows the end of each segment, so the first frame needs its own call. For a
    // single frame with Onece it is the whole animation.
    if (!counted || data->Count > 0) co_await ShowFrame(*data, 0);
    for (KeyWalker walker; data->HasTarget() && walker.Advance(*data);) {
        // After a wrap, frame 0 is due again: 0, 1, 2, 0, 1, 2. A single frame is both ends of its
        // segment and must not be shown twice.
        if (walker.wrapped && walker.from != walker.to) co_await ShowFrame(*data, walker.from);
        co_await ShowFrame(*data, walker.to, walker.to < walker.from);
    }
    Finish(*data);
}

void UIAnimationComponent::Finish(AnimationBase& data) {
    // Unregistered first, so that a callback may play the same id again.
    m_animations.erase(data.ID);
    SetPhase(data, 0);
    // A lost target calls DOnStop and then DOnEnd; a list that ran out calls DOnEnd alone.
    if (!data.HasTarget()) {
        data.Status |= Stop;
        Notify(data, &AnimationBase::DOnStop);
    }
    data.Status |= End;
    Notify(data, &AnimationBase::DOnEnd);
}

RoutineHandle UIAnimationComponent::StartExcuteOpenOrCloseWhindowFade(Node& window, bool show, Node& topMask,
                                                                      Node& bottomMask, std::function<void()> callBack,
                                                                      float duration) {
    // In this case the masks stay as they are and `callBack` is not run, so the caller must not
    // wait for it.
    if (!IsActive()) return {};
    topMask.SetActive(true);
    bottomMask.SetActive(true);
    return StartRoutine(FadeWindow(&window, show, &bottomMask, std::move(callBack), duration));
}

void UIAnimationComponent::StartFade(const std::shared_ptr<FadeData>& data) {
    StartRoutine(data->MyRoutine, RunFade(data));
}

}  // namespace orv

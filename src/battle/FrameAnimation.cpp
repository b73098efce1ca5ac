/*
 * Steps a clip through its frames on the fixed step and sends its events on the way. Play finds
 * the clip, resets the counters and registers OnStep; from then on OnStep gathers time, ShowFrame
 * shows the current frame and calls back, and Advance moves on or ends the play. Callbacks may
 * call into the player again, so a step gives up once m_requests has changed under it. m_clip
 * points into the atlas and must be dropped before the atlas is.
 */
#include "battle/FrameAnimation.h"

#include "engine/Binder.h"
#include "engine/Log.h"
#include "framework/BaseComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv {

REGISTER_BEHAVIOUR(SpriteAnimationController);
REGISTER_BEHAVIOUR(ImageAnimationController);

namespace {

// The clip must have at least one frame, which FindAnimation sees to. Of 8 frames, 0.5 gives index
// 4, and 1 gives 8, clamped to 7. With an offset of -1, 0.5 gives 3, and 0 gives -1, clamped to 0.
int FrameAt(const Clip& clip, float percent, int offset = 0) {
    const int count = Count(clip.frames);
    return Clamp(ToInt(count * Clamp01(percent)) + offset, 0, count - 1);
}

}  // namespace

void IAnimationBase::Bind(Binder& binder) {
    binder.Members("SADS, ObjectName, IsLoop, PlaySpeed", SADS, ObjectName, IsLoop, PlaySpeed);
}

// The assignment may free the old atlas that m_clip points into, so the play ends first.
void IAnimationBase::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    StopPlay();
    SADS = std::move(atlas);
}

const Clip* IAnimationBase::FindAnimation(std::string_view animationName) const {
    const Clip* clip = SADS ? Find(SADS->Clips, std::string(animationName)) : nullptr;
    if (clip && !clip->frames.empty()) return clip;

    const GameManagerComponent* manager = GameManagerComponent::Find();
    if (manager && manager->IsGM()) EngineLog::Warning("找不到名称为：{0} 的动画", animationName);
    return nullptr;
}

void IAnimationBase::Play(std::string_view animationName, bool playOrStop, bool isLoop, float startPercent,
                          EventCallBack eventCallBack) {
    const Clip* clip = FindAnimation(animationName);
    if (!clip) return;

    // The name is kept even when `playOrStop` is false, so IsPlayEnd then answers true for it.
    m_animationName = animationName;
    m_eventCallBack = std::move(eventCallBack);
    StopPlayback();
    BaseComponent* base = BaseComponent::Find();
    if (!playOrStop || !base) return;

    m_clip = clip;
    m_frame = FrameAt(*clip, startPercent);
    m_callBacked = false;
    m_looping = isLoop;
    m_time = 0;
    // PauseTime is not reset, so a timed freeze carries over into the new play.
    Pause = false;
    base->AddFixedUpdateAnimationEvent({this, &IAnimationBase::OnStep});
}

void IAnimationBase::Play(std::string_view animationName, float percent) {
    const Clip* clip = FindAnimation(animationName);
    if (!clip) return;

    // Ends the step in hand when a callback asks for a frame under another name. m_clip is
    // untouched, so a running play goes on in the next step.
    if (animationName != m_animationName) ++m_requests;
    m_animationName = animationName;
    ShowSprite(clip->frames[FrameAt(*clip, percent, -1)].sprite);
}

void IAnimationBase::StopPlay() {
    m_animationName.clear();
    StopPlayback();
}

// Keeps the name, unlike StopPlay, so that IsPlayEnd can tell which clip has run out.
void IAnimationBase::StopPlayback() {
    ++m_requests;
    m_clip = nullptr;
    if (BaseComponent* base = BaseComponent::Find()) {
        base->RemoveFixedUpdateAnimationEvent({this, &IAnimationBase::OnStep});
    }
}

float IAnimationBase::GetCurrentAnimationProgressPercent() const {
    return m_clip ? Fraction(m_frame, Count(m_clip->frames) - 1) : 0;
}

float IAnimationBase::TimeOfFrames(int count) const {
    float time = 0;
    for (int i = 0; m_clip && i < count; ++i) time += m_clip->frames[i].time;
    return time;
}

std::string_view IAnimationBase::AnimationFragmentName() const {
    const Sprite* sprite = m_clip ? &m_clip->frames[m_frame].sprite : nullptr;
    return sprite && *sprite ? sprite->Name() : std::string_view();
}

void IAnimationBase::OnStep(float, float) {
    if (!Pause && PauseTime <= 0) m_time += Time::FixedDeltaTime * PlaySpeed;
    // Frames shorter than a step are shown, and send their events, in turn.
    while (ShowFrame() && Advance()) {
    }
}

/// Answers false when the play is frozen, or a callback has ended it.
bool IAnimationBase::ShowFrame() {
    // After a callback has made a request, m_clip may be null or another clip, so the step must
    // return before it reads the frame again.
    const unsigned requests = m_requests;
    const auto interrupted = [&] { return m_requests != requests; };
    const auto notify = [&](StepCallBack callBack) {
        if (callBack) callBack(m_animationName, AnimationFragmentName());
        return !interrupted();
    };

    // Pause is read after the callback, which may set it. While it holds, PauseTime does not run
    // down.
    if (!notify(AnimationWillStartUpdateEventCallBack) || Pause) return false;
    if (PauseTime > 0) {
        PauseTime = Time::CountDown(PauseTime, Time::FixedDeltaTime);
        return false;
    }

    const Clip::Frame& frame = m_clip->frames[m_frame];
    ShowSprite(frame.sprite);
    if (!notify(AnimationStartUpdateEventCallBack)) return false;

    // Set before the events go out. A frame shown for five steps sends its once-only events in the
    // first and the others in all five.
    const bool callBacked = std::exchange(m_callBacked, true);
    for (const Clip::Event& event : frame.events) {
        if (!m_eventCallBack || (event.once && callBacked)) continue;
        // The callback may replace both itself and the atlas that holds the key.
        const EventCallBack callBack = m_eventCallBack;
        const std::shared_ptr<const Atlas> atlas = SADS;
        callBack(event.key, event.value);
        if (interrupted()) return false;
    }
    return notify(AnimationEndUpdateEventCallBack);
}

/// Leaves a frame whose time is up, and answers whether the time of the next is up as well.
bool IAnimationBase::Advance() {
    const std::vector<Clip::Frame>& frames = m_clip->frames;
    if (!Time::Reached(m_time, frames[m_frame].time)) return false;

    // What the allowance let go short is not carried on, or it would grow from frame to frame of a loop.
    m_time = std::max(m_time - frames[m_frame].time, 0.0);
    m_callBacked = false;
    if (++m_frame < Count(frames)) return Time::Reached(m_time, frames[m_frame].time);

    // The step ends here even in a loop, so it wraps at most once, however short the frames are.
    m_frame = 0;
    if (!m_looping) StopPlayback();
    return false;
}

// The step shows a frame on the body at every fixed step, and the node's behaviours lie apart in memory.
SpriteRenderer& SpriteAnimationController::Body() const {
    return m_body ? *m_body : *(m_body = &GetNode().Require<SpriteRenderer>());
}

Image& ImageAnimationController::Body() const { return m_body ? *m_body : *(m_body = &GetNode().Require<Image>()); }

bool ImageAnimationController::Flip() const { return GetNode().Scale().x < 0; }

void ImageAnimationController::SetFlip(bool flip) {
    // Turns the sign and keeps the size: a horizontal scale of 2 becomes -2.
    if (flip != Flip()) GetNode().SetScale(GetNode().Scale() * Vec2{-1, 1});
}

void ImageAnimationController::ShowSprite(const Sprite& sprite) {
    Image& body = Body();
    body.SetSprite(sprite);
    body.SetNativeSize();
}

}  // namespace orv

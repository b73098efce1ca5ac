// The flip-book players: one for sprites in the world, one for images of the interface.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Containers.h"
#include "engine/Sprite.h"
#include "engine/controls/Image.h"

namespace orv {

/// Plays the clips of one atlas on its own node's picture, on the fixed step, whether or not the node is shown.
///
///     <SpriteRenderer name="Body" class="SpriteAnimationController" SADS="Hero_10001"/>
///
/// Every callback may stop the play or start another. A request for a clip that the atlas lacks changes nothing.
class IAnimationBase : public Behaviour {
public:
    using EventCallBack = std::function<void(std::string_view eventKey, float eventValue)>;
    using StepCallBack = std::function<void(std::string_view animationName, std::string_view assetName)>;

    std::string ObjectName;
    /// For whoever starts the play to read: playback goes by the request alone.
    bool IsLoop = false;
    float PlaySpeed = 1;
    /// Freezes the play until it is cleared or the next one starts.
    bool Pause = false;
    /// Freezes the play for so many more seconds, whatever the PlaySpeed.
    double PauseTime = 0;
    /// In each step: first of all, even when frozen; once the frame is shown; and after its events.
    StepCallBack AnimationWillStartUpdateEventCallBack, AnimationStartUpdateEventCallBack,
        AnimationEndUpdateEventCallBack;

    // Kept though only the tests call it: they play clips from an atlas of their own.
    /// Stops the play and takes the clips of another atlas, or none.
    void SetAtlas(std::shared_ptr<const Atlas> atlas);
    bool HasAnimation(std::string_view animationName) const { return FindAnimation(animationName); }

    /// Starts afresh, even what is playing already; the first frame shows in the next step. Without `playOrStop` it
    /// only stops, under the new name.
    void Play(std::string_view animationName, bool playOrStop, bool isLoop, float startPercent = 0,
              EventCallBack eventCallBack = {});
    /// Shows one frame, 0 the first and 1 the last, and neither starts nor stops anything.
    void Play(std::string_view animationName, float percent);
    /// The shown frame stays.
    void StopPlay();

    /// The clip asked for last; empty after StopPlay.
    const std::string& AnimationName() const { return m_animationName; }
    bool IsPlaying() const { return m_clip; }
    bool IsPlaying(std::string_view animationName) const { return IsPlaying() && animationName == m_animationName; }
    bool IsPlayEnd(std::string_view animationName) const { return !IsPlaying() && animationName == m_animationName; }

    // Kept though nothing calls them (the progress and two times): where a clip is; fighters only ask if it plays.
    /// These four answer 0 or nothing unless a clip is playing.
    float GetCurrentAnimationProgressPercent() const;
    /// Up to the end of the current frame.
    float CurrentAnimationTime() const { return TimeOfFrames(m_frame + 1); }
    float TotalAnimationTime() const { return m_clip ? TimeOfFrames(Count(m_clip->frames)) : 0; }
    std::string_view AnimationFragmentName() const;

    virtual bool Flip() const = 0;
    // Kept though nothing calls it: the writing half of Flip, which every player offers; nothing turns a clip yet.
    virtual void SetFlip(bool flip) = 0;

    void Bind(Binder& binder) override;

private:
    virtual void ShowSprite(const Sprite& sprite) = 0;

    const Clip* FindAnimation(std::string_view animationName) const;
    float TimeOfFrames(int count) const;
    void StopPlayback();
    void OnStep(float elapseSeconds, float realElapseSeconds);
    bool ShowFrame();
    bool Advance();

    std::shared_ptr<const Atlas> SADS;
    std::string m_animationName;
    EventCallBack m_eventCallBack;
    /// Null unless playing.
    const Clip* m_clip = nullptr;
    int m_frame = 0;
    /// Whether the current frame has sent its once-only events in this pass.
    bool m_callBacked = false;
    bool m_looping = false;
    double m_time = 0;
    /// Counts the requests, so that a step notices when a callback has made one.
    unsigned m_requests = 0;
};

class SpriteAnimationController : public IAnimationBase {
public:
    SpriteRenderer& Body() const;
    bool Flip() const override { return Body().Flip(); }
    // Kept though nothing calls it: see IAnimationBase::SetFlip.
    void SetFlip(bool flip) override { Body().SetFlip(flip); }

private:
    void ShowSprite(const Sprite& sprite) override { Body().SetSprite(sprite); }

    /// A node keeps its behaviours in their order for all its life, so the first renderer found stays the first.
    mutable SpriteRenderer* m_body = nullptr;
};

/// Its image takes the size of each frame.
class ImageAnimationController : public IAnimationBase {
public:
    Image& Body() const;
    bool Flip() const override;
    // Kept though nothing calls it: see IAnimationBase::SetFlip.
    void SetFlip(bool flip) override;

private:
    void ShowSprite(const Sprite& sprite) override;

    /// Kept as SpriteAnimationController keeps its renderer.
    mutable Image* m_body = nullptr;
};

}  // namespace orv

#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/controls/Image.h"

// What a caller asks UIAnimationComponent to play, and where the progress is written back.
// The script knows the enumerations by these values.

namespace orv {

enum class UIAnimationType {
    Null = 0,
    Position = 2,
    Rotation = 4,
    Scale = 8,
    Fade = 16,
    UISprite = 32,
    SpriteRenderer = 64
};
BOOST_DESCRIBE_ENUM(UIAnimationType, Null, Position, Rotation, Scale, Fade, UISprite, SpriteRenderer)

enum class UIAnimationMode { Onece, Loop, PingPang, LoopByCount, PintPangByCount };
BOOST_DESCRIBE_ENUM(UIAnimationMode, Onece, Loop, PingPang, LoopByCount, PintPangByCount)

struct UIAnimationProgress {
    enum Flags { Idle = 0, Start = 2, Playing = 4, Pause = 8, Resume = 16, Stop = 32, End = 64 };
};

struct FadeMode {
    enum Flags { Null = 0, Loop = 2, PingPang = 4, Count = 8 };
};

class AnimationBase {
public:
    using Callback = std::function<void(AnimationBase&)>;

    /// With `resumeDataByStop`, a stop puts the target back where it is now.
    AnimationBase(std::uint64_t id, Node* target, UIAnimationMode mode, bool resumeDataByStop);
    virtual ~AnimationBase() = default;

    // Kept though only the tests call it: an animation answers whether it has run its course.
    bool IsOver() const { return Status & UIAnimationProgress::Start && !IsRuning(); }
    bool IsRuning() const;
    // Kept though nothing calls them: older names of IsRuning and of its opposite.
    bool IsStartAndNotOver() const { return IsRuning(); }
    bool IsNotStartOrEnd() const { return !IsRuning(); }
    void ResumeTransformData();

    virtual int KeyCount() const = 0;
    virtual bool HasTarget() const { return static_cast<bool>(Target); }
    /// Gives the target the blend of two keyframes.
    virtual void Apply(int from, int to, float progress) = 0;

    Handle<Node> Target;
    std::uint64_t ID;
    float Percent = 0, TimerScale = 1;
    RoutineHandle MyRoutine;
    Callback DOnStart, DOnPlaying, DOnEnd, DOnPause, DOnResume, DOnStop;
    Vec2 CachePosition, CacheScale{1, 1};
    float CacheRotation = 0;
    bool ResumeDataByStop;
    UIAnimationMode Mode;
    int Status = UIAnimationProgress::Idle;
    /// Read by PlayUITransformAnimation only.
    UIAnimationType Type = UIAnimationType::Null;
    bool Pause = false;
    /// The passes, or legs, of the two counted modes.
    unsigned Count = 0;
    /// Entry i is the duration of a segment that ends at keyframe i + 1; the nearest entry serves any other.
    std::vector<float> TimeList;
};

/// Keyframes of one property of the target node.
template <class T, void (Node::*Setter)(T)>
class UIAnimationDataBase : public AnimationBase {
public:
    UIAnimationDataBase(std::uint64_t id, Node* target, UIAnimationMode mode, bool resumeDataByStop,
                        std::vector<T> keyframes, std::vector<float> timeList)
        : AnimationBase(id, target, mode, resumeDataByStop), TList(std::move(keyframes)) {
        TimeList = std::move(timeList);
    }

    int KeyCount() const override { return orv::Count(TList); }
    void Apply(int from, int to, float progress) override {
        (*Target.*Setter)(Lerp(At(TList, from), At(TList, to), progress));
    }

    std::vector<T> TList;
};

using PositionAnimationData = UIAnimationDataBase<Vec2, &Node::SetPosition>;
using RotationAnimationData = UIAnimationDataBase<float, &Node::SetRotation>;
using ScaleAnimationData = UIAnimationDataBase<Vec2, &Node::SetScale>;
using FadeAnimationData = UIAnimationDataBase<float, &Node::SetAlpha>;

/// Frames for the target's image or sprite renderer.
struct SpriteAnimationData : AnimationBase {
    SpriteAnimationData(std::uint64_t id, Node* target, UIAnimationMode mode, bool resumeDataByStop,
                        std::vector<Sprite> spriteList);

    int KeyCount() const override { return orv::Count(SpriteList); }
    bool HasTarget() const override { return MyImage || MySpriteRenderer; }
    void Apply(int from, int to, float progress) override;

    std::vector<Sprite> SpriteList;
    /// Seconds for each frame.
    float Speed = 0.05f;
    bool SetNativeSize = true;
    Handle<Image> MyImage;
    Handle<SpriteRenderer> MySpriteRenderer;
};

/// Accepted by the component, but never played.
struct AnimationCurveData {
    std::uint64_t ID{};
    Handle<Node> Target;
    UIAnimationType AnimationType{};
    UIAnimationMode AnimationMode{};
    orv::Curve Curve;
};

/// A value that runs between 0 and 1 for its owner to read.
struct FadeData {
    // Kept though nothing calls it: puts a fade back to its start while it keeps its id and routine.
    FadeData& Reset() { return *this = {ID, MyRoutine}; }

    std::uint64_t ID{};
    RoutineHandle MyRoutine;
    float FadeValue = 0;
    /// Change per second.
    float Speed = 1;
    int Mode = FadeMode::PingPang;
    /// The turns that are left, when the mode counts them.
    int Count = 0;
    bool Run = true, Pause = false;
};

}  // namespace orv

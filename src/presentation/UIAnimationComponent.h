#pragma once

#include <map>
#include <memory>

#include "framework/Component.h"
#include "presentation/UIAnimationData.h"

namespace orv {

/// Plays keyframe lists and fades for the script. An animation is registered under its id while it plays, and ends
/// with Stop when its target is destroyed.
class UIAnimationComponent : public Component<UIAnimationComponent> {
public:
    using Data = std::shared_ptr<AnimationBase>;

    /// An id that is not registered.
    std::uint64_t GenericAnimationID();
    Data GetUIAnimationData(std::uint64_t id) const { return ValueOr(m_animations, id); }
    /// Answers whether it was playing.
    bool StopUIAnimation(std::uint64_t id);

    /// Plays by the record's Type, and answers whether that names an animation; it is registered either way.
    bool PlayUITransformAnimation(const Data& data);
    // Kept though nothing calls some (rotation, scale, fades, sprite renderer): scripts use PlayUITransformAnimation.
    /// These answer the id. Without `stopOld`, an earlier run of the same record goes on beside the new one.
    std::uint64_t PlayUIPositionAnimation(std::shared_ptr<PositionAnimationData> data, bool stopOld) {
        return Play(data, stopOld);
    }
    std::uint64_t PlayUIRotationAnimation(std::shared_ptr<RotationAnimationData> data, bool stopOld) {
        return Play(data, stopOld);
    }
    std::uint64_t PlayUIScaleAnimation(std::shared_ptr<ScaleAnimationData> data, bool stopOld) {
        return Play(data, stopOld);
    }
    std::uint64_t PlayUIFadeAnimation(std::shared_ptr<FadeAnimationData> data, bool stopOld) {
        return Play(data, stopOld);
    }
    std::uint64_t PlayUIFadeAnimation(const AnimationCurveData& data, bool) const { return data.ID; }
    std::uint64_t PlayUISpriteAnimation(std::shared_ptr<SpriteAnimationData> data, bool stopOld) {
        return Play(data, stopOld);
    }
    /// Ends an earlier run of the record without telling anyone.
    std::uint64_t PlaySpriteRendererAnimation(std::shared_ptr<SpriteAnimationData> data);

    /// Fades a window in or out behind its two masks; after fading in, the bottom one is hidden again.
    RoutineHandle StartExcuteOpenOrCloseWhindowFade(Node& window, bool show, Node& topMask, Node& bottomMask,
                                                    std::function<void()> callBack, float duration);
    void StartFade(const std::shared_ptr<FadeData>& data);

private:
    std::uint64_t Play(const Data& data, bool stopOld);
    Routine PlayKeyframes(Data data);
    Routine PlaySprites(std::shared_ptr<SpriteAnimationData> data);
    void Finish(AnimationBase& data);

    std::uint64_t m_animationID = 0;
    std::map<std::uint64_t, Data> m_animations;
};

}  // namespace orv

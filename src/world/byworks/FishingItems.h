#pragma once

#include "engine/Collider.h"
#include "engine/Controls.h"
#include "presentation/ItemBase.h"

namespace orv {

/// A thrown arrow. It hits one fish, the weaker the longer it has flown, or else blinks out.
class FishArrowItem : public ItemBase {
public:
    BIND_MEMBERS(ItemBase, m_imgArrow, m_fireDelayHideTime, m_speed, m_delayFrameCounter)

    /// `direction` is 1 or -1.
    void SetData(float direction, int attack);

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnHit(Collider& other);

    Image* m_imgArrow{};
    /// How long it can hit, and for how many frames it blinks after that.
    float m_fireDelayHideTime = 2;
    int m_delayFrameCounter = 30;
    float m_speed = 600;

    float m_direction = 1;
    /// The time flown, summed in a double as every timer is.
    double m_cachedFireTime = 0;
    int m_attack = 0, m_currentFrameCounter = 0;
};

/// The damage done to a fish: it stands a moment, then fades.
class TextDamageItem : public ItemBase {
public:
    BIND_MEMBERS(ItemBase, m_txtDamage, m_delayTime, m_fadeTime)

    void SetData(std::string_view text);

private:
    void OnFrame() override;

    Text* m_txtDamage{};
    float m_delayTime = 0.5f, m_fadeTime = 0.5f, m_age = 0;
};

}  // namespace orv

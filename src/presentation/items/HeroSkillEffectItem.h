#pragma once

#include <functional>
#include <string_view>

#include "battle/BattleObjectBaseEntity.h"
#include "battle/FrameAnimation.h"
#include "presentation/ItemBase.h"

namespace orv {

/// Plays the clip named after a skill's id, passes its events on to the hero, and goes back when it has ended.
class HeroSkillEffectItem : public ItemBase {
public:
    /// `enemy` is null when there was none, or when it has left the map since.
    using EventCallBack =
        std::function<void(int skillID, BattleObjectBaseEntity* enemy, std::string_view eventName, float eventValue)>;

    void SetData(int skillID, BattleObjectBaseEntity* enemy, EventCallBack onAnimationEvent,
                 UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(ItemBase, m_animation)

private:
    void OnUnspawn() override;
    void OnLateFrame() override;
    void OnAnimationEvent(std::string_view eventName, float eventValue);
    void Lift(float height);

    SpriteAnimationController* m_animation{};
    int m_skillID = 0;
    Handle<BattleObjectBaseEntity> m_enemy;
    EventCallBack m_onAnimationEvent;
};

}  // namespace orv

// The battle's pooled effects. The hero's skills have their own: see HeroSkillEffectItem.h.
#pragma once

#include <vector>

#include "engine/Controls.h"
#include "presentation/ItemBase.h"

namespace orv {

/// Shows its sprites once, one after the other, and goes back. With no sprites it does so inside SetData.
class FrameEffectItem : public ItemBase {
public:
    /// Starts over when it is playing already.
    void SetData(UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(ItemBase, m_sprEffect, m_allSpriteSet, m_animationSpeed)

protected:
    SpriteRenderer* m_sprEffect{};

private:
    Routine PlayEffect();

    std::vector<Sprite> m_allSpriteSet;
    /// Seconds for each sprite.
    float m_animationSpeed = 0.06f;
    RoutineHandle m_corPlayEffect;
};

class HitEffectItem : public FrameEffectItem {};
class DamageEffectItem : public FrameEffectItem {};
class MasterSkyFireEffectItem : public FrameEffectItem {};
class CatAttackEffectItem : public FrameEffectItem {};
class SpaceManAttackEffectItem : public FrameEffectItem {};

/// Marks the grant of a timed buff.
class BuffEffectItem : public FrameEffectItem {
public:
    void SetData(Color color, UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(FrameEffectItem, m_setColor)

private:
    bool m_setColor = false;
};

/// Flies along its own x axis for a fixed time and goes back.
class ProjectileItem : public ItemBase {
public:
    void SetData(UnspawnCallBack onUnspawnCallBack = {}) { Launch({}, std::move(onUnspawnCallBack)); }

    BIND_MEMBERS(ItemBase, m_sprEffect, m_flyTime, m_flySpeed)

protected:
    void Launch(std::function<void()> onArrival, UnspawnCallBack onUnspawnCallBack);
    /// Moves while the time lasts, and goes back at the first step after it.
    virtual Routine Fly(std::function<void()> onArrival);
    void MoveOn();
    Routine Arrive(std::function<void()> onArrival);

    float m_flyTime = 0.3f, m_flySpeed = 16;

private:
    Node* m_sprEffect{};
    RoutineHandle m_corFly;
};

class MasterFireBallEffectItem : public ProjectileItem {};

/// Moves first and asks after: it moves once more in the frame where its time is up.
class TuTuAttackEffectItem : public ProjectileItem {
public:
    TuTuAttackEffectItem() {
        m_flyTime = 1;
        m_flySpeed = 20;
    }

protected:
    Routine Fly(std::function<void()> onArrival) override;
};

class BabyDragonAttackEffectItem : public ProjectileItem {
public:
    /// `attackCallBack` runs on arrival, and never for a projectile that is sent back early.
    void SetData(std::function<void()> attackCallBack, UnspawnCallBack onUnspawnCallBack = {}) {
        Launch(std::move(attackCallBack), std::move(onUnspawnCallBack));
    }
};

/// A growing row of Zs.
class SleepItem : public ItemBase {
public:
    void SetData(float shownTime, UnspawnCallBack onUnspawnCallBack = {});

    BIND_MEMBERS(ItemBase, m_txt)

private:
    Routine ExcuteDelayTime(float shownTime);
    Routine ExcuteAnimation();

    Text* m_txt{};
};

/// The icon of a status effect. It stays until its owner sends it back.
class ObjectBuffHeadIconItem : public ItemBase {
public:
    /// Takes an ObjectBuffType: the sprite is named after the member.
    void SetData(NamedEnum auto buffType, UnspawnCallBack onUnspawnCallBack = {}) {
        Show(EnumName(buffType), std::move(onUnspawnCallBack));
    }

    BIND_MEMBERS(ItemBase, m_spr)

private:
    void Show(std::string_view buffName, UnspawnCallBack onUnspawnCallBack);

    SpriteRenderer* m_spr{};
};

}  // namespace orv

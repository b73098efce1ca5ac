/*
 * Plays pooled battle effects, most of them as routines that end in Unspawn. The return callback
 * is stored before a routine starts, since an effect may finish within that very call. Projectiles
 * run their arrival callback before they go back. The buff icon starts no routine and relies on
 * its owner.
 */
#include "presentation/items/Effects.h"

#include "engine/Time.h"
#include "presentation/ItemView.h"

namespace orv {

REGISTER_BEHAVIOUR(HitEffectItem);
REGISTER_BEHAVIOUR(DamageEffectItem);
REGISTER_BEHAVIOUR(MasterSkyFireEffectItem);
REGISTER_BEHAVIOUR(CatAttackEffectItem);
REGISTER_BEHAVIOUR(SpaceManAttackEffectItem);
REGISTER_BEHAVIOUR(BuffEffectItem);
REGISTER_BEHAVIOUR(MasterFireBallEffectItem);
REGISTER_BEHAVIOUR(TuTuAttackEffectItem);
REGISTER_BEHAVIOUR(BabyDragonAttackEffectItem);
REGISTER_BEHAVIOUR(SleepItem);
REGISTER_BEHAVIOUR(ObjectBuffHeadIconItem);

void FrameEffectItem::SetData(UnspawnCallBack onUnspawnCallBack) {
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    StartRoutine(m_corPlayEffect, PlayEffect());
}

Routine FrameEffectItem::PlayEffect() {
    for (const Sprite& sprite : m_allSpriteSet) {
        m_sprEffect->SetSprite(sprite);
        co_await WaitSeconds(m_animationSpeed);
    }
    Unspawn();
}

void BuffEffectItem::SetData(Color color, UnspawnCallBack onUnspawnCallBack) {
    // The colour must come before the base call, which may already send the item back. Without
    // m_setColor the argument is ignored.
    if (m_setColor) m_sprEffect->SetColor(color);
    FrameEffectItem::SetData(std::move(onUnspawnCallBack));
}

void ProjectileItem::Launch(std::function<void()> onArrival, UnspawnCallBack onUnspawnCallBack) {
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    // Only the sprite flies, not the item's root, so a reused item must bring it back from where
    // the last flight ended.
    m_sprEffect->SetPosition({});
    StartRoutine(m_corFly, Fly(std::move(onArrival)));
}

Routine ProjectileItem::Fly(std::function<void()> onArrival) {
    // At the default 0.3 seconds and speed 16, a flight covers about 4.8 units, depending on the
    // frames it falls into.
    for (const double start = Time::Now(); !Time::HasPassed(start, m_flyTime);) {
        MoveOn();
        co_await NextFrame();
    }
    co_await Arrive(std::move(onArrival));
}

void ProjectileItem::MoveOn() {
    m_sprEffect->SetPosition(m_sprEffect->Position() + Vec2{m_flySpeed * Time::DeltaTime(), 0});
}

Routine ProjectileItem::Arrive(std::function<void()> onArrival) {
    if (onArrival) Guard(onArrival);
    // The callback may do anything, even send this item back, so the routine passes a stop point
    // before it calls Unspawn.
    co_await StopPoint();
    Unspawn();
}

Routine TuTuAttackEffectItem::Fly(std::function<void()> onArrival) {
    const double start = Time::Now();
    for (bool timeIsUp = false; !timeIsUp;) {
        // The answer is stored and not acted on at once; the loop condition sees it only after the
        // move.
        timeIsUp = Time::HasPassed(start, m_flyTime);
        MoveOn();
        co_await NextFrame();
    }
    co_await Arrive(std::move(onArrival));
}

void SleepItem::SetData(float shownTime, UnspawnCallBack onUnspawnCallBack) {
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    // A timer left from an earlier SetData would otherwise send the item back too early.
    StopAllRoutines();
    StartRoutine(ExcuteDelayTime(shownTime));
    // This routine loops without end, so the timer beside it decides when the item goes back.
    StartRoutine(ExcuteAnimation());
}

Routine SleepItem::ExcuteDelayTime(float shownTime) {
    co_await WaitSeconds(shownTime);
    Unspawn();
}

Routine SleepItem::ExcuteAnimation() {
    static constexpr const char* Letters[] = {"<size=40>Z</size> ", "<size=60>Z</size> ", "<size=80>Z</size> "};
    while (true) {
        std::string row;
        for (const char* letter : Letters) {
            // The append also yields the longer row, so one, two and then three letters show. A
            // round takes 0.6 seconds, and the next begins with an empty row.
            m_txt->SetText(row += letter);
            co_await WaitSeconds(0.2);
        }
    }
}

void ObjectBuffHeadIconItem::Show(std::string_view buffName, UnspawnCallBack onUnspawnCallBack) {
    // The name is built from the enum member, so renaming a member calls for a sprite of the new
    // name.
    m_spr->SetSprite(FindIcon(Format("ObjectBuff_{0}", buffName)));
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
}

}  // namespace orv

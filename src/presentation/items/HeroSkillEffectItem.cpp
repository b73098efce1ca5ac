/*
 * Runs one skill clip for each SetData and relays its events. The fields are filled before Play
 * because the event handler reads them. OnLateFrame watches for the end of the clip named by
 * m_skillID, and OnUnspawn stops playback even when the item is sent back early.
 */
#include "presentation/items/HeroSkillEffectItem.h"

namespace orv {

REGISTER_BEHAVIOUR(HeroSkillEffectItem);

void HeroSkillEffectItem::SetData(int skillID, BattleObjectBaseEntity* enemy, EventCallBack onAnimationEvent,
                                  UnspawnCallBack onUnspawnCallBack) {
    m_skillID = skillID;
    m_enemy = enemy;
    m_onAnimationEvent = std::move(onAnimationEvent);
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    // An UpPosition event of the last skill may have left the node raised.
    Lift(0);
    // The first frame comes with the next fixed step; until then, the last skill's picture must not show.
    m_animation->Body().SetSprite({});
    m_animation->Play(ToText(skillID), true, false, 0,
                      [this](std::string_view name, float value) { OnAnimationEvent(name, value); });
}

void HeroSkillEffectItem::OnAnimationEvent(std::string_view eventName, float eventValue) {
    if (eventName == "UpPosition") Lift(eventValue);
    // The callback is copied first, so it outlives a call that replaces the field through SetData.
    // UpPosition is passed on as well.
    if (const EventCallBack callback = m_onAnimationEvent) callback(m_skillID, m_enemy.Get(), eventName, eventValue);
}

void HeroSkillEffectItem::Lift(float height) {
    Node& node = m_animation->GetNode();
    node.SetPosition({node.Position().x, height});
}

void HeroSkillEffectItem::OnLateFrame() {
    if (m_animation->IsPlayEnd(ToText(m_skillID))) Unspawn();
}

void HeroSkillEffectItem::OnUnspawn() {
    ItemBase::OnUnspawn();
    m_animation->StopPlay();
}

}  // namespace orv

/*
 * Lets texts rise over fighters, growing first and fading after, while newer ones push older ones
 * on. SetData fills in the words, Float resets what the last use left behind, and an event then
 * tells the other spawned texts. Those that stand for the same fighter speed up in reply. OnFrame
 * does the rest and sends the item back once the fade is over.
 */
#include "presentation/items/FloatingTexts.h"

#include "battle/BattleObjectBaseEntity.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"

namespace orv {
namespace {

/// Where the road ends under the top bar, from the top of the screen. Texts pushed up by newer ones rise no further
/// in sight, so that none lies over the bar's notices and values.
constexpr float RoadTop = 130;

}  // namespace

REGISTER_BEHAVIOUR(DamageTextItem);
REGISTER_BEHAVIOUR(MissTextItem);
REGISTER_BEHAVIOUR(BuffStatusItem);

void FloatingTextItem::Float(BattleObjectBaseEntity* fighter, Color color, UnspawnCallBack onUnspawnCallBack) {
    m_cachedVictim = fighter;
    DOnUnspawnCallBack = std::move(onUnspawnCallBack);
    m_excuteDelayTime = m_excuteFadeTime = 0;
    m_moveSpeedPower = 1;
    // Left true from an earlier use, this would keep the new text from fading.
    m_pastRoad = false;
    m_txt->SetColor(color);
    m_tfText->SetPosition({});
}

void FloatingTextItem::MakeRoomFor(const ItemBase* newer, const BattleObjectBaseEntity* fighter) {
    // A text hears its own event too, hence the first test. The null test keeps texts without a
    // fighter from matching each other through empty handles. With the default offset of 0.5, two
    // newer texts bring the power to 2, so a speed of 3 becomes 6.
    if (newer != this && fighter && m_cachedVictim == fighter) m_moveSpeedPower += m_moveSpeedPowerOffset;
}

void FloatingTextItem::OnFrame() {
    const float elapsed = Time::DeltaTime();
    m_tfText->SetPosition(m_tfText->Position() + Vec2{0, m_moveSpeed * m_moveSpeedPower * elapsed});
    // The screen's own rectangles have y up.
    if (!m_pastRoad && m_txt->ScreenWordsRect().max.y > ScreenSize.y - RoadTop) {
        // The flag keeps the fade below from setting the alpha again. The item still runs out its
        // time and goes back as usual.
        m_pastRoad = true;
        m_txt->SetAlpha(0);
    }
    if (!Time::Reached(m_excuteDelayTime, m_delayTime)) {
        // The time is added after the test, so the last growing frame may pass the end: 0.19 plus
        // 0.02 over a delay of 0.2 asks the curve for 1.05. Fading begins with the frame after.
        m_excuteDelayTime += elapsed;
        m_tfText->SetScale(m_acScale(static_cast<float>(m_excuteDelayTime / m_delayTime)));
        return;
    }
    m_excuteFadeTime += elapsed;
    if (!m_pastRoad) m_txt->SetAlpha(1 - Fraction(m_excuteFadeTime, m_fadeTime));
    if (Time::Reached(m_excuteFadeTime, m_fadeTime)) Unspawn();
}

void BlowTextItem::OnSpawn() {
    FloatingTextItem::OnSpawn();
    Subscribe<ShowDamageTextSuccessEventArgs>(
        [this](const ShowDamageTextSuccessEventArgs& e) { MakeRoomFor(e.Sender, e.Victim); });
}

void BlowTextItem::Show(BattleObjectBaseEntity* victim, Color color, UnspawnCallBack onUnspawnCallBack) {
    Float(victim, color, std::move(onUnspawnCallBack));
    // This must follow Float, which puts the text at zero and would undo the start position.
    if (victim) StartAt(victim->BlowTextStart());
    Fire<ShowDamageTextSuccessEventArgs>(this, victim);
}

void DamageTextItem::SetData(BattleObjectBaseEntity* victim, int damageValue, bool isCritical,
                             UnspawnCallBack onUnspawnCallBack) {
    m_txt->SetText(ToText(damageValue));
    // The size is set in both cases because a reused text may still have the other one.
    m_txt->SetFontSize(isCritical ? m_cirticalSize : m_generalSize);
    Show(victim, isCritical ? m_colorCritical : m_colorGeneral, std::move(onUnspawnCallBack));
}

void MissTextItem::SetData(BattleObjectBaseEntity* victim, UnspawnCallBack onUnspawnCallBack) {
    Show(victim, m_colorGeneral, std::move(onUnspawnCallBack));
}

void BuffStatusItem::OnSpawn() {
    FloatingTextItem::OnSpawn();
    Subscribe<ShowBuffStatusSuccessEventArgs>(
        [this](const ShowBuffStatusSuccessEventArgs& e) { MakeRoomFor(e.Sender, e.Owner); });
}

void BuffStatusItem::SetData(BattleObjectBaseEntity* owner, std::string_view skillName,
                             UnspawnCallBack onUnspawnCallBack) {
    m_txt->SetText(skillName);
    // There is no StartAt here, so the text rises from the item's own root.
    Float(owner, m_colorGeneral, std::move(onUnspawnCallBack));
    Fire<ShowBuffStatusSuccessEventArgs>(this, owner);
}

}  // namespace orv

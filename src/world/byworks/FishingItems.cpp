/*
 * Arrows and damage texts, each run by its own timer. An arrow's SetData clears the time flown,
 * OnFrame adds to it, and OnHit reads the same sum to weaken the hit, so flight time decides both
 * the damage and when the blinking starts. Both items unspawn themselves.
 */
#include "world/byworks/FishingItems.h"

#include "data/MapRows.h"
#include "engine/Time.h"
#include "world/byworks/FishCommon.h"

namespace orv {

REGISTER_BEHAVIOUR(FishArrowItem);
REGISTER_BEHAVIOUR(TextDamageItem);

void FishArrowItem::OnCreated() {
    GetNode().Require<Collider>().Entered.Add([this](Collider& other) { OnHit(other); });
}

void FishArrowItem::SetData(float direction, int attack) {
    m_direction = direction;
    m_attack = attack;
    m_cachedFireTime = 0;
    m_currentFrameCounter = m_delayFrameCounter;
    m_imgArrow->SetActive(true);
    GetNode().SetScale({direction, 1});
}

void FishArrowItem::OnFixedStep() {
    GetNode().SetPosition(GetNode().Position() + Vec2{m_direction * m_speed * Time::FixedDeltaTime, 0});
}

void FishArrowItem::OnFrame() {
    if (!Time::Reached(m_cachedFireTime += Time::DeltaTime(), m_fireDelayHideTime)) return;
    // Shows one frame in three: from 30 the first count is 29, hidden, and 27 is the first shown.
    m_imgArrow->SetActive(--m_currentFrameCounter % 3 == 0);
    if (m_currentFrameCounter <= 0) Unspawn();
}

void FishArrowItem::OnHit(Collider& other) {
    if (!IsLive() || other.GetNode().Tag() != "Fish" || Time::Reached(m_cachedFireTime, m_fireDelayHideTime)) return;
    auto* fish = other.GetNode().GetInParents<FishCommon>();
    if (!fish || fish->IsDeath()) return;

    // Attack 20 against defence 20 gives 20 / 40 * 20 = 10 at full strength. Hitting after 1 of 2
    // seconds halves that to 5.
    const auto attack = static_cast<float>(m_attack), resisted = attack + static_cast<float>(fish->Config().Defend);
    const int full = resisted > 0 ? ToInt(attack / resisted * attack) : 0;
    fish->ApplyDamage(
        ToInt((1 - Clamp01(static_cast<float>(m_cachedFireTime / m_fireDelayHideTime))) * static_cast<float>(full)));
    Unspawn();
}

void TextDamageItem::SetData(std::string_view text) {
    m_age = 0;
    m_txtDamage->SetText(text);
    m_txtDamage->SetAlpha(1);
}

void TextDamageItem::OnFrame() {
    // Negative while the text still stands.
    const float fading = (m_age += Time::DeltaTime()) - m_delayTime;
    m_txtDamage->SetAlpha(1 - Fraction(fading, m_fadeTime));
    if (fading > m_fadeTime) Unspawn();
}

}  // namespace orv

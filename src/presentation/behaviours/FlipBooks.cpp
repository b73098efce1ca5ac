/*
 * Steps through sprites by gathered frame time. The plain books loop over their set, while a
 * bubble waits, rises as its sprites change, and then draws a new delay and height.
 */
#include "presentation/behaviours/FlipBooks.h"

#include "engine/Random.h"
#include "engine/Time.h"

namespace orv {

REGISTER_BEHAVIOUR(ImageAnimation);
REGISTER_BEHAVIOUR(SpriteAnimation);
REGISTER_BEHAVIOUR(SquareAnimation);
REGISTER_BEHAVIOUR(BubblesAnimation);

bool FlipBook::IsDue() {
    // Each call adds the frame's time, so a second call in one frame would count it twice.
    m_timeTemp += Time::DeltaTime();
    if (!Time::Reached(m_timeTemp, m_animationTime)) return false;
    m_timeTemp = 0;
    return true;
}

void FlipBook::ShowSprite() {
    const Sprite& sprite = At(m_apriteSet, m_index);
    Image* image = GetNode().Get<Image>();
    if (!image) return GetNode().Require<SpriteRenderer>().SetSprite(sprite);
    image->SetSprite(sprite);
    if (m_autoNativeSize) image->SetNativeSize();
}

void FlipBook::OnFrame() {
    if (m_apriteSet.empty() || !IsDue()) return;
    // The index starts at -1, so the first step shows sprite 0.
    m_index = (m_index + 1) % Count(m_apriteSet);
    ShowSprite();
}

void BubblesAnimation::PlanRise() {
    m_index = 0;
    m_currentDelayTime = 0;
    m_randomDelayTime = Random::Range(m_minDelayTime, m_maxDelayTime);
    m_randomHeight = Random::Range(m_minHeight, m_maxHeight);
}

void BubblesAnimation::OnFrame() {
    m_currentDelayTime += Time::DeltaTime();
    if (!Time::Reached(m_currentDelayTime, m_randomDelayTime)) return;

    // The rise is planned to last as long as the whole set: five sprites at 0.2 seconds make one
    // second.
    const float risen = Fraction(m_currentDelayTime - m_randomDelayTime, m_animationTime * Count(m_apriteSet));
    GetNode().SetPosition({GetNode().Position().x, m_randomHeight * risen});
    if (!IsDue()) return;
    // PlanRise touches neither sprite nor position, so the bubble keeps its last look through the
    // next wait.
    ++m_index < Count(m_apriteSet) ? ShowSprite() : PlanRise();
}

}  // namespace orv

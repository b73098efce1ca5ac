/*
 * Steps the diver's flip-book and fits the collider to the frames being played, upright for idle
 * and flat otherwise.
 */
#include "world/byworks/AquanautPlayer.h"

#include "engine/Time.h"

namespace orv {

REGISTER_BEHAVIOUR(AquanautPlayer);

AquanautPlayer* AquanautPlayer::Of(const Collider& collider) {
    return collider.GetNode().Tag() == "Player" ? collider.GetNode().Get<AquanautPlayer>() : nullptr;
}

void AquanautPlayer::Play(const std::vector<Sprite>& frames) {
    m_apriteSet = &frames;
    Collider& body = GetNode().Require<Collider>();
    &frames == &m_spIdles ? body.SetBox({20, 80}, {5, 0}) : body.SetBox({80, 20});
}

void AquanautPlayer::OnFrame() {
    if (!Time::Reached(m_timeTemp += Time::DeltaTime(), m_animationTime)) return;
    m_timeTemp = 0;
    // The index survives a change of frames, so it is checked against the current set before use.
    if (++m_index >= Count(*m_apriteSet)) m_index = 0;
    m_img->SetSprite(At(*m_apriteSet, m_index));
}

}  // namespace orv

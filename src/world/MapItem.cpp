/*
 * Picks the facade of a map by type and position, and shows its doors, whose sprites run from
 * closed to open.
 */
#include "world/MapItem.h"

namespace orv {
namespace {

constexpr float DoorFrameSeconds = 0.1f;

}  // namespace

REGISTER_BEHAVIOUR(MapDoor);
REGISTER_BEHAVIOUR(MapChildItem);
REGISTER_BEHAVIOUR(MapItem);

void MapDoor::SetDoorStatus(bool open) {
    m_sprBody->SetSprite(At(m_spAnimationSet, open ? Count(m_spAnimationSet) - 1 : 0));
}

void MapDoor::RunDoor(bool run, bool open) {
    // Two running animations would both set the sprite; with `run` false this only stops.
    m_corAnimation.Stop();
    if (run) StartRoutine(m_corAnimation, ExcuteAnimation(open));
}

Routine MapDoor::ExcuteAnimation(bool open) {
    const int last = Count(m_spAnimationSet) - 1;
    for (int step = 0; step <= last; ++step) {
        // With 4 sprites, closing shows 3, 2, 1, 0; an empty set shows nothing.
        m_sprBody->SetSprite(m_spAnimationSet[open ? step : last - step]);
        co_await WaitSeconds(DoorFrameSeconds);
    }
}

MapDoor* MapChildItem::FindDoor(std::string_view name) const {
    const Node* door = GetNode().Find(name);
    return door ? door->Get<MapDoor>() : nullptr;
}

MapChildItem* MapItem::FindFacade(MapType type, int position) const {
    for (MapChildItem* facade : m_allMapChildItemSet) {
        // The position counts down only on a matching type: among A, B, A, position 1 finds the
        // third.
        if (facade->Type() == type && position-- == 0) return facade;
    }
    return nullptr;
}

void MapItem::HideFacades() {
    for (MapChildItem* facade : m_allMapChildItemSet) facade->SetActive(false);
}

}  // namespace orv

// The pictures of the adventure map: one item for each map, one facade for each look of a node, and their doors.
#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/Binder.h"
#include "engine/controls/Image.h"

namespace orv {

class MapDoor : public Behaviour {
public:
    /// Shows the door open or shut at once. An animation that is running goes on.
    void SetDoorStatus(bool open);
    /// Stops the animation, and with `run` starts one that opens or shuts the door.
    void RunDoor(bool run, bool open);

private:
    BIND_MEMBERS(Behaviour, m_spAnimationSet, m_sprBody)

    Routine ExcuteAnimation(bool open);

    /// From shut to open.
    std::vector<Sprite> m_spAnimationSet;
    SpriteRenderer* m_sprBody{};
    RoutineHandle m_corAnimation;
};

/// A facade: what stands behind the bodies at one node.
class MapChildItem : public Behaviour {
public:
    MapType Type() const { return m_mapType; }
    /// Either may be null.
    MapDoor* LeftDoor() const { return FindDoor("m_doorLeft"); }
    MapDoor* RightDoor() const { return FindDoor("m_doorRight"); }

private:
    BIND_MEMBERS(Behaviour, m_mapType)

    MapDoor* FindDoor(std::string_view name) const;

    MapType m_mapType{};
};

/// The facades of one map.
class MapItem : public Behaviour {
public:
    /// The facade at `position` among those of that type, or null.
    MapChildItem* FindFacade(MapType type, int position) const;
    void HideFacades();

private:
    BIND_MEMBERS(Behaviour, m_allMapChildItemSet)

    std::vector<MapChildItem*> m_allMapChildItemSet;
};

}  // namespace orv

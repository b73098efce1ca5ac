#pragma once

#include <map>

#include "data/MapRandomEventSettings.h"
#include "framework/Component.h"

namespace orv {

/// Holds the settings of the random events, which it reads from Configs/RandomEvents.xml when it starts.
class MapRandonEventComponent : public Component<MapRandonEventComponent>, public MapRandomEventSet {
public:
    /// By the row of the Entity table; null when there is none.
    const MapRandomEventBase* GetRandomEventBase(int randomEventTypeID) const;

protected:
    void OnStart() override;

private:
    std::map<int, const MapRandomEventBase*> m_allRandomEventSet;
};

}  // namespace orv

/*
 * Fills its own random event fields from XML at start and indexes them by ID, so that a lookup
 * returns a pointer into this object.
 */
#include "data/MapRandonEventComponent.h"

#include "engine/Binder.h"

namespace orv {

REGISTER_BEHAVIOUR(MapRandonEventComponent);

const MapRandomEventBase* MapRandonEventComponent::GetRandomEventBase(int randomEventTypeID) const {
    return ValueOr(m_allRandomEventSet, randomEventTypeID);
}

void MapRandonEventComponent::OnStart() {
    MapRandomEventSet& all = *this;
    ReadXml(LoadXml("Assets/GameMain/Configs/RandomEvents.xml"), all);
    ForEachField(all, [this](std::string_view name, const MapRandomEventBase& settings) {
        // The IDs come from the XML, so the index can only be built after ReadXml.
        if (!m_allRandomEventSet.emplace(settings.ID, &settings).second)
            Fail("{0} repeats the id {1}.", name, settings.ID);
    });
}

}  // namespace orv

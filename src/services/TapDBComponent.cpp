/*
 * Passes the game's collected events to an analytics service. The service is provided at the
 * start, but gets its client id, version and user only when the game data is complete, as these
 * come from the loaded configuration and the login component. In the editor nothing is set up or
 * tracked.
 */
#include "services/TapDBComponent.h"

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/BuildSettings.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "services/ServiceSupport.h"
#include "services/TapSDKComponent.h"
#include "services/providers/FileAnalytics.h"
#include "services/providers/Provider.h"

namespace orv {

REGISTER_BEHAVIOUR(TapDBComponent);

void TapDBComponent::OnStart() {
    m_service = Provide<AnalyticsService, FileAnalytics>(Services::DataFolder());
    Subscribe<InitGameDataFinishedEventArgs>(&TapDBComponent::InitAllData);
    Subscribe<RequestCollectEventEventArgs>(
        [this](const RequestCollectEventEventArgs& e) { FireEvent(e.EventKey, e.EventValue); });
}

void TapDBComponent::InitAllData() {
    if (Services::InEditor()) return;
    m_service->CollectAdvertiserId(true);
    m_service->Initialise(MyGameEntry::MyDataTable->ServerConfig->TapClientID, Channel, BuildSettings::Version, IsCN);
    m_service->SetUser(MyGameEntry::MyTap->UserID());
    m_service->SetName(MyGameEntry::MyTap->UserName());
    m_service->SetAutoReportLevel(AnalyticsSeverity::LogError);
    m_service->SetAutoQuit(false);
    // Sent last, so that the user's id and name are already set when this first event of the setup
    // is tracked.
    FireEvent("InitAllData", "");
}

void TapDBComponent::FireEvent(const std::string& eventName, const std::string& properties) {
    // Requested events and the one from InitAllData both pass here, so this check keeps editor
    // sessions out of the statistics.
    if (!Services::InEditor()) m_service->TrackEvent(eventName, properties);
}

}  // namespace orv

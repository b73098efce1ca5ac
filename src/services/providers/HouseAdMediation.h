/*
 * Declares an advert provider that needs no network: set-up, consent and location questions are
 * answered on the spot, and only loading and showing keep state. A placement can be shown when it
 * is in the loaded set and no screen is open.
 */
#pragma once

#include <set>

#include "engine/Object.h"
#include "services/providers/AdMediationService.h"

namespace orv {

class HouseAdScreen;

/// Fills every placement with the game's own advert (HouseAdScreen). It collects nothing, so it needs no consent.
class HouseAdMediation final : public AdMediationService, private Object {
public:
    void Configure(const AdMediationConfig&) override {}
    AdConsent ConsentLevel() const override { return AdConsent::NonPersonalized; }
    bool IsEUTraffic() const override { return false; }
    // The answer is called before this returns, so the caller must be ready for it beforehand.
    void GetUserLocation(std::function<void(AdUserLocation)> answer) override { answer(AdUserLocation::Unknown); }
    void ShowConsentDialog() override {}
    // Success is likewise reported from within the call, so initSuccess must be set.
    void Initialise(const std::string&, const std::string&, InitListener listener) override { listener.initSuccess(); }

    void SetLoggingListener(NotificationCallback listener) override { m_loggingListener = std::move(listener); }
    void SetSubscriber(NotificationCallback subscriber) override { m_subscriber = std::move(subscriber); }

    void SetPlacementData(const std::string&, const AdProperties&) override {}
    void Load(const std::string& placementId, const AdProperties& extras) override;
    /// Nothing is ready while the advert is on screen.
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

private:
    void Notify(AdNotificationKind kind, const std::string& placementId) const;

    // Either may be empty and is then skipped; the logging listener hears each notification first.
    NotificationCallback m_loggingListener, m_subscriber;
    // Placements loaded but not yet shown. Loading one twice still allows one showing.
    std::set<std::string> m_loaded;
    Handle<HouseAdScreen> m_screen;
};

}  // namespace orv

/*
 * Plays the part of an advert network with a single built-in screen. Load marks a placement and
 * reports it at once, Show uses that mark up and opens the screen, and the screen's close callback
 * sends the remaining notifications.
 */
#include "services/providers/HouseAdMediation.h"

#include "services/providers/HouseAdScreen.h"

namespace orv {

void HouseAdMediation::Load(const std::string& placementId, const AdProperties&) {
    m_loaded.insert(placementId);
    Notify(AdNotificationKind::Loaded, placementId);
}

bool HouseAdMediation::IsReady(const std::string& placementId) const {
    return !m_screen && m_loaded.contains(placementId);
}

void HouseAdMediation::Show(const std::string& placementId) {
    if (!IsReady(placementId)) return Notify(AdNotificationKind::PlayFailed, placementId);
    // The placement id is captured by copy, as the callback runs long after Show has returned. An
    // advert closed early sends Closed alone; one watched to the end sends PlayEnded and Reward
    // first.
    m_screen = &HouseAdScreen::Open(Guarded([this, placementId](bool watchedToEnd) {
        if (watchedToEnd) {
            Notify(AdNotificationKind::PlayEnded, placementId);
            Notify(AdNotificationKind::Reward, placementId);
        }
        Notify(AdNotificationKind::Closed, placementId);
    }));
    // Each showing needs a Load of its own. The mark goes before PlayStarted is sent, so a Load
    // made by a listener in answer to it is kept.
    m_loaded.erase(placementId);
    Notify(AdNotificationKind::PlayStarted, placementId);
}

void HouseAdMediation::Notify(AdNotificationKind kind, const std::string& placementId) const {
    // The list holds copies, so a listener may set another one while it is being called.
    for (const NotificationCallback& listener : {m_loggingListener, m_subscriber}) {
        if (listener) listener({kind, placementId});
    }
}

}  // namespace orv

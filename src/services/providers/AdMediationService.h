#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <string>

namespace orv {

BOOST_DEFINE_ENUM_CLASS(AdConsent, Personalized, NonPersonalized, Unknown);
BOOST_DEFINE_ENUM_CLASS(AdUserLocation, Unknown, InEU, OutsideEU);
BOOST_DEFINE_ENUM_CLASS(AdNotificationKind, Loaded, LoadFailed, PlayStarted, PlayEnded, PlayFailed, Closed, Clicked,
                        Reward, SourceLoadStarted, SourceLoadFinished, SourceLoadFailed, BiddingStarted,
                        BiddingFinished, BiddingFailed);

struct AdNotification {
    AdNotificationKind Kind{};
    std::string PlacementId{};
    /// Of a failure only.
    std::string ErrorCode{}, ErrorMessage{};
};

using AdProperties = std::map<std::string, std::string>;

struct AdMediationConfig {
    AdProperties CustomMap;
    std::string Channel, SubChannel;
    bool DebugLog{};
};

/// Loads and shows rewarded videos by placement. It may call back on any thread, but not after its destruction.
///
/// A show is modal and notifies PlayStarted, at most one Reward, and Closed; it uses the loaded ad up.
class AdMediationService {
public:
    using NotificationCallback = std::function<void(const AdNotification&)>;

    struct InitListener {
        std::function<void()> initSuccess;
        std::function<void(const std::string& message)> initFail;
    };

    virtual ~AdMediationService() = default;

    virtual void Configure(const AdMediationConfig& config) = 0;
    virtual AdConsent ConsentLevel() const = 0;
    virtual bool IsEUTraffic() const = 0;
    virtual void GetUserLocation(std::function<void(AdUserLocation)> answer) = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void Initialise(const std::string& appId, const std::string& appKey, InitListener listener) = 0;

    /// Both hear every notification. Null removes the subscriber.
    virtual void SetLoggingListener(NotificationCallback listener) = 0;
    virtual void SetSubscriber(NotificationCallback subscriber) = 0;

    virtual void SetPlacementData(const std::string& placementId, const AdProperties& data) = 0;
    virtual void Load(const std::string& placementId, const AdProperties& extras) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace orv

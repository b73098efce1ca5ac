#pragma once

#include <optional>
#include <vector>

#include "events/ServiceEvents.h"
#include "framework/Component.h"
#include "services/AdCallBacks.h"

namespace orv {

struct SecondAdNetworkAdData {
    int RetryCount = 3;  ///< The automatic reloads left after a failed load.
    std::string AdLabel{};
    std::string PlacementID{};
    SecondAdStatus Status{};
    /// These get the placement id, and are cleared once called.
    AdCallBack DOnShowCallBack{}, DOnRewardCallBack{}, DOnCloseCallBack{};
};

/// The bookkeeping for a second ad network. No network is connected: loading only logs and showing does nothing,
/// and whoever connects one fills SecondAdDatas and reports with RequestUpdateSecondAdStatusEventArgs.
class SecondAdNetworkComponent : public Component<SecondAdNetworkComponent> {
public:
    /// The entry of a placement, or null.
    SecondAdNetworkAdData* operator[](const std::string& placementID) const;
    // Kept though nothing calls some (CurrentGameID, LoadAdLabel, GetAdLabel, ShowAd): for whoever connects one.
    std::string CurrentGameID() const;
    void InitSecondAds();
    void LoadAdID(const std::string& id) const;
    void LoadAdLabel(const std::string& label) const;
    std::optional<std::string> GetAdID(const std::string& label) const;
    std::optional<std::string> GetAdLabel(const std::string& id) const;
    /// Whether any ad is loaded, whatever its label. Asks for a reload of those before it.
    bool IsReady(const std::string& label) const;
    void ShowAd(const std::string& /*label*/, AdCallBack /*show*/, AdCallBack /*reward*/, AdCallBack /*close*/) {}

    /// Outlives a restart.
    static inline std::vector<SecondAdNetworkAdData> SecondAdDatas;

    bool TestMode = false;
    bool InitResult = false;

protected:
    void OnStart() override;

private:
    void OnSecondAdsInitCallBackEvent(const SecondAdsInitCallBackEventArgs& e);
    void OnRequestUpdateSecondAdStatusEvent(const RequestUpdateSecondAdStatusEventArgs& e);
    void CallOnce(const std::string& id, AdCallBack SecondAdNetworkAdData::*callBack) const;
};

}  // namespace orv

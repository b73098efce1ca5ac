#pragma once

#include <limits>

#include "framework/Component.h"
#include "services/AdCallBacks.h"

namespace orv {

/// The front of rewarded ads: it decides whether an ad is shown at all, and saves before it and after its reward.
/// Forms do not call it: they fire RequestShowAdEventArgs, which the script module answers, or without the
/// module this component.
class AdvertComponent : public Component<AdvertComponent> {
public:
    /// A player who is spared ads gets all three callbacks inside the call. With no ad ready there is only a tip.
    void ShowAd(const std::string& label, AdCallBack show, AdCallBack reward, AdCallBack close);
    /// Mutes all three sound groups, or lets them be heard.
    void SetMute(bool mute);

    /// The script module's to use.
    float CachedWatchADTimePoint = std::numeric_limits<float>::lowest();

private:
    void OnStart() override;
    static void WillStartShowAd();
    static void OnRewardCallBack(const std::string& label);
};

}  // namespace orv

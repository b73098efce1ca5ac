#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/OrderedMap.h"
#include "framework/Component.h"
#include "services/AdCallBacks.h"
#include "services/AdSettings.h"

namespace orv {

class AdMediationService;

/// Ad mediation: keeps one placement loaded for each ad label, and lets a common one stand in for any that has no ad.
/// What the service reports, on whatever thread, reaches the game as queued events.
class TopOnComponent : public Component<TopOnComponent> {
public:
    bool IsReady(const std::string& label, bool anyCommon) const;
    /// The callbacks get the label of the placement that played. They stay until the next ad is shown, because a
    /// reward may follow the close.
    void ShowAd(const std::string& label, AdCallBack show, AdCallBack reward, AdCallBack close);
    /// Loads the label's placement, and each common one that has no ad.
    void LoadAdLabel(const std::string& label);
    void LoadAdID(const std::string& id);
    void LoadAllAd();
    std::optional<std::string> GetAdID(const std::string& label) const;
    std::optional<std::string> GetAdLabel(const std::string& id) const;
    void ResetReloadMaxCount(const std::string& label);

    /// Outlives a restart.
    static inline std::atomic<bool> Initiaed = false;

    std::vector<std::string> CommonCodeSet{"Common_0"};
    /// Fixed once the component has started, so the service's threads may read it.
    OrderedMap<std::string, std::string> AdLabelAndCodeIds;
    /// The automatic reloads that each label has left.
    std::map<std::string, int> ReLoadAdCount;
    int MaxReLoadCount = 3;
    int MaxReInitCount = 3;

protected:
    void OnStart() override;
    void OnDisabled() override { RemoveListener(); }

private:
    void InitiaTopOnSDK();
    void OnInitiaTopOnSDKFaileEvent();
    void AddListener();
    void RemoveListener();
    void AutoReLoad(const std::string& id);
    std::optional<std::string> FindReadyCommonLabel() const;
    std::string LabelOrEmpty(const std::string& id) const { return GetAdLabel(id).value_or(""); }

    AdSettings m_settings;
    AdCallBack DShowCallBack, DRewardCallBack, DCloseCallBack;
    bool m_hasCallbackListener = false;
    bool m_registedTopOnCallBack = false;
    std::shared_ptr<AdMediationService> m_service;
};

}  // namespace orv

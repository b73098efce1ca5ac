/*
 * Keeps the state of each ad placement and turns status reports into callbacks and reload
 * requests. The first successful initialisation report loads every placement; later reports are
 * matched to their entry by placement id. Reload requests fired here come back to LoadAdID through
 * the subscription in OnStart. Listeners and callbacks may change the shared list, so an entry is
 * looked up again after they have run.
 */
#include "services/SecondAdNetworkComponent.h"

#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/ConfigFile.h"
#include "services/AdSettings.h"
#include "services/ServiceSupport.h"
#include "shell/VersionInfo.h"

namespace orv {

REGISTER_BEHAVIOUR(SecondAdNetworkComponent);

void SecondAdNetworkComponent::OnStart() {
    Subscribe<ReadyInitGameDataEventArgs>(&SecondAdNetworkComponent::InitSecondAds);
    Subscribe(&SecondAdNetworkComponent::OnSecondAdsInitCallBackEvent);
    Subscribe(&SecondAdNetworkComponent::OnRequestUpdateSecondAdStatusEvent);
    Subscribe<RequestReloadSecondAdEventArgs>([this](const RequestReloadSecondAdEventArgs& e) { LoadAdID(e.AdID); });
}

// The pointer leads into the vector and is good only until the list changes. Of two entries with
// the same id, the first is found.
SecondAdNetworkAdData* SecondAdNetworkComponent::operator[](const std::string& placementID) const {
    const auto found = std::ranges::find(SecondAdDatas, placementID, &SecondAdNetworkAdData::PlacementID);
    return found == SecondAdDatas.end() ? nullptr : &*found;
}

std::string SecondAdNetworkComponent::CurrentGameID() const {
    return ReadConfigSection<AdSettings>("Ads").AndroidGameID;
}

void SecondAdNetworkComponent::InitSecondAds() {
    // Without a version record, test mode is on only in the editor.
    TestMode = Services::InEditor() || (CurrentVersionInfo() && CurrentVersionInfo()->TestMode);
}

void SecondAdNetworkComponent::LoadAdID(const std::string& id) const {
    EngineLog::Info("加载广告：{0}", id);
    if (id.empty()) Services::LogFailure("加载广告时ID为空！");
}

// An unknown label becomes an empty id, which LoadAdID logs as a failure.
void SecondAdNetworkComponent::LoadAdLabel(const std::string& label) const { LoadAdID(GetAdID(label).value_or("")); }

std::optional<std::string> SecondAdNetworkComponent::GetAdID(const std::string& label) const {
    const auto found = std::ranges::find(SecondAdDatas, label, &SecondAdNetworkAdData::AdLabel);
    return found == SecondAdDatas.end() ? std::nullopt : std::optional(found->PlacementID);
}

std::optional<std::string> SecondAdNetworkComponent::GetAdLabel(const std::string& id) const {
    const SecondAdNetworkAdData* ad = (*this)[id];
    return ad ? std::optional(ad->AdLabel) : std::nullopt;
}

bool SecondAdNetworkComponent::IsReady(const std::string&) const {
    if (Services::InEditor()) return true;
    // A copy, as whoever hears the requests may change the list.
    for (const SecondAdNetworkAdData& ad : std::vector(SecondAdDatas)) {
        // If only the second of three ads is loaded, the first gets a reload request, the second
        // ends the search and the third is not looked at.
        if (ad.Status == SecondAdStatus::Loaded) return true;
        Fire<RequestReloadSecondAdEventArgs>(ad.AdLabel, ad.PlacementID);
    }
    return false;
}

void SecondAdNetworkComponent::OnSecondAdsInitCallBackEvent(const SecondAdsInitCallBackEventArgs& e) {
    // A failed report leaves InitResult unset, so a later success still loads the ads, while a
    // repeated success does nothing.
    if (InitResult || !e.Result) return;
    InitResult = true;
    for (const SecondAdNetworkAdData& ad : SecondAdDatas) LoadAdID(ad.PlacementID);
}

void SecondAdNetworkComponent::OnRequestUpdateSecondAdStatusEvent(const RequestUpdateSecondAdStatusEventArgs& e) {
    EngineLog::Info("更新广告状态：{0} {1} {2}", e.AdLabel, e.AdId, e.Status);
    SecondAdNetworkAdData* ad = (*this)[e.AdId];
    if (!ad) return;
    ad->Status = e.Status;

    const auto reload = [&] { Fire<RequestReloadSecondAdEventArgs>(e.AdLabel, e.AdId); };
    const auto resetAndReload = [&] {
        // The shown ad must stop counting as loaded before the reload is requested, or IsReady
        // would still offer it.
        if (SecondAdNetworkAdData* spent = (*this)[e.AdId]) spent->Status = SecondAdStatus::Null;
        reload();
    };
    if (e.Status == SecondAdStatus::LoadFailed && ad->RetryCount > 0) {
        // The count is lowered before the request, as a listener may report the next failure from
        // within it. Starting from 3, three failures each ask for a reload and the fourth does
        // not.
        --ad->RetryCount;
        reload();
    } else if (e.Status == SecondAdStatus::ShowStart) {
        CallOnce(e.AdId, &SecondAdNetworkAdData::DOnShowCallBack);
    } else if (e.Status == SecondAdStatus::ShowComplete) {
        // The reward is given before the close callback runs, and both come before the reload.
        CallOnce(e.AdId, &SecondAdNetworkAdData::DOnRewardCallBack);
        CallOnce(e.AdId, &SecondAdNetworkAdData::DOnCloseCallBack);
        resetAndReload();
        FireQueued<PlaySupportAdRewardEventArgs>();
    } else if (e.Status == SecondAdStatus::ShowFailed) {
        resetAndReload();
    }
}

// The entry is looked up anew, as an earlier callback may have changed the list.
void SecondAdNetworkComponent::CallOnce(const std::string& id, AdCallBack SecondAdNetworkAdData::*callBack) const {
    // The member is emptied before the call, so a callback that sets a new one for the next
    // showing does not have it wiped afterwards.
    if (SecondAdNetworkAdData* ad = (*this)[id]) InvokeIfSet(std::exchange(ad->*callBack, nullptr), id);
}

}  // namespace orv

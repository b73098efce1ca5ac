/*
 * Ties a fixed list of ad labels to placement ids, has a mediation service load and show their
 * videos, and turns its notifications into queued events. Successful initialisation leads to
 * LoadAllAd, which subscribes to the notifications and loads each placement. A failure spends one
 * of the label's automatic reloads; a close restores them and requests the next ad. ShowAd stores
 * the callbacks that the events later invoke. OnStart fills the label map before it creates the
 * service, whose threads read the map without a lock.
 */
#include "services/TopOnComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "engine/Log.h"
#include "events/ServiceEvents.h"
#include "framework/ConfigFile.h"
#include "services/ServiceSupport.h"
#include "services/providers/HouseAdMediation.h"
#include "services/providers/Provider.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

// A label in CommonCodeSet, such as "Common_0", must appear here too, or it gets no placement id
// and cannot stand in.
constexpr const char* AdLabels[] = {
    "Power",           "DeblockBagGrid", "DeblockStoreHouseGrid", "FreeClaimRes", "TimeBoxAddSpeed", "FreeBox",
    "SignInAdReward",  "TurnTable",      "ResetSoulSacrifice",    "Common_0",     "OffLineReward",   "OnlineReward",
    "OnlineIncomeBuff"};

/// Logs every notification. Like the next function, it runs on the service's threads.
void ATCallbackListener(const AdNotification& note, const std::string& label) {
    const std::string failure = note.ErrorCode.empty() ? "" : Format(" {0}: {1}", note.ErrorCode, note.ErrorMessage);
    Services::QueueLog(Format("Developer callback {0}: {1}_{2}{3}", note.Kind, label, note.PlacementId, failure));
}

// Runs on the service's threads, so it only queues events and log lines. A failed load or playback
// asks for a counted reload, a close for an uncounted one. Kinds without a case are left to the
// log of ATCallbackListener.
void RelayNotification(const AdNotification& note, const std::string& label) {
    const std::string& id = note.PlacementId;
    const std::string placement = label + "_" + id;
    switch (note.Kind) {
        case AdNotificationKind::Loaded: return Services::QueueLog("激励视频加载完成：" + placement);
        case AdNotificationKind::LoadFailed:
            FireQueued<RequestAutoReLoadTopOnAdEventArgs>(id);
            return Services::QueueLog("激励视频加载失败：" + placement);
        case AdNotificationKind::PlayStarted:
            FireQueued<TopOnAdStartPlayEventArgs>(id);
            return Services::QueueLog("激励视频开始播放：" + placement);
        case AdNotificationKind::Closed:
            FireQueued<TopOnAdCloseEventArgs>(id);
            FireQueued<RequestLoadTopOnAdEventArgs>(id);
            return Services::QueueLog("激励视频关闭：" + placement);
        case AdNotificationKind::PlayFailed:
            FireQueued<RequestAutoReLoadTopOnAdEventArgs>(id);
            return Services::QueueFailureLog("激励视频播放失败：" + placement);
        case AdNotificationKind::Reward:
            FireQueued<TopOnAdRewardEventArgs>(id);
            return Services::QueueLog("激励视频奖励派发：" + placement);
        default: return;
    }
}

}  // namespace

REGISTER_BEHAVIOUR(TopOnComponent);

void TopOnComponent::OnStart() {
    m_settings = ReadConfigSection<AdSettings>("Ads");
    for (const std::string label : AdLabels) {
        // A label without a configured placement serves as its own id: "TurnTable" then loads
        // "TurnTable".
        AdLabelAndCodeIds[label] = ValueOr(m_settings.Placements, label, label);
        ReLoadAdCount[label] = MaxReLoadCount;
    }
    m_service = Provide<AdMediationService, HouseAdMediation>();

    Subscribe<InitiaTopOnSDKSuccessEventArgs>([] {
        EngineLog::Info("广告聚合初始化成功事件");
        Fire<RequestLoadAllTopOnAdEventArgs>();
    });
    Subscribe<InitiaTopOnSDKFaileEventArgs>(&TopOnComponent::OnInitiaTopOnSDKFaileEvent);
    Subscribe<RequestLoadAllTopOnAdEventArgs>(&TopOnComponent::LoadAllAd);
    Subscribe<RequestLoadTopOnAdEventArgs>([this](const RequestLoadTopOnAdEventArgs& e) { LoadAdID(e.AdID); });
    Subscribe<RequestAutoReLoadTopOnAdEventArgs>(
        [this](const RequestAutoReLoadTopOnAdEventArgs& e) { AutoReLoad(e.AdID); });
    Subscribe<TopOnAdStartPlayEventArgs>(
        [this](const TopOnAdStartPlayEventArgs& e) { InvokeIfSet(DShowCallBack, LabelOrEmpty(e.AdID)); });
    Subscribe<TopOnAdRewardEventArgs>(
        [this](const TopOnAdRewardEventArgs& e) { InvokeIfSet(DRewardCallBack, LabelOrEmpty(e.AdID)); });
    Subscribe<TopOnAdCloseEventArgs>([this](const TopOnAdCloseEventArgs& e) {
        ResetReloadMaxCount(LabelOrEmpty(e.AdID));
        InvokeIfSet(DCloseCallBack, LabelOrEmpty(e.AdID));
    });
    InitiaTopOnSDK();
}

void TopOnComponent::InitiaTopOnSDK() {
    EngineLog::Info("开始初始化广告聚合");
    const std::string publisher = ToText(MyGameEntry::MyGameManager->Publisher);
    m_service->Configure({.CustomMap = {{publisher, MyGameEntry::MyDeviceID->DeviceID}},
                          .Channel = publisher,
                          .SubChannel = ToText(MyGameEntry::MyGameManager->PlatformChannel),
                          .DebugLog = true});
    EngineLog::Info("Developer DataConsent: {0}", m_service->ConsentLevel());
    EngineLog::Info("Developer isEUTrafic: {0}", m_service->IsEUTraffic());

    // Captures a plain reference, since a shared pointer held by the service's own callback could
    // keep the service alive. The service makes no call after its destruction, so the reference
    // lasts long enough.
    m_service->GetUserLocation([&service = *m_service](AdUserLocation location) {
        Services::QueueLog("Developer callback didGetUserLocation(): " + ToText(location));
        if (location == AdUserLocation::InEU && service.ConsentLevel() == AdConsent::Unknown)
            service.ShowConsentDialog();
    });

    // Neither callback captures the component. They touch an atomic static and the queues, so they
    // may run on any thread.
    const auto initSuccess = [] {
        Initiaed = true;
        FireQueued<InitiaTopOnSDKSuccessEventArgs>();
        Services::QueueLog("广告聚合初始化成功");
    };
    const auto initFail = [](const std::string& message) {
        Initiaed = false;
        FireQueued<InitiaTopOnSDKFaileEventArgs>();
        Services::QueueFailureLog("广告聚合初始化失败：" + message);
    };
    m_service->Initialise(m_settings.AppIDAndroid, m_settings.AppKey, {initSuccess, initFail});
}

// With the default of 3 there are up to four attempts: the retries leave 2, 1 and 0, and the next
// failure stops here.
void TopOnComponent::OnInitiaTopOnSDKFaileEvent() {
    if (MaxReInitCount <= 0) return;
    --MaxReInitCount;
    InitiaTopOnSDK();
    Services::LogFailure(Format("重新初始化广告聚合，剩余次数：{0}", MaxReInitCount));
}

// LoadAdID installs only the logging listener, so notifications become events only after LoadAllAd
// has called this. The flag lets LoadAllAd run again without a second subscription.
void TopOnComponent::AddListener() {
    if (std::exchange(m_registedTopOnCallBack, true)) return;
    m_service->SetSubscriber(
        [this](const AdNotification& note) { RelayNotification(note, LabelOrEmpty(note.PlacementId)); });
}

// Both lambdas hold this, so they must be gone before the component is. Clearing the flags lets a
// later load install them again.
void TopOnComponent::RemoveListener() {
    if (std::exchange(m_registedTopOnCallBack, false)) m_service->SetSubscriber(nullptr);
    if (std::exchange(m_hasCallbackListener, false)) m_service->SetLoggingListener(nullptr);
}

void TopOnComponent::LoadAllAd() {
    AddListener();
    for (const auto& [label, id] : AdLabelAndCodeIds) LoadAdID(id);
}

void TopOnComponent::LoadAdLabel(const std::string& label) {
    LoadAdID(GetAdID(label).value_or(""));
    for (const std::string& common : CommonCodeSet) {
        if (!IsReady(common, false)) LoadAdID(GetAdID(common).value_or(""));
    }
}

void TopOnComponent::LoadAdID(const std::string& id) {
    EngineLog::Info("加载广告：{0}", id);
    if (id.empty()) return Services::LogFailure("加载广告时ID为空！");
    // Installed before the first load, so that its notifications are logged too. An empty id has
    // returned by now and leaves the flag alone.
    if (!std::exchange(m_hasCallbackListener, true)) {
        EngineLog::Info("Developer init video....placementId:{0}", id);
        m_service->SetLoggingListener(
            [this](const AdNotification& note) { ATCallbackListener(note, LabelOrEmpty(note.PlacementId)); });
    }
    m_service->SetPlacementData(id, {{"placement_custom_key", "placement_custom"}});
    m_service->Load(id, {{"UserId", MyGameEntry::MyDeviceID->DeviceID}, {"UserExtraData", "test_user_extra_data"}});
}

// Takes one from the label's count: from 3, three failures each bring a reload, and the fourth is
// ignored until a close restores the count. An id without a label finds no count and is not
// reloaded.
void TopOnComponent::AutoReLoad(const std::string& id) {
    const std::string label = LabelOrEmpty(id);
    int* reloadsLeft = orv::Find(ReLoadAdCount, label);
    if (!reloadsLeft || *reloadsLeft <= 0) return;
    --*reloadsLeft;
    LoadAdID(id);
    EngineLog::Info("自动重新加载广告：{0}_{1}", label, id);
}

void TopOnComponent::ResetReloadMaxCount(const std::string& label) {
    if (int* reloadsLeft = orv::Find(ReLoadAdCount, label)) *reloadsLeft = MaxReLoadCount;
}

// FindReadyCommonLabel calls this with anyCommon false; with true, the two could call each other
// without end.
bool TopOnComponent::IsReady(const std::string& label, bool anyCommon) const {
    const auto id = GetAdID(label);
    return (id && m_service->IsReady(*id)) || (anyCommon && FindReadyCommonLabel());
}

std::optional<std::string> TopOnComponent::FindReadyCommonLabel() const {
    for (const std::string& common : CommonCodeSet) {
        if (IsReady(common, false)) return common;
    }
    return std::nullopt;
}

void TopOnComponent::ShowAd(const std::string& label, AdCallBack show, AdCallBack reward, AdCallBack close) {
    // If "TurnTable" has no ad but "Common_0" has, the common one plays and the callbacks get
    // "Common_0".
    const std::optional<std::string> playing = IsReady(label, false) ? label : FindReadyCommonLabel();
    // With nothing ready, the callbacks passed in are dropped and those of the last ad stay in
    // place.
    if (!playing) {
        EngineLog::Info("广告没有准备好，请求重新加载广告:{0}", label);
        return Fire<RequestLoadTopOnAdEventArgs>(GetAdID(label).value_or(""));
    }
    EngineLog::Info(playing == label ? "展示广告:{0}" : "展示通用广告:{0}", *playing);
    DShowCallBack = std::move(show);
    DRewardCallBack = std::move(reward);
    DCloseCallBack = std::move(close);
    // A label counts as ready only if it has an id, so the optional holds a value here.
    m_service->Show(*GetAdID(*playing));
}

std::optional<std::string> TopOnComponent::GetAdID(const std::string& label) const {
    const std::string* id = orv::Find(AdLabelAndCodeIds, label);
    return id ? std::optional(*id) : std::nullopt;
}

// Searches by placement, so if two labels share one, the first in the map gets its events and pays
// for its reloads. The service's threads come through here as well, so it may only read.
std::optional<std::string> TopOnComponent::GetAdLabel(const std::string& id) const {
    for (const auto& [label, placement] : AdLabelAndCodeIds) {
        if (placement == id) return label;
    }
    return std::nullopt;
}

}  // namespace orv

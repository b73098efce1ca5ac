/*
 * Loads the rating record when the game data starts initialising, stores it again at each save
 * event, and tests after a move to the next map and after a finished main task whether a request
 * would be due. Both tests go through MayAsk, so the flag that ExcuteAppStroeAppraise sets ends
 * them for good.
 */
#include "services/AppStoreAppraiseComponent.h"

#include "common/MyGameEntry.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "framework/ConfigFile.h"
#include "framework/SettingComponent.h"
#include "framework/web/WebMessage.h"
#include "services/ServiceSupport.h"
#include "shell/GameManagerComponent.h"
#include "shell/VersionInfo.h"
#include "state/GameDataComponent.h"
#include "state/MapRun.h"

namespace orv {
namespace {

constexpr char SaveKey[] = "MyAppraise";

struct StorePageSettings {
    std::string Host;
    std::string ApplicationID = "com.pellwick.orvanthe";
};
BOOST_DESCRIBE_STRUCT(StorePageSettings, (), (Host, ApplicationID))

/// Empty when the channel has none.
std::string StorePageAddress() {
    const PlatformChannelType channel = MyGameEntry::MyGameManager->PlatformChannel;
    // Without a version record a TapTap build goes on to the channel test below and ends with an
    // empty address.
    if (channel == PlatformChannelType::TapTap && CurrentVersionInfo())
        return CurrentVersionInfo()->ApplicationDownLoadUrl;
    const auto [host, applicationID] = ReadConfigSection<StorePageSettings>("StorePage");
    if (channel != PlatformChannelType::GooglePlay || host.empty()) return {};
    // A host with or without the closing slash gives the same address, with one slash before
    // "store".
    return host + (host.ends_with('/') ? "" : "/") + "store/apps/details?id=" + PercentEncode(applicationID);
}

}  // namespace

REGISTER_BEHAVIOUR(AppStoreAppraiseComponent);

void AppStoreAppraiseComponent::OnStart() {
    Subscribe<StartInitGameDataEventArgs>(&AppStoreAppraiseComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&AppStoreAppraiseComponent::SaveData);
    Subscribe<HeroMoveToNextMapSuccessEventArgs>([this] {
        if (IsDueOnMap()) EngineLog::Info("到达评分时机：地图");
    });
    Subscribe<TaskMainConfirmFinishSuccessEventArgs>([this] {
        if (IsDueOnTask()) EngineLog::Info("到达评分时机：主线任务");
    });
}

void AppStoreAppraiseComponent::InitAllData() {
    // A first start finds no record and takes the default one, which SaveData then stores at once.
    MyAppraise = MyGameEntry::Setting->GetObject<AppStoreAppraiseData>(SaveKey).value_or(AppStoreAppraiseData{});
    SaveData();
}

void AppStoreAppraiseComponent::SaveData() {
    // A save event that comes before InitAllData finds no record here and leaves the stored one as
    // it is.
    if (MyAppraise) MyGameEntry::Setting->SetObject(SaveKey, *MyAppraise);
}

bool AppStoreAppraiseComponent::MayAsk() const {
    // Compares the record's count with the component's limit of the same name: by default 9 still
    // passes and 10 does not.
    return MyAppraise && !MyAppraise->Appraised && MyAppraise->AppraiseTipCount < AppraiseTipCount;
}

bool AppStoreAppraiseComponent::IsDueOnMap() const {
    GameDataComponent& game = *MyGameEntry::MyGameData;
    return MayAsk() && MapRun::CurrentMapNumber() >= MapNumberAppraise && game.CurrentMapIndex() == 0;
}

bool AppStoreAppraiseComponent::IsDueOnTask() const {
    if (!MayAsk() || !CurrentVersionInfo()) return false;
    const std::string_view userData = CurrentVersionInfo()->UserData;
    // Only the part before the first slash counts: "True/abc" gives "true". Without a slash, find
    // returns npos and substr takes the whole text.
    const bool switchedOn = Services::ToLower(Trim(userData.substr(0, userData.find('/')))) == "true";
    const int task = MyGameEntry::MyGameData->CurrentTaskMainID();
    return switchedOn && task >= 1 && task <= TaskMainTipMaxID;
}

void AppStoreAppraiseComponent::ExcuteAppStroeAppraise() {
    // Set even when the channel has no store page, and stored with the next save event.
    if (MyAppraise) MyAppraise->Appraised = true;
    if (const std::string address = StorePageAddress(); !address.empty()) Device::OpenURL(address);
}

void AppStoreAppraiseComponent::OnAppraiseEvent(const std::string& result) {
    EngineLog::Error("IOS评分界面事件参数：{0}", result);
}

}  // namespace orv

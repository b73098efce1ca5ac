/*
 * Learns the time from servers and downloads the lists that make a player a GM or free of ads.
 * StartRemote reads the addresses before anything is sent, since the requests are built from them.
 * A time is read from the DATE header of a web response, either from a time server or from the
 * version check, and both paths end in SetSetverTime, which may refuse it. The lists are JSON and
 * are replaced only by one that arrived and parsed. IsGM depends on the GM list and the login, so
 * TellGameMaster passes the result on again after either changes.
 */
#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "framework/BaseComponent.h"
#include "framework/ConfigFile.h"
#include "framework/ResourceComponent.h"
#include "framework/WebRequestComponent.h"
#include "framework/web/HttpDate.h"
#include "services/TapSDKComponent.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/GameDataComponent.h"
#include "state/GameMaster.h"

namespace orv {
namespace {

/// The section "GameManager" of the configuration.
struct RemoteSettings {
    std::vector<std::string> TimeServerURLSet{"local:"};
    std::string GMListURL = "local:assets/Lists/Pellwick/GMList/GMList.txt";
    /// Of the ad-free, mail and gift-code lists. Ends in "/".
    std::string RemoteListHost = "local:assets/Lists/";
};
BOOST_DESCRIBE_STRUCT(RemoteSettings, (), (TimeServerURLSet, GMListURL, RemoteListHost))

std::optional<Instant> DateOf(const WebResponse& response) {
    // A failed response is not asked for its header, and a missing or unreadable date ends up as
    // no time at all.
    const std::string* header = response.Succeeded() ? response.Header("DATE") : nullptr;
    return header ? ParseHttpDate(*header) : std::nullopt;
}

std::string BothTimes(Instant time) {
    // An HTTP date has whole seconds only, so the fraction is cut off first.
    return Format("{0} 本地时间：{1}", FormatHttpDate(floor<std::chrono::seconds>(time)), WallClock::ToIso(time));
}

}  // namespace

void GameManagerComponent::StartRemote() {
    const auto settings = ReadConfigSection<RemoteSettings>("GameManager");
    TimeServerURLSet = settings.TimeServerURLSet;
    GMListURL = settings.GMListURL;
    m_remoteListHost = settings.RemoteListHost;

    Subscribe(&GameManagerComponent::OnWebRequestSuccess);
    Subscribe<GetServerTimeSuccessEventArgs>(
        [this](const GetServerTimeSuccessEventArgs& e) { SetSetverTime(e.ServerTime); });
    Subscribe<ApplicationFocusChangedEventArgs>([this](const ApplicationFocusChangedEventArgs& e) {
        if (!e.Focus) GetServerTime(true, false, false);
    });
    Subscribe<RequestDownLoadFreeAdsListEventArgs>(
        [this] { StartRoutine(m_corDownFreeAds, ExcuteDownLoadFreeAdsList()); });
    Subscribe<TapLoginDataChangedEventArgs>([this] { TellGameMaster(); });
    // Gives the switch a value before the list has been downloaded: on in the editor, and
    // otherwise off until a list names this player.
    TellGameMaster();

    const bool isEditor = MyGameEntry::Base->IsEditor();
    if (isEditor) {
        // The editor has a time at once from the machine's own clock, and an accepted server time
        // replaces it later. It is stored directly here, so no ServerTimeChangedEventArgs is
        // fired.
        GMTServerTime = WallClock::Now();
        MyGameEntry::MyGameData->SetServerTime(GMTServerTime);
    }
    // With updatable resources the answer of the version check tells the time.
    if (isEditor || MyGameEntry::Resource->Mode() != ResourceMode::Updatable) GetServerTime(true, false, false);
    StartRoutine(ExcuteDownLoadGMList());
}

// The three flags are separate steps: `clear` stops the recorded requests, `value` sends one
// request to each time server, and `add` records the new ones so that a later `clear` can stop
// them. Clearing comes first, so a call with all three set replaces the old round by a new one.
void GameManagerComponent::GetServerTime(bool value, bool clear, bool add) {
    if (clear) {
        // The set is emptied before the first request is stopped, so the loop runs over its own
        // copy.
        for (RoutineHandle& request : std::exchange(AllTimeCorSet, {})) request.Stop();
    }
    if (!value) return;
    for (const std::string& url : TimeServerURLSet) {
        const RoutineHandle request = StartRoutine(ExcuteGetServerTime(url));
        if (add) AllTimeCorSet.push_back(request);
    }
}

// Takes the address by value, because the routine lives on after the caller's loop has finished; a
// reference could dangle once the wait is over.
Routine GameManagerComponent::ExcuteGetServerTime(std::string url) {
    const WebCall call = MyGameEntry::WebRequest->Send({.Url = url});
    co_await call.Done();
    const auto time = DateOf(call.Response());
    // A missing or refused time ends this routine alone, and the requests to the other servers
    // carry on.
    if (!time || !SetSetverTime(*time)) co_return;
    GetServerTime(false, true, false);
    EngineLog::Info("{0} 格林威治时间: {1}", url, BothTimes(*time));
}

bool GameManagerComponent::SetSetverTime(Instant dateTime) {
    // The limit works in one direction: a time exactly at it, or anywhere before it, is accepted.
    if (dateTime > CurrentTime() + WallClock::MostTimeAhead) {
        EngineLog::Warning("A server's time far ahead of the device's is not believed: {0}.", BothTimes(dateTime));
        return false;
    }
    GMTServerTime = dateTime;
    GetServerGMTTimePoint = Time::Now();
    MyGameEntry::MyGameData->SetServerTime(GMTServerTime);
    // Comes last, so that listeners find the new time already stored.
    Fire<ServerTimeChangedEventArgs>();
    return true;
}

void GameManagerComponent::OnWebRequestSuccess(const WebRequestSuccessEventArgs& e) {
    if (e.WebRequestUri != MyGameEntry::BuiltinData->CurrentPlatFormURL()) return EngineLog::Error("请求错误");
    const auto time = DateOf(e.Response);
    if (!time) return;
    // The time takes a detour through the event: the handler set up in StartRemote receives it and
    // calls SetSetverTime.
    Fire<GetServerTimeSuccessEventArgs>(*time);
    EngineLog::Info("获取服务器版本信息，解析服务器格林威治时间: {0}", BothTimes(*time));
}

Routine GameManagerComponent::ExcuteDownLoadGMList() {
    const WebCall call = MyGameEntry::WebRequest->Send({.Url = GMListURL});
    co_await call.Done();
    // Any other status, or a body that does not parse, leaves the present list as it was.
    if (call.Response().Status != 200) co_return;
    if (auto list = TryFromJson<GMListData>(call.Response().Body)) SetGMList(std::move(*list));
}

void GameManagerComponent::SetGMList(GMListData list) {
    // Has to be stored before TellGameMaster, which works out the switch from it.
    MyGM = std::move(list);
    TellGameMaster();
}

void GameManagerComponent::TellGameMaster() const { GameMaster::SetSwitch(IsGM()); }

Routine GameManagerComponent::ExcuteDownLoadFreeAdsList() {
    const WebCall call = MyGameEntry::WebRequest->Send({.Url = FreeAdsURL()});
    co_await call.Done();
    if (!call.Response().Succeeded()) co_return;
    // A download that fails or does not parse keeps the earlier list.
    if (auto list = TryFromJson<IgnoreAdsData>(call.Response().Body)) FreeAdsSet = std::move(list);
}

bool GameManagerComponent::IsGM() const {
    // The editor needs no list. Elsewhere either the device id or the user id is enough, and
    // without a list nobody is a GM.
    if (MyGameEntry::Base->IsEditor()) return true;
    if (!MyGM || MyGM->GMList.empty()) return false;
    return Contains(MyGM->GMList, MyGameEntry::MyDeviceID->DeviceID) ||
           Contains(MyGM->GMList, MyGameEntry::MyTap->UserID());
}

bool GameManagerComponent::FreeAds() const {
    return FreeAdsSet && Contains(FreeAdsSet->FreeAdsList, MyGameEntry::MyTap->UserID());
}

bool GameManagerComponent::EnableCDKey() const {
    // Until version information has arrived the feature counts as enabled; only a record that says
    // otherwise turns it off.
    return MyGameEntry::Base->IsEditor() || !CurrentVersionInfo() || CurrentVersionInfo()->EnableCDKey;
}

std::string GameManagerComponent::RemoteListURL(std::string_view list) const {
    if (m_remoteListHost.empty()) return "";
    // No slash is put after the host, which is why the setting must end in one. Host
    // "local:assets/Lists/" with parts P, C and S and the list L gives
    // "local:assets/Lists/P/C/S/L".
    return m_remoteListHost + Format("{0}/{1}/{2}/{3}", Publisher, PlatformChannel, CurrentSystemPlatForm(), list);
}

}  // namespace orv

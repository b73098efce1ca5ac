/*
 * Keeps the player's account record, MyData, in step with an account service and the stored
 * settings, and reports changes as events. A login asks for a token and then a profile, and fills
 * the record only when both have come. A status check asks for the current token while a timer
 * routine waits; the end of that routine settles IsLogined and fires the results. Service answers
 * pass through m_session, so a logout drops those still pending. A save sends the token to the
 * credential store and the rest to the settings.
 */
#include "services/TapSDKComponent.h"

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "events/WindowEvents.h"
#include "framework/ConfigFile.h"
#include "framework/SettingComponent.h"
#include "services/ServiceSupport.h"
#include "services/providers/LocalAccountService.h"
#include "services/providers/Provider.h"
#include "shell/DeviceIDComponent.h"
#include "shell/VersionInfo.h"

namespace orv {
namespace {

constexpr char SaveKey[] = "TapData";

struct AccountSettings {
    /// With none, the account belongs to this device.
    std::string Name;
    std::string Avatar = "local:assets/UI/SpriteAtlas/Avatar.png";
};
BOOST_DESCRIBE_STRUCT(AccountSettings, (), (Name, Avatar))

LocalAccount ConfiguredAccount() {
    const auto [name, avatar] = ReadConfigSection<AccountSettings>("Account");
    // The prefixes keep the two kinds of id apart: the name "Ann" gives "name/Ann", even if some
    // device id is "Ann" too.
    if (name.empty()) return {"device/" + MyGameEntry::MyDeviceID->DeviceID, "冒险者", avatar};
    return {"name/" + name, name, avatar};
}

CredentialStore Credentials() { return CredentialStore(Services::DataFolder()); }

// A code outside the table, which a service may send, falls back to its number and message. A
// listed one drops the message, so 80081 yields just "取消登录".
std::string DescribeError(const AccountError& error) {
    using enum AccountErrorCode;
    static const std::map<AccountErrorCode, std::string> lines{
        {ERROR_CODE_UNDEFINED, "未知登录错误"},
        {ERROR_CODE_UNINITIALIZED, "登录未初始化"},
        {ERROR_CODE_BIND_CANCEL, "取消登录绑定"},
        {ERROR_CODE_BIND_ERROR, "登录绑定错误"},
        {ERROR_CODE_LOGOUT_INVALID_LOGIN_STATE, "无效登录状态登出"},
        {ERROR_CODE_LOGOUT_KICKED, "被踢登出"},
        {ERROR_CODE_BRIDGE_EXECUTE, "登录桥接处理"},
        {ERROR_CODE_LOGIN_CANCEL, "取消登录"},
    };
    return ValueOr(lines, error.Code, Format("登录错误:{0} message:{1}\n{2}", error.Code, error.Message, ""));
}

}  // namespace

REGISTER_BEHAVIOUR(TapSDKComponent);

void TapSDKComponent::OnStart() {
    m_service = Provide<AccountService, LocalAccountService>(ConfiguredAccount(), Credentials());
    Subscribe<ReadyInitGameDataEventArgs>(&TapSDKComponent::InitAllData);
    Subscribe<SaveGameDataEventArgs>(&TapSDKComponent::SaveGameData);
    Subscribe<RequestTapTapLoginEventArgs>(&TapSDKComponent::OnRequestTapTapLoginEvent);
    Subscribe<RequestTapTapLogOutEventArgs>(&TapSDKComponent::OnRequestTapTapLogOutEvent);
    Subscribe<RequestCheckTapLoginStatusEventArgs>(&TapSDKComponent::OnRequestCheckTapLoginStatusEvent);
    Subscribe<TapLoginDataChangedEventArgs>(&TapSDKComponent::OnTapLoginDataChangedEvent);
    Subscribe<TapLoginSuccessEventArgs>(&TapSDKComponent::OnTapLoginSuccessEvent);
}

std::string TapSDKComponent::UserID() const {
    const std::string& openid = MyData.ProfileData.openid;
    // An openid such as "name/Ann" comes out as "name_Ann"; a device id passes unchanged.
    return openid.empty() ? MyGameEntry::MyDeviceID->DeviceID : ReplaceAll(openid, "/", "_");
}

std::string TapSDKComponent::UserName() const {
    const std::string& name = MyData.ProfileData.name;
    return name.empty() ? MyGameEntry::MyDeviceID->DeviceID : name;
}

// One blank field of the three counts as no login. The token plays no part, so a saved profile is
// enough for StopCheckTapLoginStatus to report a login.
bool TapSDKComponent::HasLoginData() const {
    const TapProfileData& profile = MyData.ProfileData;
    return !profile.openid.empty() && !profile.avatar.empty() && !profile.name.empty();
}

bool TapSDKComponent::EnableTapLogin() const { return !CurrentVersionInfo() || CurrentVersionInfo()->EnableTapLogin; }

std::filesystem::path TapSDKComponent::UserHeadFilePath() const {
    return Services::DataFolder() / "TapTapUserHead.png";
}

void TapSDKComponent::InitAllData() {
    const auto stored = MyGameEntry::Setting->GetObject<TapData>(SaveKey);
    MyData = stored.value_or(TapData{});
    // Opens the way for SaveGameData. Set before MyData is loaded, it would let a save replace the
    // stored record with a blank one.
    m_hasData = true;
    if (!stored) MyGameEntry::Setting->SetObject(SaveKey, MyData);

    // A save that still holds its token in the clear keeps it until the next save; one from elsewhere has none.
    TapAccessTokenData& token = MyData.AccessTokenData;
    // SaveGameData leaves kid in the settings, which ties a save to its sealed token: a save with
    // kid "a" ignores a sealed token with kid "b".
    const auto sealed = TryFromJson<TapAccessTokenData>(Credentials().Get(SaveKey).value_or("null"));
    if (token.accessToken.empty() && sealed && sealed->kid == token.kid) token = *sealed;
    InitTapLogin();
}

void TapSDKComponent::InitTapLogin() {
    try {
        const DRServerConfig& config = *MyGameEntry::MyDataTable->ServerConfig;
        m_service->Initialise(config.TapClientID, config.TapLoginIsCN, IsRoundCorner);
    } catch (const std::exception& failure) {
        EngineLog::Error("初始化异常：{0}\n堆栈追踪：\n{1}    {2}", failure.what(), Services::StackTraceOf(failure),
                         Time::Now());
    }
}

void TapSDKComponent::SaveGameData() {
    if (!m_hasData) return;
    // Works on a copy, so the secrets blanked below stay in MyData for the rest of the run.
    // Without an access token, as after a logout, the stored credential is erased instead.
    TapData stored = MyData;
    TapAccessTokenData& token = stored.AccessTokenData;
    const bool sealed =
        token.accessToken.empty() ? Credentials().Erase(SaveKey) : Credentials().Put(SaveKey, ToJson(token));
    if (!sealed) Services::LogFailure("Can not write the credentials.");
    token.accessToken = token.macKey = token.JsonData = "";
    MyGameEntry::Setting->SetObject(SaveKey, stored);
}

void TapSDKComponent::OnRequestTapTapLoginEvent() { StartRoutine(m_pendingLogin, TapLoginAsync()); }

Routine TapSDKComponent::TapLoginAsync() {
    // Until then a further request replaces this one. Once the service has been asked, the attempt runs to its end.
    co_await NextFrame();
    Services::QueueLog("即将开始Tap登录");
    IsLogined.reset();
    // Each step is guarded on its own, since a logout may fall between the two answers. The token
    // is captured by value because the reference lasts only for the call. It reaches MyData once
    // the profile has come, so a failed login leaves the old record whole.
    m_service->LogIn(m_session.Guarded([this](const AccountAnswer<AccountToken>& token) {
        if (!token.Value) return FailLogin(token.Failure.value_or(AccountError{.Message = "No token."}));
        m_service->FetchProfile(m_session.Guarded(
            [this, token](const AccountAnswer<AccountProfile>& profile) { FinishLogin(*token.Value, profile); }));
    }));
}

void TapSDKComponent::FinishLogin(const AccountToken& token, const AccountAnswer<AccountProfile>& profile) {
    if (!profile.Value) return FailLogin(profile.Failure.value_or(AccountError{.Message = "No profile."}));
    FillAccessTokenData(token);
    FillProfileData(*profile.Value);
    IsLogined = true;
    Services::QueueLog("Tap登录完成");
    // The record must be filled before this event, as OnTapLoginSuccessEvent reads the avatar from
    // it.
    FireQueued<TapLoginSuccessEventArgs>();
}

void TapSDKComponent::FailLogin(const AccountError& error) {
    IsLogined = false;
    EngineLog::Info("{0}", DescribeError(error));
    FireQueued<TapLoginFailEventArgs>(static_cast<int>(error.Code));
    Services::QueueLog(Format("Tap登录失败：{0}，\n错误消息：{1}，\n堆栈跟踪：{2}", error.Code, error.Message, ""));
    Services::QueueLog("Tap登录异常！错误消息：" + error.Message + "\n堆栈跟踪：");
}

void TapSDKComponent::OnRequestTapTapLogOutEvent() {
    TapLogOut();
    Fire<TapLoginDataChangedEventArgs>();
    Fire<UserHeadChangedEventArgs>();
}

void TapSDKComponent::TapLogOut() {
    // The session ends before the reset, or a pending answer could fill MyData again. A silenced
    // answer can no longer set m_isCheckAnswered, so it is set here; otherwise a running check
    // would wait out its whole time.
    m_session.EndLife();
    m_pendingLogin.Stop();
    m_isCheckAnswered = true;
    m_service->LogOut();
    ResetData();
}

// Stops the downloads first, as a late one would put the old picture back. m_hasData stays true,
// so the next save stores the blank record.
void TapSDKComponent::ResetData() {
    m_corDownLoadWebHead.Stop();
    m_corDownLoadLocalHead.Stop();
    MyAccess.reset();
    MyProfile.reset();
    IsLogined = false;
    UserHeadSprite = {};
    MyData = {};
}

void TapSDKComponent::OnRequestCheckTapLoginStatusEvent() {
    if (std::exchange(ExcutingCheckLoginStatus, true)) return;
    // Clears m_isCheckAnswered, so it must come before the timer, which would otherwise stop on
    // the last check's answer.
    CheckTapLoginStatus();
    StartRoutine(m_corWaitCheckLoginTimeOut, ExcuteCheckLoginTimeOut(CheckLoginStatusTimeOut));
}

void TapSDKComponent::CheckTapLoginStatus() {
    IsLogined.reset();
    m_isCheckAnswered = false;
    m_service->GetCurrentToken(
        m_session.Guarded([this](const AccountAnswer<AccountToken>& token) { OnCurrentToken(token); }));
}

// With a token, the check counts as answered only after the profile request is answered too. A
// failure keeps the saved profile, whereas an answer of no account during the check discards it
// outside the editor.
void TapSDKComponent::OnCurrentToken(const AccountAnswer<AccountToken>& token) {
    if (token.Value) {
        FillAccessTokenData(*token.Value);
        IsLogined = true;
        return m_service->FetchProfile(m_session.Guarded([this](const AccountAnswer<AccountProfile>& profile) {
            if (profile.Value) FillProfileData(*profile.Value);
            if (profile.Failure) IsLogined = false;
            m_isCheckAnswered = true;
        }));
    }
    m_isCheckAnswered = true;
    if (token.Failure) {
        IsLogined = false;
    } else if (ExcutingCheckLoginStatus) {
        // The save can be edited, so its profile must not stand against the service's word.
        if (!Services::InEditor()) ResetData();
    } else if (!Services::InEditor() && !MyAccess && HasLoginData()) {
        // Reached when the answer comes after the check has ended. The saved login has been
        // reported by then, so the logout must fire its events. A token delivered in this run
        // prevents it.
        OnRequestTapTapLogOutEvent();
    }
}

Routine TapSDKComponent::ExcuteCheckLoginTimeOut(float time) {
    for (double left = time; left > 0 && !Services::InEditor() && !m_isCheckAnswered;
         left = Time::CountDown(left, Time::DeltaTime()))
        co_await NextFrame();
    StopCheckTapLoginStatus();
}

// The saved profile has the last word: a failed request may have set IsLogined to false, yet a
// complete profile turns it to true, so a player without a connection stays logged in.
void TapSDKComponent::StopCheckTapLoginStatus() {
    ExcutingCheckLoginStatus = false;
    if (HasLoginData()) {
        IsLogined = true;
    } else {
        ResetData();
    }
    Fire<CheckTapLoginStatusFinishedEventArgs>();
    Fire<TapLoginDataChangedEventArgs>();
}

void TapSDKComponent::FillAccessTokenData(const AccountToken& token) {
    MyAccess = token;
    MyData.AccessTokenData = {token, ToJson(token)};
    EngineLog::Info("填充令牌数据    {0}", Time::Now());
}

void TapSDKComponent::FillProfileData(const AccountProfile& profile) {
    MyProfile = profile;
    MyData.ProfileData = {profile, ToJson(profile)};
    EngineLog::Info("填充简介数据：\n{0}    {1}", MyData.ProfileData.JsonData, Time::Now());
}

void TapSDKComponent::OnTapLoginDataChangedEvent() {
    const std::string& avatar = MyData.ProfileData.avatar;
    if (!m_corDownLoadWebHead && !avatar.empty()) {
        // Both branches fetch from the avatar address; an existing file only means that the
        // picture is not written again. Thanks to the error code, a failed lookup counts as no
        // file and does not throw.
        if (std::error_code error; std::filesystem::exists(UserHeadFilePath(), error)) {
            StartRoutine(m_corDownLoadLocalHead, ExcuteDownLoadUserHead(avatar, false));
        } else {
            StartRoutine(m_corDownLoadWebHead, ExcuteDownLoadUserHead(avatar, true));
        }
    }
    Fire<RequestCheckArchiveEventArgs>();
}

void TapSDKComponent::OnTapLoginSuccessEvent() {
    StartRoutine(m_corDownLoadWebHead, ExcuteDownLoadUserHead(MyData.ProfileData.avatar, true));
}

// Takes the address by value, because the record it comes from can change while the routine is
// suspended.
Routine TapSDKComponent::ExcuteDownLoadUserHead(std::string headURL, bool keepFile) {
    Services::Picture head;
    co_await Services::FetchPicture(headURL, head);
    if (!head.Image) co_return;
    UserHeadSprite = head.Image;
    // A default error code means success, so without keepFile nothing is written or logged. After
    // a failed write the picture is still shown.
    if (const std::error_code error =
            keepFile ? WriteFileAtomically(UserHeadFilePath(), head.Bytes) : std::error_code()) {
        Services::LogFailure("处理下载网络用户头像异常：" + error.message() + "\n堆栈跟踪：\n");
    }
    Fire<UserHeadChangedEventArgs>();
}

}  // namespace orv

/*
 * Connects a play-time service to the game and answers whether the player may play. When the game
 * data is ready, the service is initialised and a start is requested by event; a successful login
 * requests it again. The service reports to OnInitCallBack, which stores the status code that
 * AllowGame later judges by the table of rules. Every call to the service is made only while
 * IsInForce holds, so in the editor or with the limits switched off it is left alone.
 */
#include "services/TapAntiAddictionComponent.h"

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "framework/BaseComponent.h"
#include "services/ServiceSupport.h"
#include "services/TapSDKComponent.h"
#include "services/providers/PlayTimeService.h"
#include "services/providers/Provider.h"
#include "shell/VersionInfo.h"

namespace orv {
namespace {

constexpr int FocusCallbackId = 1;

struct StatusRule {
    /// None leaves it to the remaining time.
    std::optional<bool> allowsPlay;
    // Used for the log only; the decision rests on allowsPlay.
    std::string_view debugText;
};

StatusRule RuleOf(int code) {
    using namespace PlayTimeStatus;
    // A failed request is the one listed status without a verdict of its own, so a player whose
    // data could not be fetched may play while time remains.
    static const std::map<int, StatusRule> rules{
        {Unrestricted, {true, "玩家未受到限制，正常进入游戏"}},
        {Exited, {false, "退出防沉迷认证及检查，当开发者调用 Exit 接口时或用户认证信息无效时触发，游戏应返回到登录页"}},
        {SwitchAccount, {false, "用户点击切换账号，游戏应返回到登录页"}},
        {OutsideHours, {false, "用户当前时间无法进行游戏，此时用户只能退出游戏或切换账号"}},
        {NoTimeLeft, {false, "用户无可玩时长，此时用户只能退出游戏或切换账号"}},
        {BelowAgeLimit, {false, "当前用户因触发应用设置的年龄限制无法进入游戏"}},
        {RequestFailed, {std::nullopt, "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常"}},
        {VerificationClosed, {false, "实名过程中点击了关闭实名窗，游戏可重新开始防沉迷认证"}},
    };
    return ValueOr(rules, code);
}

}  // namespace

REGISTER_BEHAVIOUR(TapAntiAddictionComponent);

void TapAntiAddictionComponent::OnStart() {
    m_service = Provide<PlayTimeService, UnrestrictedPlayTime>();
    // Losing the focus counts as leaving the game, and regaining it as entering.
    const auto onFocus = [this](bool focused) { focused ? EnterGame() : LeaveGame(); };
    MyGameEntry::Base->AddApplicationFocusEvent(FocusCallbackId, {this, onFocus});

    Subscribe<ReadyInitGameDataEventArgs>(&TapAntiAddictionComponent::InitTapData);
    Subscribe<RequestTapTapAntiAddictionEventArgs>(&TapAntiAddictionComponent::OnRequestTapTapAntiAddictionEvent);
    Subscribe<TapLoginDataChangedEventArgs>([] { EngineLog::Info("Tap登录数据变化事件"); });
    Subscribe<TapLoginSuccessEventArgs>([] {
        EngineLog::Info("Tap登录成功事件");
        Fire<RequestTapTapAntiAddictionEventArgs>();
    });
}

bool TapAntiAddictionComponent::EnableTapTapAntiAddiction() const {
    // Without a version record the limits apply.
    return !CurrentVersionInfo() || CurrentVersionInfo()->EnableTapTapAntiAddiction;
}

bool TapAntiAddictionComponent::IsInForce() const { return !Services::InEditor() && EnableTapTapAntiAddiction(); }

int TapAntiAddictionComponent::RemainTime() const {
    // The largest int stands for no limit, so a caller's test for time left passes without a
    // special case.
    return IsInForce() ? m_service->RemainingTime() : std::numeric_limits<int>::max();
}

bool TapAntiAddictionComponent::AntiAddictioned() const {
    return !EnableTapTapAntiAddiction() || StatusCode == PlayTimeStatus::Unrestricted;
}

bool TapAntiAddictionComponent::AllowGame() const {
    // The rule's own verdict comes first, and the time is consulted only if there is none. After a
    // failed request, 10 left allows play and 0 does not.
    return !IsInForce() || RuleOf(StatusCode).allowsPlay.value_or(RemainTime() > 0);
}

void TapAntiAddictionComponent::InitTapData() {
    if (!IsInForce()) return;
    EngineLog::Info("开始初始化Tap防沉迷数据");
    m_service->Initialise({MyGameEntry::MyDataTable->ServerConfig->TapClientID, UseTapLogin, ShowSwitchAccount},
                          Guarded([this](int code, const std::string& message) { OnInitCallBack(code, message); }));
    EngineLog::Info("剩余游戏时长：{0}", m_service->RemainingTime());
    // This goes through the same event as a login, so both ways end in StartUp, which passes on
    // the user id and login state of that moment.
    Fire<RequestTapTapAntiAddictionEventArgs>();
}

void TapAntiAddictionComponent::OnRequestTapTapAntiAddictionEvent() {
    if (Services::InEditor()) return;
    EngineLog::Info("请求Tap防沉迷事件 启用防沉迷");
    StartUp();
}

void TapAntiAddictionComponent::StartUp() {
    if (IsInForce()) m_service->StartUp(MyGameEntry::MyTap->UserID(), MyGameEntry::MyTap->IsLogined == true);
}

void TapAntiAddictionComponent::OnInitCallBack(int code, const std::string& message) {
    // Stored before any event is fired, so that a listener which asks AllowGame gets the answer
    // for the new status.
    StatusCode = code;
    // Closing the verification window starts the check again. The request is queued so that the
    // service is not started from inside its own callback.
    if (code == PlayTimeStatus::VerificationClosed) FireQueued<RequestTapTapAntiAddictionEventArgs>();
    Fire<AntiAddictionStatusChangedEventArgs>();
    EngineLog::Info("初始化防沉迷回调：{0},{1},{2}", code, RuleOf(code).debugText, message);
}

void TapAntiAddictionComponent::EnterGame() {
    if (IsInForce()) m_service->EnterGame();
}

void TapAntiAddictionComponent::LeaveGame() {
    if (IsInForce()) m_service->LeaveGame();
}

}  // namespace orv

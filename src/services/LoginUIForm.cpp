/*
 * Runs the entry screen: it mirrors the account state, offers the cloud archive and plays the door
 * opening that leads into the game. The form carries out no login or download itself; its buttons
 * fire request events, and the events that come back repaint the controls. State is read afresh
 * from the account, anti-addiction and archive components at each repaint, so the handlers can run
 * in any order. Opening the form resets what the door animation left behind.
 */
#include "services/LoginUIForm.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/BuildSettings.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/WindowEvents.h"
#include "framework/DebuggerComponent.h"
#include "framework/Localize.h"
#include "services/CosServerComponent.h"
#include "services/ServiceSupport.h"
#include "services/TapAntiAddictionComponent.h"
#include "services/TapSDKComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"

namespace orv {
namespace {

// Each door sprite is preceded by this wait, so a set of five takes half a second before the fade
// begins.
constexpr float DoorFrameSeconds = 0.1f;

}  // namespace

REGISTER_BEHAVIOUR(LoginUIForm);

void LoginUIForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    RegisteAllButton();
}

void LoginUIForm::RegisteAllButton() {
    m_btnEnter->OnClick(this, &LoginUIForm::OnClickedEnterButton);
    m_btnTapLogin->OnClick(this, &LoginUIForm::OnClickedLogInButton);
    m_btnTapLogOut->OnClick(this, &LoginUIForm::OnClickedLogOutButton);
    m_btnDownloadArchives->OnClick(this, &LoginUIForm::OnClickedDownLoadArchivesButton);
}

void LoginUIForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    Subscribe<UserHeadChangedEventArgs>(&LoginUIForm::UpdateUserHead);
    Subscribe<TapLoginDataChangedEventArgs, TapLoginSuccessEventArgs, TapLoginFailEventArgs>(
        &LoginUIForm::UpdateAccount);
    Subscribe<AntiAddictionStatusChangedEventArgs>(&LoginUIForm::UpdateEnterGameButtonStatus);
    Subscribe<WillStartDownLoadArchivesEventArgs>([this] { m_goDownLoadArchivesMask->SetActive(true); });
    Subscribe<DownLoadArchiveSuccessEventArgs, DownLoadArchiveFailEventArgs>(
        [this] { m_goDownLoadArchivesMask->SetActive(false); });

    // Hidden until OnUpdate has asked whether there is an archive.
    m_btnDownloadArchives->SetActive(false);
    m_goDownLoadArchivesMask->SetActive(false);
    // A finished door animation leaves this mask active at full alpha and the door on its last
    // frame. Without these resets a form opened again would start covered, with the door open.
    m_cgPanelMask->SetActive(false);
    m_imgDoor->SetSprite(At(m_spriteDoorSet, 0));
    UpdateUIData();
    // The subscriptions only report later changes, so the present account state has to be drawn
    // once here.
    UpdateAccount();
    if (!Services::InEditor() && MyGameEntry::MyGameManager->IsGM()) MyGameEntry::Debugger->SetActiveWindow(true);
}

void LoginUIForm::OnUpdate(float, float) { UpdateDownLoadArchiveButtonStatus(); }

// Polled on each update, as the form subscribes to no event that tells of an archive appearing or
// going away.
void LoginUIForm::UpdateDownLoadArchiveButtonStatus() {
    m_btnDownloadArchives->SetActive(MyGameEntry::MyCos->HasArchive());
}

void LoginUIForm::UpdateUIData() {
    const int minute = Config().ResetDailyDateMinute;
    m_txtVersion->SetText(Localize("Version") + "：" + BuildSettings::Version);
    m_txtAnnouncement->SetText(Localize("GameAnnouncement"));
    // The minute is padded by hand: hour 4 and minute 5 end in 4:05, and minute 30 gets no extra
    // zero.
    m_txtResetDailyDataTime->SetText(Localize("ResetDailyDataTime") + Format("：{0}:", Config().ResetDailyDateHour) +
                                     (minute <= 9 ? "0" : "") + ToText(minute));
}

void LoginUIForm::UpdateAccount() {
    UpdateLoginStatus();
    UpdateUserHead();
    UpdateEnterGameButtonStatus();
}

// IsLogined has a third state besides true and false, in which the check is still running. Both
// comparisons then fail, both buttons are hidden and the name reads CheckingLogIn. A plain truth
// test would lose that state.
void LoginUIForm::UpdateLoginStatus() {
    const TapSDKComponent& account = *MyGameEntry::MyTap;
    m_goTapLoginPanel->SetActive(account.EnableTapLogin());
    m_btnTapLogin->SetActive(account.IsLogined == false);
    m_btnTapLogOut->SetActive(account.IsLogined == true);
    if (account.IsLogined == true) return m_txtUserName->SetText(account.UserName());
    m_txtUserName->SetText(Localize(account.IsLogined == false ? "NotLogIn" : "CheckingLogIn"));
}

void LoginUIForm::UpdateUserHead() {
    const TapSDKComponent& account = *MyGameEntry::MyTap;
    // A picture may still be held when nobody is logged in, so both conditions are tested before
    // it replaces the default.
    m_imgUserHead->SetSprite(account.UserHeadSprite && account.IsLogined == true ? account.UserHeadSprite
                                                                                 : m_cachedUserHead);
}

// Changes only the label. The button stays usable, and whether play is allowed is decided at the
// click.
void LoginUIForm::UpdateEnterGameButtonStatus() {
    m_txtEnter->SetText(Localize(MyGameEntry::MyTap->IsLogined == true ? "Enter" : "VisitorMode"));
    EngineLog::Info("更新进入游戏按钮状态，剩余时间:{0}", MyGameEntry::MyTapAA->RemainTime());
}

void LoginUIForm::OnClickedEnterButton() {
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
    // When play is not allowed yet, the click only asks for the anti-addiction check. The answer
    // refreshes the label but does not open the door, so the player has to press again.
    if (!MyGameEntry::MyTapAA->AllowGame()) return Fire<RequestTapTapAntiAddictionEventArgs>();
    // The alpha goes to 0 before the mask is shown, or a mask left at 1 would cover the screen at
    // once.
    m_cgPanelMask->SetAlpha(0);
    m_cgPanelMask->SetActive(true);
    StartRoutine(m_corOpenDoor, ExcuteOpenDoor());
}

Routine LoginUIForm::ExcuteOpenDoor() {
    // The first sprite is the closed door that is already showing, so the first visible change
    // comes after two waits, at about 0.2 seconds.
    for (const Sprite& frame : m_spriteDoorSet) {
        co_await WaitSeconds(DoorFrameSeconds);
        m_imgDoor->SetSprite(frame);
    }
    co_await UIExtension::FadeToAlpha(*m_cgPanelMask, 1, m_fadeTime);
    co_await NextFrame();
    Fire<RequestStartGuideEventArgs>();
}

void LoginUIForm::OnClickedLogInButton() {
    Fire<RequestTapTapLoginEventArgs>();
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void LoginUIForm::OnClickedLogOutButton() {
    Fire<RequestTapTapLogOutEventArgs>();
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void LoginUIForm::OnClickedDownLoadArchivesButton() {
    MessageUIFormData question{.BarValue = 1};
    // With a free count of 1, the first download of the day sees 0 and is free, and the next sees
    // 1 and asks for an ad. Both ways end in the same callback.
    if (MyGameEntry::MyCos->GetTodayDownLoadArchivesCount() < Config().DailyFreeDownLoadArchiveCount) {
        question.Title = Localize("Download Remote Archive Title");
        question.Content = Localize("Download Remote Archive Content");
        question.DOnConfirmCallBack = OnDownLoadArchivesCallBack;
    } else {
        question.Title = Localize("Ad Download Remote Archive Title");
        question.Content = Localize("Ad Download Remote Archive Content");
        question.AdLabel = "Common_0";
        question.DOnWatchAdCallBack = OnDownLoadArchivesCallBack;
    }
    UIExtension::OpenUIForm(UIFormId::MessageUIForm, question);
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void LoginUIForm::OnDownLoadArchivesCallBack() {
    CosServerComponent& archive = *MyGameEntry::MyCos;
    // Counted when the request is made, not when the archive arrives. The sum is done in 64 bits,
    // because adding 1 to the largest int would overflow.
    archive.SetTodayDownLoadArchivesCount(ToInt(archive.GetTodayDownLoadArchivesCount() + std::int64_t{1}));
    Fire<RequestDownloadArchivesEventArgs>();
}

}  // namespace orv

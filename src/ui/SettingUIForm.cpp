/*
 * Shows the player's options and turns input into requests. OnInit wires the controls once; OnOpen
 * subscribes to change events and then fills the form from the current state. A click on a switch
 * or an account button only fires an event, and what is shown changes when the matching changed
 * event calls UpdateSwitches or UpdateLoginStatus. The volume sliders skip that round trip and set
 * their sound group directly, while a new language first has to be confirmed in a MessageUIForm.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/BuildSettings.h"
#include "engine/Device.h"
#include "engine/controls/Dropdown.h"
#include "engine/controls/InputField.h"
#include "engine/controls/Slider.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/ServiceEvents.h"
#include "events/WindowEvents.h"
#include "framework/LocalizationComponent.h"
#include "framework/Localize.h"
#include "services/TapSDKComponent.h"
#include "shell/GameManagerComponent.h"
#include "shell/VersionInfo.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {
namespace {

/// The entries of the dropdown.
constexpr Language m_languageSet[] = {Language::ChineseSimplified, Language::ChineseTraditional};

// The position in m_languageSet doubles as the dropdown index, so the order there must match the
// option names built in OnInit. Traditional Chinese gives 1; a language that is not in the set
// falls back to 0.
int CurrentLanguageIndex() {
    const auto found = std::ranges::find(m_languageSet, MyGameEntry::Localization->GetLanguage());
    return found == std::end(m_languageSet) ? 0 : static_cast<int>(found - m_languageSet);
}

}  // namespace

/// The player's options. It keeps nothing itself: every change is a request, or goes straight to the sound groups.
class SettingUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_goTapLoginPanel, m_imgHead, m_cachedUserHead, m_txtUserName, m_btnLogin,
                 m_btnLogOut, m_btnUploadArcheve, m_btnIOSUploadArcheve, m_btnAutoUpload, m_goAutoUploadStatus,
                 m_btnPartnerMessage, m_goPartnerMessage, m_btnPartnerInfo, m_goPartnerInfo, m_sliderMusic,
                 m_txtMusicValue, m_sliderSound, m_txtSoundValue, m_sliderUISound, m_txtUISoundValue, m_ddLanguage,
                 m_goCDKey, m_inputCDKey, m_btnCDKeyConfirm, m_txtGameTime, m_txtVersion, m_btnCommunity, m_btnBackMain,
                 m_communityURL)

    struct VolumeRow {
        // The sound group's name, used as the key for both reading and setting the volume.
        const char* Group;
        Slider* Control;
        Text* Value;

        // Turns the volume's fraction into a percentage without decimals: 0.5 shows as 50.
        void Show(float volume) const { Value->SetText(FormatFixed(volume * 100, 0)); }
    };

    // Built anew from the bound pointers at each call, so it may only be used once the members are
    // bound.
    std::array<VolumeRow, 3> VolumeRows() const {
        return {{{"Music", m_sliderMusic, m_txtMusicValue},
                 {"Sound", m_sliderSound, m_txtSoundValue},
                 {"UISound", m_sliderUISound, m_txtUISoundValue}}};
    }

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        OnClickWithSound(*m_btnLogin, [] { Fire<RequestTapTapLoginEventArgs>(); });
        OnClickWithSound(*m_btnLogOut, [] { Fire<RequestTapTapLogOutEventArgs>(); });
        for (Button* upload : {m_btnUploadArcheve, m_btnIOSUploadArcheve}) {
            OnClickWithSound(*upload, [] { Fire<RequestUploadArchivesEventArgs>(true, false); });
        }
        // Asks for the opposite of the state at the moment of the click, not of what the form
        // shows. The mark beside the button stays as it is until the changed event arrives.
        OnClickWithSound(*m_btnAutoUpload,
                         [] { Fire<RequestSetAutoUploadArchiveStatusEventArgs>(!State().AutoUploadArchive()); });
        OnClickWithSound(*m_btnPartnerMessage,
                         [] { Fire<RequestSetPartnerMessageStatusEventArgs>(!State().PartnerMessageStatus()); });
        OnClickWithSound(*m_btnPartnerInfo,
                         [] { Fire<RequestSetPartnerInfoStatusEventArgs>(!State().PartnerInfoStatus()); });
        // The field is read at the click, so the request carries what the player has typed by
        // then.
        OnClickWithSound(*m_btnCDKeyConfirm, [this] { Fire<RequestExcuteCDKeyEventArgs>(m_inputCDKey->GetText()); });
        OnClickWithSound(*m_btnBackMain, [] { Fire<RequestBackMainEventArgs>(); });
        OnClickWithSound(*m_btnCommunity, [this] { OpenCommunity(); });

        for (const VolumeRow& row : VolumeRows()) {
            // The row is captured by value: the array that VolumeRows returns is gone after this
            // loop, while the listener lives on with the slider.
            row.Control->ValueChanged.Add([row](float volume) {
                SoundExtension::SetVolume(row.Group, volume);
                row.Show(volume);
            });
        }

        // The names are added in the order of m_languageSet, which lets OnLanguageChosen use the
        // chosen index directly.
        std::vector<std::string> names;
        for (const Language language : m_languageSet) names.push_back(Localize(Format("LanguageName_{0}", language)));
        m_ddLanguage->SetOptions(std::move(names));
        // The current entry is selected before the listener is added, so this first value cannot
        // reach OnLanguageChosen.
        UpdateLanguage();
        m_ddLanguage->ValueChanged.Add([this](int index) { OnLanguageChosen(index); });
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Subscribe<TapLoginDataChangedEventArgs, CheckTapLoginStatusFinishedEventArgs, UserHeadChangedEventArgs>(
            &SettingUIForm::UpdateLoginStatus);
        Subscribe<AutoUploadArchiveStatusChangedEventArgs, PartnerMessageStatusChangedEventArgs,
                  PartnerInfoStatusChangedEventArgs>(&SettingUIForm::UpdateSwitches);

        // The state is read afresh at each opening, so the form is right even if no changed event
        // has reached it.
        UpdateLoginStatus();
        UpdateSwitches();
        UpdateSoundValue();
        UpdateGameTime();
        UpdateLanguage();
        m_txtVersion->SetText(Localize("Version") + "：" + BuildSettings::Version);
        m_goCDKey->SetActive(MyGameEntry::MyGameManager->EnableCDKey());
        // Without a version record, or with an empty address in it, the button is hidden.
        m_btnCommunity->SetActive(CurrentVersionInfo() && !CurrentVersionInfo()->CommunityURL.empty());
    }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
        if (m_updateTotalGameTimeTime.Tick(elapseSeconds)) UpdateGameTime();
    }

    void UpdateLoginStatus() {
        const TapSDKComponent& account = *MyGameEntry::MyTap;
        // The login has three states: while it is neither true nor false, both flags are false, so
        // the login and logout buttons are both hidden and the name reads as CheckingLogIn.
        const bool loggedIn = account.IsLogined == true, loggedOut = account.IsLogined == false;
        m_goTapLoginPanel->SetActive(account.EnableTapLogin());
        m_btnLogin->SetActive(loggedOut);
        m_btnLogOut->SetActive(loggedIn);
        m_btnUploadArcheve->SetActive(loggedIn);
        // Where there are no accounts, the archive goes by the device.
        m_btnIOSUploadArcheve->SetActive(!account.EnableTapLogin());
        m_txtUserName->SetText(loggedIn ? account.UserName() : Localize(loggedOut ? "NotLogIn" : "CheckingLogIn"));
        // The account's picture may be missing even after login; the bound default head stands in
        // for it then, and also when nobody is logged in.
        m_imgHead->SetSprite(loggedIn && account.UserHeadSprite ? account.UserHeadSprite : m_cachedUserHead);
    }

    void UpdateSwitches() {
        m_goAutoUploadStatus->SetActive(State().AutoUploadArchive());
        m_goPartnerMessage->SetActive(State().PartnerMessageStatus());
        m_goPartnerInfo->SetActive(State().PartnerInfoStatus());
    }

    void UpdateSoundValue() {
        for (const VolumeRow& row : VolumeRows()) {
            const float volume = SoundExtension::GetVolume(row.Group);
            row.Control->SetValue(volume);
            row.Show(volume);
        }
    }

    void UpdateGameTime() {
        m_txtGameTime->SetText(Localize("GameTime") + "：" + TimerComponent::GetTimeFormat(State().TotalGameTime()));
    }

    void UpdateLanguage() { m_ddLanguage->SetValue(CurrentLanguageIndex()); }

    void OnLanguageChosen(int index) {
        // Choosing the current language again opens no dialog. This also stops UpdateLanguage from
        // asking the player anything when it puts the dropdown back to the current entry.
        if (index != CurrentLanguageIndex()) {
            // The dropdown already shows the new entry while the dialog asks. With index 0 current
            // and 1 chosen, confirming requests Traditional Chinese, and cancelling sets the
            // dropdown back to 0. The confirm callback copies the index and needs nothing of this
            // form; the cancel callback uses the form, hence Guarded.
            UIExtension::OpenUIForm(
                UIFormId::MessageUIForm,
                MessageUIFormData{
                    .Title = Localize("SwitchLanguageTitle"),
                    .Content = Localize("SwitchLanguageContent"),
                    .DOnConfirmCallBack = [index] { Fire<RequestSwitchLanguageEventArgs>(At(m_languageSet, index)); },
                    .DOnCancelCallBack = Guarded([this] { UpdateLanguage(); })});
        }
        SoundExtension::PlayUISound(UISoundID::Select);
    }

    /// The record comes from outside; OpenURL takes nothing but a web address.
    void OpenCommunity() const {
        Device::OpenURL(CurrentVersionInfo() ? CurrentVersionInfo()->CommunityURL : m_communityURL);
    }

    Node *m_goTapLoginPanel{}, *m_goAutoUploadStatus{}, *m_goPartnerMessage{}, *m_goPartnerInfo{}, *m_goCDKey{};
    Image* m_imgHead{};
    Sprite m_cachedUserHead;
    Button *m_btnClose{}, *m_btnLogin{}, *m_btnLogOut{}, *m_btnUploadArcheve{}, *m_btnIOSUploadArcheve{},
        *m_btnAutoUpload{}, *m_btnPartnerMessage{}, *m_btnPartnerInfo{}, *m_btnCDKeyConfirm{}, *m_btnCommunity{},
        *m_btnBackMain{};
    Slider *m_sliderMusic{}, *m_sliderSound{}, *m_sliderUISound{};
    Text *m_txtUserName{}, *m_txtMusicValue{}, *m_txtSoundValue{}, *m_txtUISoundValue{}, *m_txtGameTime{},
        *m_txtVersion{};
    Dropdown* m_ddLanguage{};
    InputField* m_inputCDKey{};
    /// For a run without a version record.
    std::string m_communityURL;

    // Limits how often OnUpdate rebuilds the play time text, which would otherwise be formatted
    // and set in each frame.
    RefreshTimer m_updateTotalGameTimeTime{0.1f};
};
REGISTER_BEHAVIOUR(SettingUIForm);

}  // namespace orv

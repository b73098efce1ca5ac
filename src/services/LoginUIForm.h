#pragma once

#include "engine/Controls.h"
#include "ui/UGuiForm.h"

namespace orv {

/// The gate of the game: the account, the restore of a cloud archive, and the button that opens the door.
class LoginUIForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_btnEnter, m_txtEnter, m_btnTapLogin, m_btnTapLogOut, m_btnDownloadArchives, m_imgUserHead,
                 m_txtUserName, m_txtVersion, m_goTapLoginPanel, m_goDownLoadArchivesMask, m_txtAnnouncement,
                 m_txtResetDailyDataTime, m_cachedUserHead, m_imgDoor, m_spriteDoorSet, m_cgPanelMask, m_fadeTime)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void RegisteAllButton();
    void UpdateUIData();
    void UpdateAccount();
    void UpdateLoginStatus();
    void UpdateUserHead();
    void UpdateEnterGameButtonStatus();
    void UpdateDownLoadArchiveButtonStatus();

    void OnClickedEnterButton();
    void OnClickedLogInButton();
    void OnClickedLogOutButton();
    void OnClickedDownLoadArchivesButton();
    static void OnDownLoadArchivesCallBack();
    Routine ExcuteOpenDoor();

    Button *m_btnEnter{}, *m_btnTapLogin{}, *m_btnTapLogOut{}, *m_btnDownloadArchives{};
    Text *m_txtEnter{}, *m_txtUserName{}, *m_txtVersion{}, *m_txtAnnouncement{}, *m_txtResetDailyDataTime{};
    Image *m_imgUserHead{}, *m_imgDoor{};
    Node *m_goTapLoginPanel{}, *m_goDownLoadArchivesMask{}, *m_cgPanelMask{};
    /// The default head picture.
    Sprite m_cachedUserHead;
    /// The first is the closed door.
    std::vector<Sprite> m_spriteDoorSet;
    float m_fadeTime = 1;
    RoutineHandle m_corOpenDoor;
};

}  // namespace orv

#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Controls.h"
#include "framework/Component.h"

namespace orv {

/// One question for the message box. Any callback may be empty.
struct MeesageData {
    /// The number of buttons, 1 to 3: confirm, cancel, other.
    int Mode = 1;
    std::string Title{}, Message{};
    std::function<void()> Config{}, Cancle{};
    /// Leaves the question open.
    std::function<void()> Other{};
};

/// The resident message box. It lies above every form, works before any resource has loaded, and puts its questions
/// one at a time, oldest first.
class MessageBoxUIForm : public Component<MessageBoxUIForm> {
public:
    /// With `useLocalLanguageTip`, a title or message that is a dictionary key is shown as its text.
    void AddMessageBoxDataAndShow(MeesageData data, bool useLocalLanguageTip = true);

protected:
    void OnCreated() override;

private:
    BIND_MEMBERS(Behaviour, m_goMaskMaster, m_goMask, m_goMode0, m_goMode1, m_goMode2, m_txtTitle, m_txtMesage,
                 m_btnConfig0, m_btnConfig1, m_btnCancel1, m_btnConfig2, m_btnCancel2, m_btnOther2)

    void ShowMessageBox();
    void Answer(std::function<void()> MeesageData::*choice);
    void OnClickedOtherButton();
    Routine ShowNextAfterPause();

    Node *m_goMaskMaster{}, *m_goMask{}, *m_goMode0{}, *m_goMode1{}, *m_goMode2{};
    Text *m_txtTitle{}, *m_txtMesage{};
    Button *m_btnConfig0{}, *m_btnConfig1{}, *m_btnCancel1{}, *m_btnConfig2{}, *m_btnCancel2{}, *m_btnOther2{};
    std::deque<MeesageData> MessageBoxStack;
    /// The short gap between an answer and the next question.
    RoutineHandle m_pause;
};

}  // namespace orv

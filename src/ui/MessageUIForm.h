#pragma once

#include "data/FormData.h"
#include "engine/Controls.h"
#include "engine/controls/ScrollView.h"
#include "ui/UGuiForm.h"

namespace orv {

/// The general dialog, and the way to every rewarded advert. See MessageUIFormData.
class MessageUIForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_btnCloseBackGround, m_txtTitle, m_txtContent, m_srectMessage, m_btnConfirm, m_btnCancel,
                 m_btnWatchAd)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void Answer(std::function<void()> callback);
    void OnClickedWatchAdButton();

    /// The veil and the cross.
    std::vector<Button*> m_btnCloseBackGround;
    Text *m_txtTitle{}, *m_txtContent{};
    ScrollView* m_srectMessage{};
    Button *m_btnConfirm{}, *m_btnCancel{}, *m_btnWatchAd{};
    MessageUIFormData m_data;
};

}  // namespace orv

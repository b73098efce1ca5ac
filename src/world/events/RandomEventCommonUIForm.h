#pragma once

#include "data/FormData.h"
#include "engine/Binder.h"
#include "engine/Controls.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

/// The dialog of every random event. It decides nothing: each press goes to the event, which also closes the dialog
/// when its outcome has played. Only a refusal closes it here.
class RandomEventCommonUIForm : public MiddleUIFormBase {
public:
    void SetButtonStatus(bool status);
    void CloseUIForm() { Close(true); }

private:
    BIND_MEMBERS(MiddleUIFormBase, m_txtTitle, m_txtContent, m_btnConfirm, m_btnAgree, m_btnRefuse)

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void UpdateButtonActiveStatus();
    void Answer(RandomEventCommonUIFormData::Answer callback);
    void OnClickedRefuseButton();

    Text *m_txtTitle{}, *m_txtContent{};
    Button *m_btnConfirm{}, *m_btnAgree{}, *m_btnRefuse{};
    RandomEventCommonUIFormData m_data;
};

}  // namespace orv

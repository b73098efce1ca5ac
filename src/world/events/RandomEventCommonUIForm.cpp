/*
 * Shows an event's title and text with either one confirm button or an agree and refuse pair.
 * OnInit wires the buttons once, to handlers that read m_data when pressed, so OnOpen can give the
 * same form another event's callbacks.
 */
#include "world/events/RandomEventCommonUIForm.h"

#include "common/SoundExtension.h"

namespace orv {

REGISTER_BEHAVIOUR(RandomEventCommonUIForm);

void RandomEventCommonUIForm::OnInit(const UserData& userData) {
    MiddleUIFormBase::OnInit(userData);
    m_btnConfirm->Clicked.Add([this] { Answer(m_data.DOnConfirm); });
    m_btnAgree->Clicked.Add([this] { Answer(m_data.DOnAgreeCallBack); });
    m_btnRefuse->OnClick(this, &RandomEventCommonUIForm::OnClickedRefuseButton);
}

void RandomEventCommonUIForm::OnOpen(const UserData& userData) {
    MiddleUIFormBase::OnOpen(userData);
    const auto* data = userData.As<RandomEventCommonUIFormData>();
    // Without data the form opens with empty texts and the agree and refuse pair.
    m_data = data ? *data : RandomEventCommonUIFormData{};
    UpdateButtonActiveStatus();
    // An accepted event switches the buttons off, so each opening switches them on.
    SetButtonStatus(true);
    m_txtTitle->SetText(m_data.Title);
    m_txtContent->SetText(m_data.Content);
}

void RandomEventCommonUIForm::UpdateButtonActiveStatus() {
    const bool confirmOnly = m_data.DOnConfirm != nullptr;
    m_btnConfirm->SetActive(confirmOnly);
    m_btnAgree->SetActive(!confirmOnly);
    m_btnRefuse->SetActive(!confirmOnly);
}

void RandomEventCommonUIForm::SetButtonStatus(bool status) {
    for (Button* button : {m_btnConfirm, m_btnAgree, m_btnRefuse}) button->SetInteractable(status);
}

// Takes a copy, which outlasts a change to m_data during the call.
void RandomEventCommonUIForm::Answer(RandomEventCommonUIFormData::Answer callback) {
    if (callback) callback(*this);
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void RandomEventCommonUIForm::OnClickedRefuseButton() {
    Answer(m_data.DOnRefuseCallBack);
    CloseUIForm();
}

}  // namespace orv

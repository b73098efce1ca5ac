/*
 * Takes the player's answer to the privacy terms and keeps a yes in the preferences, where the
 * next start reads it back.
 */
#include "services/PrivacyUIForm.h"

#include "common/MyGameEntry.h"
#include "framework/BaseComponent.h"
#include "framework/Preferences.h"

namespace orv {
namespace {

constexpr char StatusKey[] = "PrivacyStatus";

}  // namespace

REGISTER_BEHAVIOUR(PrivacyUIForm);

void PrivacyUIForm::OnCreated() {
    m_btnAgree->OnClick(this, &PrivacyUIForm::OnClickedAgreeButton);
    m_btnDisagree->OnClick(this, &PrivacyUIForm::OnClickedDisagreeButton);
    AgreePrivacy = Preferences::Instance().GetInt(StatusKey) > 0;
}

void PrivacyUIForm::OnClickedAgreeButton() {
    Preferences::Instance().SetInt(StatusKey, 1);
    AgreePrivacy = true;
    m_rtfPanel->SetActive(false);
}

// The refusal is not stored, so it leaves no trace for the next start.
void PrivacyUIForm::OnClickedDisagreeButton() { MyGameEntry::Base->Quit(); }

}  // namespace orv

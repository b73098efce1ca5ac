/*
 * Gives the townsman menus their close button, keeps the data each was opened with and opens
 * further forms.
 */
#include "ui/town/TownMenuForm.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "shell/GameManagerComponent.h"
#include "ui/FormTools.h"

namespace orv {

void TownMenuForm::OnInit(const UserData& userData) {
    MiddleUIFormBase::OnInit(userData);
    CloseOnClick(*m_btnClose, *this);
}

void TownMenuForm::OnOpen(const UserData& userData) {
    MiddleUIFormBase::OnOpen(userData);
    const auto* data = userData.As<MiddleUIFormBaseData>();
    // Without data of this type the menu takes the defaults, so nothing lingers from an earlier
    // opening.
    m_data = data ? *data : MiddleUIFormBaseData{};
}

void TownMenuForm::OpenOnce(UIFormId form, UserData data) {
    // Leaving before the sound keeps a repeated click silent.
    if (MyGameEntry::MyGameManager->IsWaitingOrOpened(form)) return;
    UIExtension::OpenUIForm(form, std::move(data));
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

}  // namespace orv

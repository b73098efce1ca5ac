/*
 * Fills one line of the mail list and passes a click on it to the form kept by SetData, which must
 * therefore run before the button can be clicked.
 */
#include "services/MailBoxTitleItem.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "services/MailBoxComponent.h"
#include "services/MailBoxUIForm.h"

namespace orv {

REGISTER_BEHAVIOUR(MailBoxTitleItem);

void MailBoxTitleItem::SetData(int id, const std::string& title, MailBoxUIForm& form) {
    m_cachedID = id;
    m_uiform = &form;
    m_txtTitle->SetText(title);
    m_goReaded->SetActive(!MyGameEntry::MyMailBox->IsReaded(id));
}

void MailBoxTitleItem::OnClickedButton() {
    m_uiform->OnSelectedTitleItem(m_cachedID);
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

}  // namespace orv

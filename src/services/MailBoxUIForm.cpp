/*
 * Lists the mails beside the content of the selected one. Opening the form, clicking a line and a
 * change of a mail's status all go through OnSelectedTitleItem, which settles the selection, marks
 * the line and redraws the content. The mails themselves stay with the mail box component: the
 * form keeps only an id and looks the mail up for each use, so a mail that has left the list turns
 * into no selection.
 */
#include "services/MailBoxUIForm.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "engine/Template.h"
#include "events/ServiceEvents.h"
#include "framework/LocalizationComponent.h"
#include "services/MailBoxComponent.h"
#include "services/MailBoxTitleItem.h"

namespace orv {

REGISTER_BEHAVIOUR(MailBoxUIForm);

void MailBoxUIForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_btnClose->OnClick(this, &MailBoxUIForm::OnClickedCloseBackGroundButton);
    m_btnCloseBackGround->OnClick(this, &MailBoxUIForm::OnClickedCloseBackGroundButton);
    m_btnConfirm->OnClick(this, &MailBoxUIForm::OnClickedConfirmButton);
}

void MailBoxUIForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // A picture that arrives after its mail was drawn gets on screen by a full redraw of the
    // content.
    Subscribe<CachedMailImageSuccessEventArgs>(&MailBoxUIForm::UpdateContentData);
    Subscribe<MailStatusChangedEventArgs>(&MailBoxUIForm::OnMailStatusChangedEvent);
    UpdateTitleData();
    // A selection kept from an earlier opening wins over the smallest id.
    OnSelectedTitleItem(m_cachedSelectedID.value_or(m_minID));
}

// Lines are refilled in place, because this also runs inside the click of one of them.
void MailBoxUIForm::UpdateTitleData() {
    int place = 0;
    for (const MailBoxItemInfo* mail : MyGameEntry::MyMailBox->GetListedMails()) {
        GetItem(place++).SetData(mail->ID, mail->Title, *this);
        m_minID = std::min(m_minID, mail->ID);
    }
    for (int i = 0; i < Count(m_allItems); ++i) m_allItems[i]->SetActive(i < place);
}

MailBoxTitleItem& MailBoxUIForm::GetItem(int place) {
    // The list grows by one line at a time, so `place` may be at most the current count.
    // UpdateTitleData keeps to this by counting up from 0.
    if (place == Count(m_allItems))
        m_allItems.push_back(&Instantiate(m_titleTemplate, *m_tfParent).Require<MailBoxTitleItem>());
    return *m_allItems[place];
}

void MailBoxUIForm::OnSelectedTitleItem(int id) {
    // This has to be compared before the next line overwrites the old id. A redraw of the same
    // mail, as after a status change, keeps the reader's scroll position.
    if (m_cachedSelectedID != id) m_scrollContent->SetValue(1);
    m_cachedSelectedID = MyGameEntry::MyMailBox->FindListedMail(id) ? std::optional(id) : std::nullopt;
    // An empty selection equals no id, so every line is then unmarked.
    for (MailBoxTitleItem* line : m_allItems) line->SetStatus(line->ID() == m_cachedSelectedID);
    UpdateContentData();
}

const MailBoxItemInfo* MailBoxUIForm::SelectedMail() const {
    return m_cachedSelectedID ? MyGameEntry::MyMailBox->FindListedMail(*m_cachedSelectedID) : nullptr;
}

void MailBoxUIForm::UpdateContentData() {
    const MailBoxItemInfo* mail = SelectedMail();
    m_goContent->SetActive(mail);
    m_goContentEmpty->SetActive(!mail);
    if (!mail) return;

    const MailBoxComponent& mailBox = *MyGameEntry::MyMailBox;
    m_txtSubject->SetText(mail->Title);
    m_txtContent->SetText(mail->Content);
    m_txtAuthor->SetText(mail->Author);
    m_txtDateTime->SetText(mail->DateTime);
    ShowPicture(mailBox.GetMailImage(mail->ID, MyGameEntry::Localization->GetLanguage()));
    ShowAttachments(*mail);
    m_btnConfirm->SetInteractable(!mailBox.IsConfirmed(mail->ID));
    m_txtConfirmStatus->SetText(Localize(mailBox.IsConfirmed(mail->ID) ? "Confirmed" : "Confirm"));
    // Sent at each redraw, so the receiver also gets it for mails that are already read.
    Fire<RequestReadMailEventArgs>(mail->ID);
}

void MailBoxUIForm::ShowPicture(const Sprite& picture) {
    m_img->SetActive(static_cast<bool>(picture));
    if (!picture) return;
    m_img->SetSprite(picture);
    // The factor is capped at 1, so small pictures are not enlarged. With a limit of 600, a
    // picture of 1200 by 800 gets the factor 0.5 and becomes 600 by 400.
    m_img->GetNode().SetSize(picture.Size() * std::min(1.f, m_maxPictureWidth / picture.Size().x));
}

void MailBoxUIForm::ShowAttachments(const MailBoxItemInfo& mail) {
    m_goCurrency->SetActive(mail.Gold > 0);
    m_txtGold->SetText(ExtendTool::GetFormatNumber(mail.Gold));
    m_tfRewardResParent->SetActive(!mail.AllResDataSet.empty());
    // The index moves on only when a cell is filled. With two attachments and four cells it stops
    // at 2, and the last two cells are hidden.
    for (int i = 0; RewardResPreviewItem * cell : m_allResPreviewItemSet) {
        cell->SetActive(HasIndex(mail.AllResDataSet, i));
        if (!HasIndex(mail.AllResDataSet, i)) continue;
        const auto& [reward, row, count] = mail.AllResDataSet[i++];
        cell->SetResData(reward, row, count);
    }
}

void MailBoxUIForm::OnMailStatusChangedEvent() {
    if (!m_cachedSelectedID) return;
    UpdateTitleData();
    // Refilling can put another mail on a line without touching its mark, so the selection is
    // applied again to all lines.
    OnSelectedTitleItem(*m_cachedSelectedID);
}

void MailBoxUIForm::OnClickedConfirmButton() {
    const MailBoxItemInfo* mail = SelectedMail();
    if (!mail) return;
    // The button is not changed here. It follows when the status change comes back as an event and
    // redraws the mail.
    Fire<RequestMailContentConfirmEventArgs>(mail->ID);
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

void MailBoxUIForm::OnClickedCloseBackGroundButton() {
    SoundExtension::PlayUISound(UISoundID::CloseButton);
    Close(true);
}

}  // namespace orv

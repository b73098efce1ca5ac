#pragma once

#include <optional>

#include "engine/Controls.h"
#include "engine/controls/ScrollView.h"
#include "ui/UGuiForm.h"
#include "ui/town/RewardCells.h"

namespace orv {

class MailBoxTitleItem;
struct MailBoxItemInfo;

/// Lists the mails and shows the selected one, which marks it read. Reopened, it shows the same mail.
class MailBoxUIForm : public UGuiForm {
public:
    /// An id that is not listed selects nothing.
    void OnSelectedTitleItem(int id);

    BIND_MEMBERS(UGuiForm, m_txtSubject, m_txtContent, m_txtAuthor, m_txtDateTime, m_txtGold, m_txtConfirmStatus, m_img,
                 m_btnConfirm, m_btnClose, m_btnCloseBackGround, m_tfParent, m_goCurrency, m_tfRewardResParent,
                 m_goContent, m_goContentEmpty, m_scrollContent, m_allResPreviewItemSet, m_titleTemplate,
                 m_maxPictureWidth)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void UpdateTitleData();
    MailBoxTitleItem& GetItem(int place);
    const MailBoxItemInfo* SelectedMail() const;
    void UpdateContentData();
    void ShowAttachments(const MailBoxItemInfo& mail);
    void ShowPicture(const Sprite& picture);
    void OnMailStatusChangedEvent();
    void OnClickedConfirmButton();
    void OnClickedCloseBackGroundButton();

    Text *m_txtSubject{}, *m_txtContent{}, *m_txtAuthor{}, *m_txtDateTime{}, *m_txtGold{}, *m_txtConfirmStatus{};
    Image* m_img{};
    Button *m_btnConfirm{}, *m_btnClose{}, *m_btnCloseBackGround{};
    Node *m_tfParent{}, *m_goCurrency{}, *m_tfRewardResParent{}, *m_goContent{}, *m_goContentEmpty{};
    ScrollView* m_scrollContent{};
    std::vector<RewardResPreviewItem*> m_allResPreviewItemSet;
    std::string m_titleTemplate;
    /// A wider picture is scaled down to it.
    float m_maxPictureWidth = 0;

    std::optional<int> m_cachedSelectedID;
    /// Every line made so far; those beyond the list's length are hidden.
    std::vector<MailBoxTitleItem*> m_allItems;
    /// The smallest id ever listed: the mail to show while none is selected.
    int m_minID = std::numeric_limits<int>::max();
};

}  // namespace orv

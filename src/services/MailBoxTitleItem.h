#pragma once

#include "engine/Controls.h"

namespace orv {

class MailBoxUIForm;

/// One line of the mail box's list.
class MailBoxTitleItem : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_goOn, m_goReaded, m_btnTitle, m_txtTitle)

    int ID() const { return m_cachedID; }
    void SetData(int id, const std::string& title, MailBoxUIForm& form);
    void SetStatus(bool selected) { m_goOn->SetActive(selected); }

private:
    void OnCreated() override { m_btnTitle->OnClick(this, &MailBoxTitleItem::OnClickedButton); }
    void OnClickedButton();

    Node* m_goOn{};
    /// The marker of a mail that has not been read.
    Node* m_goReaded{};
    Button* m_btnTitle{};
    Text* m_txtTitle{};
    int m_cachedID = 0;
    MailBoxUIForm* m_uiform{};
};

}  // namespace orv

/*
 * Leads from a townsman's menu to two forms, while closing, the stored opening data and the guard
 * against opening a form twice come from TownMenuForm.
 */
#include "data/UIFormId.h"
#include "ui/town/TownMenuForm.h"

namespace orv {

class SoulHealerUIForm : public TownMenuForm {
    BIND_MEMBERS(TownMenuForm, m_btnScrollFavour, m_btnSoulSacrifice)

    void OnInit(const UserData& userData) override {
        TownMenuForm::OnInit(userData);
        m_btnScrollFavour->OnClick(this, &SoulHealerUIForm::OnClickedScrollFavourButton);
        m_btnSoulSacrifice->OnClick(this, &SoulHealerUIForm::OnClickedSoulSacrificeButton);
    }

    // The template argument picks the data type built from the menu's data; change it together
    // with the form id.
    void OnClickedScrollFavourButton() { OpenService<ScrollFavourUIFormData>(UIFormId::ScrollFavourUIForm); }
    void OnClickedSoulSacrificeButton() { OpenService<SoulSacrificeUIFormData>(UIFormId::SoulSacrificeUIForm); }

    Button *m_btnScrollFavour{}, *m_btnSoulSacrifice{};
};

REGISTER_BEHAVIOUR(SoulHealerUIForm);

}  // namespace orv

// The popups that show a kind of item which the player need not own.
#include "ui/town/popups/PopupTools.h"
#include "ui/town/popups/StackCard.h"
#include "ui/workshop/EquipmentCard.h"

namespace orv {

// Fills one card from the opening data when the form opens, and leaves closing to PopupForm.
// Equipment hands its whole data to an EquipmentCard, while gems, potions and general resources
// share a template that hands a row id to a StackCard. Nothing is subscribed to, so a card stays
// as it was on opening.
class EquipmentPreviewUIForm : public PopupForm {
    BIND_MEMBERS(PopupForm, m_card)

    void OnOpen(const UserData& userData) override {
        PopupForm::OnOpen(userData);
        m_card->ShowUnowned(RequireOpenData<EquipmentPreviewUIFormData>(userData));
    }

    EquipmentCard* m_card{};
};

// The kind is a template argument, so the opening data needs just the row id, and each alias below
// is a class of its own to register.
template <ResType Kind>
class StackPreviewUIForm : public PopupForm {
    BIND_MEMBERS(PopupForm, m_card)

    void OnOpen(const UserData& userData) override {
        PopupForm::OnOpen(userData);
        m_card->Show(Kind, RequireOpenData<StackPreviewUIFormData>(userData).DataRowID);
    }

    StackCard* m_card{};
};

using GemPreviewUIForm = StackPreviewUIForm<ResType::Gem>;
using PotionPreviewUIForm = StackPreviewUIForm<ResType::Potion>;
using GeneralResPreviewUIForm = StackPreviewUIForm<ResType::GeneralRes>;

REGISTER_BEHAVIOUR(EquipmentPreviewUIForm);
REGISTER_BEHAVIOUR(GemPreviewUIForm);
REGISTER_BEHAVIOUR(PotionPreviewUIForm);
REGISTER_BEHAVIOUR(GeneralResPreviewUIForm);

}  // namespace orv

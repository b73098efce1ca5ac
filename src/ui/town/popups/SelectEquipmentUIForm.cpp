/*
 * Shows what the current hero wears, part by part, and sends the clicked piece out in
 * AddSelectEquipmentEventArgs. The grid number of a slot doubles as its EquipPartType, which links
 * slots, buttons and the hero's equipment. OnInit binds the buttons to parts once. OnOpen fills
 * the texts and slots, and the slots are filled again when the worn equipment changes or a
 * workshop update is requested.
 */
#include "common/SoundExtension.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "presentation/ResSlotItem.h"
#include "state/Equipment.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/town/popups/PopupTools.h"

namespace orv {

using namespace rules;

/// Offers the pieces that the hero wears to the open workshop forms.
class SelectEquipmentUIForm : public PopupForm {
    BIND_MEMBERS(PopupForm, m_txtTip, m_txtName, m_goHeroSet, m_equipmentSlots, m_partButtons)

    static EquipPartType PartOf(const ResSlotItem& slot) { return static_cast<EquipPartType>(slot.GridNumber()); }

    void OnInit(const UserData& userData) override {
        PopupForm::OnInit(userData);
        for (int i = 0; i < Count(m_partButtons); ++i) {
            // The part is read once and captured, so the slots must have their grid numbers before
            // OnInit, and there must be a slot for each button.
            const EquipPartType part = PartOf(*At(m_equipmentSlots, i));
            m_partButtons[i]->Clicked.Add([this, part] { OnClickedSelectEquipmentButton(part); });
        }
    }

    void OnOpen(const UserData& userData) override {
        PopupForm::OnOpen(userData);
        Subscribe<HeroBodyEquipmentChangedEventArgs, RequestUpdateEquipmentUIFormDataEventArgs>(
            &SelectEquipmentUIForm::UpdateEquipment);
        m_txtTip->SetText(RequireOpenData<SelectEquipmentUIFormData>(userData).TipContent);
        m_txtName->SetText(Localize(State().CurrentHeroProperties().CharacterName));
        // Professions count from 1 and the list from 0, so profession 2 shows the entry at index
        // 1.
        ShowOnly(m_goHeroSet, static_cast<int>(State().CurrentHeroProfession()) - 1);
        UpdateEquipment();
    }

    void UpdateEquipment() {
        for (ResSlotItem* slot : m_equipmentSlots) {
            const std::int64_t worn = Equipment::GetHeroPositionEquipment(PartOf(*slot));
            // The slot's own number is passed back in, because PartOf reads the part from it.
            slot->SetRes(worn, slot->GridNumber());
            // The slot's Icon child is on exactly while nothing is worn there.
            slot->GetNode().Child("Icon").SetActive(worn <= 0);
        }
    }

    void OnClickedSelectEquipmentButton(EquipPartType part) {
        SoundExtension::PlayUISound(UISoundID::Select);
        // Asks for the worn piece at the click instead of reading it from the slot. An empty part
        // gives the sound but fires nothing, and the form stays open.
        const std::int64_t worn = Equipment::GetHeroPositionEquipment(part);
        if (worn <= 0) return;
        Fire<AddSelectEquipmentEventArgs>(worn);
        Close(true);
    }

    Text *m_txtTip{}, *m_txtName{};
    /// In the order of HeroProfessionType.
    std::vector<Node*> m_goHeroSet;
    /// Each button lies over the slot of the same index.
    std::vector<ResSlotItem*> m_equipmentSlots;
    std::vector<Button*> m_partButtons;
};

REGISTER_BEHAVIOUR(SelectEquipmentUIForm);

}  // namespace orv

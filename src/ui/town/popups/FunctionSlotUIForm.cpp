/*
 * Puts the resource named in the opening data on a quick slot, or clears a slot. A click changes
 * nothing here: it fires a request, and the slots are redrawn when
 * HeroFunctionSlotDataChangedEventArgs comes back. The slot items are wired once in OnInit, while
 * OnOpen replaces m_data, which the add handler reads at the moment of the click.
 */
#include <ranges>

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "events/BagEvents.h"
#include "events/WindowEvents.h"
#include "state/GameDataComponent.h"
#include "ui/FunctionSlots.h"
#include "ui/town/popups/PopupTools.h"

namespace orv {

/// Puts one skill, potion or consumable on any of the hero's quick slots, and clears slots.
class FunctionSlotUIForm : public PopupForm {
    BIND_MEMBERS(PopupForm, m_allSlotSet)

    void OnInit(const UserData& userData) override {
        PopupForm::OnInit(userData);
        for (FunctionSlotItem* item : m_allSlotSet) {
            item->DOnClickedAdd = [this](int gridNumber) { OnClickedAddFunctionSlotCallBack(gridNumber); };
            item->DOnClickedClear = OnClickedClearFunctionSlotCallBack;
        }
    }

    void OnOpen(const UserData& userData) override {
        PopupForm::OnOpen(userData);
        m_data = RequireOpenData<FunctionSlotUIFormData>(userData);
        Subscribe<HeroFunctionSlotDataChangedEventArgs>(&FunctionSlotUIForm::UpdateUIData);
        UpdateUIData();
    }

    // Runs on open and again after a change of the slots. The items are filled from the keys of
    // the current hero's FunctionSlotData, not from its values.
    void UpdateUIData() {
        const auto& slots = MyGameEntry::MyGameData->CurrentHeroData().FunctionSlotData;
        FillList(m_allSlotSet, std::views::keys(slots), &FunctionSlotItem::SetData);
    }

    void OnClickedAddFunctionSlotCallBack(int gridNumber) const {
        Fire<RequestAddFunctionSlotDataEventArgs>(gridNumber, m_data.Function, m_data.TargetID);
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    // Static, because the request needs the slot number alone and nothing from m_data.
    static void OnClickedClearFunctionSlotCallBack(int gridNumber) {
        Fire<RequestClearFunctionSlotDataEventArgs>(gridNumber);
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    std::vector<FunctionSlotItem*> m_allSlotSet;
    FunctionSlotUIFormData m_data;
};

REGISTER_BEHAVIOUR(FunctionSlotUIForm);

}  // namespace orv

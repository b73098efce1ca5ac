/*
 * Shows one owned piece of equipment on its card and offers the actions that its slot and the open
 * forms allow. OnInit wires the buttons, and OnShow stores the place that the click handlers read
 * later, so a click acts on the piece shown last. The handlers change no state themselves; they
 * send request events.
 */
#include "ui/workshop/EquipmentInfoItemUIForm.h"

#include "common/Tools.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "state/Bag.h"
#include "state/Rules.h"
#include "ui/town/popups/PopupTools.h"
#include "ui/workshop/WorkshopForm.h"

namespace orv {

using namespace rules;

REGISTER_BEHAVIOUR(EquipmentInfoItemUIForm);

void EquipmentInfoItemUIForm::OnInit(std::function<void()> close) {
    m_close = std::move(close);
    // The action runs before the popup closes. The sell button is wired apart because its handler
    // closes first and then sends the request.
    const auto actAndClose = [this](Button& button, auto action) {
        button.Clicked.Add([this, action] {
            action();
            m_close();
        });
    };
    actAndClose(*m_btnEquip, [this] { Fire<RequestEquipEquipmentEventArgs>(m_place.ResID, true); });
    actAndClose(*m_btnTakeDown, [this] { Fire<RequestTakeDownEquipmentEventArgs>(m_place.ResID); });
    actAndClose(*m_btnTakeIn, [this] { OnClickedTakeInButton(); });
    actAndClose(*m_btnTakeOut, [this] { OnClickedTakeOutButton(); });
    m_btnSell->Clicked.Add([this] { OnClickedSellButton(); });
    m_btnClose->Clicked.Add(m_close);
}

void EquipmentInfoItemUIForm::OnShow(const StackInfoUIFormData& place, bool showSellButton) {
    m_place = place;
    const ResEquipmentData& piece = Require(Registry().GetEquipmentData(place.ResID));
    m_card->Show(piece, EquipmentCard::PopupWording);

    const bool inBag = place.Slot == ResSlotType::BagSlot;
    const bool storing = IsFormOpen(UIFormId::StoreHouseUIForm);
    // An open storehouse wins over an open grocery. With both open, a piece in the bag gets the
    // take-in button, and the sell button only if `showSellButton` asks for it.
    const bool selling = !storing && IsFormOpen(UIFormId::GroceriesUIForm);
    m_btnEquip->SetActive(inBag && Contains(State().CurrentHeroEquipmentMaterial(), RowOf(piece).EquipmentMaterial));
    m_btnTakeIn->SetActive(inBag && (storing || (!selling && WorkshopStation::FirstOpen())));
    m_btnSell->SetActive(inBag && (selling || showSellButton));
    m_btnTakeDown->SetActive(place.Slot == ResSlotType::EquipmentSlot);
    m_btnTakeOut->SetActive(place.Slot == ResSlotType::StoreHouseSlot);
    m_txtSellPrice->SetText(ExtendTool::GetFormatNumber(Bag::GetEquipmentSellPrice(place.ResID)));
    // Runs after the buttons have been switched, since the set's visibility depends on them.
    ShowUnlessEmpty(*m_goButtonSet);
}

void EquipmentInfoItemUIForm::OnClickedTakeInButton() const {
    if (!IsStillThere(m_place)) return;
    // Same precedence as in OnShow: the storehouse takes the piece by grid number, a workshop form
    // by its id.
    if (IsFormOpen(UIFormId::StoreHouseUIForm)) {
        Fire<RequestTakeInResToStoreHouseEventArgs>(m_place.GridNumber, 1);
    } else if (const WorkshopStation* station = WorkshopStation::FirstOpen()) {
        station->RequestTakeIn(m_place.ResID);
    }
}

void EquipmentInfoItemUIForm::OnClickedTakeOutButton() const {
    if (IsStillThere(m_place)) Fire<RequestTakeOutResInStoreHouseEventArgs>(m_place.GridNumber, 1);
}

void EquipmentInfoItemUIForm::OnClickedSellButton() const {
    if (!Registry().GetEquipmentData(m_place.ResID)) return;
    m_close();
    Fire<RequestSellEquipmentEventArgs>(m_place.ResID);
}

}  // namespace orv

/*
 * Implements the helpers shared by the popups: closing by button or background, and questions
 * about open forms, grids and button rows.
 */
#include "ui/town/popups/PopupTools.h"

#include "common/MyGameEntry.h"
#include "shell/GameManagerComponent.h"
#include "state/Bag.h"
#include "state/StoreHouseComponent.h"
#include "ui/FormTools.h"

namespace orv {

void PopupForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    CloseOnClick(*m_btnClose, *this);
    CloseOnClick(*m_btnCloseBackGround, *this);
}

bool IsFormOpen(UIFormId form) { return MyGameEntry::MyGameManager->IsOpenedUIForm(form); }

bool IsStillThere(const StackInfoUIFormData& place) {
    switch (place.Slot) {
        case ResSlotType::BagSlot: return Bag::GetBagGridResID(place.GridNumber) == place.ResID;
        case ResSlotType::StoreHouseSlot: return MyGameEntry::MyStoreHouse->GetResID(place.GridNumber) == place.ResID;
        // A resource shown from another kind of slot has no grid to check, so it counts as gone.
        default: return false;
    }
}

// Looks at the children's own switches, so the answer is right even while the row itself is
// hidden.
void ShowUnlessEmpty(Node& row) { row.SetActive(std::ranges::any_of(row.Children(), &Node::IsActiveSelf)); }

}  // namespace orv

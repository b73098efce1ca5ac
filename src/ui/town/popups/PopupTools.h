// What the item popups and pickers share.
#pragma once

#include "data/FormData.h"
#include "engine/Controls.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {

/// A centred window that its close button, or a tap beside it, closes. See the widget Popup.
class PopupForm : public UGuiForm {
public:
    BIND_MEMBERS(UGuiForm, m_btnClose, m_btnCloseBackGround)

protected:
    void OnInit(const UserData& userData) override;

private:
    Button *m_btnClose{}, *m_btnCloseBackGround{};
};

bool IsFormOpen(UIFormId form);

/// Whether that grid of the bag or the store house still holds the resource. Drinks, loot and sorting change the
/// grids under an open popup, so ask before any request that names a grid.
bool IsStillThere(const StackInfoUIFormData& place);

/// Shows a row of buttons exactly when one of them is switched on.
void ShowUnlessEmpty(Node& row);

}  // namespace orv

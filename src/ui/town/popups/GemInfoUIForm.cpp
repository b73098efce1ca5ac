/*
 * Adds gem behaviour to the stack popup by giving the frame's take-in button a second job.
 * ShowOwnButtons decides whether the button appears for inlaying, and TakeIn decides on the click
 * which of the two jobs it does. Selling uses the frame's count picker and ends in a gem request.
 */
#include "common/SoundExtension.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Rules.h"
#include "ui/town/popups/StackInfoUIForm.h"

namespace orv {

/// A stack of gems. Its take-in button also hands an inlay gem to the open inlay form.
class GemInfoUIForm : public StackInfoUIForm {
public:
    GemInfoUIForm() : StackInfoUIForm({.TakeIn = ClickSound::Never, .Sell = ClickSound::Always}) {}

private:
    bool CanInlay() const {
        return Tables().GetInlayGemDataRow(DataRowID()) && IsFormOpen(UIFormId::InlayEquipmentUIForm);
    }

    void ShowOwnButtons() override {
        // Switches the button on but never off, because the frame has already set it for storing.
        // A visible sell button keeps the inlay use hidden.
        if (IsInBag() && CanInlay() && !m_btnSell->GetNode().IsActiveSelf()) m_btnTakeIn->SetActive(true);
    }

    void TakeIn() override {
        if (IsFormOpen(UIFormId::StoreHouseUIForm)) return StackInfoUIForm::TakeIn();
        // Asked again on the click, since the inlay form may have closed after the button was
        // shown.
        if (!CanInlay() || !CheckGrid()) return;
        Fire<AddInlayGemToInlaySlotEventArgs>(m_data.ResID);
        SoundExtension::PlayUISound(UISoundID::CloseButton);
        Close(true);
    }

    void Sell(int count) override {
        Close(true);
        Fire<RequestSellGemEventArgs>(m_data.ResID, m_data.GridNumber, count);
    }
};

REGISTER_BEHAVIOUR(GemInfoUIForm);

}  // namespace orv

/*
 * Gives a stack of a general resource its use, quick-slot and status buttons on top of the frame's
 * store and sell. The resource's table row drives it: MayStore and MaySell feed the frame's own
 * buttons, and ShowOwnButtons reads the row again for the other three. Each action ends in a
 * request event, or in the quick-slot form.
 */
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/town/popups/StackInfoUIForm.h"

namespace orv {

/// A stack of a general resource, with the actions that its row allows.
class GeneralResInfoUIForm : public StackInfoUIForm {
public:
    // A sell click is silent while the count picker is open, because the frame ignores that click.
    GeneralResInfoUIForm() : StackInfoUIForm({.TakeIn = ClickSound::Always, .Sell = ClickSound::UnlessPicking}) {}

    BIND_MEMBERS(StackInfoUIForm, m_btnUse, m_btnFunctionSlot, m_btnStatus)

private:
    void OnInit(const UserData& userData) override {
        StackInfoUIForm::OnInit(userData);
        OnClickWithSound(*m_btnUse, [this] { OnClickedUseButton(); });
        OnClickWithSound(*m_btnFunctionSlot, [this] { OpenFunctionSlots(FunctionSlotType::Consumable); });
        // Names the resource and no grid, so it needs no CheckGrid, and the popup stays open.
        OnClickWithSound(*m_btnStatus, [this] { Fire<RequestSetGeneralResStatusEventArgs>(m_data.ResID); });
    }

    const DRGeneralRes& Row() const { return Require(Tables().GetGeneralResDataRow(DataRowID())); }
    bool MayStore() const override { return Row().AllowTakeInStoreHouse; }
    bool MaySell() const override { return Row().AllowSell; }

    void ShowOwnButtons() override {
        const DRGeneralRes& row = Row();
        const bool usable = IsInBag() && row.ResFunction == ResFunctionType::Consumable;
        // The status button also serves a resource in an equipment slot, whereas using and quick
        // slots need the bag.
        const bool carried = IsInBag() || m_data.Slot == ResSlotType::EquipmentSlot;
        m_btnUse->SetActive(usable);
        m_btnFunctionSlot->SetActive(usable && row.AllowSetFunctionSlot);
        m_btnStatus->SetActive(carried && row.ResFunction == ResFunctionType::SpecialRes && row.AllowSetStatus);
    }

    void Sell(int count) override {
        Fire<RequestSellGeneralResEventArgs>(m_data.ResID, m_data.GridNumber, count);
        Close(true);
    }

    void OnClickedUseButton() {
        // The request names a grid, so the popup closes without firing if the grid now holds
        // something else.
        if (!CheckGrid()) return;
        Fire<RequestUseConsumableByGridNumberEventArgs>(m_data.GridNumber);
        Close(true);
    }

    Button *m_btnUse{}, *m_btnFunctionSlot{}, *m_btnStatus{};
};

REGISTER_BEHAVIOUR(GeneralResInfoUIForm);

}  // namespace orv

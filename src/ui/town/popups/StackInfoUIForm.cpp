/*
 * Runs the life of a popup for one stack: it shows the card, switches the buttons by place and
 * open forms, and turns clicks into requests. A click passes through OnCountedClick, then
 * PickCount where a number is needed, and ends in Sell, TakeIn or the take-out request.
 * m_setCountUIFormID ties it together: while it is set, the window is hidden and counted clicks do
 * nothing. Grids can change at any time, so CheckGrid runs before the picker opens and again after
 * it answers.
 */
#include "ui/town/popups/StackInfoUIForm.h"

#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/TownEvents.h"
#include "framework/Localize.h"
#include "framework/UIComponent.h"
#include "presentation/ItemView.h"
#include "state/Bag.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/StoreHouseComponent.h"

namespace orv {

using namespace rules;

void StackInfoUIForm::OnInit(const UserData& userData) {
    PopupForm::OnInit(userData);
    OnCountedClick(*m_btnTakeIn, m_sounds.TakeIn, [this] { TakeIn(); });
    OnCountedClick(*m_btnSell, m_sounds.Sell, [this] { PickCount([this](int count) { Sell(count); }); });
    OnCountedClick(*m_btnTakeOut, ClickSound::Always, [this] {
        PickCount([this](int count) {
            Close(true);
            Fire<RequestTakeOutResInStoreHouseEventArgs>(m_data.GridNumber, count);
        });
    });
}

void StackInfoUIForm::OnOpen(const UserData& userData) {
    PopupForm::OnOpen(userData);
    m_data = RequireOpenData<StackInfoUIFormData>(userData);
    Subscribe<BagDataChangedEventArgs>(&StackInfoUIForm::UpdateUIData);
    Subscribe<CloseSetCountUIFormSuccessEventArgs>([this](const auto& e) {
        // Covers a picker that was cancelled. After a confirmed one the id is already empty, so
        // nothing matches.
        if (e.UIFormID == m_setCountUIFormID) EndPicking();
    });
    // Brings the window back in case the popup was last closed while its picker hid it.
    EndPicking();
    UpdateUIData();
}

void StackInfoUIForm::OnClose(bool isShutdown, const UserData& userData) {
    PopupForm::OnClose(isShutdown, userData);
    // The id is emptied before the picker is closed, so the picker's close event no longer matches
    // this popup.
    const std::optional<int> picker = std::exchange(m_setCountUIFormID, std::nullopt);
    if (picker && !isShutdown) MyGameEntry::UI->CloseUIForm(*picker);
}

int StackInfoUIForm::DataRowID() const { return Registry().GetDataRowID(m_data.ResID); }

int StackInfoUIForm::ResCount() const {
    switch (m_data.Slot) {
        case ResSlotType::BagSlot: return Bag::GetBagGridResCount(m_data.GridNumber);
        case ResSlotType::StoreHouseSlot: return MyGameEntry::MyStoreHouse->GetGridResCount(m_data.GridNumber);
        // Outside the bag and the store house there is no grid to read, so the total in the bag
        // stands in.
        default: return Bag::GetBagResCount(m_data.ResID);
    }
}

std::string StackInfoUIForm::CountLine() const {
    const int inGrid = ResCount(), inBag = Bag::GetBagResCount(m_data.ResID);
    const std::string line = Localize("Count") + "：" + ExtendTool::GetFormatNumber(inGrid);
    // A grid of 20 out of 50 in the bag shows both numbers, and a sole stack of 20 shows one. For
    // a store house grid, the second number is still what the bag holds.
    return inBag == inGrid ? line : line + "/" + ExtendTool::GetFormatNumber(inBag);
}

void StackInfoUIForm::UpdateUIData() {
    m_card->Show(Registry().GetResType(m_data.ResID), DataRowID(), CountLine());

    // Storing comes before selling: with both the store house and the groceries form open, a stack
    // that may be stored gets no sell button.
    const bool storing = IsInBag() && IsFormOpen(UIFormId::StoreHouseUIForm) && MayStore();
    m_btnTakeIn->SetActive(storing);
    m_btnSell->SetActive(IsInBag() && !storing && IsFormOpen(UIFormId::GroceriesUIForm) && MaySell());
    m_btnTakeOut->SetActive(m_data.Slot == ResSlotType::StoreHouseSlot);
    m_txtSellPrice->SetText(ExtendTool::GetFormatNumber(Prices::Sell(m_data.ResID, 1)));
    ShowOwnButtons();
    // Must come last, since it looks at the buttons switched above and by ShowOwnButtons.
    ShowUnlessEmpty(*m_goButtonSet);
}

bool StackInfoUIForm::CheckGrid() {
    if (IsStillThere(m_data)) return true;
    Close(true);
    return false;
}

void StackInfoUIForm::TakeIn() {
    PickCount([this](int count) {
        Close(true);
        Fire<RequestTakeInResToStoreHouseEventArgs>(m_data.GridNumber, count);
    });
}

void StackInfoUIForm::OpenFunctionSlots(FunctionSlotType function) {
    UIExtension::OpenUIForm(UIFormId::FunctionSlotUIForm, FunctionSlotUIFormData{function, DataRowID()});
    Close(true);
}

void StackInfoUIForm::OnCountedClick(Button& button, ClickSound sound, std::function<void()> action) {
    button.Clicked.Add([this, sound, action = std::move(action)] {
        // Read before the action, which may itself open a picker. Sound and action are decided
        // apart, so Always clicks even when the action is skipped.
        const bool idle = !m_setCountUIFormID;
        if (sound == ClickSound::Always || (sound == ClickSound::UnlessPicking && idle))
            SoundExtension::PlayUISound(UISoundID::ButtonClick);
        if (idle) action();
    });
}

void StackInfoUIForm::PickCount(std::function<void(int count)> complete) {
    if (!CheckGrid()) return;
    // One unit leaves nothing to ask, so the action runs at once, without a picker.
    if (ResCount() < 2) return complete(ResCount());

    const auto onPicked = [this, complete](std::int64_t, int count) {
        // Emptied before complete runs, because complete may close this popup, and OnClose would
        // then close the picker, which closes itself after this callback.
        EndPicking();
        // The stack may have been moved or used up while the picker was open.
        if (CheckGrid()) complete(count);
    };
    m_setCountUIFormID =
        UIExtension::OpenUIForm(UIFormId::SetCountUIForm, SetCountUIFormData{.Name = ItemView::Of(m_data.ResID).Name,
                                                                             .ResID = m_data.ResID,
                                                                             .Count = ResCount(),
                                                                             .DSetResCountCallBack = onPicked});
    // If no picker id came back, the window stays visible.
    m_goWindow->SetActive(!m_setCountUIFormID);
}

void StackInfoUIForm::EndPicking() {
    m_setCountUIFormID.reset();
    m_goWindow->SetActive(true);
}

}  // namespace orv

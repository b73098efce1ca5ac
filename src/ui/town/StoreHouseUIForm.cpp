/*
 * Shows the store house's grids and gold, and turns clicks into request events. The contents, the
 * gold and the batch mode are held by the StoreHouseComponent; the form itself keeps only the
 * chosen filter and the direction of the gold panel. The change events subscribed to in OnOpen
 * call the matching update method, which reads the store afresh.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "engine/controls/InputField.h"
#include "events/BagEvents.h"
#include "framework/Localize.h"
#include "presentation/ResSlotItem.h"
#include "state/GameDataComponent.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

namespace {

/// The kind that each filter button shows; the first shows all.
constexpr std::optional<ResType> Filters[] = {std::nullopt, ResType::Equipment, ResType::Gem, ResType::Potion,
                                              ResType::GeneralRes};

StoreHouseComponent& Store() { return *MyGameEntry::MyStoreHouse; }

}  // namespace

/// The store house's grids and gold deposit. Items move by the taps of the icons themselves, here and in the bag.
class StoreHouseUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_allGrids, m_btnBatch, m_goBatchOn, m_goBatchOff, m_btnSort,
                 m_filterButtons, m_txtGold, m_btnGoldTakeIn, m_btnGoldTakeOut, m_goSetGoldCountPanel,
                 m_txtGoldPanelTitle, m_inputGoldCount, m_btnConfirmSetGoldCount, m_btnCloseSetGoldCountPanel)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
        // Asks for the opposite of the mode that the store has at the moment of the click. The
        // marks change only when the store's own event arrives.
        OnClickWithSound(*m_btnBatch, [] { Fire<RequestSetStoreHouseBatchModeStatusEventArgs>(!Store().BatchMode()); });
        OnClickWithSound(
            *m_btnSort, [] { Fire<RequestSortStoreHouseEventArgs>(); }, UISoundID::SortRes);
        // The position of a button is also its index into Filters, so the buttons must be bound in
        // that order: 0 shows all, 1 equipment, 4 general resources. A sixth button would have no
        // filter.
        for (int filter = 0; filter < Count(m_filterButtons); ++filter) {
            OnClickWithSound(
                *m_filterButtons[filter], [this, filter] { OnClickedFilterButton(filter); }, UISoundID::Select);
        }
        // These two are wired without a sound, because OpenGoldPanel plays it itself, and only
        // when the panel really opens.
        m_btnGoldTakeIn->Clicked.Add([this] { OpenGoldPanel(true); });
        m_btnGoldTakeOut->Clicked.Add([this] { OpenGoldPanel(false); });
        OnClickWithSound(*m_btnConfirmSetGoldCount, [this] { OnClickedSetGoldCountConfirmButton(); });
        OnClickWithSound(*m_btnCloseSetGoldCountPanel, [this] { m_goSetGoldCountPanel->SetActive(false); });
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        Subscribe<StoreHouseDataChangedEventArgs, DeblockStoreHouseGridSuccessEventArgs,
                  SortStoreHouseSuccessEventArgs>(&StoreHouseUIForm::UpdateUIData);
        Subscribe<StoreHouseGoldChangedEventArgs>(&StoreHouseUIForm::UpdateGoldCount);
        Subscribe<StoreHouseBatchModeChangedEventArgs>(&StoreHouseUIForm::UpdateBatchModeStatus);
        Fire<OpenStoreHouseUIFormSuccessEventArgs>();
        // The panel may have been up when the form last closed, and OnClose does not hide it.
        m_goSetGoldCountPanel->SetActive(false);
        UpdateBatchModeStatus();
        UpdateGoldCount();
        UpdateUIData();
    }

    void OnClose(bool isShutdown, const UserData& userData) override {
        MiddleUIFormBase::OnClose(isShutdown, userData);
        // The mode belongs to the store and could outlast the form, so closing asks for it to be
        // switched off.
        Fire<RequestSetStoreHouseBatchModeStatusEventArgs>(false);
        Fire<CloseStoreHouseUIFormSuccessEventArgs>();
    }

    void OnClickedFilterButton(int filter) {
        m_filter = filter;
        UpdateUIData();
    }

    /// A filtered view packs its stacks into the first slots, each still acting on its own grid. Locks stay in place.
    void UpdateUIData() {
        const std::optional<ResType> kind = At(Filters, m_filter);
        MarkChosen(m_filterButtons, m_filter);
        // Sorting is offered only in the unfiltered view, where each slot shows its own grid.
        m_btnSort->SetInteractable(!kind);

        int packed = 0;
        for (const auto& [gridID, grid] : Store().MyStoreHouseData().GridDatas) {
            ResSlotItem& slot = *At(m_allGrids, gridID);
            // Under a filter each slot is first emptied, and the matches are written from slot 0
            // up. With gems in grids 2 and 5, grid 2 clears slot 2 and fills slot 0, then grid 5
            // clears slot 5 and fills slot 1. One pass is enough as long as the grids come in
            // ascending id order: the packed index then never runs ahead of the current grid, so
            // no filled slot is cleared later.
            slot.SetRes(kind ? 0 : grid.ResID, gridID);
            slot.SetLockStatuc(grid.IsLock);
            if (MyGameEntry::MyRes->GetResType(grid.ResID) == kind)
                At(m_allGrids, packed++)->SetRes(grid.ResID, gridID);
        }
    }

    void UpdateGoldCount() { m_txtGold->SetText(ExtendTool::GetFormatNumber(Store().Gold())); }

    void UpdateBatchModeStatus() {
        m_goBatchOn->SetActive(Store().BatchMode());
        m_goBatchOff->SetActive(!Store().BatchMode());
        ExcuteBatchMode();
    }

    void ExcuteBatchMode() {
        const bool batch = Store().BatchMode();
        // The click type sits on each icon, so a change of mode has to visit all the slots,
        // whatever the filter shows.
        for (ResSlotItem* slot : m_allGrids)
            slot->Icon().ClickType = batch ? ResIconClickType::BatchAccess : ResIconClickType::OpenInfoUIForm;
    }

    void OpenGoldPanel(bool takeIn) {
        // While the panel is up, neither button does anything, so the direction cannot flip under
        // an amount already typed.
        if (m_goSetGoldCountPanel->IsActiveSelf()) return;
        m_takeInOrTakeOut = takeIn;
        m_txtGoldPanelTitle->SetText(Localize(takeIn ? "StoreHouseDepositTitle" : "StoreHouseWithdrawTitle"));
        m_goSetGoldCountPanel->SetActive(true);
        m_inputGoldCount->SetText("0");
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    void OnClickedSetGoldCountConfirmButton() const {
        const std::optional<std::int64_t> amount = ParseInt64(m_inputGoldCount->GetText());
        // The limit is the balance of the side that pays: the hero's gold for a deposit, the
        // store's for a withdrawal.
        const std::int64_t available = m_takeInOrTakeOut ? MyGameEntry::MyGameData->CurrentHeroGold() : Store().Gold();
        // With 500 available, 0 and 500 pass, while 501, -1 or text that does not parse sends no
        // request.
        if (!amount || *amount < 0 || *amount > available) return;
        if (m_takeInOrTakeOut) {
            Fire<RequestGoldTakeInToStoreHouseEventArgs>(*amount);
        } else {
            Fire<RequestGoldTakeOutFromStoreHouseEventArgs>(*amount);
        }
    }

    Button *m_btnClose{}, *m_btnBatch{}, *m_btnSort{}, *m_btnGoldTakeIn{}, *m_btnGoldTakeOut{};
    Node *m_goBatchOn{}, *m_goBatchOff{};
    Text* m_txtGold{};
    /// By grid id.
    std::vector<ResSlotItem*> m_allGrids;
    std::vector<Button*> m_filterButtons;
    /// Kept from one opening to the next.
    int m_filter = 0;

    Node* m_goSetGoldCountPanel{};
    Text* m_txtGoldPanelTitle{};
    InputField* m_inputGoldCount{};
    Button *m_btnConfirmSetGoldCount{}, *m_btnCloseSetGoldCountPanel{};
    /// True while the panel deposits.
    bool m_takeInOrTakeOut{};
};

REGISTER_BEHAVIOUR(StoreHouseUIForm);

}  // namespace orv

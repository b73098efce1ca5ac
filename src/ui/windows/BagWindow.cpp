/*
 * Draws the bag's grids under a filter and runs the sale of ticked items. Events about the bag,
 * the store house and the workshop forms lead to UpdateUIData, directly or through SetClickType,
 * and that rebuilds the slots from State().Bag(). The ticks live in m_sale and not in the icons:
 * ShowGrid puts them on the icons, and a tick made on an icon comes back through its status event.
 * A sale goes from the sell button through ticking to a confirmation form, whose callback sells
 * and then leaves sell mode.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/DataTableCacheComponent.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "presentation/ResSlotItem.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/windows/BagSale.h"

namespace orv {
namespace {

/// What each filter button shows, in their order; Null is everything.
constexpr ResType Filters[] = {ResType::Null, ResType::Equipment, ResType::Gem, ResType::Potion, ResType::GeneralRes};

/// Whether "select all" takes the resource.
bool IsSoldInBulk(std::int64_t resID) {
    const GeneralResData* record = Registry().GetGeneralResData(resID);
    const DRGeneralRes* row = record ? Tables().GetGeneralResDataRow(record->DataRowId) : nullptr;
    // A resource without a record, or whose record has no row, is taken. One with a row must both
    // allow deletion and have no special type.
    return !row || (row->AllowDelete && row->Special == SpecialResType::Null);
}

}  // namespace

/// The bag tab. A tap on an item opens its popup, ticks it for sale, or moves it to the store house, by ClickType.
class BagWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_allResSlots, m_filterSet, m_txtCapacity, m_btnSort, m_btnSell, m_btnSelectAll,
                 m_btnCancel, m_btnConfirm)

    void Initia() override {
        OnChoose(m_filterSet, UISoundID::Select, [this](int index) { SetFilter(index); });
        // Button 0 stands for Filters[0], which is also the value m_filter starts with.
        MarkChosen(m_filterSet, 0);
        OnClickWithSound(
            *m_btnSort, [] { Fire<ReuqestSortBagEventArgs>(); }, UISoundID::SortRes);
        m_btnSell->OnClick(this, &BagWindow::OnClickedSellButton);
        m_btnSelectAll->OnClick(this, &BagWindow::OnClickedSelectAllButton);
        m_btnCancel->OnClick(this, &BagWindow::LeaveSellMode);
        m_btnConfirm->OnClick(this, &BagWindow::OnClickedConfirmButton);
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        Subscribe<BagDataChangedEventArgs, DeblockBagGridSuccessEventArgs, StrengthenEquipmentSuccessEventArgs>(
            &BagWindow::UpdateUIData);
        // A sort moves items to other grids, and batch mode changes what a tap means, so both drop
        // the ticks and choose the click type anew.
        Subscribe<SortBagSuccessEventArgs, StoreHouseBatchModeChangedEventArgs>(&BagWindow::LeaveSellMode);
        // A workshop form needs taps to open the popup, so this sets that type without asking for
        // batch mode, as LeaveSellMode would.
        Subscribe<OpenMergeEquipmentUIFormSuccessEventArgs, OpenInlayEquipmentUIFormSuccessEventArgs,
                  OpenStrengthenEquipmentUIFormSuccessEventArgs, OpenAddSlotEquipmentUIFormSuccessEventArgs,
                  OpenWashEquipmentUIFormSuccessEventArgs, OpenForgeEquipmentUIFormSuccessEventArgs,
                  OpenRecastEquipmentUIFormSuccessEventArgs>(&BagWindow::ResetClickType);
        Subscribe(&BagWindow::OnResIconSelectedStatusChangedEvent);
        Subscribe<RequestEnableBagResIconMaskEventArgs>([this](const auto& e) { SetOccupied(e.ResIDSet); });
        Subscribe<RequestDisableBagResIconMaskEventArgs>([this] { SetOccupied({}); });

        // Must come before LeaveSellMode, which ends in a redraw that reads this set.
        m_cachedGridResIconOccupancySet.clear();
        LeaveSellMode();
    }

    void SetStatus(bool status) override {
        // UpdateUIData draws nothing while the window is inactive, so changes from that time are
        // caught up with here.
        if (status) UpdateUIData();
    }

    bool ShowAllRes() const { return m_filter == ResType::Null; }
    // Selling and the store house's batch mode exclude each other. This is asked on entering sell
    // mode and again on confirming, since the mode may have changed in between.
    static bool EnableDelete() { return !MyGameEntry::MyStoreHouse->BatchMode(); }

    void UpdateUIData() {
        // Stands before the early return, so that the ticks are kept up to date even while the tab
        // is hidden.
        m_sale.DropStaleTicks();
        if (!IsActive() || m_isSelling) return;

        const GridSet& bag = State().Bag();
        std::vector<GridData> matching;
        int used = 0, unlocked = 0;
        for (const auto& [gridID, grid] : bag) {
            // Without a filter every grid goes in, empty ones too, so each item stays in its own
            // place. The two counts take in the whole bag whatever the filter: 30 grids with 10
            // locked and 12 holding something read "12/20".
            if (ShowAllRes() || Registry().GetResType(grid.ResID) == m_filter) matching.push_back(grid);
            used += !grid.IsEmpty();
            unlocked += !grid.IsLock;
        }
        m_txtCapacity->SetText(Format("{0}/{1}", used, unlocked));

        // A filter packs its items into the first slots, while the locks stay where they are.
        int position = 0;
        FillList(m_allResSlots, bag, [&](ResSlotItem& slot, const auto& entry) {
            const GridData& own = entry.second;
            slot.SetLockStatuc(own.IsLock);
            // With the gem filter and gems in the fourth and eighth grids, the first two slots
            // show those gems, and each later slot shows an empty grid under its own number.
            ShowGrid(slot, HasIndex(matching, position) ? matching[position] : GridData{.GridID = own.GridID});
            ++position;
        });
    }

    void ShowGrid(ResSlotItem& slot, const GridData& grid) {
        // The number is that of the grid the item lies in, which under a filter can differ from
        // the slot's place. Ticks are looked up by the same number.
        slot.SetRes(grid.ResID, grid.GridID);
        ResIconItem& icon = slot.Icon();
        icon.ClickType = ClickType;
        // The check for empty matters under a filter. If the only gem lies in the third grid and
        // is ticked, the first slot shows it, while the third slot is a blank that still carries
        // that grid's number and would look ticked as well.
        icon.SetSelected(!grid.IsEmpty() && m_sale.IsTicked(grid.GridID));
        // Occupied items are matched by resource and not by grid, unlike the ticks.
        icon.SetOccupancy(!grid.IsEmpty() && Contains(m_cachedGridResIconOccupancySet, grid.ResID));
    }

    void SetOccupied(std::vector<std::int64_t> resIDs) {
        m_cachedGridResIconOccupancySet = std::move(resIDs);
        UpdateUIData();
    }

    void SetFilter(int index) {
        // Set before LeaveSellMode, because the state of the sort button and the redraw both
        // depend on it. Leaving sell mode also drops the ticks, so nothing stays ticked that the
        // new filter hides.
        m_filter = At(Filters, index);
        MarkChosen(m_filterSet, index);
        LeaveSellMode();
    }

    /// Every change of mode drops the ticks.
    void SetClickType(ResIconClickType clickType) {
        // The type and the cleared ticks must be in place before UpdateUIData, which copies both
        // onto the icons.
        ClickType = clickType;
        m_sale.Clear();
        const bool selling = clickType == ResIconClickType::Selectable;
        m_btnSell->SetActive(!selling);
        for (Button* button : {m_btnSelectAll, m_btnCancel, m_btnConfirm}) button->SetActive(selling);
        m_btnSort->SetInteractable(ShowAllRes() && !selling);
        UpdateUIData();
    }

    void ResetClickType() { SetClickType(ResIconClickType::OpenInfoUIForm); }

    void LeaveSellMode() {
        SetClickType(MyGameEntry::MyStoreHouse->BatchMode() ? ResIconClickType::BatchAccess
                                                            : ResIconClickType::OpenInfoUIForm);
    }

    void OnClickedSellButton() {
        SoundExtension::PlayUISound(UISoundID::Select);
        if (EnableDelete()) SetClickType(ResIconClickType::Selectable);
    }

    void OnResIconSelectedStatusChangedEvent(const ResIconSelectedStatusChangedEventArgs& e) {
        // Icons in other windows raise the same event, so only those below this window's node
        // count.
        if (!e.ResIcon || !e.ResIcon->GetNode().IsInside(GetNode())) return;
        m_sale.SetTicked(e.ResIcon->Slot().DataGridNumber(), e.ResIcon->Selected());
    }

    void OnClickedSelectAllButton() {
        // Works as a toggle: a single tick is enough to make the button clear everything.
        if (m_sale.IsEmpty()) {
            SoundExtension::PlayUISound(UISoundID::Select);
            for (const ResSlotItem* slot : m_allResSlots) {
                const ResIconItem& icon = slot->Icon();
                // Goes by the icons as last drawn, so under a filter only the items on show are
                // ticked. Blank slots and items lying in a workshop form are passed over.
                if (icon.ResID() > 0 && !icon.Occupancy() && IsSoldInBulk(icon.ResID()))
                    m_sale.SetTicked(slot->DataGridNumber(), true);
            }
        } else {
            m_sale.Clear();
        }
        UpdateUIData();
    }

    void OnClickedConfirmButton() {
        // With nothing ticked, or with batch mode begun meanwhile, confirming just ends sell mode
        // and opens no form.
        if (m_sale.IsEmpty() || !EnableDelete()) return LeaveSellMode();

        const auto sell = [this] {
            m_isSelling = true;
            Guard([this] { m_sale.ConfirmDeleteGridResData(); });
            // Must be reset before LeaveSellMode, since UpdateUIData returns early while it is set
            // and the bag would not be redrawn after the sale.
            m_isSelling = false;
            LeaveSellMode();
        };
        // The callback sells from m_sale at the moment of confirming, so a tick dropped as stale
        // while the form is open is not sold.
        UIExtension::OpenUIForm(UIFormId::MessageUIForm,
                                MessageUIFormData{.Title = Localize("ConfirmSellGridResDataTitle"),
                                                  .Content = m_sale.Describe(),
                                                  .DOnConfirmCallBack = Guarded(sell),
                                                  .BarValue = 1});
    }

    std::vector<ResSlotItem*> m_allResSlots;
    std::vector<Button*> m_filterSet;
    Text* m_txtCapacity{};
    Button *m_btnSort{}, *m_btnSell{}, *m_btnSelectAll{}, *m_btnCancel{}, *m_btnConfirm{};

    ResIconClickType ClickType = ResIconClickType::OpenInfoUIForm;
    ResType m_filter = ResType::Null;
    BagSale m_sale;
    /// A sale announces each of its grids; the bag is drawn once, after the last.
    bool m_isSelling = false;
    /// What an open workshop form has taken into its slots.
    std::vector<std::int64_t> m_cachedGridResIconOccupancySet;
};
REGISTER_BEHAVIOUR(BagWindow);

}  // namespace orv

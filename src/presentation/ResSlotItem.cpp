/*
 * Passes a record on to the cell's icon and answers a click on a locked cell with an advert offer,
 * whose callback fires the unlock request.
 */
#include "presentation/ResSlotItem.h"

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "events/BagEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/StoreHouseComponent.h"
#include "ui/FormTools.h"

namespace orv {

REGISTER_BEHAVIOUR(ResSlotItem);

void ResSlotItem::OnCreated() { m_btnBackGround->OnClick(this, &ResSlotItem::OnClickedCallBack); }

void ResSlotItem::SetRes(std::int64_t resID, int gridNumber) {
    // Set before the icon is filled, because the icon reads DataGridNumber() back from this slot
    // to count its stack.
    m_dataGridNumber = gridNumber;
    m_icon->SetActive(resID > 0);
    m_icon->SetResData(resID);
}

void ResSlotItem::SetIconActive(bool value) {
    m_icon->SetActive(value);
    // Showing the icon again does not bring the quality back; SetBackGroundQuality must be called
    // for that.
    if (!value) SetBackGroundQuality(std::nullopt);
}

void ResSlotItem::SetBackGroundQuality(std::optional<int> qualityLevel) {
    ItemView{.QualityLevel = qualityLevel}.ShowQuality(*m_imgQuality);
}

void ResSlotItem::OnClickedCallBack() {
    const DRGameBaseConfig& config = Config();
    // A copy for the callbacks: if the cell is given another grid in the meantime, the request
    // still names the one that was clicked.
    const int grid = m_dataGridNumber;
    if (m_slot == ResSlotType::BagSlot && Bag::GridLockStatus(grid)) {
        OfferAd("DeblockBagGrid", Localize("DeblockBagGridTitle"),
                Localize("DeblockBagGridContent", config.AdDeblockBagGridCount),
                [grid] { Fire<RequestDeblockBagGridEventArgs>(grid); });
    } else if (m_slot == ResSlotType::StoreHouseSlot && MyGameEntry::MyStoreHouse->GridLockStatus(grid)) {
        OfferAd("DeblockStoreHouseGrid", Localize("DeblockStoreHouseGridTitle"),
                Localize("DeblockStoreHouseGridContent", config.AdDeblockStoreHouseGridCount),
                [grid] { Fire<RequestDeblockStoreHouseGridEventArgs>(grid); });
    }
}

}  // namespace orv

/*
 * Fills a slot's icon from the id of an owned resource and turns a click on it into a stack move,
 * a selection or an info form. SetResData stores the id, type and row, from which the texts, the
 * cool-down and the clicks are then worked out. The cell's kind and grid number are asked of the
 * enclosing ResSlotItem through Slot(), so the icon needs such a parent. Stack moves go out as
 * request events and are not carried out here.
 */
#include "presentation/ResIconItem.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/DataTableCacheComponent.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/WindowEvents.h"
#include "presentation/ItemView.h"
#include "presentation/ResSlotItem.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/ResComponent.h"
#include "state/StoreHouseComponent.h"

namespace orv {

REGISTER_BEHAVIOUR(ResIconItem);

void ResIconItem::OnCreated() { m_btnSelect->OnClick(this, &ResIconItem::OnClickedCallBack); }

ResSlotItem& ResIconItem::Slot() const {
    // The remembered slot is used only while it still encloses this node; otherwise a pooled icon
    // would go on reading the grid of its former slot.
    if (const ResSlotItem* slot = m_slot.Get(); slot && GetNode().IsInside(slot->GetNode())) return *m_slot;
    ResSlotItem* slot = GetNode().GetInParents<ResSlotItem>();
    if (!slot) Fail("The icon '{0}' is in no slot.", GetNode().Path());
    m_slot = slot;
    return *slot;
}

void ResIconItem::SetResData(std::int64_t resID) {
    const ItemView view = resID > 0 ? ItemView::Of(resID) : ItemView{};
    // These three are set before the texts below, since LevelText and CountText read them and not
    // `view`.
    m_resID = resID;
    m_res = view.Res;
    m_dataRowID = view.DataRowID;
    // Frame steps must be taken up again here, because OnFrame gives them up while the icon holds
    // anything but a potion.
    if (m_res == ResType::Potion) TakeFrameStep(true);

    view.ShowIcon(*m_imgIcon, m_iconSize);
    Slot().SetBackGroundQuality(view.QualityLevel);
    m_txtLevel->SetText(LevelText());
    m_txtCount->SetText(CountText());
    m_cooldown->Clear();
}

void ResIconItem::SetOccupancy(bool occupancy) {
    m_occupancy = occupancy;
    m_imgIcon->SetColor(occupancy ? Color{0.25f, 0.25f, 0.25f} : Colors::White);
}

int ResIconItem::CountInSlot() const {
    const ResSlotItem& slot = Slot();
    // Bag and store house are counted by grid, so two stacks of one resource show their own
    // numbers; an equipment slot counts by resource id.
    switch (slot.Slot()) {
        case ResSlotType::EquipmentSlot: return Bag::GetBagResCount(m_resID);
        case ResSlotType::BagSlot: return Bag::GetBagGridResCount(slot.DataGridNumber());
        case ResSlotType::StoreHouseSlot: return MyGameEntry::MyStoreHouse->GetGridResCount(slot.DataGridNumber());
        default: return 0;
    }
}

std::string ResIconItem::CountText() const {
    if (m_res == ResType::Null) return {};
    // Finding an equipment record decides this branch, not m_res. A StrengthenLevel of 5 gives the
    // grade's text followed by "+5", and 0 the grade alone.
    if (const ResEquipmentData* piece = Registry().GetEquipmentData(m_resID)) {
        const std::string grade = Localize(Format("PropertiesLevel_{0}", piece->PropertiesLevel()));
        return piece->StrengthenLevel > 0 ? grade + Format("+{0}", piece->StrengthenLevel) : grade;
    }
    const int count = CountInSlot();
    // A count of 1 gives an empty text, a count of 2 gives "2".
    return count > 1 ? ToText(count) : "";
}

std::string ResIconItem::LevelText() const {
    return m_res == ResType::Potion ? Format("Lv.{0}", Tables().GetPotion(m_dataRowID)->Level) : "";
}

void ResIconItem::OnFrame() {
    // Only a potion shows a cool-down: the others wait, off the frame's walk, until they hold one.
    if (m_res != ResType::Potion) return TakeFrameStep(false);
    if (Slot().Slot() == ResSlotType::BagSlot) m_cooldown->ShowPotion(m_dataRowID);
}

void ResIconItem::OnClickedCallBack() {
    switch (ClickType) {
        case ResIconClickType::BatchAccess: return MoveStack();
        case ResIconClickType::Selectable: return ToggleSelection();
        case ResIconClickType::OpenInfoUIForm: return OpenInfoUIForm();
        case ResIconClickType::Null: return;
    }
}

void ResIconItem::MoveStack() {
    const ResSlotItem& slot = Slot();
    if (slot.Slot() == ResSlotType::StoreHouseSlot) {
        Fire<RequestTakeOutResInStoreHouseEventArgs>(slot.DataGridNumber(), CountInSlot());
    } else if (slot.Slot() == ResSlotType::BagSlot) {
        Fire<RequestTakeInResToStoreHouseEventArgs>(slot.DataGridNumber(), CountInSlot());
    }
}

void ResIconItem::ToggleSelection() {
    // Comes before the occupancy check, so a resource that may not be deleted answers with a tip
    // even while occupied.
    if (m_res == ResType::GeneralRes) {
        const DRGeneralRes& row = *Tables().GetGeneralResDataRow(m_dataRowID);
        if (!row.AllowDelete) return ShowTipAbout("DontDelete", row.NameLanguageKey);
    }
    if (m_occupancy) return;
    // The mark changes before the event goes out, so a handler that asks Selected() of the passed
    // icon gets the new state.
    SetSelected(!Selected());
    Fire<ResIconSelectedStatusChangedEventArgs>(this);
    SoundExtension::PlayUISound(UISoundID::Select);
}

void ResIconItem::OpenInfoUIForm() {
    using UIExtension::OpenUIForm;
    const StackInfoUIFormData place{m_resID, Slot().Slot(), Slot().DataGridNumber()};
    switch (m_res) {
        case ResType::Equipment:
            OpenUIForm(UIFormId::EquipmentInfoUIForm,
                       EquipmentInfoUIFormData{place.ResID, place.Slot, place.GridNumber});
            break;
        case ResType::Gem: OpenUIForm(UIFormId::GemInfoUIForm, place); break;
        case ResType::Potion: OpenUIForm(UIFormId::PotionInfoUIForm, place); break;
        case ResType::GeneralRes: OpenUIForm(UIFormId::GeneralResInfoUIForm, place); break;
        // Leaves before the sound, so a click on an icon of type Null is silent.
        case ResType::Null: return;
    }
    SoundExtension::PlayUISound(UISoundID::ClickedRes);
}

}  // namespace orv

/*
 * Fills reward cells and opens the popup for what they show. SetResData of either kind sorts the
 * reward into gold, equipment or a stack and calls the matching base method; the three meet in
 * Show, which stores the item and resets the cell's face. A tap reaches the base's click handler,
 * which asks the kind's own OpenPopup. That works from what SetResData stored, so the cell must be
 * filled first.
 */
#include "ui/town/RewardCells.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "framework/Localize.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/ResComponent.h"
#include "ui/town/TownTexts.h"

namespace orv {

REGISTER_BEHAVIOUR(RewardResItem);
REGISTER_BEHAVIOUR(RewardResPreviewItem);

void RewardCellBase::OnCreated() { m_btnSelect->OnClick(this, &RewardCellBase::OnClickedSelectButton); }

void RewardCellBase::ShowGoldUIData(std::string_view amount) {
    Show({}, amount);
    // Must follow Show, which hides the coin.
    m_goGold->SetActive(true);
}

void RewardCellBase::ShowEquipmentUIData(const ItemView& item, int strengthenLevel, int propertiesLevel) {
    Show(item, EquipmentLevelText(propertiesLevel, strengthenLevel));
}

void RewardCellBase::ShowStackUIData(RewardType res, int dataRowID, std::int64_t count) {
    const ItemView item = ItemView::Of(res, dataRowID);
    // A single item needs no number: a count of 5 is captioned "5", a count of 1 has no caption.
    Show(item, item.Res != ResType::Null && count > 1 ? ToText(count) : "");
}

void RewardCellBase::Show(const ItemView& item, std::string_view caption) {
    m_item = item;
    // A reused cell may have shown gold before, so the coin is cleared here and switched back on
    // by the gold method alone.
    m_goGold->SetActive(false);
    item.ShowIcon(*m_imgIcon, m_iconSize);
    item.ShowQuality(*m_imgQuality);
    m_txtCount->SetText(caption);
    m_txtCount->SetColor(item.NameColor());
}

void RewardCellBase::OnClickedSelectButton() {
    SoundExtension::PlayUISound(UISoundID::Select);
    // A second sound, on top of the one for the tap, tells that a popup opened.
    if (OpenPopup()) SoundExtension::PlayUISound(UISoundID::ClickedRes);
}

void RewardResItem::SetResData(RewardType res, std::int64_t dataID, std::int64_t resCount) {
    DataID = dataID;
    // Stays null for other kinds, whose id is a row and not a piece, and when the lookup finds no
    // piece.
    const ResEquipmentData* piece =
        res == RewardType::Equipment ? MyGameEntry::MyRes->GetEquipmentData(dataID) : nullptr;
    if (res == RewardType::Gold) {
        // The colour goes into the text itself, because Show takes the caption's colour from an
        // item and gold has none.
        ShowGoldUIData(ColorTool::Tint(ToText(resCount), KnownRows::HasGold));
    } else if (piece) {
        ShowEquipmentUIData(ItemView::Of(dataID), piece->StrengthenLevel, piece->PropertiesLevel());
    } else {
        // The id of a piece that is gone must not be read as a row.
        ShowStackUIData(res == RewardType::Equipment ? RewardType::Null : res, ToInt(dataID), resCount);
    }
    // Puts the cell at the start of its pop-in curve. It stays at this scale until
    // StartOrStopAnimation(true) runs the curve.
    m_tfParent->SetScale(m_ac(0));
}

void RewardResItem::StartOrStopAnimation(bool value) {
    // Stopped first, so that two tweens do not write the scale in turn. With false, the scale
    // stays where the tween left it.
    m_corAnimation.Stop();
    if (value) StartRoutine(m_corAnimation, Tween(m_animationTime, [this](float p) { m_tfParent->SetScale(m_ac(p)); }));
}

bool RewardResItem::OpenPopup() {
    if (m_item.Res != ResType::Equipment) return m_item.OpenPreview();

    // The piece may have been worn, stored or sold since it was listed.
    const int gridNumber = Bag::GetGridNumber(DataID);
    // A negative number means that the bag has no slot for the piece, so there is nothing to open.
    if (gridNumber < 0) return false;
    UIExtension::OpenUIForm(UIFormId::EquipmentInfoUIForm,
                            EquipmentInfoUIFormData{DataID, ResSlotType::BagSlot, gridNumber});
    return true;
}

void RewardResPreviewItem::SetResData(RewardType res, int dataRowID, std::int64_t resCount, int qualityLevel,
                                      int strengthenLevel, int propertiesLevel) {
    m_qualityLevel = qualityLevel;
    m_strengthenLevel = strengthenLevel;
    m_propertiesLevel = propertiesLevel;
    if (res == RewardType::Gold) {
        ShowGoldUIData(ExtendTool::GetFormatNumber(resCount));
    } else if (res == RewardType::Equipment) {
        // The face gets zeros while the true levels wait in the members: for a promised strengthen
        // level of 3, the cell is given 0 and the popup 3.
        ShowEquipmentUIData(ItemView::Of(res, dataRowID), 0, 0);
    } else {
        ShowStackUIData(res, dataRowID, resCount);
    }
}

bool RewardResPreviewItem::OpenPopup() {
    // The view is built anew because the stored one was made without the quality level.
    return ItemView::Of(m_item.Res, m_item.DataRowID, m_qualityLevel).OpenPreview(m_strengthenLevel, m_propertiesLevel);
}

}  // namespace orv

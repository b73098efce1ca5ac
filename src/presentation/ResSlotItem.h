#pragma once

#include <cstdint>
#include <optional>

#include "presentation/ResIconItem.h"

namespace orv {

/// One cell of a grid: its frame, quality and lock, around a ResIconItem. See the widget ResSlot.
/// A click on a locked cell of the bag or the store house offers to unlock cells for an advert.
class ResSlotItem : public ItemBase {
public:
    /// Shows the record of that grid; a `resID` of 0 or less empties the cell.
    void SetRes(std::int64_t resID, int gridNumber);
    // Kept though nothing calls it: slots are emptied through SetRes, which hides the icon itself.
    /// Hiding the icon hides the quality too.
    void SetIconActive(bool value);
    void SetLockStatuc(bool isLock) { m_goLock->SetActive(isLock); }
    void SetBackGroundQuality(std::optional<int> qualityLevel);

    ResIconItem& Icon() const { return *m_icon; }
    ResSlotType Slot() const { return m_slot; }
    bool IsLock() const { return m_goLock->IsActiveSelf(); }
    /// The cell's place in its layout.
    int GridNumber() const { return m_number; }
    /// The grid whose record it shows.
    int DataGridNumber() const { return m_dataGridNumber; }

    BIND_MEMBERS(ItemBase, m_icon, m_goLock, m_btnBackGround, m_imgQuality, m_slot, m_number)

private:
    void OnCreated() override;
    void OnClickedCallBack();

    ResIconItem* m_icon{};
    Node* m_goLock{};
    Button* m_btnBackGround{};
    Image* m_imgQuality{};
    ResSlotType m_slot = ResSlotType::Null;
    int m_number = 0, m_dataGridNumber = 0;
};

using IResSlot = ResSlotItem;

}  // namespace orv

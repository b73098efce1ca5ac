#pragma once

#include <cstdint>

#include "data/Enums.h"
#include "data/ResSlotType.h"
#include "engine/Controls.h"
#include "presentation/CooldownMask.h"
#include "presentation/ItemBase.h"

namespace orv {

class ResSlotItem;

/// The picture, level, count and cool-down of the resource in a slot, and what a click on it does.
class ResIconItem : public ItemBase {
public:
    ResIconClickType ClickType = ResIconClickType::OpenInfoUIForm;

    /// 0 or less empties the icon. The selection and the occupancy stay as they are.
    void SetResData(std::int64_t resID);
    std::int64_t ResID() const { return m_resID; }
    ResType Res() const { return m_res; }
    // Kept though nothing calls it: the sprite shown, as ResID and Res answer what it stands for.
    const Sprite& Icon() const { return m_imgIcon->GetSprite(); }
    /// The slot that holds the icon. Throws when there is none.
    ResSlotItem& Slot() const;

    bool Selected() const { return m_goCheck->IsActiveSelf(); }
    void SetSelected(bool selected) { m_goCheck->SetActive(selected); }
    /// An occupied resource is dimmed and cannot be selected.
    bool Occupancy() const { return m_occupancy; }
    void SetOccupancy(bool occupancy);

    BIND_MEMBERS(ItemBase, m_imgIcon, m_txtLevel, m_txtCount, m_cooldown, m_goCheck, m_btnSelect, m_iconSize, ClickType)

private:
    void OnCreated() override;
    void OnFrame() override;

    int CountInSlot() const;
    std::string CountText() const;
    std::string LevelText() const;

    void OnClickedCallBack();
    void MoveStack();
    void ToggleSelection();
    void OpenInfoUIForm();

    Image* m_imgIcon{};
    Text *m_txtLevel{}, *m_txtCount{};
    CooldownMask* m_cooldown{};
    Node* m_goCheck{};
    Button* m_btnSelect{};
    float m_iconSize = 42;
    /// The slot found last; pooled icons move from slot to slot.
    mutable Handle<ResSlotItem> m_slot;

    std::int64_t m_resID = 0;
    ResType m_res = ResType::Null;
    int m_dataRowID = 0;
    bool m_occupancy = false;
};

using IResIcon = ResIconItem;

}  // namespace orv

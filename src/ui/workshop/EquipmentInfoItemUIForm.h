#pragma once

#include <cstdint>
#include <functional>

#include "data/FormData.h"
#include "ui/workshop/EquipmentCard.h"

namespace orv {

/// One panel of the equipment popup: an owned piece, and the actions that its place and the open forms allow.
class EquipmentInfoItemUIForm : public Behaviour {
public:
    /// `close` closes the popup. The close button and every action call it.
    void OnInit(std::function<void()> close);
    /// A piece that lies in no slot is shown without actions.
    void OnShow(const StackInfoUIFormData& place, bool showSellButton = false);

    BIND_MEMBERS(Behaviour, m_card, m_btnClose, m_btnEquip, m_btnTakeDown, m_btnTakeIn, m_btnTakeOut, m_btnSell,
                 m_txtSellPrice, m_goButtonSet)

private:
    void OnClickedTakeInButton() const;
    void OnClickedTakeOutButton() const;
    void OnClickedSellButton() const;

    EquipmentCard* m_card{};
    Button *m_btnClose{}, *m_btnEquip{}, *m_btnTakeDown{}, *m_btnTakeIn{}, *m_btnTakeOut{}, *m_btnSell{};
    Text* m_txtSellPrice{};
    Node* m_goButtonSet{};

    std::function<void()> m_close;
    StackInfoUIFormData m_place;
};

}  // namespace orv

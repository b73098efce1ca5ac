#pragma once

#include <cstdint>

#include "engine/Controls.h"
#include "presentation/ItemView.h"

namespace orv {

/// The base of the sign-in and turntable cells: a prize that a tap previews. See the widget PrizeFace.
class PrizeCell : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_goGold, m_txtCount, m_resIcon, m_btnSelect, m_iconSize)

    void ShowPrize(RewardType reward, int dataRowID, std::int64_t count);

private:
    void OnCreated() override;
    void OnClickedSelectButton();

    Node* m_goGold{};
    Text* m_txtCount{};
    Image* m_resIcon{};
    Button* m_btnSelect{};
    float m_iconSize = 46;
    /// Empty for gold.
    ItemView m_item;
};

}  // namespace orv

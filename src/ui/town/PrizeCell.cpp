/*
 * Fills a cell with gold or an item and previews the item on a tap. ShowPrize leaves in m_item
 * what the click handler opens later, so a tap follows the latest prize shown.
 */
#include "ui/town/PrizeCell.h"

#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "state/KnownRows.h"

namespace orv {

void PrizeCell::OnCreated() { m_btnSelect->OnClick(this, &PrizeCell::OnClickedSelectButton); }

void PrizeCell::ShowPrize(RewardType reward, int dataRowID, std::int64_t count) {
    const bool isGold = reward == RewardType::Gold;
    m_item = isGold ? ItemView{} : ItemView::Of(reward, dataRowID);
    m_item.ShowIcon(*m_resIcon, m_iconSize);
    m_goGold->SetActive(isGold);

    // Equipment gets no number, whatever count was passed; gold has no item and is asked for
    // separately below.
    const bool isStack = m_item.Res != ResType::Null && m_item.Res != ResType::Equipment;
    m_txtCount->SetText(isGold || isStack ? ExtendTool::GetFormatNumber(count) : "");
    m_txtCount->SetColor(isGold ? KnownRows::HasGold : Colors::White);
}

void PrizeCell::OnClickedSelectButton() {
    // The click sounds only if a preview did open.
    if (m_item.OpenPreview()) SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

}  // namespace orv

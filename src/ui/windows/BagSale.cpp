/*
 * Keeps the bag grids ticked for sale, describes them for the confirmation and sells them. A tick
 * pairs the grid number with the resource that lay there, so a grid whose content has changed
 * since can be recognised and dropped. SetTicked makes the ticks, and ConfirmDeleteGridResData
 * drops the stale ones, empties the list and passes the rest to Selling.
 */
#include "ui/windows/BagSale.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/ResComponent.h"

namespace orv {
namespace {

std::string DescribeGrid(int gridNumber, std::int64_t resID) {
    const std::string name = ItemView::Of(resID).Name;
    const ResEquipmentData* piece = Registry().GetEquipmentData(resID);
    // A resource without equipment data is a stack and gets its count. A piece gets its grade
    // instead, in the colour of its quality.
    if (!piece) return name + Format(" x {0}", Bag::GetBagGridResCount(gridNumber));

    const std::string grade = Localize(Format("PropertiesLevel_{0}", piece->PropertiesLevel()));
    return " " +
           ColorTool::Tint(name + grade, GameManagerComponent::GetEquipmentQualityBackGroundColor(piece->QualityLevel));
}

}  // namespace

bool BagSale::IsTicked(int gridNumber) const {
    return std::ranges::any_of(m_selectedResIconSet, [&](const auto& tick) { return tick.GridNumber == gridNumber; });
}

void BagSale::SetTicked(int gridNumber, bool ticked) {
    // Erasing first serves both cases: unticking is done here, and ticking twice can't list a grid
    // twice. An empty grid is never added.
    std::erase_if(m_selectedResIconSet, [&](const auto& tick) { return tick.GridNumber == gridNumber; });
    const std::int64_t resID = Bag::GetBagGridResID(gridNumber);
    if (ticked && resID > 0) m_selectedResIconSet.push_back({gridNumber, resID});
}

void BagSale::DropStaleTicks() {
    // If grid 4 was ticked with resource 12 and now holds 30 or nothing, its tick goes. A grid
    // with the same resource but another count keeps it.
    std::erase_if(m_selectedResIconSet,
                  [](const auto& tick) { return Bag::GetBagGridResID(tick.GridNumber) != tick.ResID; });
}

// Reads the ticks as they stand and drops none, so the count in the heading matches the lines
// below it.
std::string BagSale::Describe() const {
    std::string text = Localize("ConfirmSellGridResDataContent", Count(m_selectedResIconSet)) + "\n" +
                       Localize("WillGetGold") + "：" +
                       ColorTool::Tint(ExtendTool::GetFormatNumber(Gold()), KnownRows::HasGold);
    for (const auto& [grid, resID] : m_selectedResIconSet) text += "\n" + DescribeGrid(grid, resID);
    return text;
}

void BagSale::ConfirmDeleteGridResData() {
    DropStaleTicks();
    if (IsEmpty()) return;

    // The list is emptied before the sale, so whatever reacts to the changing bag finds no ticks
    // left. The sound needs a result above 0 from the sale.
    const std::vector<Selling::Tick> ticks = std::exchange(m_selectedResIconSet, {});
    if (Selling::SellGrids(ticks) > 0) SoundExtension::PlayUISound(UISoundID::DeleteRes);
}

}  // namespace orv

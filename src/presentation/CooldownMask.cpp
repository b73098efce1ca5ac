#include "presentation/CooldownMask.h"

#include <cmath>
#include <utility>

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "state/Potions.h"

namespace orv {

REGISTER_BEHAVIOUR(CooldownMask);

void CooldownMask::Show(float progress, float secondsLeft) {
    m_cleared = false;
    m_imgMask->SetFillAmount(1 - progress);
    // The tenths shown change every few frames: only then are they written out again.
    const double tenths = std::round(static_cast<double>(secondsLeft) * 10);
    if (m_shownTenths == tenths) return;
    m_shownTenths = tenths;
    m_txtCDTime->SetText(FormatFixed(secondsLeft, 1));
}

void CooldownMask::ShowPotion(int dataRowID) {
    // The tables' rows stay where they are once indexed: the row found last is looked up again only for another id.
    if (!m_potion || m_potion->Id != dataRowID) m_potion = MyGameEntry::MyDataTable->GetPotion(dataRowID);
    if (!m_potion) return Clear();
    // Ready as PotionCDTimeIsReadyByDataRowId says, from the row already found.
    const int channel = m_potion->CDChannelID;
    const float progress = Potions::GetPotionCDTimePercent(channel);
    if (progress >= 1) return Clear();
    Show(progress, Potions::GetPotionSurplusCDTime(channel));
}

void CooldownMask::Clear() {
    if (std::exchange(m_cleared, true)) return;
    m_imgMask->SetFillAmount(0);
    m_txtCDTime->SetText("");
    m_shownTenths.reset();
}

}  // namespace orv

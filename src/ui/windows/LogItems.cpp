/*
 * Fills a statistics line, an equipment cell or a row of challenge times from the game's state
 * each time SetData is called. An equipment cell also keeps its table row, which its two click
 * handlers read later, so SetData has to come before the first tap. Claims and lock changes leave
 * as request events and are not written here.
 */
#include "ui/windows/LogItems.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Template.h"
#include "events/EquipmentEvents.h"
#include "framework/Localize.h"
#include "presentation/ItemView.h"
#include "shell/storage/TimerComponent.h"
#include "state/Access.h"
#include "state/Economy.h"
#include "state/GameDataComponent.h"
#include "state/Tasks.h"

namespace orv {

REGISTER_BEHAVIOUR(StatisticsItem);
REGISTER_BEHAVIOUR(EquipmentCollectItem);
REGISTER_BEHAVIOUR(ChallengeRecordItem);

bool HasCollectReward(const DREquipment& row) {
    return Tasks::IsCollectedEquipment(row.Id) && !Tasks::IsClaimedEquipmentCollectReward(row.Id);
}

void StatisticsItem::SetData(StatisticsType statistics) {
    const std::int64_t value = Economy::GetStatisticsValue(statistics);
    // The highest difficulty is a level, counted from 0: its name says it, where a number would read one too low.
    const bool isDifficulty =
        statistics == StatisticsType::MaxDifficultyLevel && value >= 0 && value <= Tables().MaxDifficultyLevel;
    // A highest difficulty of 3 becomes the text of Difficulty_3. A value below 0 or above the
    // table's maximum has no such name and is shown as a number.
    const std::string shown =
        isDifficulty ? Localize(Format("Difficulty_{0}", value)) : ExtendTool::GetFormatNumber(value);
    m_txtContent->SetText(Localize(EnumName(statistics)) + "：" + ColorTool::Tint(shown, ThemeColor("title")));
}

void EquipmentCollectItem::OnCreated() {
    m_btnSelect->OnClick(this, &EquipmentCollectItem::OnClickedSelectButton);
    m_btnLock->OnClick(this, &EquipmentCollectItem::OnClickedLockButton);
}

void EquipmentCollectItem::SetData(const DREquipment* dataRow) {
    // Only the pointer is kept, so the row has to outlive its use by this cell. It is set first
    // because UpdateLockStatus reads it.
    m_drEquip = dataRow;
    const bool collected = Tasks::IsCollectedEquipment(dataRow->Id);
    m_imgEmpty->SetActive(!collected);
    m_imgIcon->SetActive(collected);
    m_btnLock->SetActive(collected);
    m_goTipPoint->SetActive(HasCollectReward(*dataRow));
    if (collected) ItemView::Of(ResType::Equipment, dataRow->Id).ShowIcon(*m_imgIcon);
    UpdateLockStatus();
}

void EquipmentCollectItem::UpdateLockStatus() {
    const bool locked = Tasks::EquipmentCollectLockStatus(m_drEquip->Id);
    m_goLockOn->SetActive(locked);
    m_goLockOff->SetActive(!locked);
}

void EquipmentCollectItem::OnClickedSelectButton() {
    SoundExtension::PlayUISound(UISoundID::Select);
    // A due reward goes before the preview, so the preview takes a later tap. Equipment not yet
    // collected does neither.
    if (HasCollectReward(*m_drEquip)) {
        Fire<RequestClaimEquipmentCollectRewardEventArgs>(m_drEquip->Id);
    } else if (Tasks::IsCollectedEquipment(m_drEquip->Id)) {
        ItemView::Of(ResType::Equipment, m_drEquip->Id).OpenPreview();
    }
}

void EquipmentCollectItem::OnClickedLockButton() {
    SoundExtension::PlayUISound(UISoundID::Select);
    Fire<RequestSetEquipmentCollectLockStatusEventArgs>(m_drEquip->Id,
                                                        !Tasks::EquipmentCollectLockStatus(m_drEquip->Id));
    // Shows what the state holds after the request, not the value that was asked for.
    UpdateLockStatus();
}

void ChallengeRecordItem::SetData(int mapNumber) {
    m_txtMapName->SetText(Localize(Format("MapName_{0}", mapNumber)));
    // The column's index is the difficulty level itself, counted from 0.
    for (int level = 0; level < Count(m_txtDifficultyLevelRecordSet); ++level) {
        const float time = State().GetMapChallengeTime(mapNumber, level);
        // A time of 0 or less means there is no record, and the column stays blank.
        m_txtDifficultyLevelRecordSet[level]->SetText(time > 0 ? TimerComponent::GetTimeFormat(time) : "");
    }
}

}  // namespace orv

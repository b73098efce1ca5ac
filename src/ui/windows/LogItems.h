// The lines and cells of the log window's pages.
#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/Controls.h"

namespace orv {

struct DREquipment;

/// Whether that kind of equipment has been collected and its reward is still to be claimed.
bool HasCollectReward(const DREquipment& row);

class StatisticsItem : public Behaviour {
public:
    void SetData(StatisticsType statistics);

    BIND_MEMBERS(Behaviour, m_txtContent)

private:
    Text* m_txtContent{};
};

/// One kind of equipment in the collection. A tap claims its reward, and after that opens its preview.
class EquipmentCollectItem : public Behaviour {
public:
    void SetData(const DREquipment* dataRow);

    BIND_MEMBERS(Behaviour, m_imgIcon, m_imgEmpty, m_btnSelect, m_btnLock, m_goLockOn, m_goLockOff, m_goTipPoint)

private:
    void OnCreated() override;
    void UpdateLockStatus();
    void OnClickedSelectButton();
    void OnClickedLockButton();

    Image* m_imgIcon{};
    Button *m_btnSelect{}, *m_btnLock{};
    Node *m_imgEmpty{}, *m_goLockOn{}, *m_goLockOff{}, *m_goTipPoint{};
    const DREquipment* m_drEquip{};
};

/// The best times on one map, a column for each difficulty.
class ChallengeRecordItem : public Behaviour {
public:
    void SetData(int mapNumber);

    BIND_MEMBERS(Behaviour, m_txtMapName, m_txtDifficultyLevelRecordSet)

private:
    Text* m_txtMapName{};
    std::vector<Text*> m_txtDifficultyLevelRecordSet;
};

}  // namespace orv

// The three panels of figures in the hero info window.
#pragma once

#include <vector>

#include "engine/Controls.h"

namespace orv {

class BattleObjectBaseEntity;

/// The hero's values, each with its label.
class HeroPropertiesPanel : public Behaviour {
public:
    void UpdateUIData();

    BIND_MEMBERS(Behaviour, m_txtHp, m_txtMp, m_txtAttack, m_txtDefend, m_txtHitRatio, m_txtDodgeRatio,
                 m_txtCriticalRatio, m_txtGoodEvil, m_txtHpPotionResumeSurplus)

private:
    Text *m_txtHp{}, *m_txtMp{}, *m_txtAttack{}, *m_txtDefend{}, *m_txtHitRatio{}, *m_txtDodgeRatio{};
    Text *m_txtCriticalRatio{}, *m_txtGoodEvil{}, *m_txtHpPotionResumeSurplus{};
};

/// An enemy's values, for game masters.
class EnemyPropertiesPanel : public Behaviour {
public:
    void SetData(const BattleObjectBaseEntity& enemy);

    BIND_MEMBERS(Behaviour, m_txtEnemyHp, m_txtEnemyMp, m_txtEnemyAttack, m_txtEnemyDefend, m_txtEnemyHitRatio,
                 m_txtEnemyDodgeRatio, m_txtEnemyCriticalRatio)

private:
    Text *m_txtEnemyHp{}, *m_txtEnemyMp{}, *m_txtEnemyAttack{}, *m_txtEnemyDefend{}, *m_txtEnemyHitRatio{};
    Text *m_txtEnemyDodgeRatio{}, *m_txtEnemyCriticalRatio{};
};

/// A line for each perk that the hero has.
class SoulSacrificeSummary : public Behaviour {
public:
    void UpdateUIData();

    BIND_MEMBERS(Behaviour, m_txtSoulSacrificeSet, m_txtSoulSacrificeListEmpty)

private:
    /// In the order of SoulSacrificeType.
    std::vector<Text*> m_txtSoulSacrificeSet;
    Text* m_txtSoulSacrificeListEmpty{};
};

}  // namespace orv

#pragma once

#include <map>
#include <set>

#include "battle/BattleData.h"
#include "framework/Component.h"

namespace orv {

struct RequestAttackBattleObjectEventArgs;

/// Resolves every attack into a refusal, a miss or a hit, and hands out the ids of attacks and statuses.
class BattleComponent : public Component<BattleComponent> {
public:
    /// Each call answers a new id.
    int BattleSerialID() { return ++m_lastBattleSerialID; }
    int BuffStatusSerialId() { return ++m_lastBuffStatusSerialId; }

    struct Roll {
        bool IsHit{}, IsCritical{};
    };
    /// The three are ratings, not chances: dodge lowers the odds of both a hit and a critical one.
    static Roll CalculateHitAndCritical(float attackerHit, float attackerCritical, float victimDodge);
    /// With the random spread and within the configured limits, before any multiplier.
    static int CalculateDamageValue(int attackerAttack, int attackerDamage, int victimDefend);

protected:
    void OnStart() override;

private:
    struct ObjectBattleInfo {
        /// The latest attacks that this victim has met.
        std::set<int> BattleIDSet;
    };

    void OnRequestAttackBattleObjectEvent(const RequestAttackBattleObjectEventArgs& e);
    void Resolve(const BattleData& data, IBattleObject& victim);

    int m_lastBattleSerialID = 0, m_lastBuffStatusSerialId = 0;
    std::map<const IBattleObject*, ObjectBattleInfo> CachedBattleData;
};

}  // namespace orv

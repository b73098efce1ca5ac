/*
 * Fills the enemy rows from table cells, starting at column 3 and reading in sequence, so the
 * order of the arguments must match the order of the columns.
 */
#include "data/EnemyRows.h"

#include "framework/CellReader.h"

namespace orv {

void DREnemyBattleProperties::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(Level, Hp, RecoverHp, Mp, RecoverMp, Attack, Defend, Damage, HitRatio, DodgeRatio, CriticalRatio,
                       AttackBaseWaitTime);
}

void KillEnemyRewardGoldRandomData::Parse(CellReader& fields) { fields.Read(Weight, MinValue, MaxValue); }

void ResDropInfo::Parse(CellReader& fields) { fields.Read(Weight, Count); }

void DREnemyBaseProperties::ParseDataRow(CellReader& cells) {
    cells.From(3).Read(IsBoss, KillRewardGold, ResDropInfoSet, GemDropInfoSet, AttackSound, SoundTimePoint, SoundVolume,
                       AttackAnimationSet);
}

// The list takes the remaining columns, so its length follows the table, and a column inserted
// early shifts the later weights.
void DREnemyGemDropConfig::ParseDataRow(CellReader& cells) { cells.From(3).ReadRest(WeightSet); }

void DREnemyResDropConfig::ParseDataRow(CellReader& cells) { cells.From(3).ReadRest(DropWeight); }

}  // namespace orv

// The tables of the enemies. In all four the id is the enemy's entity type id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/DataRow.h"

namespace orv {

/// The grouped columns go by rebirth count, then by difficulty.
struct DREnemyBattleProperties : DataRow {
    int Level{};
    GroupedList<int> Hp;
    GroupedList<int> RecoverHp;
    GroupedList<int> Mp;
    GroupedList<int> RecoverMp;
    GroupedList<int> Attack;
    GroupedList<int> Defend;
    GroupedList<int> Damage;
    GroupedList<float> HitRatio;
    GroupedList<float> DodgeRatio;
    GroupedList<float> CriticalRatio;
    GroupedList<float> AttackBaseWaitTime;

    void ParseDataRow(CellReader& cells);
};

struct KillEnemyRewardGoldRandomData {
    float Weight{};
    std::int64_t MinValue{};
    std::int64_t MaxValue{};

    void Parse(CellReader& fields);
};

/// The chance that a kill drops Count units.
struct ResDropInfo {
    float Weight{};
    int Count{};

    void Parse(CellReader& fields);
};

struct DREnemyBaseProperties : DataRow {
    bool IsBoss{};
    std::vector<KillEnemyRewardGoldRandomData> KillRewardGold;
    std::vector<ResDropInfo> ResDropInfoSet;
    std::vector<ResDropInfo> GemDropInfoSet;
    std::string AttackSound;
    float SoundTimePoint{};
    float SoundVolume{};
    std::vector<std::string> AttackAnimationSet;  ///< Played in turn.

    void ParseDataRow(CellReader& cells);
};

struct DREnemyGemDropConfig : DataRow {
    std::vector<float> WeightSet;  ///< By position in the cache's AllGemInfoSet.

    void ParseDataRow(CellReader& cells);
};

struct DREnemyResDropConfig : DataRow {
    std::vector<float> DropWeight;  ///< By position in the GeneralRes table.

    void ParseDataRow(CellReader& cells);
};

}  // namespace orv

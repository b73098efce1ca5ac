#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "framework/Component.h"

namespace orv {

/// One level of a perk. A value that the perk does not use is 0, and percents are fractions.
struct SoulSacrificeBase {
    SoulSacrificeType SoulSacrifice{};
    int Level{};
    /// All the souls that reach this level, not those since the last.
    int NeedSoul{};

    int MaxResumeHpValue{};           ///< Rescue.
    float Probability{};              ///< ReflectDamage, DerateDamage, SuckBlood.
    float ReflectPercent{};           ///< ReflectDamage.
    float DeratePercent{};            ///< DerateDamage.
    float SuckPercent{};              ///< SuckBlood.
    float AdvanceCriticalPercent{};   ///< Fury.
    float CDTimer{};                  ///< SelfHealing.
    float ResumePercent{};            ///< SelfHealing.
    float HpPercentThresholdValue{};  ///< Demented, HolyLight.
    float AttackAdvancePercent{};     ///< Demented.
    float DefendAdvancePercent{};     ///< HolyLight.
    float GetGoldAdvancePower{};      ///< Miser; a factor.
    int MaxReliveCount{};             ///< Grace.
    float ResumeHpPercent{};          ///< Absorb.
    float AdvanceAttackPercent{};     ///< FireSupport.
};
BOOST_DESCRIBE_STRUCT(SoulSacrificeBase, (),
                      (NeedSoul, MaxResumeHpValue, Probability, ReflectPercent, DeratePercent, SuckPercent,
                       AdvanceCriticalPercent, CDTimer, ResumePercent, HpPercentThresholdValue, AttackAdvancePercent,
                       DefendAdvancePercent, GetGoldAdvancePower, MaxReliveCount, ResumeHpPercent,
                       AdvanceAttackPercent))

/// The level tables of the twelve perks, read from Configs/SoulSacrifices.xml while game data is prepared.
/// The souls invested are the game state's.
class SoulSacrificeComponent : public Component<SoulSacrificeComponent> {
public:
    /// Level 1 first; no list is empty.
    OrderedMap<SoulSacrificeType, std::vector<SoulSacrificeBase>> AllSoulSacrificeSet;

    void InitAllData();

    /// The level that so many souls reach; 0 below the first.
    int GetSoulSacrificeLevel(SoulSacrificeType sacrifice, int sacrificeCount) const;
    int GetSoulSacrificeMaxLevel(SoulSacrificeType sacrifice) const;
    /// These two throw for a level outside 1 to the maximum.
    int GetSoulSacrificeNeedCount(SoulSacrificeType sacrifice, int level) const {
        return GetSoulSacrificeBase(sacrifice, level).NeedSoul;
    }
    const SoulSacrificeBase& GetSoulSacrificeBase(SoulSacrificeType sacrifice, int level) const;
    /// A level outside the table is described as the nearest one.
    std::string GetSoulSacrificeDescription(SoulSacrificeType sacrifice, int level) const;

protected:
    void OnStart() override;
};

}  // namespace orv

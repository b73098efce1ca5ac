#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "framework/Component.h"

namespace orv {

BOOST_DEFINE_ENUM_CLASS(SkillType, Null, UnActive, Active);
BOOST_DEFINE_ENUM_CLASS(SkillFunctionType, Null, Attack, Buff);

namespace SkillIDs {
enum Passive : int {
    WarGodForce = 1001,
    DefendPosition,
    HolyForce,
    MagicInversion,
    LightForce,
    AssassinCreed,
    AttackCD,
    MoveSpeed
};
enum Active : int {
    MagicWind = 2001,
    Ice,
    Lightning,
    FireEye,
    Frenzy,
    Bite,
    Sword,
    Ahriman,
    Demon,
    FengHuang,
    ShadowForce,
    ShadowSeal
};
}  // namespace SkillIDs

/// One level of a skill. A value that the skill does not use is 0, and percents are fractions.
struct SkillInfo {
    int Level{};

    // The cost of leaving this level.
    std::int64_t UpgradePrice{};
    int ConsumeSkillBookID{};
    int ConsumeSkillBookCount{};

    // Active skills.
    float CDTime{};
    int ConsumeMpValue{};
    float DamagePercent{};
    float HitRatioRatio = 2;

    // Passive skills.
    float AdvanceHpRecoverPercent{};  ///< WarGodForce.
    float AdvanceDefendPercent{};     ///< WarGodForce.
    float DefendProbability{};        ///< DefendPosition.
    float AdvanceMpRecoverPercent{};  ///< HolyForce.
    float AdvanceCriticalPercent{};   ///< HolyForce.
    float InversionPercent{};         ///< MagicInversion.
    float AdvanceAttackPercent{};     ///< LightForce.
    float AdvanceDodgePercent{};      ///< LightForce.
    float IgnoreDamageProbability{};  ///< AssassinCreed.
    float IgnoreDamagePercent{};      ///< AssassinCreed.
    float AttackCDTimePercent{};      ///< AttackCD.
    float MoveSpeed{};                ///< MoveSpeed.
};
BOOST_DESCRIBE_STRUCT(SkillInfo, (),
                      (UpgradePrice, ConsumeSkillBookID, ConsumeSkillBookCount, CDTime, ConsumeMpValue, DamagePercent,
                       HitRatioRatio, AdvanceHpRecoverPercent, AdvanceDefendPercent, DefendProbability,
                       AdvanceMpRecoverPercent, AdvanceCriticalPercent, InversionPercent, AdvanceAttackPercent,
                       AdvanceDodgePercent, IgnoreDamageProbability, IgnoreDamagePercent, AttackCDTimePercent,
                       MoveSpeed))

struct HeroSkillDataBase {
    orv::SkillType SkillType{};
    int MaxLevel{};
    int SkillID{};
    std::vector<HeroProfessionType> SuitableProfessionSet;
    SkillFunctionType Function{};
    /// Level 1 first.
    std::vector<SkillInfo> SkillLevelDataSet;
};

/// The definitions of the hero's skills, read from Configs/HeroSkills.xml while game data is prepared.
/// Levels count from 1; an unknown skill or level gives null, 0 or an empty text.
class HeroSkillDataComponent : public Component<HeroSkillDataComponent> {
public:
    using SkillSet = OrderedMap<int, HeroSkillDataBase>;

    void InitAllData();

    const SkillSet& ActiveSkillInfoSet() const { return m_active; }
    const SkillSet& UnActiveSkillInfoSet() const { return m_passive; }
    /// The active skills that suit the profession.
    std::vector<const HeroSkillDataBase*> GetHeroActiveSkillSet(HeroProfessionType profession) const;
    /// Despite the name, finds passive skills too.
    const HeroSkillDataBase* GetHeroActiveSkill(int skillID) const;
    bool IsActiveSkill(int skillID) const { return m_active.contains(skillID); }
    int GetHeroSkillMaxLevel(int skillID) const;

    const SkillInfo* GetSkillInfo(int skillID, int level) const;
    std::int64_t GetHeroSkillUpgradePrice(int skillID, int level) const { return Values(skillID, level).UpgradePrice; }
    int GetHeroSkillUpgradeConsumeSkillBookID(int skillID, int level) const {
        return Values(skillID, level).ConsumeSkillBookID;
    }
    int GetHeroSkillUpgradeConsumeSkillBookCount(int skillID, int level) const {
        return Values(skillID, level).ConsumeSkillBookCount;
    }
    float GetSkillCDTime(int skillID, int level) const { return Values(skillID, level).CDTime; }
    int GetSkillConsumeMpValue(int skillID, int level) const { return Values(skillID, level).ConsumeMpValue; }
    std::string GetSkillDescription(int skillID, int level) const;

protected:
    void OnStart() override;

private:
    SkillInfo Values(int skillID, int level) const;

    SkillSet m_active, m_passive;
};

}  // namespace orv

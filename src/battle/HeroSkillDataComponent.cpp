/*
 * Loads the hero's skills from XML into one map for active and one for passive skills, and answers
 * questions about them by ID and level. InitAllData fills the maps when the game data is about to
 * be set up, so lookups before that find nothing. GetSkillInfo is the common way to a level's
 * values: Values copies them for calculations, and GetSkillDescription puts them into localized
 * text.
 */
#include "data/HeroSkillDataComponent.h"

#include "battle/LevelTable.h"
#include "common/MyGameEntry.h"
#include "common/Tools.h"
#include "data/HeroRows.h"
#include "engine/Binder.h"
#include "events/FlowEvents.h"
#include "framework/Localize.h"
#include "state/GameDataComponent.h"

namespace orv {

REGISTER_BEHAVIOUR(HeroSkillDataComponent);

void HeroSkillDataComponent::OnStart() { Subscribe<ReadyInitGameDataEventArgs>(&HeroSkillDataComponent::InitAllData); }

void HeroSkillDataComponent::InitAllData() {
    // Emptied first, so that a repeated event does not find every ID taken. Pointers handed out
    // earlier do not outlive this.
    m_active.clear();
    m_passive.clear();
    for (const XmlElement& entry : LoadXml("Assets/GameMain/Configs/HeroSkills.xml").children) {
        const bool isActive = entry.name == "Active";
        if (!isActive && entry.name != "Passive") entry.Reject("unknown element");
        HeroSkillDataBase skill{
            .SkillType = isActive ? SkillType::Active : SkillType::UnActive,
            .MaxLevel = entry.Get<int>("MaxLevel"),
            .SkillID = entry.Get<int>("SkillID"),
            .SuitableProfessionSet = entry.Get<std::vector<HeroProfessionType>>("SuitableProfessionSet"),
            .SkillLevelDataSet = ReadLevelTable<SkillInfo>(entry)};
        entry.Read("Function", skill.Function);
        // The lookup searches the map that IsActiveSkill names for the ID, while the line below
        // stores by the element's name. The two must agree for a skill to be found later.
        if (GetHeroActiveSkill(skill.SkillID)) entry.Reject("the SkillID is taken");
        (isActive ? m_active : m_passive)[skill.SkillID] = skill;
    }
}

// The pointers lead into m_active and hold until the next InitAllData.
std::vector<const HeroSkillDataBase*> HeroSkillDataComponent::GetHeroActiveSkillSet(
    HeroProfessionType profession) const {
    std::vector<const HeroSkillDataBase*> suitable;
    for (const auto& [id, skill] : m_active) {
        if (Contains(skill.SuitableProfessionSet, profession)) suitable.push_back(&skill);
    }
    return suitable;
}

// Finds passive skills as well, despite its name; null for an unknown ID.
const HeroSkillDataBase* HeroSkillDataComponent::GetHeroActiveSkill(int skillID) const {
    return orv::Find(IsActiveSkill(skillID) ? m_active : m_passive, skillID);
}

int HeroSkillDataComponent::GetHeroSkillMaxLevel(int skillID) const {
    const HeroSkillDataBase* skill = GetHeroActiveSkill(skillID);
    return skill ? skill->MaxLevel : 0;
}

const SkillInfo* HeroSkillDataComponent::GetSkillInfo(int skillID, int level) const {
    const HeroSkillDataBase* skill = GetHeroActiveSkill(skillID);
    // Levels count from 1: level 1 reads index 0, while level 0, a skill not learned, gives null.
    // The limit is the length of the table, not MaxLevel.
    return skill && HasIndex(skill->SkillLevelDataSet, level - 1) ? &skill->SkillLevelDataSet[level - 1] : nullptr;
}

// Gives a default record where GetSkillInfo gives null, so callers can calculate without a check.
SkillInfo HeroSkillDataComponent::Values(int skillID, int level) const {
    const SkillInfo* info = GetSkillInfo(skillID, level);
    return info ? *info : SkillInfo{};
}

std::string HeroSkillDataComponent::GetSkillDescription(int skillID, int level) const {
    const SkillInfo* info = GetSkillInfo(skillID, level);
    if (!info) return {};
    const std::string format = Localize(Format("Hero_SkillDescription_{0}", skillID));
    // Fractions are shown as percentages, 0.25 as 25. The order of the arguments must match the
    // placeholders of the localized text.
    const auto percents = [&](auto... fractions) { return Format(format, Readable(fractions * 100)...); };
    const auto active = [&](float damage) {
        return Format(format, Readable(damage * 100), info->ConsumeMpValue, info->CDTime);
    };
    const DRHeroBaseProperties& hero = MyGameEntry::MyGameData->CurrentHeroProperties();
    switch (skillID) {
        case SkillIDs::WarGodForce: return percents(info->AdvanceHpRecoverPercent, info->AdvanceDefendPercent);
        case SkillIDs::DefendPosition: return percents(info->DefendProbability);
        case SkillIDs::HolyForce: return percents(info->AdvanceMpRecoverPercent, info->AdvanceCriticalPercent);
        case SkillIDs::MagicInversion: return percents(info->InversionPercent);
        case SkillIDs::LightForce: return percents(info->AdvanceAttackPercent, info->AdvanceDodgePercent);
        case SkillIDs::AssassinCreed: return percents(info->IgnoreDamageProbability, info->IgnoreDamagePercent);
        case SkillIDs::AttackCD:
            // Shows the resulting wait and not the bonus, by the same sum as EnterBattleIdle: 2
            // seconds at 0.25 reads 1.5. MoveSpeed likewise shows the total speed.
            return Format(format, Readable(hero.OriginAttackCDTime * (1 - info->AttackCDTimePercent)));
        case SkillIDs::MoveSpeed: return Format(format, Readable(hero.OriginMoveSpeed + info->MoveSpeed));
        case SkillIDs::MagicWind: return active(ExtendTool::GetKeepFloat(info->DamagePercent, 3));
        // Any other ID is described by damage, mana and cooldown, so a new passive skill needs a
        // case of its own.
        default: return active(info->DamagePercent);
    }
}

}  // namespace orv

// The current hero's skills: which are learned and at what level, their cooldowns, and which fire by themselves.
#pragma once

#include <vector>

namespace orv {

struct DRGeneralRes;
struct SkillInfo;

namespace Skills {

int GetHeroSkillLevel(int skillID);
/// The values of the skill at the hero's level, or null when it is not learned.
const SkillInfo* GetCurrentSkillInfo(int skillID);
bool IsStudyedSkill(int skillID);
void StudySkill(int skillID);
bool SetHeroSkillLevel(int skillID, int level);
/// Learns the skill of a book from a bag grid, which it takes.
void ExcuteStudySkill(int skillID, int gridNumber, const DRGeneralRes& book);
/// A skill that is not an active one is never ready.
float GetSkillSurplusCDTime(int skillID);
inline bool SkillCDTimeIsReady(int skillID) { return GetSkillSurplusCDTime(skillID) <= 0; }
float GetSkillCDTimePercent(int skillID);
bool StartSkillCDTime(int skillID);
/// These three list learned skills in the order learned.
std::vector<int> GetHeroAllActiveSkillIDSet();
std::vector<int> GetHeroAllUnActiveSkillIDSet();
std::vector<int> GetAutoFireSkillSet();
bool HeroSkillAutoFireStatus(int skillID);
void SetHeroSkillAutoFireStatus(int skillID, bool status);

}  // namespace Skills
}  // namespace orv

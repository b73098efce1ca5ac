// Learning and upgrading skills, their cooldowns, and which of them fire by themselves.
#include "state/Skills.h"

#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "data/HeroSkillDataComponent.h"
#include "engine/Time.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Bag.h"
#include "state/HeroValues.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

/// The seconds left of a skill that has no cooldown.
constexpr float Never = 2147483648.f;

// The fixed skill definitions, as against the hero's own levels in SkillData.
const HeroSkillDataComponent& Definitions() { return *MyGameEntry::MyHeroSkill; }

// Shared by the three list getters below: walks the learned skills and keeps the ids that the
// predicate accepts, in the order of SkillData.
std::vector<int> LearnedSkills(auto isWanted) {
    std::vector<int> skills;
    for (const auto& [skillID, level] : State().CurrentHeroData().SkillData) {
        if (isWanted(skillID)) skills.push_back(skillID);
    }
    return skills;
}

// Trades gold and skill books for one level. Price, book and book count are all read for the
// present level, before it is raised.
void OnRequestUpgradeHeroSkillEvent(const RequestUpgradeHeroSkillEventArgs& e) {
    const int level = Skills::GetHeroSkillLevel(e.SkillID);
    // An unlearned skill has level 0 and is turned away here, as is one at its last level.
    if (level < 1 || level >= Definitions().GetHeroSkillMaxLevel(e.SkillID)) return;
    const std::int64_t price = Prices::SkillUpgrade(e.SkillID, level);
    const int book = Definitions().GetHeroSkillUpgradeConsumeSkillBookID(e.SkillID, level);
    const int bookCount = Definitions().GetHeroSkillUpgradeConsumeSkillBookCount(e.SkillID, level);
    // The gold is only looked at here and is paid after the books are taken. With too little gold
    // no book is lost, and with too few books no gold is spent.
    if (State().CurrentHeroGold() < price) return ShowTip("NotHasGold");
    if (!Bag::ConsumeResDataByDataRowID(book, bookCount)) {
        return ShowTip("UpgradeSkillNeedSkillBook", bookCount,
                       Localize(Require(Tables().GetGeneralResDataRow(book)).NameLanguageKey));
    }

    Fire<RequestConsumeCurrencyEventArgs>(price);
    Skills::SetHeroSkillLevel(e.SkillID, level + 1);
    Fire<UpgradeHeroSkillSuccessEventArgs>();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
    SoundExtension::PlayUISound(UISoundID::UpgradeSkill);
    // Comes after the new level is stored, so that it works with the upgraded skill.
    HeroValues::ClaimHeroHpAndMp();
}

void OnRequestStartSkillCDTimeEvent(const RequestStartSkillCDTimeEventArgs& e) {
    if (Skills::StartSkillCDTime(e.SkillID)) Fire<StartSkillCDTimeSuccessEventArgs>();
}

// A request for the status that already holds raises no event.
void OnRequestSetHeroSkillAutoFireStatusEvent(const RequestSetHeroSkillAutoFireStatusEventArgs& e) {
    if (Skills::HeroSkillAutoFireStatus(e.SkillID) == e.Status) return;
    Skills::SetHeroSkillAutoFireStatus(e.SkillID, e.Status);
    Fire<HeroSkillAutoFireStatusChangedEventArgs>();
}

void OnRequestHeroLearnAllSkillEvent(const RequestHeroLearnAllSkillEventArgs&) {
    const auto& learned = State().CurrentHeroData().SkillData;
    // `learned` is a reference, so the second Count sees the skills added in between. A hero who
    // knew 3 and now knows 5 raises one event; one who knew them all raises none.
    const int before = Count(learned);
    for (const HeroSkillDataBase* skill : Definitions().GetHeroActiveSkillSet(State().CurrentHeroProfession()))
        Skills::StudySkill(skill->SkillID);
    if (Count(learned) > before) Fire<StudySkillSuccessEventArgs>();
}

void OnRequestHeroClearAllSkillEvent(const RequestHeroClearAllSkillEventArgs&) {
    ClearAndAnnounce<HeroSkillClearSuccessEventArgs>(Write().CurrentHeroData().SkillData);
}

}  // namespace

void rules::SubscribeSkills(GameDataComponent& state) {
    SubscribeAll(state, OnRequestUpgradeHeroSkillEvent, OnRequestStartSkillCDTimeEvent,
                 OnRequestSetHeroSkillAutoFireStatusEvent, OnRequestHeroLearnAllSkillEvent,
                 OnRequestHeroClearAllSkillEvent);
}

// Seconds left, never below 0: a cooldown of 8 begun at 100 has 5 left at 103. The cast follows
// the subtraction, so the small difference is narrowed and not the clock value.
float SkillCDTimeData::SurplusCDTime() const {
    if (Time::HasPassed(StartTimePoint, CDTime)) return 0;
    return std::max(CDTime - static_cast<float>(Time::Now() - StartTimePoint), 0.f);
}

// Makes an entry for each active skill. Passive ones get none, and that absence is what
// GetSkillSurplusCDTime tells them by.
void GameDataComponent::FillSkillCooldowns() {
    m_skillCDTimeSet.clear();
    for (const auto& [skillID, skill] : Definitions().ActiveSkillInfoSet())
        m_skillCDTimeSet[skillID] = {.DataRowID = skillID};
}

// Answers 0 for a skill that is not learned, which the callers here use as the level of an
// unlearned skill.
int Skills::GetHeroSkillLevel(int skillID) { return ValueOr(State().CurrentHeroData().SkillData, skillID); }

const SkillInfo* Skills::GetCurrentSkillInfo(int skillID) {
    return Definitions().GetSkillInfo(skillID, GetHeroSkillLevel(skillID));
}

bool Skills::IsStudyedSkill(int skillID) { return State().CurrentHeroData().SkillData.contains(skillID); }

// try_emplace leaves an existing entry alone, so studying a known skill does not throw it back to
// level 1.
void Skills::StudySkill(int skillID) { Write().CurrentHeroData().SkillData.try_emplace(skillID, 1); }

bool Skills::SetHeroSkillLevel(int skillID, int level) {
    // Without this check the subscript below would insert the skill and so teach it.
    if (!IsStudyedSkill(skillID)) return false;
    Write().CurrentHeroData().SkillData[skillID] = level;
    return true;
}

void Skills::ExcuteStudySkill(int skillID, int gridNumber, const DRGeneralRes& book) {
    // A known skill ends here, before the book is taken from its grid.
    if (IsStudyedSkill(skillID)) return ShowTip("IsStudyedSkill", Localize(book.NameLanguageKey));
    Bag::ConsumeResDataByGridNumber(gridNumber, 1);
    StudySkill(skillID);
    ShowTip("StudySkillSuccess", Localize(book.NameLanguageKey));
    Fire<StudySkillSuccessEventArgs>();
}

// Without an entry the answer is Never, which is above 0. SkillCDTimeIsReady is then false, and
// StartSkillCDTime refuses the skill.
float Skills::GetSkillSurplusCDTime(int skillID) {
    const SkillCDTimeData* cooldown = orv::Find(Write().SkillCooldowns(), skillID);
    return cooldown ? cooldown->SurplusCDTime() : Never;
}

// The share of the cooldown that is over: with 2 of 8 seconds left it is 0.75. A skill without an
// entry answers 0.
float Skills::GetSkillCDTimePercent(int skillID) {
    if (!Write().SkillCooldowns().contains(skillID)) return 0;
    return 1 - Share(GetSkillSurplusCDTime(skillID), Definitions().GetSkillCDTime(skillID, GetHeroSkillLevel(skillID)));
}

bool Skills::StartSkillCDTime(int skillID) {
    if (!SkillCDTimeIsReady(skillID)) return false;
    // The length is fixed at the start for the level of that moment, so an upgrade during the
    // cooldown does not change how long it still runs.
    Write().SkillCooldowns()[skillID] = {skillID, Definitions().GetSkillCDTime(skillID, GetHeroSkillLevel(skillID)),
                                         Time::Now()};
    return true;
}

std::vector<int> Skills::GetHeroAllActiveSkillIDSet() {
    return LearnedSkills([](int skillID) { return Definitions().IsActiveSkill(skillID); });
}

std::vector<int> Skills::GetHeroAllUnActiveSkillIDSet() {
    return LearnedSkills([](int skillID) { return !Definitions().IsActiveSkill(skillID); });
}

std::vector<int> Skills::GetAutoFireSkillSet() {
    return LearnedSkills([](int skillID) { return HeroSkillAutoFireStatus(skillID); });
}

// The saved list names the skills that are switched off, so a newly learned one fires by itself
// until told otherwise. An unlearned id also answers true; GetAutoFireSkillSet leaves those out by
// walking the learned skills.
bool Skills::HeroSkillAutoFireStatus(int skillID) { return !Contains(State().AutoData().SkillIgnoreSet, skillID); }

void Skills::SetHeroSkillAutoFireStatus(int skillID, bool status) {
    if (status) {
        std::erase(Write().AutoData().SkillIgnoreSet, skillID);
    } else if (HeroSkillAutoFireStatus(skillID)) {
        Write().AutoData().SkillIgnoreSet.push_back(skillID);
    }
}

}  // namespace orv

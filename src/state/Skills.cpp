// Learning and upgrading skills, their cooldowns, and which of them fire by themselves.
#include "common/Notices.h"
#include "common/SoundExtension.h"
#include "data/HeroSkillDataComponent.h"
#include "engine/Time.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

/// The seconds left of a skill that has no cooldown.
constexpr float Never = 2147483648.f;

const HeroSkillDataComponent& Definitions() { return *MyGameEntry::MyHeroSkill; }

std::vector<int> LearnedSkills(auto isWanted) {
    std::vector<int> skills;
    for (const auto& [skillID, level] : State().CurrentHeroData().SkillData) {
        if (isWanted(skillID)) skills.push_back(skillID);
    }
    return skills;
}

void OnRequestUpgradeHeroSkillEvent(const RequestUpgradeHeroSkillEventArgs& e) {
    const int level = State().GetHeroSkillLevel(e.SkillID);
    if (level < 1 || level >= Definitions().GetHeroSkillMaxLevel(e.SkillID)) return;
    const std::int64_t price = Prices::SkillUpgrade(e.SkillID, level);
    const int book = Definitions().GetHeroSkillUpgradeConsumeSkillBookID(e.SkillID, level);
    const int bookCount = Definitions().GetHeroSkillUpgradeConsumeSkillBookCount(e.SkillID, level);
    if (State().CurrentHeroGold() < price) return ShowTip("NotHasGold");
    if (!State().ConsumeResDataByDataRowID(book, bookCount)) {
        return ShowTip("UpgradeSkillNeedSkillBook", bookCount,
                       Localize(Require(Tables().GetGeneralResDataRow(book)).NameLanguageKey));
    }

    Fire<RequestConsumeCurrencyEventArgs>(price);
    State().SetHeroSkillLevel(e.SkillID, level + 1);
    Fire<UpgradeHeroSkillSuccessEventArgs>();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
    SoundExtension::PlayUISound(UISoundID::UpgradeSkill);
    State().ClaimHeroHpAndMp();
}

void OnRequestStartSkillCDTimeEvent(const RequestStartSkillCDTimeEventArgs& e) {
    if (State().StartSkillCDTime(e.SkillID)) Fire<StartSkillCDTimeSuccessEventArgs>();
}

void OnRequestSetHeroSkillAutoFireStatusEvent(const RequestSetHeroSkillAutoFireStatusEventArgs& e) {
    if (State().HeroSkillAutoFireStatus(e.SkillID) == e.Status) return;
    State().SetHeroSkillAutoFireStatus(e.SkillID, e.Status);
    Fire<HeroSkillAutoFireStatusChangedEventArgs>();
}

void OnRequestHeroLearnAllSkillEvent(const RequestHeroLearnAllSkillEventArgs&) {
    const auto& learned = State().CurrentHeroData().SkillData;
    const int before = Count(learned);
    for (const HeroSkillDataBase* skill : Definitions().GetHeroActiveSkillSet(State().CurrentHeroProfession()))
        State().StudySkill(skill->SkillID);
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

float SkillCDTimeData::SurplusCDTime() const {
    if (Time::HasPassed(StartTimePoint, CDTime)) return 0;
    return std::max(CDTime - static_cast<float>(Time::Now() - StartTimePoint), 0.f);
}

void GameDataComponent::FillSkillCooldowns() {
    m_skillCDTimeSet.clear();
    for (const auto& [skillID, skill] : Definitions().ActiveSkillInfoSet())
        m_skillCDTimeSet[skillID] = {.DataRowID = skillID};
}

int GameDataComponent::GetHeroSkillLevel(int skillID) const { return ValueOr(CurrentHeroData().SkillData, skillID); }

const SkillInfo* GameDataComponent::GetCurrentSkillInfo(int skillID) const {
    return Definitions().GetSkillInfo(skillID, GetHeroSkillLevel(skillID));
}

bool GameDataComponent::IsStudyedSkill(int skillID) const { return CurrentHeroData().SkillData.contains(skillID); }

void GameDataComponent::StudySkill(int skillID) { Own().CurrentHeroData().SkillData.try_emplace(skillID, 1); }

bool GameDataComponent::SetHeroSkillLevel(int skillID, int level) {
    if (!IsStudyedSkill(skillID)) return false;
    Own().CurrentHeroData().SkillData[skillID] = level;
    return true;
}

void GameDataComponent::ExcuteStudySkill(int skillID, int gridNumber, const DRGeneralRes& book) {
    if (IsStudyedSkill(skillID)) return ShowTip("IsStudyedSkill", Localize(book.NameLanguageKey));
    ConsumeResDataByGridNumber(gridNumber, 1);
    StudySkill(skillID);
    ShowTip("StudySkillSuccess", Localize(book.NameLanguageKey));
    Fire<StudySkillSuccessEventArgs>();
}

float GameDataComponent::GetSkillSurplusCDTime(int skillID) const {
    const SkillCDTimeData* cooldown = orv::Find(m_skillCDTimeSet, skillID);
    return cooldown ? cooldown->SurplusCDTime() : Never;
}

float GameDataComponent::GetSkillCDTimePercent(int skillID) const {
    if (!m_skillCDTimeSet.contains(skillID)) return 0;
    return 1 - Share(GetSkillSurplusCDTime(skillID), Definitions().GetSkillCDTime(skillID, GetHeroSkillLevel(skillID)));
}

bool GameDataComponent::StartSkillCDTime(int skillID) {
    if (!SkillCDTimeIsReady(skillID)) return false;
    m_skillCDTimeSet[skillID] = {skillID, Definitions().GetSkillCDTime(skillID, GetHeroSkillLevel(skillID)),
                                 Time::Now()};
    return true;
}

std::vector<int> GameDataComponent::GetHeroAllActiveSkillIDSet() const {
    return LearnedSkills([](int skillID) { return Definitions().IsActiveSkill(skillID); });
}

std::vector<int> GameDataComponent::GetHeroAllUnActiveSkillIDSet() const {
    return LearnedSkills([](int skillID) { return !Definitions().IsActiveSkill(skillID); });
}

std::vector<int> GameDataComponent::GetAutoFireSkillSet() const {
    return LearnedSkills([this](int skillID) { return HeroSkillAutoFireStatus(skillID); });
}

bool GameDataComponent::HeroSkillAutoFireStatus(int skillID) const {
    return !Contains(AutoData().SkillIgnoreSet, skillID);
}

void GameDataComponent::SetHeroSkillAutoFireStatus(int skillID, bool status) {
    if (status) {
        std::erase(Own().AutoData().SkillIgnoreSet, skillID);
    } else if (HeroSkillAutoFireStatus(skillID)) {
        Own().AutoData().SkillIgnoreSet.push_back(skillID);
    }
}

}  // namespace orv

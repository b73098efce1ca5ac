// Things that can be had for some work: gathered, opened or mined.
#include "events/SideJobEvents.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/Rewards.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

template <class Settings>
class FindEvent : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

protected:
    bool Pay() override { return Bag::CheckBagRoom() && RandomEventOf<Settings>::Pay(); }

    void GiveFind(std::string_view message) {
        this->Report(this->Words(message));
        Fire<RequestExcuteRandomRewardEventArgs>(this->m_settings.RandomRewardSet);
    }
};

class Gathering : public FindEvent<FindEventSettings> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        GiveFind("Message");
        FinishNode();
        co_await FadeOut();
    }
};

class Chest : public FindEvent<MapRandomEvent_12> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        co_await PlayUntil("Open", "Finished");
        GiveFind("Message");
        FinishNode();
    }
};

class Coffin : public FindEvent<MapRandomEvent_24> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        co_await PlayUntil("Open", "Finished");
        if (Random::Chance(m_settings.RewardProbability)) {
            GiveFind("Message_0");
        } else {
            Report(Words("Message_1"));
        }
        FinishNode();
    }
};

class OreVein : public RandomEventOf<MapRandomEvent_36> {
public:
    using RandomEventOf::RandomEventOf;

private:
    void Prepare() override {
        std::vector<OreInfo> ores = m_settings.AllOreInfoSet;
        std::erase_if(
            ores, [](const OreInfo& ore) { return ore.NeedDifficultyLevel > State().CurrentHeroDifficultyLevel(); });
        const OreInfo* ore = RandomTool::PickByWeight(ores, &OreInfo::RandomWeight);
        m_oreInfo = ore ? std::optional(*ore) : std::nullopt;
        if (!ore) return;
        m_txtName->SetText(Localize(ore->MineNameLanguage));
        MyAnimation->Play(ore->MineNameLanguage, true, false);
    }

    bool Pay() override {
        if (!m_oreInfo) {
            CloseDialog();
            return false;
        }
        return Require(Bag::HasResInBagByDataRowID(KnownRows::MiningPickID, 1), "NotHasMiningPick") &&
               Require(HasRoomForOre(), "Backpack space is insufficient") && RandomEventOf::Pay();
    }

    bool HasRoomForOre() const {
        const std::int64_t resID = Registry().GetGeneralResID(m_oreInfo->OutPutMineID);
        return Bag::HasSpace(resID, m_oreInfo->MaxOutPutCount);
    }

    Routine Outcome() override {
        Report(Words("Message"));
        if (Random::Chance(m_oreInfo->ConsumeMiningPickProbability)) {
            Bag::ConsumeResDataByDataRowID(KnownRows::MiningPickID, 1);
            PostSystemMessage(SystemMessageType::Player, Localize("MiningPickDestroy"));
        }
        const int count = Random::Range(m_oreInfo->MinOutPutCount, m_oreInfo->MaxOutPutCount + 1);
        Rewards::Grant({{.Reward = RewardType::GeneralRes, .DataRowID = m_oreInfo->OutPutMineID, .Count = count}});
        co_await FadeOut();
    }

    std::optional<OreInfo> m_oreInfo;
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<Gathering>("RandomEvent_2_Entity", {}, &Set::m_randomEvent_2),
    RegisterRandomEvent<Gathering>("RandomEvent_3_Entity", {}, &Set::m_randomEvent_3),
    RegisterRandomEvent<Gathering>("RandomEvent_13_Entity", {}, &Set::m_randomEvent_13),
    RegisterRandomEvent<Gathering>("RandomEvent_21_Entity", {}, &Set::m_randomEvent_21),
    RegisterRandomEvent<Gathering>("RandomEvent_22_Entity", {IdleLoop}, &Set::m_randomEvent_22),
    RegisterRandomEvent<Chest>("RandomEvent_12_Entity", {IdleOnce}, &Set::m_randomEvent_12),
    RegisterRandomEvent<Coffin>("RandomEvent_24_Entity", {IdleOnce}, &Set::m_randomEvent_24),
    RegisterRandomEvent<OreVein>("RandomEvent_36_Entity", {.FinishedAtShow = true}, &Set::m_randomEvent_36),
};

}  // namespace
}  // namespace orv

// Bets, gifts, thefts and contracts: the events that move the hero's gold.
#include "events/BagEvents.h"
#include "events/SideJobEvents.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/RandomEventMemory.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

using ExtendTool::GetFormatNumber;

std::string ColouredGold(std::int64_t gold) { return ColorTool::Tint(GetFormatNumber(gold), KnownRows::HasGold); }

std::int64_t ShareOfGold(float share, std::int64_t min, std::int64_t max = std::numeric_limits<std::int64_t>::max()) {
    return ToInt64(Clamp<float>(share * State().CurrentHeroGold(), min, max));
}

class DiceGame : public RandomEventOf<MapRandomEvent_1> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, m_goTouZi, m_goTouZiSet)

    void Prepare() override {
        m_goTouZi->StopPlay();
        m_goTouZi->SetActive(false);
        for (Node* face : m_goTouZiSet) face->SetActive(false);
    }

    std::string Content() override {
        m_consumeGold =
            ShareOfGold(m_settings.ConsumeGoldPercent, m_settings.MinConsumeGold, m_settings.MaxConsumeGold);
        m_rewardGold = ShareOfGold(m_settings.RewardGoldPercent, m_settings.MinRewardGold, m_settings.MaxRewardGold);
        return Words("Content", m_settings.WinPoint, ColouredGold(m_consumeGold), ColouredGold(m_rewardGold));
    }

    /// The stake is only shown here. It is taken when the roll loses.
    bool Pay() override { return Require(State().CurrentHeroGold() >= m_consumeGold, "NotHasGold"); }

    Routine Outcome() override {
        m_goTouZi->SetActive(true);
        m_goTouZi->Play("Roll", true, true);
        co_await WaitSeconds(1);
        m_goTouZi->StopPlay();
        m_goTouZi->SetActive(false);

        const int roll = Random::Range(1, 7);
        At(m_goTouZiSet, roll - 1)->SetActive(true);
        const bool won = roll <= m_settings.WinPoint;
        if (won) {
            Economy::GrantGold(m_rewardGold);
        } else {
            Fire<RequestConsumeCurrencyEventArgs>(m_consumeGold);
        }
        const std::string result = Localize(won ? "Win" : "Lost");
        Report(Words("Message", roll, result, ColouredGold(won ? m_rewardGold : m_consumeGold)));
        ShowSuperTip(result, won ? TipColors::Success : TipColors::Failure);
        FinishNode();
        co_await WaitSeconds(0.5);
    }

    /// The rolling die, and its six faces.
    SpriteAnimationController* m_goTouZi{};
    std::vector<Node*> m_goTouZiSet;
    std::int64_t m_consumeGold{}, m_rewardGold{};
};

class Purse : public RandomEventOf<MapRandomEvent_7> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, m_tmGoldCount)

    void Prepare() override { m_tmGoldCount->SetText(""); }

    Routine Outcome() override {
        const std::int64_t gold =
            ShareOfGold(Random::Range(m_settings.MinGoldPercent, m_settings.MaxGoldPercent), m_settings.MinGoldCount);
        Report(Words("Message", ColouredGold(gold)));
        m_tmGoldCount->SetText("+" + GetFormatNumber(gold));
        m_tmGoldCount->SetAlpha(1);
        Economy::GrantGold(gold);
        co_await WaitSeconds(1);
        co_await FadeOut(m_tmGoldCount);
    }

    Text* m_tmGoldCount{};
};

class ThiefsTent : public RandomEventOf<MapRandomEvent_32> {
public:
    using RandomEventOf::RandomEventOf;

private:
    static constexpr float SleepSeconds = 2;

    Routine Outcome() override {
        const std::int64_t theft =
            ShareOfGold(m_settings.StealGoldPercent, m_settings.MinStealGoldCount, m_settings.MaxStealGoldCount);
        if (theft <= 0 || State().CurrentHeroGold() < theft) {
            Report(Words("Message_1"));
        } else {
            Report(Words("Message_0", GetFormatNumber(theft)));
            Fire<RequestConsumeCurrencyEventArgs>(theft);
        }
        FinishNode();
        Fire<RequestHeroShowSleepEffectEventArgs>(SleepSeconds);
        co_await WaitSeconds(SleepSeconds);
        co_await FadeOut();
    }
};

/// Takes gold at one meeting and pays it back, multiplied, at a later one.
class TalkingStone : public RandomEventOf<MapRandomEvent_17> {
public:
    using RandomEventOf::RandomEventOf;

private:
    static bool OwesGold() { return RandomEventMemory::RunIntoTalkingStone(); }

    void Prepare() override {
        RandomEventMemory::SetRunIntoTalkingStoneCount(RandomEventMemory::RunIntoTalkingStoneCount() + 1);
    }

    std::string Content() override {
        const std::int64_t meetings = RandomEventMemory::RunIntoTalkingStoneCount();
        return OwesGold() ? Words("Content_1", meetings)
                          : Words("Content_0", meetings, GetFormatNumber(m_settings.ConsumeGold));
    }

    bool Pay() override { return OwesGold() || RandomEventOf::Pay(); }

    Routine Outcome() override {
        if (OwesGold()) {
            const std::int64_t gold =
                ToInt64(Random::Range(m_settings.MinRewardPower, m_settings.MaxRewardPower) * m_settings.ConsumeGold);
            Economy::GrantGold(gold);
            Report(Words("Message_1", GetFormatNumber(gold)));
        } else {
            Report(Words("Message_0"));
        }
        RandomEventMemory::SetRunIntoTalkingStone(!OwesGold());
        FinishNode();
        co_return;
    }
};

/// Signed once, and raised by a level at each later meeting. The game state pays out at each death.
class DeathInsurance : public RandomEventOf<MapRandomEvent_35> {
public:
    using RandomEventOf::RandomEventOf;

private:
    std::int64_t Price() const {
        return RandomEventMemory::IsSignDeathCompensate() ? m_settings.UpgradeConsumeGold : m_settings.ConsumeGold;
    }

    std::string Content() override {
        if (!RandomEventMemory::IsSignDeathCompensate()) return Words("Content_0", GetFormatNumber(Price()));
        const std::int64_t level = RandomEventMemory::DeathCompensateLevel() + 1;
        return Words("Content_1", GetFormatNumber(Price()), level, m_settings.DeathCompensateLevelBase * level);
    }

    bool Pay() override { return PayGold(Price()); }

    Routine Outcome() override {
        if (RandomEventMemory::IsSignDeathCompensate()) {
            RandomEventMemory::SetDeathCompensateLevel(RandomEventMemory::DeathCompensateLevel() + 1);
            Report(Words("Message_1"));
        } else {
            RandomEventMemory::SetIsSignDeathCompensate(true);
            Report(Words("Message_0"));
        }
        FinishNode();
        co_return;
    }
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<DiceGame>("RandomEvent_1_Entity", {}, &Set::m_randomEvent_1),
    RegisterRandomEvent<Purse>("RandomEvent_7_Entity", {.FinishedAtShow = true}, &Set::m_randomEvent_7),
    RegisterRandomEvent<TalkingStone>("RandomEvent_17_Entity", {}, &Set::m_randomEvent_17),
    RegisterRandomEvent<ThiefsTent>("RandomEvent_32_Entity", {IdleLoop}, &Set::m_randomEvent_32),
    RegisterRandomEvent<DeathInsurance>("RandomEvent_35_Entity", {IdleLoop}, &Set::m_randomEvent_35),
};

}  // namespace
}  // namespace orv

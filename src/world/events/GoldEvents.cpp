// Bets, gifts, thefts and contracts: the events that move the hero's gold.
#include "events/SideJobEvents.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/RandomEventMemory.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

using ExtendTool::GetFormatNumber;

// Gold in the colour used for an amount that the hero can afford.
std::string ColouredGold(std::int64_t gold) { return ColorTool::Tint(GetFormatNumber(gold), KnownRows::HasGold); }

class DiceGame : public RandomEventOf<MapRandomEvent_1> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, m_goTouZi, m_goTouZiSet)

    void Prepare() override {
        // Puts the die and every face away, so that only the face rolled in Outcome will show.
        m_goTouZi->StopPlay();
        m_goTouZi->SetActive(false);
        for (Node* face : m_goTouZiSet) face->SetActive(false);
    }

    std::string Content() override {
        // Kept as shown, since Pay and the roll must both go by the bet that the player has read.
        m_bet = Prices::Dice();
        return Words("Content", m_settings.WinPoint, ColouredGold(m_bet.Stake), ColouredGold(m_bet.Reward));
    }

    /// The stake is only shown here. It is taken when the roll loses. A bet that has changed since it was shown closes
    /// the dialog, and the next tap shows the new one.
    bool Pay() override {
        const RandomEvents::BetAnswer answer = RandomEvents::AcceptBet(m_bet);
        // Any other refusal leaves the dialog open.
        if (answer == RandomEvents::BetAnswer::Changed) CloseDialog();
        return answer == RandomEvents::BetAnswer::Accepted;
    }

    Routine Outcome() override {
        m_goTouZi->SetActive(true);
        m_goTouZi->Play("Roll", true, true);
        co_await WaitSeconds(1);
        m_goTouZi->StopPlay();
        m_goTouZi->SetActive(false);

        // Rolled only after the second of animation, so the answer can still be a refusal. In that
        // case no face is shown, the button works again and the node stays unfinished, which lets
        // the player try once more.
        const std::optional<int> roll = RandomEvents::RollDice(m_bet);
        if (!roll) {
            m_btnSelect->SetInteractable(true);
            co_return;
        }
        // Rolls start at 1 and the faces at 0, so a 4 shows face 3.
        At(m_goTouZiSet, *roll - 1)->SetActive(true);
        // Low rolls win: with a WinPoint of 2, a 1 or a 2 wins and 3 to 6 lose. The message then
        // names the reward or the stake to match.
        const bool won = *roll <= m_settings.WinPoint;
        const std::string result = Localize(won ? "Win" : "Lost");
        Report(Words("Message", *roll, result, ColouredGold(won ? m_bet.Reward : m_bet.Stake)));
        ShowSuperTip(result, won ? TipColors::Success : TipColors::Failure);
        FinishNode();
        co_await WaitSeconds(0.5);
    }

    /// The rolling die, and its six faces.
    SpriteAnimationController* m_goTouZi{};
    std::vector<Node*> m_goTouZiSet;
    DiceBet m_bet;
};

// Registered with FinishedAtShow, so Outcome only opens the purse and shows the amount, once in
// the message and once floating above it.
class Purse : public RandomEventOf<MapRandomEvent_7> {
public:
    using RandomEventOf::RandomEventOf;

private:
    BIND_MEMBERS(RandomEventOf, m_tmGoldCount)

    void Prepare() override { m_tmGoldCount->SetText(""); }

    Routine Outcome() override {
        const std::int64_t gold = RandomEvents::OpenPurse();
        Report(Words("Message", ColouredGold(gold)));
        m_tmGoldCount->SetText("+" + GetFormatNumber(gold));
        // Made opaque first, as the fade below is what takes it away.
        m_tmGoldCount->SetAlpha(1);
        co_await WaitSeconds(1);
        co_await FadeOut(m_tmGoldCount);
    }

    Text* m_tmGoldCount{};
};

class ThiefsTent : public RandomEventOf<MapRandomEvent_32> {
public:
    using RandomEventOf::RandomEventOf;

private:
    // Shared by the sleep effect and the wait, so that the tent does not fade before the hero
    // wakes.
    static constexpr float SleepSeconds = 2;

    Routine Outcome() override {
        // Steal returns the amount taken, and 0 means that nothing was, which has a message of its
        // own.
        if (const std::int64_t theft = RandomEvents::Steal(); theft > 0) {
            Report(Words("Message_0", GetFormatNumber(theft)));
        } else {
            Report(Words("Message_1"));
        }
        // Finished before the sleep, so the node does not depend on the wait running to its end.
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
    // Counts the meeting before Content reads the number, so the first one is shown as 1 and not
    // 0.
    void Prepare() override {
        RandomEventMemory::SetRunIntoTalkingStoneCount(RandomEventMemory::RunIntoTalkingStoneCount() + 1);
    }

    // The remembered flag picks the text: while it is set the stone has nothing to ask and no
    // price is named; otherwise the current price is shown.
    std::string Content() override {
        const std::int64_t meetings = RandomEventMemory::RunIntoTalkingStoneCount();
        return RandomEventMemory::RunIntoTalkingStone()
                   ? Words("Content_1", meetings)
                   : Words("Content_0", meetings, GetFormatNumber(Prices::RandomEvent(Number()).Gold));
    }

    bool Pay() override {
        // The state decides whether this meeting takes gold or pays it back. An empty answer
        // refuses, so Outcome can rely on m_meeting holding a value.
        m_meeting = RandomEvents::MeetTalkingStone();
        return m_meeting.has_value();
    }

    Routine Outcome() override {
        if (m_meeting->PaidBack) {
            Report(Words("Message_1", GetFormatNumber(m_meeting->Gold)));
        } else {
            Report(Words("Message_0"));
        }
        FinishNode();
        co_return;
    }

    std::optional<RandomEvents::StoneMeeting> m_meeting;
};

/// Signed once, and raised by a level at each later meeting. The game state pays out at each death.
class DeathInsurance : public RandomEventOf<MapRandomEvent_35> {
public:
    using RandomEventOf::RandomEventOf;

private:
    std::string Content() override {
        const std::string price = GetFormatNumber(Prices::RandomEvent(Number()).Gold);
        if (!RandomEventMemory::IsSignDeathCompensate()) return Words("Content_0", price);
        // Shows the level that signing now would reach. At level 2 with a base of 100, the text
        // offers level 3 and 300.
        const std::int64_t level = RandomEventMemory::DeathCompensateLevel() + 1;
        return Words("Content_1", price, level, m_settings.DeathCompensateLevelBase * level);
    }

    bool Pay() override {
        // Must be read before SignInsurance, which may set the very flag: read afterwards, a first
        // signing would be reported as a raise.
        m_raised = RandomEventMemory::IsSignDeathCompensate();
        return RandomEvents::SignInsurance();
    }

    Routine Outcome() override {
        Report(Words(m_raised ? "Message_1" : "Message_0"));
        FinishNode();
        co_return;
    }

    /// The insurance had been signed before, and has been raised by a level.
    bool m_raised = false;
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// Purse alone is finished when shown; the others call FinishNode themselves, DiceGame only after a
// valid roll.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<DiceGame>("RandomEvent_1_Entity", {}, &Set::m_randomEvent_1),
    RegisterRandomEvent<Purse>("RandomEvent_7_Entity", {.FinishedAtShow = true}, &Set::m_randomEvent_7),
    RegisterRandomEvent<TalkingStone>("RandomEvent_17_Entity", {}, &Set::m_randomEvent_17),
    RegisterRandomEvent<ThiefsTent>("RandomEvent_32_Entity", {IdleLoop}, &Set::m_randomEvent_32),
    RegisterRandomEvent<DeathInsurance>("RandomEvent_35_Entity", {IdleLoop}, &Set::m_randomEvent_35),
};

}  // namespace
}  // namespace orv

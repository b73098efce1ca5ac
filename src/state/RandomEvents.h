// What the random events of the road take from the hero and give in return. The road shows an event and plays it;
// every price, stake, theft and find of it is one of these rules, at a price of `Prices.h`.
#pragma once

#include <cstdint>
#include <optional>

#include "state/Prices.h"

namespace orv::RandomEvents {

/// Takes what agreeing to event `number` costs (`Prices::RandomEvent`) when the hero has all of it; otherwise tips what
/// is lacking, takes nothing and answers false.
[[nodiscard]] bool Pay(int number);

enum class BetAnswer { Accepted, Changed, Unaffordable };

/// The dice game's bet as the dialog showed it is accepted while it is still `Prices::Dice`, and the hero has the stake
/// (a tip says when not). Nothing is taken yet.
BetAnswer AcceptBet(const DiceBet& shown);
/// Rolls the die for the bet: a roll up to the settings' WinPoint gives the reward, any other takes the stake. None,
/// with nothing rolled, given or taken, when the bet is no longer `Prices::Dice`.
std::optional<int> RollDice(const DiceBet& shown);

/// The found purse: gives a share of the hero's gold, at least the settings' least, and answers it.
std::int64_t OpenPurse();
/// The thief's tent: takes `Prices::Theft` when it is above 0 and the hero has it, and answers what it took.
std::int64_t Steal();

struct StoneMeeting {
    /// Whether the stone paid back what it had taken, and how much; else the hero has just paid it.
    bool PaidBack{};
    std::int64_t Gold{};
};
/// The talking stone takes its price at one meeting and pays it back, multiplied, at the next. None when the hero
/// cannot pay (a tip says so).
std::optional<StoneMeeting> MeetTalkingStone();

/// The death insurance: pays its price, then signs it or raises its level. Answers whether it did.
[[nodiscard]] bool SignInsurance();

enum class Blessed { Refused, NoPiece, Improved };
struct Blessing {
    Blessed Result{};
    /// The improved piece.
    std::int64_t ResID{};
};
/// A blessing, event 33 (the anvil: strengthen level) or 34 (the book: attributes): when the hero has the
/// good-and-evil value (a tip says when not) and a worn piece qualifies, pays and improves one such piece, drawn.
Blessing Bless(int number);

/// The stray cat: pays its food and may join the hero as a partner of `partnerTypeID`, one of the settings' kinds.
/// Answers whether it joined; none, with nothing taken, when the hero lacks the food (a tip says so) or the kind is
/// not one of the settings'.
std::optional<bool> FeedStray(int partnerTypeID);

/// The egg, once its opening has played: a partner of one of the settings' kinds hatches by their chance, when the
/// difficulty allows it and the hero has none of that kind, and joins the hero. Answers its kind; none when nothing
/// hatched.
std::optional<int> HatchEgg();

/// Whether the hero may mine ore `oreIndex` of the vein's settings: it is open at this difficulty, the hero has a
/// mining pick, room for the most ore and the power. Tips what is lacking.
[[nodiscard]] bool CheckMine(int oreIndex);
/// Pays the power, may wear out the pick (and says so in the log) and gives the ore. Answers whether it did.
bool Mine(int oreIndex);

}  // namespace orv::RandomEvents

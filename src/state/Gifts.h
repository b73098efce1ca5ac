// What the player is given from outside the road: mail, the new player's starter kit and gift packs, and gift codes.
// The components that fetch and record them ask these rules to give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/Rewards.h"

namespace orv::Gifts {

/// Whether the bag has an empty grid for each item, or as many as one needs, without counting on stacks that it
/// holds already. Tips when it has not.
[[nodiscard]] bool CheckRoomForEach(const RewardList& items);

/// Gives a mail's gold and the items of a sound count, when the bag has room for every item listed. Answers whether it
/// gave.
bool ClaimMail(std::int64_t gold, const RewardList& listed);

/// The starter kit of a profession, worn at once, then potions and town tokens. What finds no empty grid is left out.
/// The guide gives it once for each profession.
void GiveStarterKit(HeroProfessionType profession);

/// One entry of a gift pack, with the line that the message log shows for it; an entry without a line is not given.
struct PackEntry {
    RewardItem Item;
    std::optional<std::pair<SystemMessageType, std::string>> Line;
};

/// Gives the entries with their lines and shows them, then the pack's gold, when the bag has room for every entry.
/// Answers whether it gave.
bool OpenPack(const std::vector<PackEntry>& entries);

enum class Redeemed { Given, NoRoom, Failed };

struct Redemption {
    Redeemed Result{};
    /// The line of a given item, for `Rewards::Show` once the code is recorded.
    std::vector<RewardResourceData> Shown;
};

/// Gives what a gift code holds: gold, or one item when the bag has room for it (a tip says when not).
Redemption RedeemCode(ResType kind, int dataRowID, std::int64_t count);

}  // namespace orv::Gifts

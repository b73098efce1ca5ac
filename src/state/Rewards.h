// Handing out rewards: the room check, the bag, the sounds and the two reward forms.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/Enums.h"
#include "data/FormData.h"

namespace orv {

/// One thing to give. An equipment entry is one piece, whatever its count shows.
struct RewardItem {
    RewardType Reward{};
    int DataRowID{};
    std::int64_t Count{};
    int QualityLevel{};
    int StrengthenLevel{};
    int PropertiesLevel{};
    int InlaySlot{};
};
using RewardList = std::vector<RewardItem>;

namespace Rewards {

/// Tells inlay gems from strength gems by their row.
RewardType TypeOf(ResType res, int dataRowID);
ResType KindOf(RewardType reward);

/// The empty bag grids that the items need.
int GridCount(const RewardList& items);

/// Whether the items fit into the bag. Tips when they do not.
[[nodiscard]] bool CheckRoom(const RewardList& items);

/// Gives one item with its sound, and answers the line that shows it, unless the bag refused it. Gold goes to GrantGold
/// and has no line.
std::optional<RewardResourceData> Give(const RewardItem& item);

/// Opens the resource reward form, unless there is nothing to show.
void Show(std::vector<RewardResourceData> lines);

/// Gives all the items and shows them. What does not fit is lost, so CheckRoom comes first.
void Grant(const RewardList& items);

}  // namespace Rewards
}  // namespace orv

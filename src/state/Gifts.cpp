/*
 * Checks the bag first and gives afterwards, so that mail and packs are handed over whole or not
 * at all. Both pass through the same room check, which counts grids as if the bag held no stacks
 * to top up. The starter kit instead gives piece by piece as long as there are empty grids, and a
 * gift code checks room for its one item only.
 */
#include "state/Gifts.h"

#include "common/Notices.h"
#include "events/EquipmentEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/KnownRows.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

namespace {

namespace StarterKit {
/// Added to the profession's first row: armour, feet, ring, main weapon and off hand.
constexpr int EquipmentRows[] = {0, 3, 4, 7, 8};
constexpr int QualityLevel = 3, PropertiesLevel = 3, InlaySlots = 1;
constexpr int PotionRow = 10000003, PotionCount = 100;
constexpr int TokenRows[] = {KnownRows::StoreHouseDataRowID, KnownRows::SoulHealerDataRowID,
                             KnownRows::GroceriesDataRowID, KnownRows::SmithyDataRowID};
constexpr int TokenCount = 20;
}  // namespace StarterKit

/// Gold may be any positive amount, and a piece of equipment is one piece whatever its count; any other count must fit
/// a bag grid's counter.
bool HasSoundCount(const RewardItem& item) {
    if (item.Reward == RewardType::Equipment) return true;
    return item.Count > 0 && (item.Reward == RewardType::Gold || std::in_range<int>(item.Count));
}

}  // namespace

bool Gifts::CheckRoomForEach(const RewardList& items) {
    std::int64_t grids = 0;
    // Every item asks for at least one grid, gold and items of an unsound count included, although
    // ClaimMail then leaves the latter out.
    for (const RewardItem& item : items) grids += HasSoundCount(item) ? std::max(1, Rewards::GridCount({item})) : 1;
    // An empty list needs no room, so a mail with gold alone can be claimed with a full bag.
    return grids == 0 || Bag::CheckBagRoom(ToInt(grids));
}

bool Gifts::ClaimMail(std::int64_t gold, const RewardList& listed) {
    if (!CheckRoomForEach(listed)) return false;
    RewardList items;
    for (const RewardItem& item : listed) {
        if (HasSoundCount(item)) items.push_back(item);
    }
    if (gold > 0) Economy::GrantGold(gold);
    Rewards::Grant(items);
    return true;
}

void Gifts::GiveStarterKit(HeroProfessionType profession) {
    using namespace StarterKit;
    // Profession 2 starts at row 200000002, and the offsets then lead to the rows ending in 02,
    // 05, 06, 09 and 10.
    const int firstRow = static_cast<int>(profession) * 100000000 + 2;
    for (const int offset : EquipmentRows) {
        // Asked anew for each piece, since equipping the one before may have changed the bag.
        if (!Bag::HasBagEmptyGrid()) continue;
        const std::int64_t resID =
            Bag::AddEquipmentToBag(firstRow + offset, QualityLevel, 0, PropertiesLevel, InlaySlots);
        Fire<RequestEquipEquipmentEventArgs>(resID, /*PlaySound*/ false);
    }
    if (Bag::HasBagEmptyGrid()) Bag::AddPotionToBag(PotionRow, PotionCount);
    for (const int row : TokenRows) {
        if (Bag::HasBagEmptyGrid()) Bag::AddGeneralResToBag(row, TokenCount, true);
    }
}

bool Gifts::OpenPack(const std::vector<PackEntry>& entries) {
    RewardList items;
    for (const PackEntry& entry : entries) items.push_back(entry.Item);
    if (!CheckRoomForEach(items)) return false;

    std::int64_t gold = 0;
    std::vector<RewardResourceData> shown;
    for (const auto& [item, line] : entries) {
        if (item.Reward == RewardType::Gold) gold += item.Count;
        // Comes after the sum, so gold counts even in an entry without a line.
        if (!line) continue;
        if (const auto given = Rewards::Give(item)) shown.push_back(*given);
        PostSystemMessage(line->first, line->second);
    }
    Rewards::Show(std::move(shown));
    if (gold > 0) Economy::GrantGold(gold);
    return true;
}

Gifts::Redemption Gifts::RedeemCode(ResType kind, int dataRowID, std::int64_t count) {
    // A code without a resource kind holds gold, which takes no grid and so skips the room check.
    if (kind == ResType::Null) {
        Economy::GrantGold(count);
        return {Redeemed::Given};
    }
    const RewardItem item{Rewards::TypeOf(kind, dataRowID), dataRowID, count};
    if (item.Reward == RewardType::Null) {
        ShowTip(NoRoomTip);
        return {Redeemed::NoRoom};
    }
    if (!Rewards::CheckRoom({item})) return {Redeemed::NoRoom};
    const std::optional<RewardResourceData> line = Rewards::Give(item);
    if (!line) return {Redeemed::Failed};
    return {Redeemed::Given, {*line}};
}

}  // namespace orv

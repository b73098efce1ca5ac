// What things cost and fetch. A form shows, and the rule charges, the answer of the same function.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Enums.h"

namespace orv {

struct DRDealer;
struct DRMadeConfig;
struct DREquipment;
struct DRShopPartBox;
struct PartnerData;
struct ResEquipmentData;

struct MaterialCost {
    int DataRowID{};
    int Count{};
};

struct Cost {
    std::int64_t Gold{};
    std::vector<MaterialCost> Materials;

    /// Whether the current hero has the gold, and the materials in the bag.
    bool IsAffordable() const;
    /// Only for a cost that is affordable.
    void PayGold() const;
    void PayMaterials() const;
};

/// What agreeing to a random event takes from the hero. Each event asks for one of these at most.
struct EventPrice {
    int Power{};
    std::int64_t Gold{};
    int GoodEvil{};
    /// Partner food, for the stray cat.
    MaterialCost Items{};
};

/// The random events whose prices or rules are their own, by number.
namespace EventNumber {
inline constexpr int StrayCat = 6, TalkingStone = 17, HolyAnvil = 33, EnchantingBook = 34, DeathInsurance = 35,
                     OreVein = 36;
}  // namespace EventNumber

/// The dice game's stake, which a lost roll takes, and its reward, which a won one gives.
struct DiceBet {
    std::int64_t Stake{};
    std::int64_t Reward{};

    bool operator==(const DiceBet&) const = default;
};

namespace Prices {

std::int64_t Merge(const ResEquipmentData& piece);
std::int64_t Inlay(int gemDataRowID);
/// Magic light, then one of each strength gem that suits the next level.
Cost Strengthen(const ResEquipmentData& piece);
float StrengthenChance(const ResEquipmentData& piece);
Cost AddSlot(const ResEquipmentData& piece, int toolDataRowID);
/// Magic light, wash scroll.
Cost Wash(const ResEquipmentData& piece);
/// Magic light, moni beads.
Cost Forge(const ResEquipmentData& piece);
/// Magic light, strength gems, then the stones of strength, health, wisdom, agility and spirit.
Cost Recast(const ResEquipmentData& piece);

std::int64_t PartBox(const DRShopPartBox& box, int openCount);
/// Raising the box shop from its current level.
std::int64_t ShopUpgrade();
/// Making a recipe's product, besides its materials.
std::int64_t Recipe(const DRMadeConfig& recipe);
/// The price of raising a property of the explorer from `level`.
std::int64_t PaoPaoUpgrade(PaoPaoPropertiesType property, int level);

/// `count` potions or general resources of a row at the grocer's.
std::int64_t Groceries(ResType res, int dataRowID, int count);
/// The dealer's price for the whole of one of his goods.
std::int64_t Dealer(const DRDealer& goods);
/// Unlocking the side jobs, and one exploration map.
std::int64_t UnlockSideJobs();
std::int64_t UnlockExplorationMap(int mapID);
/// Raising the fishing boat from its current level.
std::int64_t PigboatUpgrade();
/// Bringing the diving suit of the current boat level back to full.
std::int64_t RepairDivingde();
/// `count` fishing arrows at the current boat level.
std::int64_t FishArrows(int count);
/// Raising a skill of the current hero from `level`.
std::int64_t SkillUpgrade(int skillID, int level);
/// Raising a partner's talent limits, and its star level, from its current star level.
std::int64_t PartnerAdvance(const PartnerData& partner);
std::int64_t PartnerUpgrade(const PartnerData& partner);

/// The power that walking through a door of the road costs.
inline constexpr int Door() { return 1; }
/// What agreeing to random event `number` (1 to 36) costs now, as its settings give it: the talking stone asks
/// nothing while it owes the hero, and the insurance asks its upgrade price once signed. Nothing for another number.
EventPrice RandomEvent(int number);
/// The dice game's bet, as shares of the hero's gold within the settings' bounds.
DiceBet Dice();
/// What the thief's tent takes: a share of the hero's gold within the settings' bounds.
std::int64_t Theft();

std::int64_t SellEquipment(const DREquipment& row, int qualityLevel, int propertiesLevel);
/// What an owned piece, or `count` units of an owned stackable, fetch; 0 for an unknown id.
std::int64_t Sell(std::int64_t resID, int count);

}  // namespace Prices
}  // namespace orv

/*
 * Works out what actions cost, how likely strengthening is and what goods sell for, from table
 * rows, the configuration and the hero's current state. Work on equipment is priced as a Cost,
 * which callers test with IsAffordable before they spend it with the two pay methods; most other
 * prices are plain gold amounts. The price functions change nothing, so they can be asked
 * repeatedly. Some answers follow the hero's gold, the current levels or what random events
 * remember, so they hold only until that state changes.
 */
#include "state/Prices.h"

#include <cmath>

#include "data/HeroSkillDataComponent.h"
#include "data/MapRandonEventComponent.h"
#include "data/ShopRows.h"
#include "engine/Enum.h"
#include "events/BagEvents.h"
#include "state/Bag.h"
#include "state/KnownRows.h"
#include "state/RandomEventMemory.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;
using Game = KnownRows;

bool Cost::IsAffordable() const {
    // Each material is tested by itself, so a row should be listed only once: two entries of 3
    // would both pass with 3 in the bag. An empty list passes on gold alone.
    return State().CurrentHeroGold() >= Gold && std::ranges::all_of(Materials, [](const MaterialCost& material) {
               return Bag::HasResInBagByDataRowID(material.DataRowID, material.Count);
           });
}

// Sends the request without testing the hero's gold. Materials are paid separately, so a full
// payment needs both calls.
void Cost::PayGold() const { Fire<RequestConsumeCurrencyEventArgs>(Gold); }

void Cost::PayMaterials() const {
    for (const auto& [dataRowID, count] : Materials) Bag::ConsumeResDataByDataRowID(dataRowID, count);
}

std::int64_t Prices::Merge(const ResEquipmentData& piece) {
    // The price doubles with each properties level: a sell price of 100 at level 2 gives 100 * 2^3
    // = 800.
    return ToInt64(static_cast<float>(RowOf(piece).SellPrice) * std::pow(2.f, piece.PropertiesLevel() + 1.f));
}

std::int64_t Prices::Inlay(int gemDataRowID) { return Require(Tables().GetInlayGemDataRow(gemDataRowID)).InlayConsume; }

// Priced for the level being attempted, not the one reached. With a base of 100, a ratio of 1.5,
// strengthen level 2, a quality ratio of 2 and quality 1, the gold is 1.5^3 * 100 * 2 = 675.
Cost Prices::Strengthen(const ResEquipmentData& piece) {
    const DREquipment& row = RowOf(piece);
    const int nextLevel = piece.StrengthenLevel + 1;
    const float levelFactor = std::pow(row.StrengthenConsumeRatio, static_cast<float>(nextLevel));
    const float qualityFactor =
        std::pow(Config().QualityLevelStrengthenConsumeRatio, static_cast<float>(piece.QualityLevel));
    // The factors stay floats until the whole product is converted, so no fraction is lost in
    // between.
    Cost cost{ToInt64(levelFactor * static_cast<float>(row.StrengthenBaseConsume) * qualityFactor),
              {{Game::MagicLightDataRowID, row.StrengthenConsumeMagicLightCount}}};
    for (const DRStrengthGem* gem : Tables().GetStrengthGemDataRowSet(nextLevel))
        cost.Materials.push_back({gem->Id, 1});
    return cost;
}

float Prices::StrengthenChance(const ResEquipmentData& piece) {
    // A ratio of 0.9 gives 0.9 for the first level and 0.9^3 = 0.729 for the step from level 2 to
    // 3.
    return std::pow(RowOf(piece).StrengthenProbabilityRatio, piece.StrengthenLevel + 1.f);
}

Cost Prices::AddSlot(const ResEquipmentData& piece, int toolDataRowID) {
    return {RowOf(piece).AddSlotConsumeGold, {{toolDataRowID, 1}}};
}

Cost Prices::Wash(const ResEquipmentData& piece) {
    const DREquipment& row = RowOf(piece);
    const int attributes = piece.PropertiesLevel();
    // Gold and magic light grow with the properties level, while the scroll stays at one. A piece
    // at level 0 pays for the scroll alone.
    return {row.WashConsumeGoldBase * attributes,
            {{Game::MagicLightDataRowID, row.WashConsumeMagicLightBase * attributes}, {Game::WashScrollDataRowID, 1}}};
}

Cost Prices::Forge(const ResEquipmentData& piece) {
    const DREquipment& row = RowOf(piece);
    // The next quality sets gold and magic light: from quality 2, a gold base of 100 costs 300.
    // The beads do not scale.
    const int nextQuality = piece.QualityLevel + 1;
    return {row.UpgradeConsumeGoldBase * nextQuality,
            {{Game::MagicLightDataRowID, row.UpgradeConsumeMagicLightBase * nextQuality},
             {Game::MoniBeadDataRowID, row.UpgradeConsumeMoniBeadCount}}};
}

Cost Prices::Recast(const ResEquipmentData& piece) {
    const DREquipment& row = RowOf(piece);
    // Star level 0 is charged as level 1, since the recast would otherwise be free.
    const int level = std::max(piece.StarLevel, 1);
    // Only the gold also grows with the star count. A base of 100 at star level 2 with 3 stars
    // costs 100 * 2 * 4 = 800, while the materials are merely doubled.
    return {row.RecastConsumeGoldBase * level * (piece.StarCount + 1),
            {{Game::MagicLightDataRowID, row.RecastConsumeMagicLightBase * level},
             {Game::Lv4StrengthGemDataRowID, row.RecastConsumeStrengthGemBase * level},
             {Game::StrengthStone_5_DataRowID, row.RecastConsumeStrengthStone * level},
             {Game::HealthStone_5_DataRowID, row.RecastConsumeHealthStone * level},
             {Game::WisdomStone_5_DataRowID, row.RecastConsumeWisdomStone * level},
             {Game::AgilityStone_5_DataRowID, row.RecastConsumeAgilityStone * level},
             {Game::SpiritStone_5_DataRowID, row.RecastConsumeSpiritStone * level}}};
}

std::int64_t Prices::PartBox(const DRShopPartBox& box, int openCount) {
    // Whole steps only: with a threshold of 10, 25 openings make 2 steps. A threshold of 0 means
    // the price never rises, and testing it first avoids a division by zero.
    const int steps = box.BuyPriceAddUpCountThreshold == 0 ? 0 : openCount / box.BuyPriceAddUpCountThreshold;
    const float ratio = steps >= 1 ? 1 + box.BuyPriceAddUpRatio * steps : 1;
    // Two steps at a ratio of 0.1 turn a price of 100 into 120; MaxBuyPriceRatio caps the
    // increase.
    return ToInt64(static_cast<float>(box.OriginPrice) * Clamp(ratio, 1, box.MaxBuyPriceRatio));
}

std::int64_t Prices::ShopUpgrade() { return Require(Tables().GetShopLevel(State().ShopLevel())).UpgradeConsumeGold; }

std::int64_t Prices::Recipe(const DRMadeConfig& recipe) { return recipe.MadeConsumeGold; }

std::int64_t Prices::PaoPaoUpgrade(PaoPaoPropertiesType property, int level) {
    // The row is required before the property is looked at, so the level must exist even for a
    // property that costs 0.
    const DRPaoPao& row = Require(Tables().GetPaoPao(level));
    switch (property) {
        case PaoPaoPropertiesType::ExplorationStamina: return row.UpgradeExplorationStaminaConsume;
        case PaoPaoPropertiesType::ExplorationGold: return row.UpgradeExplorationGoldConsume;
        case PaoPaoPropertiesType::ExplorationRes: return row.UpgradeExplorationResConsume;
        default: return 0;
    }
}

std::int64_t Prices::Groceries(ResType res, int dataRowID, int count) {
    // Every type other than Potion is looked up as a general resource. The unit price is widened
    // first, so the product is made in 64 bits.
    const std::int64_t unitPrice = res == ResType::Potion ? Require(Tables().GetPotion(dataRowID)).BuyPrice
                                                          : Require(Tables().GetGeneralResDataRow(dataRowID)).BuyPrice;
    return unitPrice * count;
}

std::int64_t Prices::Dealer(const DRDealer& goods) { return goods.Price * goods.Count; }

namespace {
const DRPigboatLevel& Boat() { return Require(Tables().GetPigboatLevel(State().PigboatLevel())); }
}  // namespace

std::int64_t Prices::UnlockSideJobs() { return Config().DeblockByworkNeedConsumeGold; }

std::int64_t Prices::UnlockExplorationMap(int mapID) {
    return Require(Tables().GetExplorationMap(mapID)).DeblockConsume;
}

std::int64_t Prices::PigboatUpgrade() { return Boat().UpgradeConsumeGold; }

std::int64_t Prices::RepairDivingde() {
    // Pays for the missing share of durability: at 0.75 and a full price of 400 the repair costs
    // 100, and at 1 nothing.
    return ToInt64((1 - State().DivingdeDurability()) * static_cast<float>(Boat().RepairDivingdePrice));
}

std::int64_t Prices::FishArrows(int count) { return count * Boat().BuyFishArrowPrice; }

std::int64_t Prices::SkillUpgrade(int skillID, int level) {
    return MyGameEntry::MyHeroSkill->GetHeroSkillUpgradePrice(skillID, level);
}

std::int64_t Prices::PartnerAdvance(const PartnerData& partner) {
    // The star level is used directly as the index, so the first entry is the price at star level
    // 0.
    return At(RowOf(partner).AdvanceConsumeSet, partner.StarLevel);
}

std::int64_t Prices::PartnerUpgrade(const PartnerData& partner) {
    return At(RowOf(partner).UpgradeStarLevelConsumeSet, partner.StarLevel);
}

namespace {

const MapRandomEventSet& EventSettings() { return MapRandonEventComponent::Instance(); }

/// The settings' share of the hero's gold, within the bounds.
std::int64_t ShareOfGold(float share, std::int64_t min, std::int64_t max) {
    // The minimum holds even for a hero who has less: 5 percent of 60 gold is 3, but a minimum of
    // 100 still gives 100. Callers must compare the result with the hero's gold before taking it.
    return ToInt64(Clamp<float>(share * State().CurrentHeroGold(), min, max));
}

}  // namespace

EventPrice Prices::RandomEvent(int number) {
    EventPrice price;
    int index = 0;
    // An event's number is the position of its field in the settings, counted from 1. Inserting or
    // reordering fields there would shift the prices of later events. A number without a field
    // leaves the price at zero.
    ForEachField(EventSettings(), [&](std::string_view, const auto& settings) {
        if (++index != number) return;
        // These tests are made at compile time for each settings type, so a type without the
        // member is simply skipped.
        if constexpr (requires { settings.ConsumePower; }) price.Power = settings.ConsumePower;
        if constexpr (requires { settings.ConsumeGold; }) price.Gold = settings.ConsumeGold;
        if constexpr (requires { settings.ConsumeGoodEvil; }) price.GoodEvil = settings.ConsumeGoodEvil;
        if constexpr (requires { settings.ConsumeFood; }) price.Items = {settings.FoodID, settings.ConsumeFood};
    });
    // Both exceptions must follow the walk, because they replace the gold that the settings gave.
    if (number == EventNumber::TalkingStone && RandomEventMemory::RunIntoTalkingStone()) price.Gold = 0;
    if (number == EventNumber::DeathInsurance && RandomEventMemory::IsSignDeathCompensate())
        price.Gold = EventSettings().m_randomEvent_35.UpgradeConsumeGold;
    return price;
}

DiceBet Prices::Dice() {
    // Stake and reward both follow the hero's current gold, so a bet shown earlier can differ from
    // the one computed now.
    const MapRandomEvent_1& dice = EventSettings().m_randomEvent_1;
    return {ShareOfGold(dice.ConsumeGoldPercent, dice.MinConsumeGold, dice.MaxConsumeGold),
            ShareOfGold(dice.RewardGoldPercent, dice.MinRewardGold, dice.MaxRewardGold)};
}

std::int64_t Prices::Theft() {
    const MapRandomEvent_32& tent = EventSettings().m_randomEvent_32;
    return ShareOfGold(tent.StealGoldPercent, tent.MinStealGoldCount, tent.MaxStealGoldCount);
}

std::int64_t Prices::SellEquipment(const DREquipment& row, int qualityLevel, int propertiesLevel) {
    // Levels count from 0, hence the + 1: a price of 100 at quality 2 and properties level 1 gives
    // 100 * 3 * 2 = 600.
    return row.SellPrice * (qualityLevel + 1) * (propertiesLevel + 1);
}

std::int64_t Prices::Sell(std::int64_t resID, int count) {
    // A piece of equipment is sold whole, so count matters only for the stackable items below.
    if (const auto* piece = Registry().GetEquipmentData(resID))
        return SellEquipment(RowOf(*piece), piece->QualityLevel, piece->PropertiesLevel());
    const auto item = Registry().GetItemInfo(resID);
    return item ? item->SellPrice * count : 0;
}

}  // namespace orv

// Making things from the workshop's recipes.
#include "state/Recipes.h"

#include "common/Notices.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "state/Bag.h"
#include "state/Prices.h"
#include "state/Rewards.h"
#include "state/Rules.h"
#include "state/Tasks.h"

namespace orv {

using namespace rules;

namespace {

/// The resources in the bag that can serve as that material.
std::vector<std::int64_t> Candidates(const MadeNeedResInfo& need) {
    std::vector<std::int64_t> resIDs = Bag::GetAllResByDataRowID(need.DataRowID);
    // Only equipment is filtered: an id without an equipment record gives null here and stays.
    // Missing one minimum is enough to drop a piece, so quality 3 with strengthen level 0 fails a
    // need of quality 2 and strengthen level 1.
    std::erase_if(resIDs, [&](std::int64_t resID) {
        const ResEquipmentData* piece = Registry().GetEquipmentData(resID);
        return piece && (piece->QualityLevel < need.QualityLevel || piece->PropertiesLevel() < need.PropertiesLevel ||
                         piece->StrengthenLevel < need.StrengthenLevel);
    });
    return resIDs;
}

/// The units to take of each resource id, pieces in bag order; none when the bag lacks something.
std::optional<OrderedMap<std::int64_t, int>> ChooseMaterials(const DRMadeConfig& recipe) {
    OrderedMap<std::int64_t, int> chosen;
    for (const MadeNeedResInfo& need : recipe.AllNeedResInfoSet) {
        int missing = need.Count;
        for (const std::int64_t resID : Candidates(need)) {
            // Units already chosen for an earlier need of the recipe are subtracted, so two needs
            // cannot both claim them. With a stack of 4 and needs of 3 and 2, the first takes 3,
            // the second finds 4 - 3 = 1, stays 1 short, and the whole choice fails.
            const int taken = std::min(missing, Bag::GetBagResCount(resID) - ValueOr(chosen, resID));
            // The guard keeps entries of 0 units out of the result, which the caller consumes
            // entry by entry.
            if (taken > 0) chosen[resID] += taken;
            missing -= taken;
        }
        if (missing > 0 || need.Res == ResType::Null) return std::nullopt;
    }
    return chosen;
}

RewardItem ProductOf(const DRMadeConfig& recipe) {
    RewardItem product{.Reward = Rewards::TypeOf(recipe.OutPutRes, recipe.OutPutDataRowID),
                       .DataRowID = recipe.OutPutDataRowID,
                       .Count = recipe.OutPutCount,
                       .QualityLevel = recipe.OutPutQualityLevel,
                       .StrengthenLevel = recipe.OutPutStrengthenLevel,
                       .PropertiesLevel = recipe.OutPutPropertiesLevel};
    if (product.Reward == RewardType::Equipment)
        product.InlaySlot = Require(Tables().GetEquipment(product.DataRowID)).MaxInlaySlotCount;
    return product;
}

void OnRequestMadeResEvent(const RequestMadeResEventArgs& e) {
    const DRMadeConfig& recipe = Require(Tables().GetMadeConfig(e.MadeID));
    const RewardItem product = ProductOf(recipe);
    // The checks for room, gold and materials all come before anything is taken, so a refused
    // request costs nothing. Room is judged while the materials still lie in the bag; grids that
    // they would free do not count.
    if (product.Reward == RewardType::Null || !Rewards::CheckRoom({product})) return;
    const std::int64_t price = Prices::Recipe(recipe);
    if (State().CurrentHeroGold() < price) return ShowTip("NotHasGold");
    const auto materials = ChooseMaterials(recipe);
    if (!materials) return;

    Fire<RequestConsumeCurrencyEventArgs>(price);
    for (const auto& [resID, count] : *materials) Bag::ConsumeResData(resID, count);
    const auto line = Rewards::Give(product);

    ShowSuperTip(Localize("MadeSuccess"), TipColors::Success);
    if (line) Rewards::Show({*line});
    Tasks::AdvanceTasks(TaskRequirementType::UseWorkShopCount);
}

}  // namespace

int Recipes::CountInBag(const MadeNeedResInfo& need) {
    int count = 0;
    // Counts each need on its own, unlike ChooseMaterials: with a stack of 4, needs of 3 and 2 of
    // that row both see 4, though the recipe cannot be made.
    for (const std::int64_t resID : Candidates(need)) count += Bag::GetBagResCount(resID);
    return count;
}

void rules::SubscribeRecipes(GameDataComponent& state) { SubscribeAll(state, OnRequestMadeResEvent); }

}  // namespace orv

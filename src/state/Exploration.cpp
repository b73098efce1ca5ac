#include "state/Exploration.h"

#include "common/Tools.h"
#include "engine/Require.h"
#include "state/Access.h"
#include "state/Writable.h"

namespace orv {
namespace {

/// The explorer's row at the level that the property had when the run set out.
const DRPaoPao& LevelOf(const MapExplorationData& run, PaoPaoPropertiesType property) {
    return Require(Tables().GetPaoPao(PaoPaoLevelInPlay(ValueOr(run.CachedPaoPaoProperteisSet, property, 1))));
}

/// Once the explorer carries as many kinds as it can, it finds only more of those.
void RollReward(MapExplorationData& run, int capacity) {
    std::vector<const DRGeneralRes*> candidates;
    if (Count(run.RewardDataSet) < capacity) {
        for (const auto& [id, row] : Tables().AllGeneralRes) {
            if (row->ExplorationMapRandomRewardWeight > 0) candidates.push_back(row);
        }
    } else {
        for (const auto& [id, count] : run.RewardDataSet) {
            if (const DRGeneralRes* row = Tables().GetGeneralResDataRow(id)) candidates.push_back(row);
        }
    }
    const auto* found = RandomTool::PickByWeight(candidates, &DRGeneralRes::ExplorationMapRandomRewardWeight);
    if (found) ++run.RewardDataSet[(*found)->Id];
}

bool Advance(MapExplorationData& run, float seconds) {
    using enum PaoPaoPropertiesType;
    const float stamina = LevelOf(run, ExplorationStamina).ExplorationStamina;
    run.ExplorationTime = std::min(run.ExplorationTime + seconds, stamina);

    const float bonus = Require(Tables().GetExplorationMap(run.MapID)).AdvanceGoldPercent;
    run.Gold = ToInt64(run.ExplorationTime * LevelOf(run, ExplorationGold).ExplorationGold * (1 + bonus));

    const DRPaoPao& finder = LevelOf(run, ExplorationRes);
    // No more than one interval is ever saved; holding to that keeps a damaged save from stalling the loop.
    run.ExplorationRewardResTimer = std::min(run.ExplorationRewardResTimer, finder.ExplorationResCDTime) + seconds;
    while (finder.ExplorationResCDTime > 0 && run.ExplorationRewardResTimer >= finder.ExplorationResCDTime) {
        run.ExplorationRewardResTimer -= finder.ExplorationResCDTime;
        RollReward(run, finder.ExplorationResCapacity);
    }
    return run.ExplorationTime >= stamina;
}

}  // namespace

bool AdvanceExploration(float seconds) { return Advance(Write().MapExploration(), seconds); }

int PaoPaoLevelInPlay(int level) {
    const int wanted = std::min(level, Tables().MaxPaoPaoLevel);
    std::optional<int> below;
    std::optional<int> lowest;
    for (const auto& [listed, row] : Tables().AllPaoPaoSet) {
        if (listed <= wanted && (!below || listed > *below)) below = listed;
        if (!lowest || listed < *lowest) lowest = listed;
    }
    return below ? *below : lowest.value_or(wanted);
}

void SelectExplorationMap(int mapID) { Write().MapExplorationID() = mapID; }

}  // namespace orv

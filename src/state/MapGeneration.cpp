// Lays out the nodes of one map: a stronghold, then camps with events and dealers among them, then the boss.
#include "common/Tools.h"
#include "data/MapRandonEventComponent.h"
#include "state/MapRun.h"
#include "state/Rules.h"

namespace orv {

using namespace rules;

namespace {

constexpr int FirstBossID = 45001;

/// A look other than the previous node's, unless there is only one.
int DrawFacade(int facadeCount, std::optional<int> previous) {
    if (facadeCount < 2) return 0;
    if (!previous) return Random::Range(0, facadeCount);
    // Draws from one look fewer and shifts past the previous one, which keeps the others equally
    // likely. With 4 looks and 2 before, draws 0, 1, 2 become 0, 1, 3.
    const int facade = Random::Range(0, facadeCount - 1);
    return facade < *previous ? facade : facade + 1;
}

std::vector<const MapRandomEventBase*> GetAllRandomEventSet(int mapNumber, int difficulty) {
    std::vector<const MapRandomEventBase*> unlocked;
    for (const auto& [id, row] : Tables().AllEntitiesSet) {
        if (row->Camp != CampType::RandomEvent) continue;
        const MapRandomEventBase* event = MyGameEntry::MyMapRandomEvent->GetRandomEventBase(id);
        if (event && event->DeblockMapNumber <= mapNumber && event->DeblockDifficultyLevel <= difficulty)
            unlocked.push_back(event);
    }
    return unlocked;
}

// The list must not be empty. Removing the drawn position keeps two events or dealers from sharing
// a node.
int TakeAny(std::vector<int>& positions) {
    const auto drawn = positions.begin() + Random::Range(0, Count(positions));
    const int position = *drawn;
    positions.erase(drawn);
    return position;
}

std::vector<MapNodeData> DrawNodes(int mapNumber, int difficulty) {
    const DRMap& map = MapRow(mapNumber);
    const auto drawCount = [&](const auto& min, const auto& max) {
        // The upper bound of Range is exclusive, so 1 is added to let the maximum itself be drawn.
        return Random::Range(At(min, difficulty), At(max, difficulty) + 1);
    };
    // At least two nodes, so the stronghold and the boss never fall on the same one.
    const int nodeCount = std::max(drawCount(map.MinNodeCount, map.MaxNodeCount), 2);
    const int dealerCount = drawCount(map.MinMysticalMapCount, map.MaxMysticalMapCount);
    const int eventCount = drawCount(map.MinEventCount, map.MaxEventCount);

    std::vector<MapNodeData> nodes;
    std::optional<int> facade;
    for (int index = 0; index < nodeCount; ++index) {
        facade = DrawFacade(At(map.MaxRandomMapCount, difficulty), facade);
        nodes.push_back({MapType::RandomMap, mapNumber, MapNodeType::Enemy, 0, *facade});
    }
    nodes.front() = {MapType::StrongholdMap, mapNumber, MapNodeType::Stronghold};

    std::vector<int> free;
    // Leaves out the first and last nodes. With 10 nodes and an empty count of 3, positions 3 to 8
    // are free, and 1 and 2 remain enemy camps.
    for (int index = std::max(At(map.RandomOriginEmptyCount, difficulty), 1); index < nodeCount - 1; ++index)
        free.push_back(index);
    const auto events =
        RandomTool::PickDistinctByWeight(GetAllRandomEventSet(mapNumber, difficulty), std::min(eventCount, Count(free)),
                                         &MapRandomEventBase::RandomWeight);
    // Events take their places before dealers, which get only what is left. An event keeps the
    // node's look; a dealer replaces the whole node.
    for (const MapRandomEventBase* event : events) {
        MapNodeData& node = nodes[TakeAny(free)];
        node.Node = MapNodeType::RandomEvent;
        node.NodeID = event->ID;
    }
    for (int dealer = 0; dealer < dealerCount && !free.empty(); ++dealer)
        nodes[TakeAny(free)] = {MapType::MysticalMap, mapNumber, MapNodeType::Dealer};

    // Must follow the placing above, so that only the remaining camps draw an enemy.
    for (MapNodeData& node : nodes) {
        if (node.Node == MapNodeType::Enemy)
            node.NodeID = Require(RandomTool::PickByWeight(map.EnemyIDSet, &RandomEnemyInfo::RandomWeight)).EnemyID;
    }
    // Overwrites the enemy just drawn for the last node, which keeps its Enemy kind. Map 3 gets
    // row 45004.
    nodes.back().NodeID = FirstBossID + mapNumber;
    return nodes;
}

}  // namespace

void MapRun::FillMapData(HeroData& hero, int mapNumber) {
    AllMapData& run = hero.MapData;
    run.DataSet = DrawNodes(mapNumber, hero.DifficultyLevel);
    run.CurrentMapIndex = 0;
    run.CurrentMapStatus = MapStatusType::Finished;
    // Offers are stored by node index and would otherwise carry over to the new layout. The kill
    // counts and other run totals are left as they are.
    run.DealerResCachedSet.clear();
    run.DealerCachedSet.clear();
}

}  // namespace orv

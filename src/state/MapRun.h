// The run: the maps of the current hero's road, the node it stands on, the difficulty reached and the best times.
#pragma once

#include "data/Enums.h"
#include "state/HeroData.h"

namespace orv::MapRun {

int MapCount();
// Kept though nothing calls it: another name for MapCount.
inline int CurrentMapCount() { return MapCount(); }
/// The node that the hero stands on, or an empty one past the last, whose values read 0 or Null.
MapNodeData CurrentNode();
inline int CurrentMapNumber() { return CurrentNode().MapNumber; }
inline MapNodeType CurrentMapNode() { return CurrentNode().Node; }
inline MapType CurrentMap() { return CurrentNode().Map; }
inline int CurrentNodeID() { return CurrentNode().NodeID; }
inline int CurrentMapFacadeID() { return CurrentNode().MapFacadeID; }
MapType NextMap();
/// The kills of the whole run.
int CachedEnemyCount();
int SurplusMapGraceReliveCount();
/// The highest difficulty that any hero has reached.
int CurrentMaxDifficultyLevel();
/// Draws the nodes of map `mapNumber` for `hero`, at its difficulty, and stands it on the first.
void FillMapData(HeroData& hero, int mapNumber);
/// Mends a run that the save left on no node, or on one that was not cleared.
void CheckMapData();
/// The hero's clock on the current map and in the current challenge.
void AddChallengeTime(float seconds);
/// Keeps `time` as the map's best at that difficulty, if it is better.
void SetMapChallengeData(int mapNumber, int difficultyLevel, float time);
/// 0 when the map was never finished at that difficulty.
float GetMapChallengeTime(int mapNumber, int difficultyLevel);

}  // namespace orv::MapRun

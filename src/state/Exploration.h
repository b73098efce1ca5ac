#pragma once

namespace orv {

/// Lets `seconds` of the hero's running map exploration pass: its time, its gold and its finds. Answers whether the
/// explorer's stamina is used up.
bool AdvanceExploration(float seconds);
/// The level at which play reads an explorer's property: the stored one, within the table's highest, which an update
/// may have lowered since the level was earned. When the table lacks that level's row, the nearest listed level below
/// it (or, with none below, the lowest listed), so that the stored level is kept and play still finds a row.
int PaoPaoLevelInPlay(int level);
/// Chooses the map that the next exploration sets out to.
void SelectExplorationMap(int mapID);
/// Whether the exploration map has been unlocked.
bool DeblockMapExploration(int mapID);

}  // namespace orv

#pragma once

namespace orv {

struct MapExplorationData;

/// Lets `seconds` of a running exploration pass: its time, its gold and its finds. Answers whether the explorer's
/// stamina is used up.
bool AdvanceExploration(MapExplorationData& run, float seconds);

}  // namespace orv

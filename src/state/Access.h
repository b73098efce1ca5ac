// Short names for what nearly every rule and form reads.
#pragma once

#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Require.h"
#include "state/GameDataComponent.h"
#include "state/ResComponent.h"

namespace orv {

inline GameDataComponent& State() { return *MyGameEntry::MyGameData; }
inline ResComponent& Registry() { return *MyGameEntry::MyRes; }
inline const DataTableCacheComponent& Tables() { return *MyGameEntry::MyDataTable; }
inline const DRGameBaseConfig& Config() { return Require(Tables().GameConfig); }

}  // namespace orv

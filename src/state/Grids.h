// The grids of a bag or of the store house, and what both do with them. Nothing here fires an event.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <vector>

namespace orv {

/// Holds one piece of equipment, or up to GridMaxUnitCapacity units of one stackable resource.
struct GridData {
    int GridID{};
    bool IsLock{};
    std::int64_t ResID{};
    int Count{};

    bool IsEmpty() const { return ResID <= 0; }
    bool IsFree() const { return IsEmpty() && !IsLock; }
    void Clear() {
        ResID = 0;
        Count = 0;
    }
};
BOOST_DESCRIBE_STRUCT(GridData, (), (GridID, IsLock, ResID, Count))
using BagGridData = GridData;
using StoreHouseGridData = GridData;

using GridSet = std::map<int, GridData>;

namespace Grids {

/// Adds the grids below `capacity` that are missing, and unlocks those below `unlocked`.
void Fill(GridSet& grids, int capacity, int unlocked);

/// A missing grid reads as locked and empty.
GridData Read(const GridSet& grids, int gridID);
int CountFree(const GridSet& grids);
int CountUnits(const GridSet& grids, std::int64_t resID);
/// How many more units of a stackable resource fit.
std::int64_t Room(const GridSet& grids, std::int64_t resID);

struct Placement {
    std::vector<int> Touched;
    /// The units that found no room.
    int Remainder{};
};

/// Tops up the stacks of the resource, then fills free grids.
Placement Place(GridSet& grids, std::int64_t resID, int count);

/// Unlocks the first `count` locked grids, and answers whether there was any.
bool Unlock(GridSet& grids, int count);

/// Merges the stacks and orders them: gems, potions, general resources, equipment. Leaves the grids as they are when
/// the result would not fit.
void Sort(GridSet& grids);

}  // namespace Grids
}  // namespace orv

/*
 * Works on a plain set of grids that the caller owns, and reads the registry and the settings but
 * changes neither. Placing and measuring room follow the same rule: unlocked stacks of the
 * resource take units up to the capacity, and free grids take the rest. Sorting gathers all
 * contents into new stacks, orders them and writes them back from the first unlocked grid on.
 */
#include "state/Grids.h"

#include <algorithm>

#include "state/Rules.h"

namespace orv::Grids {

using namespace rules;

namespace {

struct Stack {
    std::int64_t ResID{};
    int Count{};
};

/// The kind, then the kind's own keys.
std::array<int, 5> SortKey(const Stack& stack) {
    // The negative count puts fuller stacks of the same resource first.
    if (const auto* gem = Registry().GetGemData(stack.ResID))
        return {0, static_cast<int>(gem->Gem), gem->DataRowId, -stack.Count};
    if (const auto* potion = Registry().GetPotionData(stack.ResID)) return {1, potion->DataRowId, -stack.Count};
    if (const auto* general = Registry().GetGeneralResData(stack.ResID)) return {2, general->DataRowId, -stack.Count};
    const ResEquipmentData& piece = Require(Registry().GetEquipmentData(stack.ResID));
    // Equipment has ascending keys, so within a row lower quality and lower levels come first.
    return {3, piece.DataRowId, piece.QualityLevel, piece.PropertiesLevel(), piece.StrengthenLevel};
}

/// The contents in as few stacks as they fit, without ids that the registry does not know.
std::vector<Stack> Restack(const GridSet& grids) {
    OrderedMap<std::int64_t, std::int64_t> totals;
    for (const auto& [id, grid] : grids) {
        if (Registry().GetResType(grid.ResID) != ResType::Null) totals[grid.ResID] += grid.Count;
    }
    // A capacity of 0 would keep the loop below from ever ending, as nothing would be taken off.
    const int capacity = std::max(Config().GridMaxUnitCapacity, 1);
    std::vector<Stack> stacks;
    for (const auto& [resID, total] : totals) {
        // With a capacity of 99, a total of 250 becomes stacks of 99, 99 and 52.
        for (std::int64_t left = total; left > 0; left -= capacity)
            stacks.push_back({resID, std::min(ToInt(left), capacity)});
    }
    return stacks;
}

}  // namespace

void Fill(GridSet& grids, int capacity, int unlocked) {
    for (int id = 0; id < capacity; ++id) {
        // A grid that exists keeps its contents, and its lock too unless its id is below the
        // unlocked number.
        GridData& grid = grids.try_emplace(id, GridData{.GridID = id, .IsLock = true}).first->second;
        if (id < unlocked) grid.IsLock = false;
    }
}

GridData Read(const GridSet& grids, int gridID) { return ValueOr(grids, gridID, {.GridID = gridID, .IsLock = true}); }

int CountFree(const GridSet& grids) {
    return ToInt(std::ranges::count_if(grids, [](const auto& entry) { return entry.second.IsFree(); }));
}

int CountUnits(const GridSet& grids, std::int64_t resID) {
    std::int64_t units = 0;
    for (const auto& [id, grid] : grids) {
        if (grid.ResID == resID) units += grid.Count;
    }
    return ToInt(units);
}

std::int64_t Room(const GridSet& grids, std::int64_t resID) {
    const int capacity = Config().GridMaxUnitCapacity;
    std::int64_t room = 0;
    for (const auto& [id, grid] : grids) {
        if (grid.IsFree()) {
            room += capacity;
        } else if (!grid.IsLock && grid.ResID == resID) {
            // A stack already above the capacity counts as no room, not as negative room.
            room += std::max(capacity - grid.Count, 0);
        }
    }
    return room;
}

Placement Place(GridSet& grids, std::int64_t resID, int count) {
    const int capacity = Config().GridMaxUnitCapacity;
    Placement placement{.Remainder = std::max(count, 0)};
    const auto topUp = [&](GridData& grid) {
        const int held = grid.IsEmpty() ? 0 : grid.Count;
        const int amount = std::min(placement.Remainder, capacity - held);
        if (amount <= 0) return;
        grid.ResID = resID;
        grid.Count = held + amount;
        placement.Remainder -= amount;
        placement.Touched.push_back(grid.GridID);
    };
    // Stacks come before free grids. With a capacity of 99 and a stack of 90, placing 20 puts 9 on
    // the stack and 11 into the first free grid.
    for (auto& [id, grid] : grids) {
        if (!grid.IsLock && grid.ResID == resID) topUp(grid);
    }
    for (auto& [id, grid] : grids) {
        if (grid.IsFree()) topUp(grid);
    }
    return placement;
}

bool Unlock(GridSet& grids, int count) {
    int unlocked = 0;
    for (auto& [id, grid] : grids) {
        if (!grid.IsLock || unlocked >= count) continue;
        grid.IsLock = false;
        ++unlocked;
    }
    return unlocked > 0;
}

void Sort(GridSet& grids) {
    std::vector<Stack> stacks = Restack(grids);
    // Must be tested before any grid is cleared, because the stacks have to fit into unlocked
    // grids alone.
    if (Count(stacks) > std::ranges::count_if(grids, [](const auto& entry) { return !entry.second.IsLock; })) return;

    std::ranges::stable_sort(stacks, {}, SortKey);
    auto next = stacks.begin();
    for (auto& [id, grid] : grids) {
        // Locked grids are cleared too; what they held is already among the stacks and moves to
        // unlocked grids.
        grid.Clear();
        if (grid.IsLock || next == stacks.end()) continue;
        grid.ResID = next->ResID;
        grid.Count = next->Count;
        ++next;
    }
}

}  // namespace orv::Grids

// Selling from the bag, which the bag's sale asks for several grids at once.
#pragma once

#include <cstdint>
#include <vector>

namespace orv::Selling {

/// A grid ticked for sale, with the resource that it held then.
struct Tick {
    int GridNumber{};
    std::int64_t ResID{};
};

/// What the ticked grids that still hold their resource fetch together: `Prices::Sell` of all their units.
std::int64_t Worth(const std::vector<Tick>& ticks);
/// Sells the ticked grids that still hold their resource, at `Worth`: takes them, gives the gold, and a magic light for
/// each piece of equipment. Answers how many grids it sold.
int SellGrids(const std::vector<Tick>& ticks);

}  // namespace orv::Selling

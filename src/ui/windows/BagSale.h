#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/Selling.h"

namespace orv {

/// What the player has ticked for sale in the bag, in the order ticked.
///
/// Battle goes on filling and emptying the bag meanwhile, so a tick is a grid together with the resource that it held,
/// and all amounts are read when they are asked for.
class BagSale {
public:
    bool IsEmpty() const { return m_selectedResIconSet.empty(); }
    bool IsTicked(int gridNumber) const;
    void SetTicked(int gridNumber, bool ticked);
    void Clear() { m_selectedResIconSet.clear(); }
    /// Forgets the grids that hold something else by now.
    void DropStaleTicks();

    /// The text of the confirmation: how many, for how much, and a line for each.
    std::string Describe() const;
    /// Sells what is ticked, and forgets it.
    void ConfirmDeleteGridResData();

private:
    std::int64_t Gold() const { return Selling::Worth(m_selectedResIconSet); }

    std::vector<Selling::Tick> m_selectedResIconSet;
};

}  // namespace orv

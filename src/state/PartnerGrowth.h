// What the rules of a partner's growth and the partner window both need to know.
#pragma once

#include <optional>

namespace orv {

struct PartnerData;

/// Whether the limit of some talent can still be advanced at the partner's star level.
bool HasLimitBelowCap(const PartnerData& partner);

/// The growth that leaves the partner's level, saturated; none when it has no talent for growing.
std::optional<int> GrowthNeeded(const PartnerData& partner);

}  // namespace orv

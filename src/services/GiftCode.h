#pragma once

#include <optional>
#include <string_view>

#include "data/Enums.h"

namespace orv {

/// What a gift code promises. The forms of a code are in docs/operating.md.
struct GiftCode {
    /// Null for gold.
    ResType Kind{};
    int DataRowID{};
    std::int64_t Count{};

    /// None when the code is malformed, or bound to another player.
    static std::optional<GiftCode> Parse(std::string_view code, std::string_view userID);

    bool operator==(const GiftCode&) const = default;
};

}  // namespace orv

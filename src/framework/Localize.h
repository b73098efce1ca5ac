#pragma once

#include <string>
#include <string_view>

#include "engine/Format.h"

namespace orv {

/// The dictionary's text for the key; "<NoKey>" and the key when there is none.
std::string Localize(std::string_view key);

/// The same, with {0}, {1}... filled in.
std::string Localize(std::string_view key, const auto& first, const auto&... more) {
    return Format(Localize(key), first, more...);
}

/// For a text that may be a key or ready to show. Only here is a missing key no fault.
std::string LocalizeIfKey(std::string_view text);

}  // namespace orv

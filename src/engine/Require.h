#pragma once

#include <source_location>

#include "engine/Error.h"

namespace orv {

/// For a table row or record that the caller cannot do without: its absence throws, naming the caller.
template <class T>
T& Require(T* found, std::source_location where = std::source_location::current()) {
    if (!found) Fail("A table row or saved record is missing in {0}.", where.function_name());
    return *found;
}

}  // namespace orv

#pragma once

#include <iosfwd>
#include <string_view>

namespace orv {

class Driver;

/// Carries out one line of the driver's language and prints its answer, if it has one. A blank line, or one that
/// starts with '#', does nothing. Throws when the command is malformed or fails.
void RunCommand(Driver& driver, std::string_view line, std::ostream& answers);

}  // namespace orv

#pragma once

#include <string_view>

namespace orv {

/// Runs a game master's command, in any letter case; docs/operating.md lists them. Anybody else gets a refusal.
/// A text that is no command, or whose value is bad, does nothing.
void ExcuteCDK(std::string_view text);

}  // namespace orv

#pragma once

#include <string>
#include <string_view>

namespace orv {

/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Text(std::string_view bytes);

}  // namespace orv

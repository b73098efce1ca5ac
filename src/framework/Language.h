#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

namespace orv {

/// The language of the game's texts. The settings store and the dictionaries know it by name.
enum class Language : std::uint8_t { Unspecified = 0, ChineseSimplified = 8, ChineseTraditional = 9, English = 14 };
BOOST_DESCRIBE_ENUM(Language, Unspecified, ChineseSimplified, ChineseTraditional, English)

}  // namespace orv

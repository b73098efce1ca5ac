#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

/// The size of the large pages that the system can map a file's pages in, on this processor.
inline constexpr std::uintptr_t LargePageBytes = std::uintptr_t{2} << 20;

struct AddressRange {
    std::uintptr_t begin = 0, end = 0;
    bool operator==(const AddressRange&) const = default;
};

/// The part of [begin, end) that large pages cover whole, if any: a large page reaching past either end would map
/// what is not there.
std::optional<AddressRange> WholeLargePages(std::uintptr_t begin, std::uintptr_t end);

/// Whether the system's setting for large pages (the first line of its file, or nothing where it has none) turns them
/// off: an administrator who did means it, and collapsing pages would go past that.
bool LargePagesTurnedOff(std::optional<std::string_view> setting);

/// Asks the system to map the program's code, as read from its file, in large pages.
///
/// A frame runs through a few megabytes of code, after the game has slept through most of the frame before. In pages
/// of 4 KB each first reach of a page in a frame costs the processor a walk through its address tables, and most where
/// the game runs in a virtual machine, whose tables are walked twice; a few large pages stay known between frames.
/// The linker lays the code from a boundary of 2 MB (CMakeLists.txt), so that large pages can cover it. Where the
/// system has no large pages for files, nothing changes; where they are turned off, the game does not ask.
void KeepCodeInLargePages();

}  // namespace orv

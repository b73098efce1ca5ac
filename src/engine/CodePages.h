#pragma once

#include <cstdint>
#include <optional>

namespace orv {

/// Pages of 2 MB, where the system keeps them for files as it does for other memory.
inline constexpr std::uintptr_t LargePageBytes = std::uintptr_t{2} << 20;

struct AddressRange {
    std::uintptr_t begin = 0, end = 0;
    bool operator==(const AddressRange&) const = default;
};

/// The part of [begin, end) that large pages cover whole, if any: a large page reaching past either end would map
/// what is not there.
std::optional<AddressRange> WholeLargePages(std::uintptr_t begin, std::uintptr_t end);

/// Asks the system to keep the program's code and constant tables, as mapped from its file, in large pages.
///
/// A frame reaches a few megabytes of them, after the game has slept through most of the frame before it. In pages of
/// 4 KB each first reach of a page in a frame costs the processor a walk through its address tables, and most where
/// the game runs in a virtual machine, whose tables are walked twice; a few large pages stay known between frames.
/// The linker lays the code and the tables each from a boundary of 2 MB (CMakeLists.txt), so that large pages can
/// cover them. Where the system has no large pages for files, or they are turned off, nothing changes.
void KeepCodeInLargePages();

}  // namespace orv

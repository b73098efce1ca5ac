#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orv {

/// A small lossless code for the pixels of a sheet's tile, made to be cheap to write and to read rather than small:
/// runs of the pixel before, a pixel seen lately, small steps from the pixel before, else the pixel itself. It lives
/// only in memory, so it has neither header nor checksum.
namespace tile_code {

/// The most pixels one run stands for.
inline constexpr std::size_t LongestRun = 4112;

/// Appends the code of `pixels` (0xAARRGGBB, rows of `width`) to `out`. Never more than four bytes a pixel: where the
/// code would be no smaller, the pixels are stored as they are.
void Encode(std::span<const std::uint32_t> pixels, std::size_t width, std::vector<std::uint8_t>& out);

/// Fills `pixels` with the first of the `coded` pixels (rows of `width`) whose code is `code`. False when the code is
/// cut short, steps from a pixel that is not there or is of no kind that `Encode` writes; and, when all the pixels are
/// asked for, when it stands for more of them than were coded.
bool Decode(std::span<const std::uint8_t> code, std::size_t coded, std::size_t width, std::span<std::uint32_t> pixels);

}  // namespace tile_code
}  // namespace orv

#pragma once

#include <filesystem>

struct SDL_RWops;

namespace orv {

/// A font file read for the font library, which seeks and reads a few bytes at a time: the offsets of a glyph, then its
/// outline. Through a standard file each such read was a seek and often a read of the system's, and a fight lays its
/// blows' figures at new sizes every few frames. Here the file is read in blocks, of which the last few read are kept,
/// and a seek only moves where the next read starts. Reads larger than a block, as when the font is opened, go to the
/// file whole. Null, with SDL's error set, when the file cannot be opened; closing the stream closes the file.
SDL_RWops* ReadFontFile(const std::filesystem::path& file);

}  // namespace orv

#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Pixels.h"

namespace orv {

/// Where software drawing writes: rows of 0x..RRGGBB pixels, `pitch` pixels apart. The top byte is not read.
struct Target {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
};

/// Where a row of a picture is not wholly clear: from its `first` pixel to before its `end`, counted from the left of
/// the part copied. A wholly clear row has `first` == `end`.
struct RowSpan {
    std::uint16_t first = 0, end = 0;
};

/// How a picture is laid onto the target.
struct CopyStyle {
    /// 0xAARRGGBB: each channel of the picture is multiplied by it.
    std::uint32_t color = 0xFFFFFFFF;
    /// Without blending the picture's colours replace what is there.
    bool blended = true, mirrored = false;
    /// Clockwise, about `center`, which is measured from the target's top left corner.
    double degrees = 0;
    Vec2 center;
    /// Where the picture's top left pixel lies in the sheet it was cut from, if it was: a stretch weighs each pixel as
    /// it would in the whole sheet, to the last bit.
    int originX = 0, originY = 0;
    /// Names the picture's pixels, and is never given to other pixels: a turned copy keeps the part of the picture it
    /// read, to read it there again the next time the same part turns. 0 keeps none.
    std::uint64_t picture = 0;
    /// For each row of the part copied, where it is not wholly clear, as `VisibleRows` finds it: an upright blended
    /// copy at the part's own size lays each row only there, as what it would lay elsewhere leaves the target as it
    /// was. None lays each row whole.
    const RowSpan* rows = nullptr;
};

struct BlitVertex {
    /// In target pixels, and in parts of the picture's width and height.
    Vec2 position, uv;
};

/// Whether pixels are taken eight at a time (AVX2): where the processor can, which it is asked once, unless
/// `LayFourAtATime` says otherwise.
bool EightsAtATime();
/// Takes four pixels at a time even where the processor could take eight, in laying, in finding the copies that meet a
/// place and in finding the visible part of a picture (one by one there), or again as it can: one way is tested
/// against the other.
void LayFourAtATime(bool four);

/// Each channel of the pixel multiplied by that of 0xAARRGGBB, as a copy tints.
std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t argb);
/// Fills `rect`, within `clip`, with 0xAARRGGBB, blended where it is not opaque.
void FillPixels(Target target, PixelRect rect, PixelRect clip, std::uint32_t argb);
/// Copies `source` of `picture` onto `rect`, stretched to it smoothly, mirrored first and then turned.
void CopyPixels(Target target, const Pixels& picture, PixelRect source, PixelRect rect, PixelRect clip,
                const CopyStyle& style);
/// `source` of `picture` stretched to `width` x `height` as `CopyPixels` stretches it, before any tint: copied unscaled
/// from there, it lays the same pixels.
Pixels Stretched(const Pixels& picture, PixelRect source, int width, int height, int originX = 0, int originY = 0);
/// The smallest part of `source` outside which every pixel of `picture` is wholly clear; empty where all of it is.
PixelRect VisiblePart(const Pixels& picture, PixelRect source);
/// `VisiblePart`, and in `rows` where each row of `source` is not wholly clear, from its top; no rows for a part wider
/// than a span can tell.
PixelRect VisibleRows(const Pixels& picture, PixelRect source, std::vector<RowSpan>& rows);
/// Where an upright, blended copy of `source` onto `rect` can change the target, given the `visible` part of `source`:
/// elsewhere it lays only clear pixels, which leave the target as it was. A stretched copy weighs each pixel between
/// its neighbours, so its reach is widened by a pixel or two.
PixelRect VisibleReach(PixelRect source, PixelRect visible, PixelRect rect, bool mirrored);
/// A triangle of `picture`, each target pixel taking the nearest one of the picture.
void CopyTriangle(Target target, const Pixels& picture, const BlitVertex (&corners)[3], PixelRect clip,
                  std::uint32_t color);

}  // namespace orv

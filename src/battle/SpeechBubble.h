#pragma once

#include <optional>
#include <span>

#include "engine/Math.h"

namespace orv {

/// Where a speech bubble stands, on the screen with y up.
struct BubblePlace {
    /// On the speaker's left, with its tail at its right end; else on the right, with its tail at its left end.
    bool onLeft = true;
    /// The bubble's left edge.
    float left = 0;

    bool operator==(const BubblePlace&) const = default;
};

/// What a bubble asks for its place.
struct BubbleRoom {
    /// The bubble's size once it holds all its words, and the height of its bottom edge.
    Vec2 size;
    float bottom = 0;
    /// Where the speaker stands across the screen, and how wide the screen is.
    float speakerX = 0, screenWidth = 0;
    /// The side it stood on the frame before, if it stood: it keeps to it while that side has room.
    std::optional<bool> onLeftBefore;
};

/// The place that covers none of `keepOut` and stays on the screen: on the speaker's left by choice, the side away
/// from the hero it follows, else on the right; moved along as little as it must, and never so far that its tail
/// leaves the speaker. None where there is no such place.
std::optional<BubblePlace> PlaceBubble(const BubbleRoom& room, std::span<const Rect> keepOut);

}  // namespace orv

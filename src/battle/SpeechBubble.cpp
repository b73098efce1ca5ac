#include "battle/SpeechBubble.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

/// From the speaker to the bubble's near edge, where its tail is, as the partner's template places it.
constexpr float Reach = 24;
/// How far along the bubble may move from there before its tail no longer points at the speaker.
constexpr float MostSlide = 48;
/// What the bubble keeps clear of by, and its distance from the screen's edges.
constexpr float Gap = 4;
/// What standing on the right costs, in units of sliding: there it lies over the hero, where numbers rise.
constexpr float RightSide = 24;
/// What leaving the side it stood on costs: a bubble does not hop to and fro.
constexpr float SideChange = 8;

bool Overlaps(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    return overlap.x > 0 && overlap.y > 0;
}

}  // namespace

std::optional<BubblePlace> PlaceBubble(const BubbleRoom& room, std::span<const Rect> keepOut) {
    const float width = room.size.x, bottom = room.bottom, top = room.bottom + room.size.y;
    // Only what reaches the bubble's height is kept clear of. Called at every frame that a bubble shows, this takes
    // the candidates one by one rather than gathering them.
    const auto isNear = [&](const Rect& rect) {
        return rect.max.y + Gap > bottom && rect.min.y - Gap < top && !rect.IsEmpty();
    };
    std::optional<BubblePlace> best;
    float bestCost = 0;
    for (const bool onLeft : {true, false}) {
        const float natural = onLeft ? room.speakerX + Reach - width : room.speakerX - Reach;
        const auto consider = [&](float left) {
            const float slide = std::abs(left - natural);
            if (slide > MostSlide || left < Gap - 0.01f || left + width > room.screenWidth - Gap + 0.01f) return;
            const Rect place{{left - Gap, bottom - Gap}, {left + width + Gap, top + Gap}};
            if (std::ranges::any_of(keepOut, [&](const Rect& rect) { return isNear(rect) && Overlaps(place, rect); }))
                return;
            const float cost =
                slide + (onLeft ? 0 : RightSide) + (room.onLeftBefore && *room.onLeftBefore != onLeft ? SideChange : 0);
            if (!best || cost < bestCost) {
                best = BubblePlace{onLeft, left};
                bestCost = cost;
            }
        };
        // Where it would stand, then just inside each edge of the screen and just beside each thing to keep clear of.
        for (const float left : {natural, Gap, room.screenWidth - Gap - width}) consider(left);
        for (const Rect& rect : keepOut) {
            if (!isNear(rect)) continue;
            consider(rect.max.x + Gap);
            consider(rect.min.x - Gap - width);
        }
    }
    return best;
}

}  // namespace orv

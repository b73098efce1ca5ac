#pragma once

#include <cstdint>
#include <cstring>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/draw/Pixels.h"

namespace orv {

class Canvas;

/// What a node inherits from its ancestors for drawing.
struct Paint {
    Affine toScreen;
    Rect clip;
    float alpha = 1, shade = 1;
};

/// A behaviour that draws. A node has at most one.
///
/// What a graphic draws follows from its paint, its node's rectangle and layout hints, and its own state. A canvas
/// keeps what each graphic drew in the last frame and copies it again while those are the same, so whatever changes
/// the graphic's own state must call `Changed`.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) {
        if (std::memcmp(&color, &m_color, sizeof color) != 0) Changed();
        m_color = color;
    }
    void SetAlpha(float alpha) {
        if (std::memcmp(&alpha, &m_color.a, sizeof alpha) != 0) Changed();
        m_color.a = alpha;
    }

    virtual void Draw(Canvas& canvas, const Paint& paint) = 0;
    /// Draws nothing whatever its paint and rectangle, as an image with neither a sprite nor a colour of its own.
    virtual bool DrawsNothing() const { return false; }

protected:
    /// What the graphic draws may differ from what it drew.
    void Changed() { ++m_changes; }
    /// After a change of what `DrawsNothing` reads.
    void TellNodeWhetherDraws() { GetNode().SetGraphicDraws(!DrawsNothing()); }

    Color m_color;

private:
    friend class Canvas;

    /// Where the copies that the graphic gave a canvas last lie, and what they were made from. What a frame reads of an
    /// item that the walk took again comes first, beside `m_changes`, so that it lies in two cache lines: the paint,
    /// size and rectangle of such an item are those of the last frame.
    struct Recorded {
        std::uint64_t canvas = 0, changes = 0;
        std::int64_t frame = -1;
        std::uint32_t firstCommand = 0, commandCount = 0;
        std::size_t hash = 0;
        PixelRect bounds{};
        bool fitsWidth = false, fitsHeight = false;
        Paint paint;
        Vec2 size;
        Rect rect;
    };

    std::uint64_t m_changes = 0;
    Recorded m_recorded;
};

}  // namespace orv

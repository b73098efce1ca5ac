#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace orv {

class Canvas;

/// What a node inherits from its ancestors for drawing.
struct Paint {
    Affine toScreen;
    Rect clip;
    float alpha = 1, shade = 1;
};

/// A behaviour that draws. A node has at most one.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    virtual void Draw(Canvas& canvas, const Paint& paint) = 0;

protected:
    Color m_color;
};

}  // namespace orv

// Endless pulses and fade-ins. Each acts on its own node: `<Image class="ColorFade" m_speed="2"/>`.
#pragma once

#include "engine/Controls.h"

namespace orv {

/// Swings between two ends on the game clock, with a period of 2 pi / m_speed seconds.
class Pulse : public Behaviour {
public:
    bool Enabled = true;

    BIND_MEMBERS(Behaviour, m_speed, Enabled)

private:
    void OnFrame() override;
    /// From 0 at the start end to 1 at the other.
    virtual void Apply(float swing) = 0;

    float m_speed = 4;
};

/// Tints the node's image or sprite.
class ColorFade : public Pulse {
public:
    Color StartColor, EndColor = Colors::Grey;

    // Kept though only the tests call it: the colour that the fade has reached.
    Color CurrentColor() const { return GetNode().GetGraphic()->GetColor(); }
    void SetCurrentColor(Color color) { GetNode().GetGraphic()->SetColor(color); }
    // Kept though nothing calls it: puts the colour back where the pulse starts.
    void ResetData() { SetCurrentColor(StartColor); }

    BIND_MEMBERS(Pulse, StartColor, EndColor)

private:
    void Apply(float swing) override { SetCurrentColor(Lerp(StartColor, EndColor, swing)); }
};

class SpriteColorFade : public ColorFade {};

class Fade : public Pulse {
public:
    // Kept though nothing calls it: puts the opacity back to 1.
    void ResetData() { GetNode().SetAlpha(1); }

    BIND_MEMBERS(Pulse, m_minValue, m_maxValue)

private:
    void Apply(float swing) override { GetNode().SetAlpha(Lerp(m_minValue, m_maxValue, swing)); }

    float m_minValue = 0.4f, m_maxValue = 1;
};

class PositionFade : public Pulse {
public:
    BIND_MEMBERS(Pulse, m_startPs, m_endPs)

private:
    void Apply(float swing) override { GetNode().SetPosition(Lerp(m_startPs, m_endPs, swing)); }

    Vec2 m_startPs, m_endPs;
};

class ScaleFade : public Pulse {
public:
    BIND_MEMBERS(Pulse, m_startScale, m_endScale)

private:
    void Apply(float swing) override { GetNode().SetScale(Lerp(m_startScale, m_endScale, swing)); }

    Vec2 m_startScale{1, 1}, m_endScale{1.1f, 1.1f};
};

/// Fades the node each time it is shown.
class AutoFadeShow : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_fadeTime, m_startValue, m_endValue)

private:
    void OnEnabled() override;

    float m_fadeTime = 0.5f, m_startValue = 0, m_endValue = 1;
};

/// Fades the node's text in, in m_color, each time it is shown.
class TextAutoFade : public Behaviour {
public:
    BIND_MEMBERS(Behaviour, m_fadeTime, m_color)

private:
    void OnEnabled() override;

    float m_fadeTime = 0.5f;
    Color m_color;
};

}  // namespace orv

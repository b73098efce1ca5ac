#pragma once

#include "engine/Sprite.h"
#include "engine/draw/Graphic.h"

namespace orv {

/// How a part of an image is shown: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite over the node's rectangle, nine-sliced if it has a border. Automatic sides take the sprite's size.
/// A template that gives a colour and no sprite gets a plain rectangle.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite);
    void SetNativeSize();
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) {
        const float fill = amount > 0 ? Clamp01(amount) : 0;
        if (fill != m_fillAmount) Changed();
        m_fillAmount = fill;
    }

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas, const Paint& paint) override;
    bool DrawsNothing() const override { return !m_plain && !m_sprite; }

private:
    void OnLayout() override;

    Sprite m_sprite;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1;
    bool m_keepAspect = false, m_plain = false;
};

/// A sprite in the world, at its own size, with its pivot on the node.
class SpriteRenderer : public Graphic {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) {
        if (sprite != m_sprite) Changed();
        m_sprite = std::move(sprite);
    }
    bool Flip() const { return m_flip; }
    void SetFlip(bool flip) {
        if (flip != m_flip) Changed();
        m_flip = flip;
    }
    /// Washes the picture with white, as when it is struck.
    void SetFlash(bool flash) {
        if (flash != m_flash) Changed();
        m_flash = flash;
    }

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas, const Paint& paint) override;

private:
    Sprite m_sprite;
    bool m_flip = false, m_flash = false;
};

}  // namespace orv

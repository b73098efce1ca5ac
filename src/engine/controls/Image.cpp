/*
 * Draws sprites and plain colour fills, for layout nodes in Image and at world scale in
 * SpriteRenderer. Bind and the setters record what to show and report changes; Draw works from the
 * node's current rectangle each time.
 */
#include "engine/controls/Image.h"

#include "engine/Binder.h"
#include "engine/Stage.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/draw/Canvas.h"

namespace orv {

REGISTER_BEHAVIOUR(Image);
REGISTER_BEHAVIOUR(SpriteRenderer);

void Image::Bind(Binder& binder) {
    Changed();
    const bool hasSprite = binder.Read("sprite", m_sprite);
    // A colour written without a sprite makes a plain filled rectangle; SetSprite ends that mode.
    m_plain = binder.Read("color", m_color) && !hasSprite;
    binder.Read("keepAspect", m_keepAspect);
    binder.Read("fillMethod", m_fillMethod);
    binder.Read("fillAmount", m_fillAmount);
    TellNodeWhetherDraws();
}

void Image::SetSprite(Sprite sprite) {
    const Node::LayoutHints& hints = GetNode().Hints;
    // The sizes are compared before the new sprite is moved in. Swapping sprites of equal size, or
    // on a node with no automatic side, costs no new layout.
    if (sprite.Size() != m_sprite.Size() && (hints.autoWidth || hints.autoHeight)) GetNode().InvalidateLayout();
    if (sprite != m_sprite || m_plain) Changed();
    m_sprite = std::move(sprite);
    m_plain = false;
    TellNodeWhetherDraws();
}

void Image::SetNativeSize() { GetNode().SetSize(m_sprite.Size()); }

void Image::OnLayout() {
    Node& node = GetNode();
    // A node with a layout group is not sized from its sprite.
    if (!m_sprite || node.Get<LayoutGroup>()) return;
    if (node.Hints.FitsWidth()) node.SetWidth(m_sprite.Size().x);
    if (node.Hints.FitsHeight()) node.SetHeight(m_sprite.Size().y);
}

void Image::Draw(Canvas& canvas, const Paint& inherited) {
    Rect rect = GetNode().LocalRect();
    if (m_keepAspect && m_sprite) {
        const Vec2 native = m_sprite.Size();
        // The smaller ratio fits the whole sprite inside: 100x50 in a 200x200 rectangle scales by
        // 2, giving 200x100 around the same centre.
        const Vec2 half = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y) / 2;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    Paint paint = inherited;
    if (m_fillAmount < 1 && m_fillMethod != FillMethod::Radial) {
        const Vec2 part = m_fillMethod == FillMethod::Horizontal ? Vec2{m_fillAmount, 1} : Vec2{1, m_fillAmount};
        // Partial fills cut the clip and leave the rectangle whole, so the sprite is not squeezed:
        // 0.25 horizontally on a width of 200 shows the first 50 from rect.min. Intersecting keeps
        // the inherited clip in force.
        paint.clip = paint.clip.Intersection(paint.toScreen(Rect{rect.min, rect.min + rect.Size() * part}));
    }
    if (m_plain) return canvas.FillRect(paint, rect, m_color);
    canvas.DrawSprite(paint, rect, m_sprite,
                      {.color = m_color, .sweep = m_fillMethod == FillMethod::Radial ? m_fillAmount : 1});
}

void SpriteRenderer::Bind(Binder& binder) {
    Changed();
    binder.Read("sprite", m_sprite);
    binder.Read("color", m_color);
    binder.Read("flip", m_flip);
}

void SpriteRenderer::Draw(Canvas& canvas, const Paint& inherited) {
    Paint paint = inherited;
    paint.toScreen = paint.toScreen * Affine::From({}, 0, Vec2{m_flip ? -1.f : 1.f, 1} / UnitsPerWorldUnit);
    // Puts the pivot on the node's origin: a 100x60 sprite with pivot (0.5, 0) spans -50 to 50
    // across and 0 to 60 along y. The flip above therefore mirrors around the pivot.
    const Vec2 min = -m_sprite.Size() * m_sprite.Pivot();
    canvas.DrawSprite(paint, {min, min + m_sprite.Size()}, m_sprite, {.color = m_color, .flash = m_flash});
}

}  // namespace orv

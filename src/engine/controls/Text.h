#pragma once

#include <string>

#include "engine/draw/Graphic.h"
#include "engine/draw/TextLayout.h"

namespace orv {

/// A text fainter than this is fading in or out, and nobody reads it.
inline constexpr float LegibleAlpha = 0.25f;

/// Words in the node's rectangle, with the tags <color=#RRGGBB>, <b>, <i> and <size=N>.
///
/// It wraps at its width. An automatic side fits the words; when both are fixed and the words do not fit, the font
/// shrinks until they do. Setting the same text again costs nothing.
class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    /// Without the tags.
    std::string PlainText() const;
    // Kept though only the tests call it: the size that a template or a form set, read back.
    float FontSize() const { return m_style.fontSize; }
    void SetFontSize(float size);
    /// Whether tags are obeyed, or shown as they stand.
    void SetRich(bool rich);

    /// The size of the words on unbroken lines.
    Vec2 PreferredSize() const;
    /// Whether the words leave the rectangle even in the smallest font.
    bool Overflows();
    bool HasMissingGlyph();
    /// Where the words stand, in the node's own space: the room between the lines above the first and below the last
    /// left out.
    Rect WordsRect();
    /// The same on the screen, whose rectangles have y up.
    Rect ScreenWordsRect();

    void Bind(Binder& binder) override;
    void Draw(Canvas& canvas, const Paint& paint) override;
    bool DrawsNothing() const override { return m_text.empty(); }

private:
    void OnLayout() override;
    void Invalidate();
    const TextLayout& Arranged();

    std::string m_text;
    TextStyle m_style;
    /// Where an automatic width starts to wrap.
    float m_maxWidth = TextLayout::Unbounded;
    TextLayout m_layout;
    /// The room that m_layout was made for; none when it is stale.
    std::optional<Vec2> m_room;
};

}  // namespace orv

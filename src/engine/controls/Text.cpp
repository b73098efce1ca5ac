/*
 * Arranges words into lines and draws them, keeping the last arrangement in m_layout. Arranged
 * makes it anew only when the room differs from m_room, which Invalidate clears when a setter
 * changes the words or their style. Layout, drawing and the questions about fit and place all go
 * through Arranged, while PreferredSize arranges afresh without wrapping and leaves the kept one
 * alone.
 */
#include "engine/controls/Text.h"

#include "engine/Binder.h"
#include "engine/Template.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Font.h"

namespace orv {
namespace {

constexpr float SmallestFont = 12;

}  // namespace

REGISTER_BEHAVIOUR(Text);

void Text::Bind(Binder& binder) {
    Changed();
    if (std::string key; binder.Read("key", key)) m_text = Templates::Localize(key);
    // Read after the key, so that a "text" in the template replaces the localized words.
    binder.Read("text", m_text);
    binder.Read("font", m_style.fontSize);
    binder.Read("color", m_color);
    binder.Read("align", m_style.align);
    binder.Read("bold", m_style.bold);
    binder.Read("outline", m_style.outline);
    binder.Read("outlineColor", m_style.outlineColor);
    binder.Read("lineHeight", m_style.lineHeight);
    binder.Read("wrap", m_style.wrap);
    binder.Read("rich", m_style.rich);
    binder.Read("maxWidth", m_maxWidth);
    TellNodeWhetherDraws();
}

void Text::Invalidate() {
    Changed();
    m_room.reset();
    const Node::LayoutHints& hints = GetNode().Hints;
    // With both sides fixed, the words cannot change the node's size, so no new layout is asked
    // for.
    if (hints.autoWidth || hints.autoHeight) GetNode().InvalidateLayout();
}

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Invalidate();
    TellNodeWhetherDraws();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_style.fontSize, size) != size) Invalidate();
}

void Text::SetRich(bool rich) {
    m_style.rich = rich;
    Invalidate();
}

std::string Text::PlainText() const { return m_style.rich ? StripTags(m_text) : m_text; }

Vec2 Text::PreferredSize() const { return TextLayout::Arrange(m_text, m_style, TextLayout::Unbounded).size; }

const TextLayout& Text::Arranged() {
    const Node& node = GetNode();
    // A side that fits the words cannot limit them by its own size, so it takes m_maxWidth or no
    // bound instead.
    const Vec2 room{node.Hints.FitsWidth() ? m_maxWidth : node.Size().x,
                    node.Hints.FitsHeight() ? TextLayout::Unbounded : node.Size().y};
    if (m_room == room) return m_layout;
    Changed();
    m_room = room;
    // Large fonts shrink in larger steps: 40 goes to 38, 36, 34, 32 and 30, then down by 1. The
    // last try is kept even if it does not fit, which Overflows then reports.
    for (float font = m_style.fontSize;; font -= std::max(1.f, std::floor(font / 16))) {
        m_layout = TextLayout::Arrange(m_text, m_style, room.x, font / m_style.fontSize);
        if (font <= SmallestFont || m_layout.FitsIn(room)) return m_layout;
    }
}

bool Text::Overflows() {
    const TextLayout& layout = Arranged();
    return !layout.FitsIn(*m_room);
}

bool Text::HasMissingGlyph() {
    return std::ranges::any_of(Arranged().characters,
                               [](const auto& c) { return c.codePoint > ' ' && !Font::HasGlyph(c.codePoint); });
}

Rect Text::WordsRect() {
    const TextLayout& layout = Arranged();
    const Rect rect = GetNode().LocalRect();
    const Vec2 bottomLeft = rect.min + (rect.Size() - layout.size) * m_style.align;
    const Vec2 leading{0, layout.leading / 2};
    return {bottomLeft + leading, bottomLeft + layout.size - leading};
}

Rect Text::ScreenWordsRect() { return GetNode().ToScreen()(WordsRect()); }

void Text::OnLayout() {
    Node& node = GetNode();
    // Setting a fitted side does not make the arrangement stale, since its room does not come from
    // the node's size.
    if (node.Hints.FitsWidth()) node.SetWidth(Arranged().size.x);
    if (node.Hints.FitsHeight()) node.SetHeight(Arranged().size.y);
}

void Text::Draw(Canvas& canvas, const Paint& paint) {
    const TextLayout& layout = Arranged();
    const Rect rect = GetNode().LocalRect();
    const Vec2 bottomLeft = rect.min + (rect.Size() - layout.size) * m_style.align;
    // Aligned by their bottom left corner, as y runs up, but handed to DrawText by their top left.
    canvas.DrawText(paint, bottomLeft + Vec2{0, layout.size.y}, layout, m_style, m_color);
}

}  // namespace orv

#include "engine/draw/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <numbers>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/draw/Font.h"

namespace orv {
namespace {

constexpr std::size_t PictureBudget = 40 << 20, SheetBudget = 40 << 20;
constexpr int FramesKeptUnused = 1800, FramesBetweenSweeps = 120;
/// A larger picture is made at this size and stretched.
constexpr int LongestSide = 4096;
constexpr int SweepSteps = 90;
constexpr Color Letterbox = Color::FromRgb(0x0e0b1a);

int Round(float value) { return ToInt(std::floor(value + 0.5f)); }

SDL_Rect ToPixels(Rect rect) {
    const int left = Round(rect.min.x), top = Round(rect.min.y);
    return {left, top, Round(rect.max.x) - left, Round(rect.max.y) - top};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const std::uint32_t rgb = PackRgb(color);
    SDL_SetRenderDrawColor(renderer, rgb >> 16, rgb >> 8 & 255, rgb & 255, Round(Clamp01(color.a) * 255));
    SDL_SetRenderDrawBlendMode(renderer, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

/// Each colour channel becomes (channel * factor + offset) / 255.
void Recolor(Pixels& pixels, std::uint32_t factors, std::uint32_t offset) {
    for (std::uint32_t& pixel : pixels.argb) {
        std::uint32_t result = pixel & 0xFF000000;
        for (int shift = 0; shift < 24; shift += 8)
            result |= ((pixel >> shift & 255) * (factors >> shift & 255) + offset) / 255 << shift;
        pixel = result;
    }
}

void KeepSweep(Pixels& pixels, float sweep) {
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const float turn = std::atan2(pixels.width / 2.f - x - 0.5f, y + 0.5f - pixels.height / 2.f) /
                               (2 * std::numbers::pi_v<float>)+0.5f;
            if (turn > sweep) pixels.Row(y)[x] = 0;
        }
    }
}

/// Lays a glyph over what is there. `slant` shifts each row by that part of its height above the baseline.
void Stamp(Pixels& pixels, const Font::Glyph& glyph, int penX, int penY, float slant, Color color) {
    const std::uint32_t rgb = PackRgb(color), opacity = Round(Clamp01(color.a) * 256);
    for (int row = std::max(0, -penY - glyph.top); row < glyph.height && penY + glyph.top + row < pixels.height;
         ++row) {
        const int left = penX + glyph.left - Round((glyph.top + row) * slant);
        std::uint32_t* line = pixels.Row(penY + glyph.top + row);
        const std::uint8_t* coverage = glyph.coverage.data() + row * glyph.width;
        for (int column = std::max(0, -left); column < glyph.width && left + column < pixels.width; ++column) {
            const std::uint32_t over = coverage[column] * opacity >> 8;
            if (over == 0) continue;
            std::uint32_t& pixel = line[left + column];
            const std::uint32_t under = (pixel >> 24) * (255 - over) / 255;
            std::uint32_t result = (over + under) << 24;
            for (int shift = 0; shift < 24; shift += 8)
                result |= ((rgb >> shift & 255) * over + (pixel >> shift & 255) * under) / (over + under) << shift;
            pixel = result;
        }
    }
}

Color Shaded(Color color, float shade) { return (color * shade).WithAlpha(color.a); }

}  // namespace

std::size_t Canvas::HashKey::operator()(const PictureKey& key) const {
    return (key.source * 0x9E3779B97F4A7C15 ^ key.variant) * 31 + key.width * 4099 + key.height;
}

void Canvas::DrawStage(Stage& stage, PixelRect viewport) {
    ++m_frame;
    m_toOutput = {{viewport.width / ScreenSize.x, 0},
                  {0, -viewport.height / ScreenSize.y},
                  Vec2(viewport.x, viewport.y + viewport.height)};
    m_clip = {};
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SetDrawColor(m_renderer, Letterbox);
    SDL_RenderClear(m_renderer);

    stage.UpdateLayout();
    m_list.CollectGraphics(stage);
    for (const DrawList::Item& item : m_list.Items()) Guard([&] { item.node->GetGraphic()->Draw(*this, item.paint); });
    DropUnusedPictures();
}

void Canvas::SetClip(Rect clip) {
    if (std::exchange(m_clip, clip) == clip) return;
    const SDL_Rect pixels = ToPixels(m_toOutput(clip));
    SDL_RenderSetClipRect(m_renderer, &pixels);
}

void Canvas::FillRect(const Paint& paint, Rect rect, Color color) {
    const Rect shown = paint.toScreen(rect).Intersection(paint.clip);
    if (shown.IsEmpty() || color.a <= 0) return;
    SetClip(paint.clip);
    SetDrawColor(m_renderer, Shaded(color, paint.shade).WithAlpha(color.a * paint.alpha));
    const SDL_Rect pixels = ToPixels(m_toOutput(shown));
    SDL_RenderFillRect(m_renderer, &pixels);
}

void Canvas::DrawPicture(const Paint& paint, Rect rect, std::uint64_t source, std::uint64_t variant, float alpha,
                         auto make) {
    const int opacity = Round(Clamp01(alpha * paint.alpha) * 255);
    if (opacity == 0 || rect.IsEmpty()) return;
    if (paint.toScreen(rect).Intersection(paint.clip).IsEmpty()) return;

    const Affine toOutput = m_toOutput * paint.toScreen;
    const Vec2 size = rect.Size() * Vec2{toOutput.xAxis.Length(), toOutput.yAxis.Length()};
    const Vec2 corner = toOutput(rect.Center()) - size / 2;
    // The size is rounded apart from the place, so that a moving picture stays the same picture.
    const SDL_Rect target{Round(corner.x), Round(corner.y), Round(size.x + 0.25f), Round(size.y + 0.25f)};
    if (target.w <= 0 || target.h <= 0) return;

    // Any mirroring is one from left to right, and then a turn.
    const Affine& space = paint.toScreen;
    const bool mirrored = space.xAxis.x * space.yAxis.y < space.xAxis.y * space.yAxis.x;
    const double clockwise = std::atan2(space.yAxis.x, space.yAxis.y) * 180 / std::numbers::pi;

    const PictureKey key{source, variant << 1 | mirrored, std::min(target.w, LongestSide),
                         std::min(target.h, LongestSide)};
    auto entry = m_pictures.find(key);
    if (entry == m_pictures.end()) {
        Pixels pixels(key.width, key.height);
        make(pixels, Vec2{key.width / rect.Size().x, key.height / rect.Size().y});
        for (int y = 0; mirrored && y < pixels.height; ++y) std::reverse(pixels.Row(y), pixels.Row(y) + pixels.width);
        entry = m_pictures.emplace(key, Upload(pixels)).first;
        m_pictureBytes += entry->second.bytes;
    }
    Picture& picture = entry->second;
    picture.lastUse = m_frame;

    SetClip(paint.clip);
    SDL_Texture* texture = picture.texture.get();
    SDL_SetTextureAlphaMod(texture, opacity);
    SDL_SetTextureBlendMode(
        texture, picture.opaque && opacity == 255 && clockwise == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (clockwise == 0) {
        SDL_RenderCopy(m_renderer, texture, nullptr, &target);
    } else {
        SDL_RenderCopyEx(m_renderer, texture, nullptr, &target, clockwise, nullptr, SDL_FLIP_NONE);
    }
}

Canvas::Picture Canvas::Upload(const Pixels& pixels) const {
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             pixels.width, pixels.height);
    if (!texture)
        Fail("The renderer cannot make a picture of {0}x{1}: {2}", pixels.width, pixels.height, SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, pixels.argb.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const bool opaque = std::ranges::all_of(pixels.argb, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    return {{texture, SDL_DestroyTexture}, opaque, pixels.Bytes(), m_frame};
}

void Canvas::DrawSprite(const Paint& paint, Rect rect, const Sprite& sprite, const SpriteStyle& style) {
    if (!sprite || style.sweep <= 0) return;
    const SpriteData& data = sprite.Data();
    // The sheet holds only the part of the sprite that is not transparent.
    const Vec2 stretch{rect.Size().x / data.size.x, rect.Size().y / data.size.y};
    const Vec2 size = Vec2(data.area.width, data.area.height) / data.pixelsPerUnit * stretch;
    const Vec2 min{rect.min.x + data.offset.x * stretch.x, rect.max.y - data.offset.y * stretch.y - size.y};

    const std::uint32_t tint = PackRgb(Shaded(style.color, paint.shade));
    const std::uint64_t sweep = Round(style.sweep * SweepSteps);
    DrawPicture(paint, {min, min + size}, data.id, tint | sweep << 24 | std::uint64_t{style.flash} << 32, style.color.a,
                [&](Pixels& pixels, Vec2 zoom) {
                    const Pixels* sheet = SheetPixels(data);
                    if (!sheet) return;
                    const auto scaled = [&](Vec2 by) {
                        return Insets{data.border.left * by.x, data.border.top * by.y, data.border.right * by.x,
                                      data.border.bottom * by.y};
                    };
                    Resample(*sheet, data.area, scaled({data.pixelsPerUnit, data.pixelsPerUnit}), pixels, scaled(zoom));
                    if (tint != 0xFFFFFF) Recolor(pixels, tint, 0);
                    if (style.flash) Recolor(pixels, 0x505050, (255 - 0x50) * 255);
                    if (sweep < SweepSteps) KeepSweep(pixels, static_cast<float>(sweep) / SweepSteps);
                });
}

void Canvas::DrawText(const Paint& paint, Vec2 topLeft, const TextLayout& layout, const TextStyle& style, Color color) {
    if (layout.characters.empty()) return;
    const float margin = style.outline + layout.characters.front().fontSize / 5;
    const Rect rect{topLeft - Vec2{margin, layout.size.y + margin}, topLeft + Vec2{layout.size.x + margin, margin}};
    const std::uint64_t variant = PackRgb(color) | std::uint64_t(Round(paint.shade * 255)) << 24;
    DrawPicture(paint, rect, layout.id, variant, color.a, [&](Pixels& pixels, Vec2 zoom) {
        const auto stampAll = [&](float outline) {
            for (const TextLayout::Character& character : layout.characters) {
                const int pixelSize = Round(character.fontSize * zoom.y);
                if (character.codePoint <= ' ' || pixelSize < 1) continue;
                const Vec2 pen = (character.pen + Vec2{margin, margin}) * zoom;
                const Color ink = outline > 0 ? style.outlineColor : character.color.value_or(color.WithAlpha(1));
                Stamp(pixels, Font::Rasterize(character.codePoint, pixelSize, character.bold, outline), Round(pen.x),
                      Round(pen.y), character.italic ? 0.2f : 0, Shaded(ink, paint.shade));
            }
        };
        if (style.outline > 0) stampAll(style.outline * zoom.y);
        stampAll(0);
    });
}

const Pixels* Canvas::SheetPixels(const SpriteData& sprite) {
    const SpriteSheet& sheet = *sprite.sheet;
    if (!sheet.pixels) {
        sheet.pixels = Pixels::Decode(ReadFile(sheet.file).value_or("")).value_or(Pixels{});
        if (sheet.pixels->argb.empty()) EngineLog::Error("The picture '{0}' cannot be read.", sheet.file.string());
    }
    if (!sheet.file.empty()) {
        std::erase(m_sheets, sprite.sheet);
        std::size_t bytes = sheet.pixels->Bytes();
        for (const auto& other : m_sheets) bytes += other->pixels ? other->pixels->Bytes() : 0;
        for (; bytes > SheetBudget && !m_sheets.empty(); m_sheets.pop_front()) {
            bytes -= std::exchange(m_sheets.front()->pixels, std::nullopt).value_or(Pixels{}).Bytes();
        }
        m_sheets.push_back(sprite.sheet);
    }
    const PixelRect& area = sprite.area;
    const bool inside = area.x >= 0 && area.y >= 0 && area.width <= sheet.pixels->width - area.x &&
                        area.height <= sheet.pixels->height - area.y;
    return inside ? &*sheet.pixels : nullptr;
}

void Canvas::DropUnusedPictures() {
    const auto dropOlderThan = [this](int frames) {
        std::erase_if(m_pictures, [&](const auto& entry) {
            const bool stale = m_frame - entry.second.lastUse > frames;
            if (stale) m_pictureBytes -= entry.second.bytes;
            return stale;
        });
    };
    if (m_frame % FramesBetweenSweeps == 0) dropOlderThan(FramesKeptUnused);
    // The budget is for the reference size; a larger window has larger pictures.
    const float budget = PictureBudget * std::max(1.f, m_toOutput.xAxis.x * m_toOutput.xAxis.x);
    for (int frames = FramesKeptUnused; m_pictureBytes > budget && frames > 0;) dropOlderThan(frames /= 4);
}

void Canvas::DropPictures() {
    m_pictures.clear();
    m_pictureBytes = 0;
}

}  // namespace orv

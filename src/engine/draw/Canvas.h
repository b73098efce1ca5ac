#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "engine/Sprite.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace orv {

struct SpriteStyle {
    Color color;
    bool flash = false;
    /// The part of the turn that is shown, clockwise from the top.
    float sweep = 1;
};

/// Draws a stage with an SDL renderer.
///
/// Each picture is made once, at the size and in the colour it has on the output, and kept while it is in use. A
/// frame is then plain copies, which is sharp in a window of any size and cheap even without a graphics card.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer) : m_renderer(renderer) {}

    /// `viewport` is where the screen lies on the output.
    void DrawStage(Stage& stage, PixelRect viewport);
    /// For when the renderer has lost its textures.
    void DropPictures();

    // For graphics; rectangles are in the node's space.
    void FillRect(const Paint& paint, Rect rect, Color color);
    void DrawSprite(const Paint& paint, Rect rect, const Sprite& sprite, const SpriteStyle& style);
    void DrawText(const Paint& paint, Vec2 topLeft, const TextLayout& layout, const TextStyle& style, Color color);

private:
    struct PictureKey {
        std::uint64_t source, variant;
        int width, height;

        bool operator==(const PictureKey&) const = default;
    };
    struct HashKey {
        std::size_t operator()(const PictureKey& key) const;
    };
    struct Picture {
        std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
        bool opaque;
        std::size_t bytes;
        std::int64_t lastUse;
    };

    /// Copies the picture of (source, variant) onto `rect`; `make` paints it when it is not at hand.
    void DrawPicture(const Paint& paint, Rect rect, std::uint64_t source, std::uint64_t variant, float alpha,
                     auto make);
    Picture Upload(const Pixels& pixels) const;
    void SetClip(Rect clip);
    const Pixels* SheetPixels(const SpriteData& sprite);
    void DropUnusedPictures();

    SDL_Renderer* m_renderer;
    /// From screen units to output pixels, y down.
    Affine m_toOutput;
    Rect m_clip;
    DrawList m_list;
    std::unordered_map<PictureKey, Picture, HashKey> m_pictures;
    std::size_t m_pictureBytes = 0;
    /// The sheets whose pixels are in memory, the one used last at the back.
    std::deque<std::shared_ptr<const SpriteSheet>> m_sheets;
    std::int64_t m_frame = 0;
};

}  // namespace orv

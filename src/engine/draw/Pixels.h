#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace orv {

/// The standard allocator, but for elements made without a value, which are left unset rather than zeroed: the maker
/// of a picture that writes every pixel need not clear them first.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <class U>
    UnsetAllocator(const UnsetAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB with straight alpha.
struct Pixels {
    using Argb = std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>>;
    int width = 0, height = 0;
    Argb argb;

    Pixels() = default;
    /// Every pixel clear.
    Pixels(int width, int height) : width(width), height(height), argb(std::size_t(width) * height, 0) {}
    /// Pixels left unset, for a maker that writes every one of them next.
    static Pixels Unset(int width, int height) {
        Pixels pixels;
        pixels.width = width, pixels.height = height;
        pixels.argb.resize(std::size_t(width) * height);
        return pixels;
    }
    /// None unless the bytes are a PNG or JPEG of a sane size.
    static std::optional<Pixels> Decode(std::string_view bytes);
    /// The same, scaled down to fit within `mostWidth` x `mostHeight`, keeping its shape. None for a picture whose
    /// whole would take more than 64 MB, as it is read whole before it is made smaller.
    static std::optional<Pixels> Decode(std::string_view bytes, int mostWidth, int mostHeight);
    /// How many pictures this process has decoded so far.
    static std::uint64_t DecodeCount();
    /// How many of them the calling thread decoded.
    static std::uint64_t DecodeCountHere();

    std::uint32_t* Row(int y) { return argb.data() + std::size_t(y) * width; }
    const std::uint32_t* Row(int y) const { return argb.data() + std::size_t(y) * width; }
    std::size_t Bytes() const { return argb.size() * sizeof(std::uint32_t); }
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Scales `area` of `source` to fill `target`. The borders (in pixels of each) keep their own ratio: nine-slicing.
void Resample(const Pixels& source, PixelRect area, Insets sourceBorder, Pixels& target, Insets targetBorder);

/// The colour as 0xRRGGBB.
std::uint32_t PackRgb(Color color);

/// The image that sprites are cut from.
struct SpriteSheet {
    /// Where to read the pixels again after they were dropped; empty for those that must stay.
    std::filesystem::path file;
    mutable std::optional<Pixels> pixels;
};

struct SpriteData {
    /// Never reused, so it can key what is made from the sprite.
    std::uint64_t id = 0;
    std::string name;
    std::shared_ptr<const SpriteSheet> sheet;
    PixelRect area;
    float pixelsPerUnit = 1;
    /// In reference units: the untrimmed size, and where `area` lies from its top left corner.
    Vec2 size, offset;
    Vec2 pivot{0.5f, 0.5f};
    Insets border;
    /// Every pixel of `area` is opaque, so it can be copied without blending.
    bool opaque = false;
};

/// An id for a picture's source that no other has had.
std::uint64_t NextPictureId();

}  // namespace orv

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/OrderedMap.h"

namespace orv {

struct SpriteData;
struct SpriteSheet;

/// A picture, cheap to copy. The default one is empty and draws nothing. Its pixels are read when first drawn.
class Sprite {
public:
    Sprite() = default;
    /// "Atlas/Name". Throws, naming it, when there is none.
    static Sprite Load(std::string_view fullName);
    /// A PNG or JPEG from outside; empty when the bytes are no such picture. A larger one than `fit` (in pixels, when
    /// given) is scaled down to it as it is decoded.
    static Sprite FromImageBytes(std::string_view bytes, std::optional<Vec2> fit = std::nullopt);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Without the atlas.
    std::string_view Name() const;
    /// In reference units.
    Vec2 Size() const;
    Vec2 Pivot() const;
    const SpriteData& Data() const { return *m_data; }

private:
    friend class Atlas;

    std::shared_ptr<const SpriteData> m_data;
};

/// A flip-book as the artist timed it.
struct Clip {
    struct Event {
        std::string key;
        float value = 0;
        /// Sent once each time its frame comes up; otherwise in every step that the frame lasts.
        bool once = true;
    };
    struct Frame {
        Sprite sprite;
        float time = 0;
        std::vector<Event> events;
    };

    std::vector<Frame> frames;

    std::vector<Sprite> Sprites() const;
};

/// The sprites and clips of one baked sheet under UI/SpriteAtlas.
class Atlas {
public:
    /// Reads the index once. Throws, naming it, when it is missing or bad.
    static std::shared_ptr<const Atlas> Load(std::string_view name);
    /// Makes Load read the indexes again.
    static void Forget();
    /// The sheets of the atlases read so far whose pixels are not at hand.
    static std::vector<std::shared_ptr<const SpriteSheet>> UnreadSheets();

    /// Empty when there is none.
    Sprite FindSprite(const std::string& name) const { return ValueOr(Sprites, name); }

    OrderedMap<std::string, Sprite> Sprites;
    OrderedMap<std::string, Clip> Clips;
    std::shared_ptr<const SpriteSheet> Sheet;
};

}  // namespace orv

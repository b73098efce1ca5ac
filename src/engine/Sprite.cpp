/*
 * Turns the XML index of a baked sheet into sprites and flip-book clips, and also makes single
 * sprites from encoded image bytes. An atlas is read once and kept in a table by name. Its sprites
 * share one sheet object that so far holds just the path of the picture. Copies of a sprite share
 * the same data, which in turn keeps the sheet alive, so a sprite outlasts the table it came from.
 */
#include "engine/Sprite.h"

#include "engine/Assets.h"
#include "engine/Xml.h"
#include "engine/draw/Pixels.h"

namespace orv {
namespace {

constexpr std::string_view AtlasFolder = "Assets/GameMain/UI/SpriteAtlas/";

std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> s_atlases;

SpriteData ReadSprite(const XmlElement& xml, std::shared_ptr<const SpriteSheet> sheet, float pixelsPerUnit) {
    SpriteData sprite{NextPictureId(), xml.Get<std::string>("name"), std::move(sheet)};
    sprite.area = {xml.Get<int>("x"), xml.Get<int>("y"), xml.Get<int>("w"), xml.Get<int>("h")};
    sprite.pixelsPerUnit = pixelsPerUnit;
    sprite.size = xml.Get<Vec2>("size");
    xml.Read("offset", sprite.offset);
    xml.Read("pivot", sprite.pivot);
    xml.Read("border", sprite.border);
    xml.Read("opaque", sprite.opaque);
    return sprite;
}

Clip ReadClip(const XmlElement& xml, const Atlas& atlas) {
    Clip clip;
    for (const XmlElement& frameXml : xml.children) {
        Clip::Frame& frame = clip.frames.emplace_back(At(atlas.Sprites, frameXml.Get<std::string>("sprite")),
                                                      frameXml.Get<float>("time"));
        for (const XmlElement& eventXml : frameXml.children) {
            Clip::Event& event = frame.events.emplace_back(eventXml.Get<std::string>("key"));
            eventXml.Read("value", event.value);
            eventXml.Read("once", event.once);
        }
    }
    if (clip.frames.empty()) xml.Reject("an animation needs a frame");
    return clip;
}

}  // namespace

// Splits at the first slash: "Menu/Button" looks for "Button" in the atlas "Menu", and "Menu/a/b"
// for "a/b". A name without a slash fails like an unknown sprite.
Sprite Sprite::Load(std::string_view fullName) {
    const std::size_t slash = fullName.find('/');
    const Sprite sprite =
        slash == fullName.npos
            ? Sprite{}
            : Atlas::Load(fullName.substr(0, slash))->FindSprite(std::string(fullName.substr(slash + 1)));
    if (!sprite) Fail("There is no sprite '{0}'.", fullName);
    return sprite;
}

Sprite Sprite::FromImageBytes(std::string_view bytes, std::optional<Vec2> fit) {
    std::optional<Pixels> pixels = fit ? Pixels::Decode(bytes, ToInt(fit->x), ToInt(fit->y)) : Pixels::Decode(bytes);
    if (!pixels) return {};
    // The area covers the whole picture, and the size equals its pixels after any scaling to
    // `fit`. The sheet has an empty path, since its pixels are at hand from the start.
    SpriteData data{.id = NextPictureId(),
                    .area = {0, 0, pixels->width, pixels->height},
                    .size = Vec2(pixels->width, pixels->height)};
    data.sheet = std::make_shared<SpriteSheet>(SpriteSheet{{}, std::move(pixels)});
    Sprite sprite;
    sprite.m_data = std::make_shared<SpriteData>(std::move(data));
    return sprite;
}

std::string_view Sprite::Name() const { return m_data ? m_data->name : std::string_view{}; }

Vec2 Sprite::Size() const { return m_data ? m_data->size : Vec2{}; }

Vec2 Sprite::Pivot() const { return m_data ? m_data->pivot : Vec2{}; }

std::vector<Sprite> Clip::Sprites() const {
    std::vector<Sprite> sprites;
    // One entry a frame: a sprite shown in two frames is listed twice.
    for (const Frame& frame : frames) sprites.push_back(frame.sprite);
    return sprites;
}

std::shared_ptr<const Atlas> Atlas::Load(std::string_view name) {
    if (const auto known = s_atlases.find(name); known != s_atlases.end()) return known->second;

    const XmlElement xml = LoadXml(Format("{0}{1}.xml", AtlasFolder, name));
    const std::string image = Format("{0}{1}", AtlasFolder, xml.Get<std::string>("image"));
    const auto file = Assets::Locate(image);
    if (!file) Fail("The picture '{0}' is missing.", image);
    const auto sheet = std::make_shared<const SpriteSheet>(SpriteSheet{*file});

    const auto atlas = std::make_shared<Atlas>();
    atlas->Sheet = sheet;
    for (const XmlElement& child : xml.children) {
        if (child.name != "Sprite") continue;
        atlas->Sprites[child.Get<std::string>("name")].m_data =
            std::make_shared<SpriteData>(ReadSprite(child, sheet, xml.Get<float>("scale")));
    }
    // Clips are read in a second pass because their frames look sprites up by name, and an
    // animation may stand before its sprites in the file.
    for (const XmlElement& child : xml.children) {
        if (child.name == "Animation") atlas->Clips[child.Get<std::string>("name")] = ReadClip(child, *atlas);
    }
    // Entered only once it is complete, so an index that fails halfway is not remembered and the
    // next call reads it anew.
    return s_atlases[std::string(name)] = atlas;
}

// Sprites already handed out keep working. One loaded again afterwards has new data, so it no
// longer compares equal to its older self.
void Atlas::Forget() { s_atlases.clear(); }

std::vector<std::shared_ptr<const SpriteSheet>> Atlas::UnreadSheets() {
    std::vector<std::shared_ptr<const SpriteSheet>> sheets;
    for (const auto& [name, atlas] : s_atlases) {
        if (!atlas->Sheet->pixels) sheets.push_back(atlas->Sheet);
    }
    return sheets;
}

}  // namespace orv

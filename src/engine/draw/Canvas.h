#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Sprite.h"
#include "engine/draw/Blit.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/TextLayout.h"

struct SDL_Renderer;
struct SDL_Surface;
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
/// Each sheet is read once into one texture, and a sprite is a region of it: tint, fading, mirroring and turning happen
/// as it is copied. Text is laid into a picture at the size it has on the output, one for all the texts laid alike,
/// and kept while it is shown. A frame is first written down as a list of copies; when it is the same as the last one
/// nothing is drawn, and on an output that keeps its pixels only the places where the two differ are drawn again.
///
/// A software renderer's output is drawn by the canvas itself, straight into its pixels: the pictures are then kept in
/// memory rather than on the renderer, which costs the same.
///
/// With `readsAside` a sheet is read on a thread of its own, so that no frame waits for one: until its pixels are
/// there, its sprites are left out, and the first frame after draws them. Once on the renderer, the pixels are let go.
///
/// Where the pictures are kept in memory, a sheet that has gone a while without a sprite drawn from it for the first
/// time, or a while longer whole as new ones kept coming, is cut down to the sprites that were drawn, each kept as a
/// piece of its own, when they cover much less of it.
/// The rest of the sheet is kept packed, in square tiles of a small code of their own, packed on a thread of its own. A
/// sprite that was not among the pieces is unpacked from the tiles it lies on by the frame that first draws it, and
/// that sheet is kept whole for twice as long before the next cut; one drawn as part of a turn unpacks the whole sheet.
/// No file is read again while the tiles are kept, and they outlive the pieces by far: a piece is soon unpacked again.
class Canvas {
public:
    /// `output` is what a software renderer draws into, when it is no window's.
    explicit Canvas(SDL_Renderer* renderer, bool readsAside = false, SDL_Surface* output = nullptr);

    /// `viewport` is where the screen lies on the output. Answers whether anything on the output changed. Where it
    /// lays the output's pixels itself, it touches none of them before `beforeLaying` has returned.
    bool DrawStage(Stage& stage, PixelRect viewport, const std::function<void()>& beforeLaying = {});
    /// The output lost what it showed: the next frame is drawn whole.
    void Invalidate() { m_whole = true; }
    /// From now on a window's software renderer draws into `output`, of the window's size, or with none into the
    /// window's own pixels again; the next frame is drawn whole.
    void DrawInto(SDL_Surface* output);
    /// Whether the canvas lays the copies onto the output's pixels itself, so that only `DrawnAreas` need showing.
    bool DrawsHere() const { return m_drawsHere; }
    /// The places on the output that the last frame drew again.
    const std::vector<PixelRect>& DrawnAreas() const { return m_drawnAreas; }
    /// What the pictures made for texts and flashes take, that are kept for the frames that draw them again.
    std::size_t PictureBytes() const { return m_pictureBytes; }
    /// What the sheets and the pieces cut from them take.
    std::size_t SheetBytes() const { return m_sheetBytes; }
    /// How many times the memory of the pictures let go was given back to the system: at most once in five seconds.
    std::int64_t Trims() const { return m_trims; }
    /// Waits until the sheets being read are there, and answers whether there were any.
    bool AwaitSheets();
    /// Reads a sheet's pixels on a thread of its own.
    static std::future<std::optional<Pixels>> ReadAside(const SpriteSheet& sheet);
    /// A sheet whose reading began before the canvas was there: the first frame that asks for it takes it.
    void TakeReading(std::shared_ptr<const SpriteSheet> sheet, std::future<std::optional<Pixels>> reading);
    /// For when the renderer has lost its textures.
    void DropPictures();

    // For graphics; rectangles are in the node's space.
    void FillRect(const Paint& paint, Rect rect, Color color);
    void DrawSprite(const Paint& paint, Rect rect, const Sprite& sprite, const SpriteStyle& style);
    void DrawText(const Paint& paint, Vec2 topLeft, const TextLayout& layout, const TextStyle& style, Color color);

    /// A sheet packed in square tiles (see tile_code), for its sprites that are not cut yet.
    struct PackedSheet {
        int width = 0, height = 0;
        /// Tile i's packed pixels are `bytes[ends[i - 1]]` up to `bytes[ends[i]]`, none for a tile of zeros; the tiles
        /// go row by row. No tiles at all for a sheet without pixels.
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint32_t> ends;
        /// The pieces cut or unpacked from it, which keep it while they are drawn.
        std::vector<std::uint64_t> pieces;
        std::int64_t lastUse = 0;

        std::size_t Bytes() const { return bytes.capacity() + ends.capacity() * sizeof(std::uint32_t); }
    };
    static PackedSheet Pack(const Pixels& pixels);
    /// Unpacks `area` of a packed sheet; the whole of it when it is the sheet's.
    static Pixels Unpack(const PackedSheet& packed, PixelRect area);

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct PictureKey {
        std::uint64_t source, variant;
        int width, height;

        bool operator==(const PictureKey&) const = default;
    };
    struct HashKey {
        std::size_t operator()(const PictureKey& key) const;
    };
    /// The visible part of a source, and where each of its rows is not wholly clear.
    struct Visible {
        PixelRect part;
        std::vector<RowSpan> rows;
    };
    struct Picture {
        /// On the renderer, or in memory where the canvas draws by itself.
        Texture texture;
        std::optional<Pixels> pixels;
        /// Where a piece lay in the sheet that it was cut from, so that it is stretched as the whole would be; beside
        /// the pixels, which a copy reads with it, as it does the visible part of the whole picture, once asked for.
        int originX, originY;
        std::optional<Visible> visible;
        /// Never reused, unlike the texture's address.
        std::uint64_t serial;
        int width, height;
        std::size_t bytes;
        /// The frames that first and last drew it.
        std::int64_t firstUse, lastUse;
    };
    /// What a turned copy or a fan of triangles has beyond an upright copy, which most copies are: kept apart from the
    /// copies, so that a frame's list is smaller to write down and to take again.
    struct Turn {
        double angle = 0;
        /// What it turns about, from the target's top left corner.
        int centerX = 0, centerY = 0;
        int firstVertex = 0, vertexCount = 0;
        /// Its copy in the frame's list.
        std::uint32_t command = 0;
    };
    /// One copy, or with its turn's `vertexCount` a fan of triangles; without a picture a filled rectangle.
    /// Rectangles are in output pixels.
    struct Command {
        /// The picture copied and the sheet that it was made from, which a frame that copies it again uses too.
        Picture *picture = nullptr, *sheet = nullptr;
        /// The picture's, which tells copies of a picture let go apart from those of one made since at its address.
        std::uint64_t serial = 0;
        PixelRect source, target, clip;
        /// 0xAARRGGBB: the tint and opacity of a copy, or the colour of a rectangle.
        std::uint32_t color = 0;
        std::uint32_t blended : 1 = true, mirrored : 1 = false;
        /// Its turn among the frame's, from 1; none where it is upright and has no triangles.
        std::uint32_t turn : 30 = 0;
    };
    struct Vertex {
        Vec2 position;
        std::uint32_t color;
        Vec2 uv;
    };
    /// What one node drew, to compare with the frame before.
    struct Group {
        Node* node;
        std::size_t hash;
        PixelRect bounds;
        /// Its copies in the frame's list.
        std::uint32_t firstCommand = 0, commandCount = 0;
    };

    /// Copies taken again from the last frame's list in one go: `count` of them, from `from` there to `to` in this one.
    struct Run {
        std::uint32_t from, to, count;
    };
    /// A frame's list of copies. Its room past its end keeps what was last written there, as it grows too: the lists of
    /// two frames take turns, and the copies that a frame takes again from the last one at the same places are most
    /// often there already, from the frame before.
    class Commands {
    public:
        std::size_t size() const { return m_size; }
        std::size_t capacity() const { return m_capacity; }
        bool empty() const { return m_size == 0; }
        void clear() { m_size = 0; }
        Command* begin() { return m_room.get(); }
        Command* end() { return m_room.get() + m_size; }
        const Command* begin() const { return m_room.get(); }
        const Command* end() const { return m_room.get() + m_size; }
        Command& operator[](std::size_t i) { return m_room[i]; }
        const Command& operator[](std::size_t i) const { return m_room[i]; }
        Command& back() { return m_room[m_size - 1]; }
        /// Makes room for `count` copies, keeping what lies in all the room there was.
        void reserve(std::size_t count);
        /// Adds a copy as a `Command` is made.
        Command& emplace_back() {
            if (m_size == m_capacity) reserve(std::max<std::size_t>(64, 2 * m_capacity));
            return m_room[m_size++] = Command{};
        }
        /// Adds `count` copies from `from`.
        void Append(const Command* from, std::size_t count) {
            reserve(m_size + count);
            std::memcpy(m_room.get() + m_size, from, count * sizeof(Command));
            m_size += count;
        }
        /// Takes in the next `count` copies of the room as they lie there.
        void Keep(std::size_t count) {
            reserve(m_size + count);
            m_size += count;
        }

    private:
        std::unique_ptr<Command[]> m_room;
        std::size_t m_size = 0, m_capacity = 0;
    };

    /// Writes down a copy of the picture of (source, variant) onto `rect`; `make` paints it when it is not at hand.
    void DrawPicture(const Paint& paint, Rect rect, std::uint64_t source, std::uint64_t variant, float alpha,
                     auto make);
    /// Where `rect` lies on the output, with its size rounded apart from its place, so that a moving picture keeps its
    /// size; whether it is mirrored, and how far it is turned clockwise.
    struct Placement {
        PixelRect target;
        bool mirrored;
        double clockwise;
    };
    Placement Place(const Paint& paint, Rect rect) const;
    static std::uint64_t NewSerial();
    /// Where a sprite's pixels are at hand: its area of the whole sheet, or the whole of a piece cut from it.
    struct SpriteSource {
        Picture* picture;
        PixelRect area;
        /// Where a piece lay in its sheet, so that it is stretched as the whole would be.
        int originX = 0, originY = 0;
    };
    /// What has been drawn from a sheet since it was read whole, to cut it down to.
    struct SheetUse {
        /// Each sprite's area, by id.
        std::unordered_map<std::uint64_t, PixelRect> drawn;
        std::int64_t lastNew = 0;
        /// How many frames without a new sprite the sheet waits before it is cut; twice as many each time a cut made it
        /// whole again.
        std::int64_t patience = 0;
        bool wasCut = false;
        /// Weighed and left whole, as most of it was drawn.
        bool keptWhole = false;
        /// A part of a turn is laid by where it falls in the whole sheet, and drawn from a piece it could fall on
        /// another pixel: such a sheet stays whole.
        bool swept = false;
    };
    Picture Upload(Pixels pixels) const;
    /// Where the canvas draws by itself this frame; none where the renderer draws.
    Target SoftwareTarget() const;
    bool IsOpaqueOver(const Command& command, const PixelRect& area) const;
    void ExecuteHere(const Command& command, const PixelRect& area, const Target& target);
    /// Draws a changed place again into the canvas's own pixels, from a backdrop where one is kept for it.
    void LayArea(const PixelRect& area, const Target& target, const PixelRect& output);
    /// Where a copy can lay pixels: on its target, and past it where it turns. A part of a picture in nine parts turns
    /// about the middle of the whole, and may lay its pixels far from its own target.
    static PixelRect PlaceOf(const Command& command, const Turn& turn);
    /// Where a frame's copies lie, side by side in the order of the copies, so that those that meet a place are found
    /// without reading the copies; one with an empty target lies nowhere.
    struct Targets {
        std::vector<int> left, top, right, bottom;
        /// Where each block of `Block` copies lies, as one rectangle round them all, so that a place is looked for
        /// only among the copies of the blocks that meet it.
        static constexpr std::size_t Block = 32;
        std::vector<int> blockLeft, blockTop, blockRight, blockBottom;
        /// The blocks that meet the place asked for, kept so that a frame allocates none.
        mutable std::vector<std::uint32_t> blocksMet;
        /// The frame whose copies these are, or none.
        std::int64_t frame = -1;

        void Of(const Commands& commands, const std::vector<Turn>& turns);
        /// The same, taking those of the runs from where the last frame's copies lay, when `last` has them; with
        /// `lastRuns`, the last frame's runs, these hold the places of the frame before it, and keep those that the
        /// last frame took from the same places there.
        void Of(const Commands& commands, const std::vector<Turn>& turns, const std::vector<Run>& runs,
                const Targets* last, const std::vector<Run>* lastRuns);
        /// Writes into `meeting` the copies, in order, that meet `place`.
        void Meeting(const PixelRect& place, std::vector<std::uint32_t>& meeting) const;
    };
    /// Finds where the first `blocks` blocks of copies lie, eight copies at a time; answers how many it found.
    static std::size_t BlockEights(Targets& targets, std::size_t blocks);
    /// Whether two copies, each with its turn, lay the same pixels.
    static bool SameCopy(const Command& a, const Turn& aTurn, const Command& b, const Turn& bTurn);
    /// The turn of one of this frame's copies, or of one of the last frame's; an upright copy's is none.
    const Turn& TurnOf(const Command& command) const;
    const Turn& LastTurnOf(const Command& command) const;
    /// The pixels that a copy lays where the canvas draws by itself; none for a rectangle.
    static const Pixels* PixelsOf(const Command& command) {
        return command.picture && command.picture->pixels ? &*command.picture->pixels : nullptr;
    }
    Picture* SheetPicture(const SpriteData& sprite);
    /// None while the sheet is being read, or when the sprite lies outside it.
    std::optional<SpriteSource> SourceOf(const SpriteData& sprite, bool swept);
    void CutSheets();
    /// Lets the whole sheets go whose tiles have been packed. Answers how many bytes it let go.
    std::size_t FinishPacks();
    /// Lets the tiles of sheets go when none of their pieces has been drawn for `frames` frames.
    void DropUnusedPacks(std::int64_t frames);
    Picture* FlashedPicture(const SpriteData& sprite, const SpriteSource& source, std::uint32_t tint);
    /// `area` of the sprite's source, the whole of it or its `part` of nine (from 1), stretched to the size it has on
    /// the output, where the canvas draws by itself.
    Picture* StretchedPicture(const SpriteData& sprite, const SpriteSource& source, PixelRect area, int part, int width,
                              int height);
    /// Draws what the item's graphic draws, or copies again what it drew in the last frame when nothing it draws from
    /// has changed since.
    void DrawItem(const DrawList::Item& item);
    /// Draws what the item's graphic draws, and keeps what it drew for the next frame; `rect` is the node's.
    [[gnu::noinline]] void DrawAnew(const DrawList::Item& item, const Rect& rect);
    /// Copies the last run of the frame, if it is not yet.
    void CopyRun();
    /// Marks the pictures of `commands` from `begin` to before `end` as used by `frame`, unless by a later one.
    static void MarkUsed(const Commands& commands, std::size_t begin, std::size_t end, std::int64_t frame);
    /// Marks the pictures of the last frame's copies that this one did not take again as used by the last frame.
    void MarkLastUsed();
    void AddCopy(const Paint& paint, Picture& picture, PixelRect source, const Placement& place, std::uint32_t color,
                 bool opaque);
    void AddSweep(const Paint& paint, Rect rect, Picture& picture, PixelRect source, std::uint32_t color, float sweep);
    PixelRect ClipOf(const Paint& paint);
    /// Where the command can change the output: for a blended upright copy, only where its picture is not clear.
    PixelRect ReachOf(const Command& command);
    /// Writes into `m_areas` the places on the output where this frame's groups differ from `before`.
    void FindChangedAreas(const std::vector<Group>& before, bool& changed);
    /// Where a group's copies are as they were, but for how far its sweeps turn: answers whether it is so, and adds to
    /// `places` where the triangles lie that differ, in either frame. Elsewhere the two frames lay the same triangles.
    bool SweptApart(const Group& old, const Group& group, std::vector<PixelRect>& places) const;
    void Execute(const Command& command, const PixelRect& area);
    void DropUnusedPictures();

    SDL_Renderer* m_renderer;
    /// Whether the output keeps what was drawn on it from one frame to the next.
    bool m_keepsPixels = false;
    /// Whether the canvas draws into the output's pixels by itself, and into which.
    bool m_drawsHere = false;
    SDL_Surface* m_output = nullptr;
    bool m_whole = true;
    PixelRect m_viewport{};
    /// From screen units to output pixels, y down.
    Affine m_toOutput;
    DrawList m_list;
    /// The last clip asked for, and where it lies on the output.
    std::pair<Rect, PixelRect> m_lastClip;
    Commands m_commands, m_lastCommands;
    std::vector<Vertex> m_vertices, m_lastVertices;
    std::vector<Turn> m_turns, m_lastTurns;
    /// This frame's runs of copies taken again from the last frame's, in order; how many of the last run's copies are
    /// still to be copied into `m_commands`, all or none.
    std::vector<Run> m_runs;
    std::uint32_t m_pending = 0;
    /// The last frame's runs: where one took its copies from the same places in the list of the frame before, that
    /// list's room holds them still, and this frame's list is made in that room.
    std::vector<Run> m_lastRuns;
    /// The runs in the order of the last frame's list, kept so that a frame allocates none.
    std::vector<Run> m_takenRuns;
    /// Whether the pictures of the last frame's copies were all marked as used by it, or are gone.
    bool m_lastMarked = true;
    /// Tells what this canvas recorded apart from what another did, or this one before its output changed.
    std::uint64_t m_serial;
    /// Whether what the graphic being drawn gave depends on more than it knows of, such as a sheet still being read.
    bool m_unrepeatable = false;
    /// What lies under the copies that change in a small place drawn again frame after frame, such as a sign that
    /// turns on a panel: laid once and kept, it is copied rather than laid again while it stays the same.
    struct Backdrop {
        PixelRect area;
        /// The copies that meet the place, from the first, with their turns, laid into `pixels`.
        std::vector<std::pair<Command, Turn>> under;
        std::vector<std::uint32_t> pixels;
        std::int64_t lastUse = 0;
    };
    std::vector<Backdrop> m_backdrops;
    /// Where this frame's copies lie, and the last frame's when a backdrop is weighed; what meets a place, kept so that
    /// a frame allocates none.
    Targets m_targets, m_lastTargets;
    bool m_lastTargetsFound = false;
    std::vector<std::uint32_t> m_meeting, m_lastMeeting;
    /// The whole places of the groups whose sweeps alone changed this frame, for a backdrop to reach over: the
    /// triangles that change lie elsewhere in them from one frame to the next.
    std::vector<PixelRect> m_sweptPlaces;
    std::vector<Group> m_groups, m_lastGroups;
    std::vector<PixelRect> m_drawnAreas;
    /// The places drawn again this frame, and what finding them works in, kept so that a frame allocates none.
    std::vector<PixelRect> m_areas, m_distinct;
    /// What the union of each two of the frame's areas adds, by their first places, with each area's own size and the
    /// places of those not yet joined to another.
    std::vector<std::int64_t> m_unionAdds, m_areaSizes;
    std::vector<std::uint32_t> m_unjoined;
    /// Whether each of the last frame's groups was found again; a byte each, as a bit each costs a shift and a mask.
    std::vector<std::uint8_t> m_matched;
    /// The visible part of each part of a picture copied lately, by the picture's serial and the part's place; found
    /// once. That of a whole picture is kept with it.
    std::unordered_map<PictureKey, Visible, HashKey> m_visibleParts;
    const Visible& VisibleOf(const Command& command);
    /// The last frame's drawn nodes by address, with where each was drawn, for finding them again when the order moved.
    std::vector<std::pair<const Node*, std::size_t>> m_byNode;
    std::unordered_map<PictureKey, Picture, HashKey> m_pictures;
    std::size_t m_pictureBytes = 0;
    std::unordered_map<std::shared_ptr<const SpriteSheet>, Picture> m_sheets;
    std::unordered_map<std::shared_ptr<const SpriteSheet>, SheetUse> m_sheetUses;
    /// The pieces cut from sheets, by sprite id.
    std::unordered_map<std::uint64_t, Picture> m_pieces;
    /// How long a piece is kept unused, where that is longer than at first or it went lately: the frame that let it go,
    /// none while it is kept.
    struct PieceKeep {
        std::int64_t frames = 0, letGo = -1;
    };
    std::unordered_map<std::uint64_t, PieceKeep> m_pieceKeeps;
    std::unordered_map<std::shared_ptr<const SpriteSheet>, PackedSheet> m_packed;
    /// Sheets whose tiles are being packed from their whole, which is kept meanwhile. Declared after `m_sheets`, so
    /// that a canvas let go waits for them before their pixels go.
    std::unordered_map<std::shared_ptr<const SpriteSheet>, std::future<PackedSheet>> m_packing;
    bool m_readsAside;
    /// A sheet being read, or read and not yet taken, and the last frame that asked for it.
    struct Reading {
        std::future<std::optional<Pixels>> pixels;
        std::int64_t asked = 0;
    };
    std::unordered_map<std::shared_ptr<const SpriteSheet>, Reading> m_reading;
    /// Lets the sheets go that were read before any frame asked for them and have not been asked for in `frames`.
    void DropUnaskedReadings(std::int64_t frames);
    std::size_t m_sheetBytes = 0;
    std::int64_t m_frame = 0;
    /// What the pictures let go since the memory was last given back, and when that was.
    std::size_t m_untrimmed = 0;
    std::int64_t m_lastTrim = 0, m_trims = 0;
};

}  // namespace orv

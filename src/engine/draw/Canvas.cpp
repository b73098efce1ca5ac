#include "engine/draw/Canvas.h"

#include <SDL.h>
#include <immintrin.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>

#include "engine/Assets.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/draw/Digest.h"
#include "engine/draw/Font.h"
#include "engine/draw/Stamp.h"
#include "engine/draw/TileCode.h"

namespace orv {
namespace {

constexpr std::size_t PictureBudget = 16 << 20, SheetBudget = 64 << 20;
constexpr int FramesKeptUnused = 1800, FramesBetweenSweeps = 120;
/// A picture is kept unused for as many frames as drew it, and at least this many: the steps of a growing text, a
/// number that floats up once or a struck sprite's flash in one of its frames are seldom drawn again, and go soon. The
/// pictures are looked over as often, as a fight makes a few of them each second.
constexpr int FramesKeptAfterBriefUse = 30;
/// A sheet is cut down to the sprites drawn from it once this many frames have drawn none for the first time, and only
/// when they take at most this part of it. A sprite that comes after the cut is unpacked from the tiles, which costs
/// far less than holding the whole sheet the while: a fight's new sheets are whole for seconds, not for half a minute.
constexpr std::int64_t FramesBeforeCut = 180, MostFramesBeforeCut = 9600;
/// A sheet whose sprites go on coming for the first time, as a fight's do, is cut all the same once it has been whole
/// this many times as long.
constexpr std::int64_t MostWaitsWhole = 3;
constexpr float MostCutPart = 0.75f;
/// The side of a cut sheet's packed tiles: a sprite unpacks the few that it lies on, of 16 KB each.
constexpr int TileSide = 64;
/// A piece is unpacked again from its sheet's tiles at little cost, so it is kept unused for less time than a picture
/// that would have to be made again: a fight's sprites come back every few seconds, a few hundred kilobytes a second
/// unpacked again, where keeping them ten seconds held two megabytes more. The tiles, a fraction of the sheet, are
/// kept far longer than their pieces: a sheet drawn again after a while is unpacked from them, rather than read,
/// decoded and packed once more.
constexpr int FramesPieceKeptUnused = 180, FramesTilesKeptUnused = 36000;
/// A piece drawn again within as long as it was kept unused after it went is kept twice as long the next time, up to
/// this: a hero's strikes come back every five seconds or so, and each went and was unpacked again at nearly every
/// one. One that comes back later is kept as at first again.
constexpr std::int64_t MostFramesPieceKeptUnused = 360;
/// The memory of the pictures let go is given back to the system at most this often. Between, the pictures made next
/// take it again, rather than fault in pages that were just given back: a fight lets a few go every half second.
constexpr int FramesBetweenTrims = 300;
/// A sprite stretched across to more pixels than this is stretched as it is copied, rather than kept stretched.
constexpr std::int64_t MostStretchedPixels = 512 * 256;
/// A larger picture is made at this size and stretched.
constexpr int LongestSide = 4096;
/// How many backdrops are kept, how large each may be, and how far past its changed place it reaches.
constexpr std::size_t MostBackdrops = 8;
constexpr std::int64_t MostBackdropPixels = 128 * 128;
constexpr int BackdropMargin = 8;
/// How many sources' visible parts are kept found.
constexpr std::size_t MostVisibleParts = 4096;
/// Beyond this many separate changed areas, they are drawn as one.
constexpr std::size_t MostAreas = 12;
constexpr Color Letterbox = Color::FromRgb(0x0e0b1a);
constexpr std::uint32_t FlashFactors = 0x505050, FlashOffset = (255 - 0x50) * 255;
/// What marks a text's picture among those made from sprites, whose variants are a flash's (1 << 32 and its tint) or
/// a stretch's (2 << 32 and its part).
constexpr std::uint64_t TextVariant = std::uint64_t{3} << 32;

int Round(float value) { return ToInt(std::floor(value + 0.5f)); }

PixelRect ToPixels(Rect rect) {
    const int left = Round(rect.min.x), top = Round(rect.min.y);
    return {left, top, Round(rect.max.x) - left, Round(rect.max.y) - top};
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

[[gnu::always_inline]] inline bool IsEmpty(const PixelRect& rect) { return rect.width <= 0 || rect.height <= 0; }

[[gnu::always_inline]] inline bool Intersects(const PixelRect& a, const PixelRect& b) {
    return !IsEmpty(a) && !IsEmpty(b) && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

[[gnu::always_inline]] inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    if (!Intersects(a, b)) return {};
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.x + a.width, b.x + b.width) - left, std::min(a.y + a.height, b.y + b.height) - top};
}

[[gnu::always_inline]] inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

bool operator==(const PixelRect& a, const PixelRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

/// Where a copy to `target`, turned by `degrees` about (`centerX`, `centerY`) from its top left corner, can lay pixels:
/// past its upright rectangle at the corners, by up to a pixel more where its edges are rounded. A part of a picture in
/// nine parts turns about the centre of the whole, which may lie outside the part.
PixelRect TurnedReach(const PixelRect& target, double degrees, int centerX, int centerY) {
    if (degrees == 0) return target;
    const double turn = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(turn), sine = std::sin(turn);
    double left = target.x, right = target.x + target.width, top = target.y, bottom = target.y + target.height;
    for (const int x : {0, target.width}) {
        for (const int y : {0, target.height}) {
            const double dx = x - centerX, dy = y - centerY;
            // Either way round, so that the reach does not hang on which way the screen turns.
            for (const double side : {1.0, -1.0}) {
                const double turnedX = target.x + centerX + dx * cosine - side * dy * sine;
                const double turnedY = target.y + centerY + side * dx * sine + dy * cosine;
                left = std::min(left, turnedX), right = std::max(right, turnedX);
                top = std::min(top, turnedY), bottom = std::max(bottom, turnedY);
            }
        }
    }
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
}

std::int64_t Area(const PixelRect& rect) { return IsEmpty(rect) ? 0 : std::int64_t{rect.width} * rect.height; }

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

std::uint32_t Argb(std::uint32_t rgb, int opacity) { return std::uint32_t(opacity) << 24 | rgb; }

void SetDrawColor(SDL_Renderer* renderer, std::uint32_t argb) {
    SDL_SetRenderDrawColor(renderer, argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24);
    SDL_SetRenderDrawBlendMode(renderer, argb >> 24 < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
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

Color Shaded(Color color, float shade) { return (color * shade).WithAlpha(color.a); }

/// Splits `length` pixels into a head, a middle and a tail, the borders shrunk alike when they do not fit.
std::array<int, 3> Slices(int length, float head, float tail) {
    const float squeeze = std::min(1.f, length / std::max(1.f, head + tail));
    const int first = std::min(length, ToInt(head * squeeze + 0.5f));
    const int last = std::min(length - first, ToInt(tail * squeeze + 0.5f));
    return {first, length - first - last, last};
}

void Mix(std::size_t& hash, std::uint64_t value) { hash = (hash ^ value) * 0x100000001B3 + 0x9E3779B97F4A7C15; }

std::size_t HashOf(auto begin, auto end, const auto& turns, const auto& vertices) {
    std::size_t hash = 0;
    for (auto command = begin; command != end; ++command) {
        Mix(hash, command->serial);
        for (const PixelRect* rect : {&command->source, &command->target, &command->clip}) {
            Mix(hash, std::uint64_t(std::uint32_t(rect->x)) << 32 | std::uint32_t(rect->y));
            Mix(hash, std::uint64_t(std::uint32_t(rect->width)) << 32 | std::uint32_t(rect->height));
        }
        Mix(hash, std::uint64_t{command->color} << 8 | std::uint64_t{command->blended} << 4 | command->mirrored);
        if (command->turn == 0) continue;
        const auto& turn = turns[command->turn - 1];
        Mix(hash, std::uint64_t(std::uint32_t(turn.centerX)) << 32 | std::uint32_t(turn.centerY));
        Mix(hash, std::bit_cast<std::uint64_t>(turn.angle));
        for (int i = turn.firstVertex; i < turn.firstVertex + turn.vertexCount; ++i) {
            const auto& vertex = vertices[i];
            Mix(hash, std::uint64_t(std::bit_cast<std::uint32_t>(vertex.position.x)) << 32 |
                          std::bit_cast<std::uint32_t>(vertex.position.y));
        }
    }
    return hash;
}

/// Goes along `run` in parts, in order, each of which either lies where one of the last frame's `runs` took its copies
/// from the same places or not: `part(begin, end, inPlace)` for each.
template <class Run>
void InParts(const Run& run, const std::vector<Run>& runs, auto part) {
    std::uint32_t at = run.from;
    const std::uint32_t end = run.from + run.count;
    if (run.from == run.to) {
        const auto after = std::ranges::upper_bound(runs, at, {}, &Run::to);
        for (auto last = after == runs.begin() ? after : after - 1; last != runs.end() && last->to < end; ++last) {
            if (last->from != last->to || last->to + last->count <= at) continue;
            const std::uint32_t from = std::max(at, last->to), to = std::min(end, last->to + last->count);
            if (from > at) part(at, from, false);
            part(from, to, true);
            at = to;
        }
    }
    if (end > at) part(at, end, false);
}

}  // namespace

std::size_t Canvas::HashKey::operator()(const PictureKey& key) const {
    return (key.source * 0x9E3779B97F4A7C15 ^ key.variant) * 31 + key.width * 4099 + key.height;
}

std::uint64_t Canvas::NewSerial() {
    static std::uint64_t serials = 0;
    return ++serials;
}

Canvas::Canvas(SDL_Renderer* renderer, bool readsAside, SDL_Surface* output)
    : m_renderer(renderer), m_output(output), m_serial(NewSerial()), m_readsAside(readsAside) {
    SDL_RendererInfo info{};
    // A software renderer draws into memory that stays as it was; OpenGL's back buffer does not.
    m_keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
    // SDL's software copies make pictures of their own to turn, mirror or tint one, and blend a channel at a time.
    m_drawsHere = m_keepsPixels && SoftwareTarget().pixels;
}

void Canvas::DrawInto(SDL_Surface* output) {
    m_output = output;
    m_drawsHere = m_keepsPixels && SoftwareTarget().pixels;
    m_whole = true;
}

Target Canvas::SoftwareTarget() const {
    SDL_Surface* surface = m_output;
    if (!surface) {
        SDL_Window* window = m_keepsPixels ? SDL_RenderGetWindow(m_renderer) : nullptr;
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 ||
        surface->format->Gmask != 0xFF00 || surface->format->Bmask != 0xFF || SDL_MUSTLOCK(surface))
        return {};
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

bool Canvas::DrawStage(Stage& stage, PixelRect viewport, const std::function<void()>& beforeLaying) {
    ++m_frame;
    m_toOutput = {{viewport.width / ScreenSize.x, 0},
                  {0, -viewport.height / ScreenSize.y},
                  Vec2(viewport.x, viewport.y + viewport.height)};
    if (viewport.x != m_viewport.x || viewport.y != m_viewport.y || viewport.width != m_viewport.width ||
        viewport.height != m_viewport.height) {
        m_viewport = viewport;
        m_whole = true;
        // What was recorded lies elsewhere on the output now.
        m_serial = NewSerial();
    }
    std::swap(m_commands, m_lastCommands);
    std::swap(m_vertices, m_lastVertices);
    std::swap(m_turns, m_lastTurns);
    m_commands.clear();
    m_vertices.clear();
    m_turns.clear();
    std::swap(m_runs, m_lastRuns);
    m_runs.clear();
    m_lastClip = {{}, ToPixels(m_toOutput(Rect{}))};
    std::swap(m_groups, m_lastGroups);
    m_groups.clear();
    const std::vector<Group>& before = m_lastGroups;

    stage.UpdateLayout();
    m_list.CollectGraphics(stage);
    // What a graphic recorded, and the node's hints, lie apart from the last one's in memory: they are asked
    // for a few items ahead, so that they have come in by the time the item is drawn.
    constexpr std::size_t Ahead = 4;
    const std::vector<DrawList::Item>& items = m_list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + Ahead < items.size()) {
            const DrawList::Item& next = items[i + Ahead];
            // Of an item taken again by the walk, only what comes before the recorded paint is read.
            const Graphic::Recorded& recorded = next.graphic->m_recorded;
            const char* const from = reinterpret_cast<const char*>(&next.graphic->m_changes);
            const char* const to = next.again ? reinterpret_cast<const char*>(&recorded.paint)
                                              : reinterpret_cast<const char*>(&recorded + 1);
            for (const char* line = from; line < to; line += 64) __builtin_prefetch(line);
            __builtin_prefetch(to - 1);
            __builtin_prefetch(&next.node->Hints);
        }
        DrawItem(items[i]);
    }
    CopyRun();
    MarkLastUsed();

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const PixelRect output{0, 0, width, height};
    bool changed = m_whole;
    if (m_whole || !m_keepsPixels) {
        if (!changed) FindChangedAreas(before, changed);
        m_areas.clear();
        if (changed) m_areas.push_back(output);
    } else {
        FindChangedAreas(before, changed);
    }
    const std::vector<PixelRect>& areas = m_areas;
    m_whole = false;
    m_drawnAreas.clear();
    for (const PixelRect& area : areas) {
        if (const PixelRect shown = Intersection(area, output); !IsEmpty(shown)) m_drawnAreas.push_back(shown);
    }
    if (m_drawsHere) {
        const Target target = SoftwareTarget();
        if (target.pixels) {
            const PixelRect laid = Intersection(output, {0, 0, target.width, target.height});
            if (!areas.empty()) {
                // The last frame's copies are where it found them, if it drew.
                std::swap(m_targets, m_lastTargets);
                m_lastTargetsFound = m_lastTargets.frame == m_frame - 1;
                // Where the frame before the last found its copies, those that the last frame took again from the same
                // places lie still: a copy's place follows from the copy alone.
                const bool inPlace = m_lastTargetsFound && m_targets.frame == m_frame - 2;
                m_targets.Of(m_commands, m_turns, m_runs, m_lastTargetsFound ? &m_lastTargets : nullptr,
                             inPlace ? &m_lastRuns : nullptr);
                m_targets.frame = m_frame;
            }
            if (!areas.empty() && beforeLaying) beforeLaying();
            for (const PixelRect& area : areas) LayArea(area, target, laid);
        }
        std::erase_if(m_backdrops, [&](const Backdrop& backdrop) { return backdrop.lastUse < m_frame - 1; });
        DropUnusedPictures();
        return changed;
    }
    for (const PixelRect& area : areas) {
        const SDL_Rect pixels = ToSdl(area);
        SDL_RenderSetClipRect(m_renderer, &pixels);
        SetDrawColor(m_renderer, Argb(PackRgb(Letterbox), 255));
        SDL_RenderFillRect(m_renderer, &pixels);
        for (const Command& command : m_commands) {
            if (Intersects(PlaceOf(command, TurnOf(command)), area)) Execute(command, area);
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    DropUnusedPictures();
    return changed;
}

void Canvas::CopyRun() {
    if (m_pending == 0) return;
    const Run& run = m_runs.back();
    m_pending = 0;
    // Nearly all of a frame's copies are taken again so, each written and read once more a frame.
    static_assert(sizeof(Command) <= 80 && std::is_trivially_copyable_v<Command>);
    // Room for the run at once, growing as the list grows by itself: a frame of many runs past the room the list had
    // would otherwise make it anew, just large enough, at each run.
    if (const std::size_t needed = m_commands.size() + run.count; needed > m_commands.capacity())
        m_commands.reserve(std::max(needed, 2 * m_commands.capacity()));
    // Taken whole, as they lie in a row, but for those that lie in this list's room as they are: where the last frame
    // took them from the same places in the list before it, which this room held and holds still. Their pictures are
    // not marked as used here, but when the pictures are next weighed, or once the copies are no longer taken again.
    InParts(run, m_lastRuns, [&](std::uint32_t begin, std::uint32_t end, bool inPlace) {
        if (inPlace) return m_commands.Keep(end - begin);
        m_commands.Append(m_lastCommands.begin() + begin, end - begin);
    });
    // The turns of the run's copies, which lie in the order of their copies, and their triangles.
    const std::uint32_t end = run.from + run.count;
    for (auto turn = std::ranges::lower_bound(m_lastTurns, run.from, {}, &Turn::command);
         turn != m_lastTurns.end() && turn->command < end; ++turn) {
        Turn& taken = m_turns.emplace_back(*turn);
        taken.command = turn->command - run.from + run.to;
        m_commands[taken.command].turn = static_cast<std::uint32_t>(m_turns.size());
        if (taken.vertexCount == 0) continue;
        const auto vertices = m_lastVertices.begin() + taken.firstVertex;
        taken.firstVertex = static_cast<int>(m_vertices.size());
        m_vertices.insert(m_vertices.end(), vertices, vertices + taken.vertexCount);
    }
}

void Canvas::Commands::reserve(std::size_t count) {
    if (count <= m_capacity) return;
    const std::size_t capacity = std::max(count, 2 * m_capacity);
    auto room = std::make_unique_for_overwrite<Command[]>(capacity);
    // All of the room, not only the list: what lies past its end is taken again in place.
    if (m_capacity > 0) std::memcpy(room.get(), m_room.get(), m_capacity * sizeof(Command));
    m_room = std::move(room);
    m_capacity = capacity;
}

void Canvas::MarkUsed(const Commands& commands, std::size_t begin, std::size_t end, std::int64_t frame) {
    for (std::size_t i = begin; i < end; ++i) {
        const Command& command = commands[i];
        if (command.picture) command.picture->lastUse = std::max(command.picture->lastUse, frame);
        if (command.sheet) command.sheet->lastUse = std::max(command.sheet->lastUse, frame);
    }
}

void Canvas::MarkLastUsed() {
    // What the last frame's copies drew from is there still, unless it was weighed after them: then they are marked.
    if (m_lastMarked) return;
    std::vector<Run>& taken = m_takenRuns;
    taken.assign(m_runs.begin(), m_runs.end());
    std::ranges::sort(taken, {}, &Run::from);
    std::size_t next = 0;
    for (const Run& run : taken) {
        MarkUsed(m_lastCommands, next, run.from, m_frame - 1);
        next = std::max<std::size_t>(next, run.from + run.count);
    }
    MarkUsed(m_lastCommands, next, m_lastCommands.size(), m_frame - 1);
}

void Canvas::DrawItem(const DrawList::Item& item) {
    Graphic& graphic = *item.graphic;
    Graphic::Recorded& recorded = graphic.m_recorded;
    const Rect& rect = item.rect;
    const Node::LayoutHints& hints = item.node->Hints;
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // An item that the walk took again has the paint, size and rectangle of its last frame's, which the graphic
    // recorded then if it recorded at all.
    if (recorded.canvas == m_serial && recorded.frame == m_frame - 1 && recorded.changes == graphic.m_changes &&
        recorded.fitsWidth == hints.FitsWidth() && recorded.fitsHeight == hints.FitsHeight() &&
        (item.again ||
         (same(recorded.paint, item.paint) && same(recorded.size, item.size) && same(recorded.rect, rect)))) {
        // Its copies follow those of the items before it that repeat, most often right after them in the last
        // frame's list too: they are all copied together by the next item that draws, or at the end of the frame.
        const std::uint32_t at = static_cast<std::uint32_t>(m_commands.size()) + m_pending;
        if (recorded.commandCount > 0) {
            if (m_pending > 0 && m_runs.back().from + m_runs.back().count == recorded.firstCommand) {
                m_runs.back().count += recorded.commandCount;
            } else {
                CopyRun();
                m_runs.push_back({recorded.firstCommand, at, recorded.commandCount});
            }
            m_pending += recorded.commandCount;
            m_groups.push_back({item.node, recorded.hash, recorded.bounds, at, recorded.commandCount});
        }
        recorded.frame = m_frame;
        recorded.firstCommand = at;
        return;
    }
    DrawAnew(item, rect);
}

void Canvas::DrawAnew(const DrawList::Item& item, const Rect& rect) {
    Graphic& graphic = *item.graphic;
    Graphic::Recorded& recorded = graphic.m_recorded;
    const Node::LayoutHints& hints = item.node->Hints;
    CopyRun();
    const std::uint32_t first = static_cast<std::uint32_t>(m_commands.size());
    m_unrepeatable = false;
    const bool drawn = Guard([&] { graphic.Draw(*this, item.paint); });
    const std::uint32_t count = static_cast<std::uint32_t>(m_commands.size()) - first;
    PixelRect bounds{};
    for (std::size_t i = first; i < m_commands.size(); ++i) {
        const Command& command = m_commands[i];
        bounds = Union(bounds, Intersection(ReachOf(command), command.clip));
    }
    const std::size_t hash = count > 0 ? HashOf(m_commands.begin() + first, m_commands.end(), m_turns, m_vertices) : 0;
    if (count > 0) m_groups.push_back({item.node, hash, bounds, first, count});
    recorded = {};
    if (!drawn || m_unrepeatable) return;
    recorded = {.canvas = m_serial,
                .changes = graphic.m_changes,
                .frame = m_frame,
                .firstCommand = first,
                .commandCount = count,
                .hash = hash,
                .bounds = bounds,
                .fitsWidth = hints.FitsWidth(),
                .fitsHeight = hints.FitsHeight(),
                .paint = item.paint,
                .size = item.size,
                .rect = rect};
}

const Canvas::Turn& Canvas::TurnOf(const Command& command) const {
    static constexpr Turn Upright;
    return command.turn == 0 ? Upright : m_turns[command.turn - 1];
}

const Canvas::Turn& Canvas::LastTurnOf(const Command& command) const {
    static constexpr Turn Upright;
    return command.turn == 0 ? Upright : m_lastTurns[command.turn - 1];
}

PixelRect Canvas::ReachOf(const Command& command) {
    const Turn& turn = TurnOf(command);
    if (turn.vertexCount > 0) return command.target;
    if (!PixelsOf(command) || !command.blended || turn.angle != 0)
        return TurnedReach(command.target, turn.angle, turn.centerX, turn.centerY);
    // Sprites are drawn in cells with room around them: what moves over the road changes only where it shows.
    return VisibleReach(command.source, VisibleOf(command).part, command.target, command.mirrored);
}

const Canvas::Visible& Canvas::VisibleOf(const Command& command) {
    const PixelRect& source = command.source;
    if (Picture& picture = *command.picture;
        source.x == 0 && source.y == 0 && source.width == picture.width && source.height == picture.height) {
        if (!picture.visible) {
            Visible& visible = picture.visible.emplace();
            visible.part = VisibleRows(*picture.pixels, source, visible.rows);
        }
        return *picture.visible;
    }
    const PictureKey key{command.serial, std::uint64_t(std::uint32_t(source.x)) << 32 | std::uint32_t(source.y),
                         source.width, source.height};
    auto found = m_visibleParts.find(key);
    if (found == m_visibleParts.end()) {
        // Serials are never used again, so the parts of pictures let go are forgotten now and then.
        if (m_visibleParts.size() >= MostVisibleParts) m_visibleParts.clear();
        Visible visible;
        visible.part = VisibleRows(*PixelsOf(command), source, visible.rows);
        found = m_visibleParts.emplace(key, std::move(visible)).first;
    }
    return found->second;
}

void Canvas::FindChangedAreas(const std::vector<Group>& before, bool& changed) {
    m_matched.assign(before.size(), false);
    // Read through a pointer of its own: through the list, it would be read again after each area added, as the lists
    // could be one.
    std::uint8_t* const matched = m_matched.data();
    std::vector<PixelRect>& areas = m_areas;
    areas.clear();
    m_sweptPlaces.clear();
    const auto add = [&](const PixelRect& rect) {
        changed = true;
        if (!IsEmpty(rect)) areas.push_back(rect);
    };
    // Most frames draw the same nodes in the same order, so each is looked for where the last one was found, and a
    // few places on, past nodes that went; a node that came, or moved further, in the last frame's nodes by address.
    // A node is drawn once in a frame, so each way finds the same place.
    constexpr std::size_t LookAhead = 4;
    std::vector<std::pair<const Node*, std::size_t>>& byNode = m_byNode;
    byNode.clear();
    const std::size_t count = before.size();
    const Group* const was = before.data();
    const auto find = [&](const Node* node, std::size_t next) -> std::optional<std::size_t> {
        for (std::size_t i = next, end = std::min(count, next + LookAhead); i < end; ++i) {
            if (was[i].node == node) return i;
        }
        if (byNode.empty()) {
            for (std::size_t i = 0; i < before.size(); ++i) byNode.emplace_back(before[i].node, i);
            std::ranges::sort(byNode);
        }
        const auto found = std::ranges::lower_bound(byNode, node, {}, &std::pair<const Node*, std::size_t>::first);
        return found == byNode.end() || found->first != node ? std::nullopt : std::optional(found->second);
    };
    // A node drawn before another that it used to follow changes what shows where they meet.
    std::size_t next = 0, latest = 0;
    bool any = false;
    for (const Group& group : m_groups) {
        // Most often the group right after the one found last.
        std::size_t at = next;
        if (at >= count || was[at].node != group.node) {
            const std::optional<std::size_t> found = find(group.node, next);
            if (!found) {
                add(group.bounds);
                continue;
            }
            at = *found;
        }
        if (matched[at]) {
            add(group.bounds);
            continue;
        }
        const Group& old = was[at];
        matched[at] = true;
        next = at + 1;
        const bool reordered = any && at < latest;
        latest = std::max(latest, at);
        any = true;
        if (old.hash != group.hash || reordered || !(old.bounds == group.bounds)) {
            // A sweep that turns on, such as a cooldown's, changes only where its last triangles lie.
            const std::size_t added = areas.size();
            if (!reordered && SweptApart(old, group, areas)) {
                changed = true;
                if (areas.size() > added) m_sweptPlaces.push_back(group.bounds);
                continue;
            }
            areas.resize(added);
            add(old.bounds);
            add(group.bounds);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!matched[i]) add(was[i].bounds);
    }

    // A node that changed in place gives the same area twice, and a small change often lies inside a larger one.
    std::vector<PixelRect>& distinct = m_distinct;
    distinct.clear();
    for (const PixelRect& area : areas) {
        if (std::ranges::any_of(distinct, [&](const PixelRect& kept) { return Contains(kept, area); })) continue;
        std::erase_if(distinct, [&](const PixelRect& kept) { return Contains(area, kept); });
        distinct.push_back(area);
    }
    std::swap(areas, distinct);
    if (areas.size() > 4 * MostAreas) {
        for (std::size_t i = 1; i < areas.size(); ++i) areas[0] = Union(areas[0], areas[i]);
        areas.resize(1);
    }
    // Areas that overlap, or lie so close that one area costs little more than two, are drawn as one; beyond
    // `MostAreas`, those whose union adds the least. What a union adds is weighed once for each two areas, and again
    // only for an area that grew; the two are chosen as the first, in order, of those whose union adds the least.
    const std::size_t areaCount = areas.size();
    if (areaCount < 2) return;
    std::vector<std::int64_t>& adds = m_unionAdds;
    std::vector<std::int64_t>& sizes = m_areaSizes;
    adds.resize(areaCount * areaCount);
    sizes.resize(areaCount);
    for (std::size_t i = 0; i < areaCount; ++i) sizes[i] = Area(areas[i]);
    const auto weigh = [&](std::size_t i, std::size_t j) {
        adds[i * areaCount + j] = Area(Union(areas[i], areas[j])) - (sizes[i] + sizes[j]) * 5 / 4;
    };
    for (std::size_t i = 0; i < areaCount; ++i) {
        for (std::size_t j = i + 1; j < areaCount; ++j) weigh(i, j);
    }
    // The first places of the areas left, in order.
    std::vector<std::uint32_t>& left = m_unjoined;
    left.resize(areaCount);
    for (std::size_t i = 0; i < areaCount; ++i) left[i] = static_cast<std::uint32_t>(i);
    while (left.size() > 1) {
        std::size_t first = 0, second = 0;
        std::int64_t least = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::int64_t* const row = adds.data() + left[i] * areaCount;
            for (std::size_t j = i + 1; j < left.size(); ++j) {
                if (const std::int64_t added = row[left[j]]; second == 0 || added < least)
                    first = i, second = j, least = added;
            }
        }
        if (least > 0 && left.size() <= MostAreas) break;
        const std::uint32_t grown = left[first];
        areas[grown] = Union(areas[grown], areas[left[second]]);
        sizes[grown] = Area(areas[grown]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(second));
        for (const std::uint32_t other : left) {
            if (other != grown) weigh(std::min(other, grown), std::max(other, grown));
        }
    }
    if (left.size() == areaCount) return;
    distinct.clear();
    for (const std::uint32_t i : left) distinct.push_back(areas[i]);
    std::swap(areas, distinct);
}

bool Canvas::SweptApart(const Group& old, const Group& group, std::vector<PixelRect>& places) const {
    if (old.commandCount != group.commandCount || old.firstCommand + old.commandCount > m_lastCommands.size() ||
        group.firstCommand + group.commandCount > m_commands.size())
        return false;
    // As `CopyTriangle` bounds the pixels that it tests.
    const auto boxOf = [](const Vertex* corners) {
        float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
        for (int i = 1; i < 3; ++i) {
            left = std::min(left, corners[i].position.x), right = std::max(right, corners[i].position.x);
            top = std::min(top, corners[i].position.y), bottom = std::max(bottom, corners[i].position.y);
        }
        const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
        return PixelRect{x, y, static_cast<int>(std::ceil(right)) - x + 1, static_cast<int>(std::ceil(bottom)) - y + 1};
    };
    for (std::uint32_t i = 0; i < group.commandCount; ++i) {
        const Command& was = m_lastCommands[old.firstCommand + i];
        const Command& is = m_commands[group.firstCommand + i];
        const Turn &wasTurn = LastTurnOf(was), &isTurn = TurnOf(is);
        if (wasTurn.vertexCount == 0 || isTurn.vertexCount == 0) {
            if (!SameCopy(was, wasTurn, is, isTurn)) return false;
            continue;
        }
        // The same copy but for its triangles.
        Turn wasUpright = wasTurn, isUpright = isTurn;
        wasUpright.vertexCount = isUpright.vertexCount = 0;
        if (!SameCopy(was, wasUpright, is, isUpright)) return false;
        const PixelRect reach = Intersection(is.target, is.clip);
        const Vertex* const before = m_lastVertices.data() + wasTurn.firstVertex;
        const Vertex* const now = m_vertices.data() + isTurn.firstVertex;
        const int triangles = std::max(wasTurn.vertexCount, isTurn.vertexCount) / 3;
        for (int t = 0; t < triangles; ++t) {
            const bool inBefore = 3 * t + 3 <= wasTurn.vertexCount, inNow = 3 * t + 3 <= isTurn.vertexCount;
            if (inBefore && inNow && std::memcmp(before + 3 * t, now + 3 * t, 3 * sizeof(Vertex)) == 0) continue;
            for (const Vertex* corners : {inBefore ? before + 3 * t : nullptr, inNow ? now + 3 * t : nullptr}) {
                if (!corners) continue;
                if (const PixelRect place = Intersection(boxOf(corners), reach); !IsEmpty(place))
                    places.push_back(place);
            }
        }
    }
    return true;
}

void Canvas::Execute(const Command& command, const PixelRect& area) {
    const SDL_Rect clip = ToSdl(Intersection(command.clip, area)), target = ToSdl(command.target);
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(m_renderer, &clip);
    SDL_Texture* texture = command.picture ? command.picture->texture.get() : nullptr;
    if (!texture) {
        SetDrawColor(m_renderer, command.color);
        SDL_RenderFillRect(m_renderer, &target);
        return;
    }
    SDL_SetTextureBlendMode(texture, command.blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const Turn& turn = TurnOf(command);
    if (turn.vertexCount > 0) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        std::array<SDL_Vertex, 18> fan{};
        const int count = std::min(turn.vertexCount, Count(fan));
        for (int i = 0; i < count; ++i) {
            const Vertex& vertex = m_vertices[turn.firstVertex + i];
            const std::uint32_t tone = vertex.color;
            fan[i] = {{vertex.position.x, vertex.position.y},
                      {Uint8(tone >> 16 & 255), Uint8(tone >> 8 & 255), Uint8(tone & 255), Uint8(tone >> 24)},
                      {vertex.uv.x, vertex.uv.y}};
        }
        SDL_RenderGeometry(m_renderer, texture, fan.data(), count, nullptr, 0);
        return;
    }
    const std::uint32_t color = command.color;
    SDL_SetTextureColorMod(texture, color >> 16 & 255, color >> 8 & 255, color & 255);
    SDL_SetTextureAlphaMod(texture, color >> 24);
    const SDL_Rect source = ToSdl(command.source);
    if (turn.angle == 0 && !command.mirrored) {
        SDL_RenderCopy(m_renderer, texture, &source, &target);
    } else {
        // An upright copy is mirrored about its middle, as it turns about it by no angle.
        const SDL_Point center = command.turn ? SDL_Point{turn.centerX, turn.centerY}
                                              : SDL_Point{command.target.width / 2, command.target.height / 2};
        SDL_RenderCopyEx(m_renderer, texture, &source, &target, turn.angle, &center,
                         command.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
}

bool Canvas::IsOpaqueOver(const Command& command, const PixelRect& area) const {
    const PixelRect covers = Intersection(command.target, command.clip);
    const Turn& turn = TurnOf(command);
    // A picture is in memory or on the renderer, and only one in memory is laid here; its pixels are asked for last,
    // as they lie apart.
    const bool opaque = command.picture
                            ? !command.blended && turn.angle == 0 && turn.vertexCount == 0 && PixelsOf(command)
                            : command.color >> 24 == 255;
    return opaque && Contains(covers, area);
}

bool Canvas::SameCopy(const Command& a, const Turn& aTurn, const Command& b, const Turn& bTurn) {
    const auto same = [](const PixelRect& one, const PixelRect& other) { return one == other; };
    // A picture is never given another serial, nor its serial to another picture: the two lay the same pixels, from
    // the same place in the sheet that it was cut from, even where one of them has been let go since.
    return aTurn.vertexCount == 0 && bTurn.vertexCount == 0 && a.picture == b.picture && a.serial == b.serial &&
           same(a.source, b.source) && same(a.target, b.target) && same(a.clip, b.clip) && a.color == b.color &&
           a.blended == b.blended && a.mirrored == b.mirrored && aTurn.angle == bTurn.angle &&
           aTurn.centerX == bTurn.centerX && aTurn.centerY == bTurn.centerY;
}

namespace {

[[gnu::target("avx2")]] inline int LeastOf(__m256i values) {
    const __m128i half = _mm_min_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    const __m128i quarter = _mm_min_epi32(half, _mm_shuffle_epi32(half, 0b01001110));
    return _mm_cvtsi128_si32(_mm_min_epi32(quarter, _mm_shuffle_epi32(quarter, 0b10110001)));
}

[[gnu::target("avx2")]] inline int MostOf(__m256i values) {
    const __m128i half = _mm_max_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    const __m128i quarter = _mm_max_epi32(half, _mm_shuffle_epi32(half, 0b01001110));
    return _mm_cvtsi128_si32(_mm_max_epi32(quarter, _mm_shuffle_epi32(quarter, 0b10110001)));
}

/// The least, or the most, of each of the first `blocks` blocks of `Block` sides, eight at a time.
template <bool Least, std::size_t Block>
[[gnu::target("avx2")]] void BoundsEights(const int* sides, int* blocks, std::size_t count) {
    static_assert(Block % 8 == 0);
    for (std::size_t block = 0; block < count; ++block) {
        const int* from = sides + block * Block;
        __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
        for (std::size_t i = 8; i < Block; i += 8) {
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            values = Least ? _mm256_min_epi32(values, next) : _mm256_max_epi32(values, next);
        }
        blocks[block] = Least ? LeastOf(values) : MostOf(values);
    }
}

}  // namespace

std::size_t Canvas::BlockEights(Targets& targets, std::size_t blocks) {
    BoundsEights<true, Targets::Block>(targets.left.data(), targets.blockLeft.data(), blocks);
    BoundsEights<true, Targets::Block>(targets.top.data(), targets.blockTop.data(), blocks);
    BoundsEights<false, Targets::Block>(targets.right.data(), targets.blockRight.data(), blocks);
    BoundsEights<false, Targets::Block>(targets.bottom.data(), targets.blockBottom.data(), blocks);
    return blocks;
}

PixelRect Canvas::PlaceOf(const Command& command, const Turn& turn) {
    if (turn.angle == 0 || IsEmpty(command.target)) return command.target;
    return TurnedReach(command.target, turn.angle, turn.centerX, turn.centerY);
}

void Canvas::Targets::Of(const Commands& commands, const std::vector<Turn>& turns) {
    Of(commands, turns, {}, nullptr, nullptr);
}

void Canvas::Targets::Of(const Commands& commands, const std::vector<Turn>& turns, const std::vector<Run>& runs,
                         const Targets* last, const std::vector<Run>* lastRuns) {
    const std::size_t count = commands.size();
    for (std::vector<int>* side : {&left, &top, &right, &bottom}) side->resize(count);
    const auto find = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Command& command = commands[i];
            const PixelRect rect = command.turn == 0 ? command.target : PlaceOf(command, turns[command.turn - 1]);
            // An empty rectangle meets nothing: it lies beyond every side.
            const bool empty = IsEmpty(rect);
            left[i] = empty ? std::numeric_limits<int>::max() : rect.x;
            top[i] = empty ? std::numeric_limits<int>::max() : rect.y;
            right[i] = empty ? std::numeric_limits<int>::min() : rect.x + rect.width;
            bottom[i] = empty ? std::numeric_limits<int>::min() : rect.y + rect.height;
        }
    };
    std::size_t done = 0;
    if (last) {
        // The copies taken again from the last frame lie where they lay then.
        for (const Run& run : runs) {
            find(done, run.to);
            const auto copy = [&](std::uint32_t begin, std::uint32_t end, bool inPlace) {
                if (inPlace) return;
                for (const auto& [to, from] : {std::pair{&left, &last->left},
                                               {&top, &last->top},
                                               {&right, &last->right},
                                               {&bottom, &last->bottom}})
                    std::copy(from->begin() + begin, from->begin() + end, to->begin() + (begin - run.from + run.to));
            };
            if (lastRuns) {
                InParts(run, *lastRuns, copy);
            } else {
                copy(run.from, run.from + run.count, false);
            }
            done = run.to + run.count;
        }
    }
    find(done, count);
    const std::size_t blocks = (count + Block - 1) / Block;
    for (std::vector<int>* side : {&blockLeft, &blockTop, &blockRight, &blockBottom}) side->resize(blocks);
    std::size_t block = EightsAtATime() ? BlockEights(*this, count / Block) : 0;
    for (; block < blocks; ++block) {
        const std::size_t begin = block * Block, end = std::min(count, begin + Block);
        int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = std::numeric_limits<int>::min(), y1 = x1;
        for (std::size_t i = begin; i < end; ++i) {
            x0 = std::min(x0, left[i]), y0 = std::min(y0, top[i]);
            x1 = std::max(x1, right[i]), y1 = std::max(y1, bottom[i]);
        }
        blockLeft[block] = x0, blockTop[block] = y0, blockRight[block] = x1, blockBottom[block] = y1;
    }
}

namespace {

[[gnu::target("avx2")]] inline __m256i Load(const int* from) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

/// The copies from `begin`, eight at a time, whose rectangles meet (`x0`, `y0`) to (`x1`, `y1`): as `Intersects`
/// finds them. Answers where it stopped, before `end`.
[[gnu::target("avx2")]] std::size_t MeetingEights(const int* left, const int* top, const int* right, const int* bottom,
                                                  std::size_t begin, std::size_t end, int x0, int y0, int x1, int y1,
                                                  std::vector<std::uint32_t>& meeting) {
    const __m256i placeLeft = _mm256_set1_epi32(x0), placeTop = _mm256_set1_epi32(y0);
    const __m256i placeRight = _mm256_set1_epi32(x1), placeBottom = _mm256_set1_epi32(y1);
    std::size_t i = begin;
    for (; i + 8 <= end; i += 8) {
        // left < x1, x0 < right, top < y1 and y0 < bottom.
        const __m256i meets = _mm256_and_si256(_mm256_and_si256(_mm256_cmpgt_epi32(placeRight, Load(left + i)),
                                                                _mm256_cmpgt_epi32(Load(right + i), placeLeft)),
                                               _mm256_and_si256(_mm256_cmpgt_epi32(placeBottom, Load(top + i)),
                                                                _mm256_cmpgt_epi32(Load(bottom + i), placeTop)));
        for (auto bits = static_cast<std::uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(meets))); bits != 0;
             bits &= bits - 1)
            meeting.push_back(static_cast<std::uint32_t>(i + std::countr_zero(bits)));
    }
    return i;
}

}  // namespace

void Canvas::Targets::Meeting(const PixelRect& place, std::vector<std::uint32_t>& meeting) const {
    meeting.clear();
    if (IsEmpty(place)) return;
    const int x0 = place.x, y0 = place.y, x1 = place.x + place.width, y1 = place.y + place.height;
    const bool eights = EightsAtATime();
    // The blocks that meet the place, and then their copies that do.
    const auto meet = [&](const std::vector<int>& left, const std::vector<int>& top, const std::vector<int>& right,
                          const std::vector<int>& bottom, std::size_t begin, std::size_t end,
                          std::vector<std::uint32_t>& met) {
        std::size_t i = eights ? MeetingEights(left.data(), top.data(), right.data(), bottom.data(), begin, end, x0, y0,
                                               x1, y1, met)
                               : begin;
        for (; i < end; ++i) {
            if (left[i] < x1 && x0 < right[i] && top[i] < y1 && y0 < bottom[i])
                met.push_back(static_cast<std::uint32_t>(i));
        }
    };
    blocksMet.clear();
    meet(blockLeft, blockTop, blockRight, blockBottom, 0, blockLeft.size(), blocksMet);
    for (const std::uint32_t block : blocksMet)
        meet(left, top, right, bottom, block * Block, std::min(left.size(), (block + 1) * Block), meeting);
}

void Canvas::LayArea(const PixelRect& area, const Target& target, const PixelRect& output) {
    const std::uint32_t letterbox = Argb(PackRgb(Letterbox), 255);
    // The copies that follow those a backdrop holds: its pixels, then theirs, are what the area shows. One made
    // before the output shrank may reach past it.
    std::vector<std::uint32_t>& meeting = m_meeting;
    for (Backdrop& backdrop : m_backdrops) {
        if (!Contains(backdrop.area, area) || !Contains(output, area)) continue;
        m_targets.Meeting(backdrop.area, meeting);
        std::size_t matched = 0;
        for (; matched < meeting.size() && matched < backdrop.under.size(); ++matched) {
            const Command& command = m_commands[meeting[matched]];
            const auto& [was, wasTurn] = backdrop.under[matched];
            if (!SameCopy(command, TurnOf(command), was, wasTurn)) break;
        }
        if (matched < backdrop.under.size()) continue;
        backdrop.lastUse = m_frame;
        for (int y = area.y; y < area.y + area.height; ++y) {
            const std::uint32_t* from = backdrop.pixels.data() +
                                        std::size_t(y - backdrop.area.y) * backdrop.area.width +
                                        (area.x - backdrop.area.x);
            std::memcpy(target.pixels + std::size_t(y) * target.pitch + area.x, from, std::size_t(area.width) * 4);
        }
        // What meets the area meets the backdrop's.
        for (std::size_t i = matched; i < meeting.size(); ++i) {
            const Command& command = m_commands[meeting[i]];
            if (Intersects(PlaceOf(command, TurnOf(command)), area)) ExecuteHere(command, area, target);
        }
        return;
    }

    m_targets.Meeting(area, meeting);
    bool covered = false;
    std::int64_t layers = 0;
    for (const std::uint32_t i : meeting) {
        const Command& command = m_commands[i];
        // What lies under an opaque copy over the whole area needs no background.
        covered = covered || IsOpaqueOver(command, area);
        if (!covered) FillPixels(target, area, area, letterbox);
        covered = true;
        ExecuteHere(command, area, target);
        layers += Area(Intersection(Intersection(command.target, command.clip), area));
    }
    if (!covered) FillPixels(target, area, area, letterbox);

    // A small place that changed over copies that were the same in the last frame is likely to change again over
    // them: they are laid once more, a little wider, and kept, where that saves laying them more than twice.
    if (m_backdrops.size() >= MostBackdrops || layers < 3 * Area(area)) return;
    // Where a sweep turns, the backdrop lies under the whole of it.
    PixelRect around = area;
    for (const PixelRect& place : m_sweptPlaces) {
        if (Contains(place, area)) around = place;
    }
    const PixelRect wider =
        Intersection(output, {around.x - BackdropMargin, around.y - BackdropMargin, around.width + 2 * BackdropMargin,
                              around.height + 2 * BackdropMargin});
    if (Area(wider) > MostBackdropPixels) return;
    if (!m_lastTargetsFound) {
        m_lastTargets.Of(m_lastCommands, m_lastTurns);
        m_lastTargets.frame = m_frame - 1;
        m_lastTargetsFound = true;
    }
    m_targets.Meeting(wider, meeting);
    m_lastTargets.Meeting(wider, m_lastMeeting);
    // The copies that meet the wider place, from the first, that are the same as the last frame's there.
    std::size_t under = 0;
    std::int64_t laid = Area(wider);
    for (; under < meeting.size() && under < m_lastMeeting.size(); ++under) {
        const Command& command = m_commands[meeting[under]];
        const Command& was = m_lastCommands[m_lastMeeting[under]];
        if (!SameCopy(command, TurnOf(command), was, LastTurnOf(was))) break;
        laid += Area(Intersection(Intersection(command.target, command.clip), wider));
    }
    if (under == 0 || under == meeting.size() || laid < 3 * Area(wider)) return;
    Backdrop& backdrop = m_backdrops.emplace_back();
    backdrop.area = wider;
    backdrop.lastUse = m_frame;
    FillPixels(target, wider, wider, letterbox);
    for (std::size_t i = 0; i < under; ++i) {
        const Command& command = m_commands[meeting[i]];
        backdrop.under.emplace_back(command, TurnOf(command));
        ExecuteHere(command, wider, target);
    }
    // Taken row by row as they were laid, with no room cleared first.
    backdrop.pixels.reserve(std::size_t(wider.width) * wider.height);
    for (int y = wider.y; y < wider.y + wider.height; ++y) {
        const std::uint32_t* row = target.pixels + std::size_t(y) * target.pitch + wider.x;
        backdrop.pixels.insert(backdrop.pixels.end(), row, row + wider.width);
    }
    for (std::size_t i = under; i < meeting.size(); ++i) ExecuteHere(m_commands[meeting[i]], wider, target);
    m_drawnAreas.push_back(wider);
}

void Canvas::ExecuteHere(const Command& command, const PixelRect& area, const Target& target) {
    const PixelRect clip = Intersection(command.clip, area);
    if (IsEmpty(clip)) return;
    const Pixels* const pixels = PixelsOf(command);
    if (!pixels) {
        if (!(command.picture && command.picture->texture)) FillPixels(target, command.target, clip, command.color);
        return;
    }
    const Pixels& picture = *pixels;
    const Turn& turn = TurnOf(command);
    if (turn.vertexCount > 0) {
        for (int first = turn.firstVertex; first + 3 <= turn.firstVertex + turn.vertexCount; first += 3) {
            BlitVertex corners[3];
            for (int i = 0; i < 3; ++i) corners[i] = {m_vertices[first + i].position, m_vertices[first + i].uv};
            CopyTriangle(target, picture, corners, clip, m_vertices[first].color);
        }
        return;
    }
    // An upright blended copy at its picture's size lays each row only where it is not clear.
    const bool spanned = command.blended && turn.angle == 0 && command.source.width == command.target.width &&
                         command.source.height == command.target.height;
    const std::vector<RowSpan>* rows = spanned ? &VisibleOf(command).rows : nullptr;
    CopyPixels(target, picture, command.source, command.target, clip,
               {command.color, command.blended != 0, command.mirrored != 0, turn.angle,
                Vec2(static_cast<float>(turn.centerX), static_cast<float>(turn.centerY)), command.picture->originX,
                command.picture->originY, command.serial, rows && !rows->empty() ? rows->data() : nullptr});
}

PixelRect Canvas::ClipOf(const Paint& paint) {
    // The parts of one graphic, and often the graphics after it, share a clip.
    if (!(paint.clip == m_lastClip.first)) m_lastClip = {paint.clip, ToPixels(m_toOutput(paint.clip))};
    return m_lastClip.second;
}

void Canvas::FillRect(const Paint& paint, Rect rect, Color color) {
    const Rect shown = paint.toScreen(rect).Intersection(paint.clip);
    if (shown.IsEmpty() || color.a <= 0) return;
    const Color shaded = Shaded(color, paint.shade);
    Command& command = m_commands.emplace_back();
    command.target = ToPixels(m_toOutput(shown));
    command.clip = ClipOf(paint);
    command.color = Argb(PackRgb(shaded), Round(Clamp01(color.a * paint.alpha) * 255));
}

Canvas::Placement Canvas::Place(const Paint& paint, Rect rect) const {
    const Affine toOutput = m_toOutput * paint.toScreen;
    // Most nodes are upright, and an axis along x or y is as long as its one part: the root of a square is the number
    // squared, where the square neither overflows nor loses digits.
    const auto length = [](Vec2 axis) {
        for (const auto& [along, across] : {std::pair{axis.x, axis.y}, {axis.y, axis.x}}) {
            if (across == 0 && std::abs(along) > 1e-15f && std::abs(along) < 1e15f) return std::abs(along);
        }
        return axis.Length();
    };
    const Vec2 size = rect.Size() * Vec2{length(toOutput.xAxis), length(toOutput.yAxis)};
    const Vec2 corner = toOutput(rect.Center()) - size / 2;
    // Any mirroring is one from left to right, and then a turn.
    const Affine& space = paint.toScreen;
    const float turn = space.yAxis.x == 0 && space.yAxis.y > 0 ? std::copysign(0.f, space.yAxis.x)
                                                               : std::atan2(space.yAxis.x, space.yAxis.y);
    return {{Round(corner.x), Round(corner.y), Round(size.x + 0.25f), Round(size.y + 0.25f)},
            space.xAxis.x * space.yAxis.y < space.xAxis.y * space.yAxis.x,
            turn * 180 / std::numbers::pi};
}

void Canvas::AddCopy(const Paint& paint, Picture& picture, PixelRect source, const Placement& place,
                     std::uint32_t color, bool opaque) {
    Command& command = m_commands.emplace_back();
    command.picture = &picture;
    command.serial = picture.serial;
    command.source = source;
    command.target = place.target;
    command.clip = ClipOf(paint);
    command.color = color;
    command.blended = !opaque || color >> 24 < 255 || place.clockwise != 0;
    command.mirrored = place.mirrored;
    // It turns about its middle, unless it is a part of a larger picture that turns.
    if (place.clockwise != 0) {
        m_turns.push_back({place.clockwise, place.target.width / 2, place.target.height / 2, 0, 0,
                           static_cast<std::uint32_t>(m_commands.size() - 1)});
        command.turn = static_cast<std::uint32_t>(m_turns.size());
    }
}

void Canvas::DrawPicture(const Paint& paint, Rect rect, std::uint64_t source, std::uint64_t variant, float alpha,
                         auto make) {
    const int opacity = Round(Clamp01(alpha * paint.alpha) * 255);
    if (opacity == 0 || rect.IsEmpty()) return;
    if (paint.toScreen(rect).Intersection(paint.clip).IsEmpty()) return;
    Placement place = Place(paint, rect);
    if (place.target.width <= 0 || place.target.height <= 0) return;

    const PictureKey key{source, variant, std::min(place.target.width, LongestSide),
                         std::min(place.target.height, LongestSide)};
    auto entry = m_pictures.find(key);
    if (entry == m_pictures.end()) {
        Pixels pixels(key.width, key.height);
        make(pixels, Vec2{key.width / rect.Size().x, key.height / rect.Size().y});
        entry = m_pictures.emplace(key, Upload(std::move(pixels))).first;
        m_pictureBytes += entry->second.bytes;
    }
    Picture& picture = entry->second;
    picture.lastUse = m_frame;
    AddCopy(paint, picture, {0, 0, picture.width, picture.height}, place, Argb(0xFFFFFF, opacity), false);
}

Canvas::Picture Canvas::Upload(Pixels pixels) const {
    static std::uint64_t serials = 0;
    if (m_drawsHere) {
        const std::size_t bytes = pixels.Bytes();
        const int width = pixels.width, height = pixels.height;
        return {{nullptr, SDL_DestroyTexture},
                std::move(pixels),
                0,
                0,
                std::nullopt,
                ++serials,
                width,
                height,
                bytes,
                m_frame,
                m_frame};
    }
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture)
        Fail("The renderer cannot make a picture of {0}x{1}: {2}", pixels.width, pixels.height, SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, pixels.argb.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {{texture, SDL_DestroyTexture},
            std::nullopt,
            0,
            0,
            std::nullopt,
            ++serials,
            pixels.width,
            pixels.height,
            pixels.Bytes(),
            m_frame,
            m_frame};
}

Canvas::Picture* Canvas::SheetPicture(const SpriteData& sprite) {
    auto entry = m_sheets.find(sprite.sheet);
    if (entry == m_sheets.end()) {
        const SpriteSheet& sheet = *sprite.sheet;
        std::optional<Pixels> read = sheet.pixels;
        if (const auto packed = m_packed.find(sprite.sheet); !read && packed != m_packed.end()) {
            // Its tiles are at hand: no file is read again.
            read = Unpack(packed->second, {0, 0, packed->second.width, packed->second.height});
            m_sheetBytes -= packed->second.Bytes();
            m_packed.erase(packed);
        }
        if (!read) {
            Reading& asked = m_reading[sprite.sheet];
            asked.asked = m_frame;
            std::future<std::optional<Pixels>>& reading = asked.pixels;
            if (!reading.valid()) {
                // Unless it is read aside, it is read here, by the frame that asks for it.
                reading = m_readsAside ? ReadAside(sheet) : std::async(std::launch::deferred, [file = sheet.file] {
                    return Pixels::Decode(ReadFile(file).value_or(""));
                });
            }
            if (reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
            read = reading.get();
            m_reading.erase(sprite.sheet);
        }
        if (!read) {
            EngineLog::Error("The picture '{0}' cannot be read.", sheet.file.string());
            read = Pixels(1, 1);
        }
        entry = m_sheets.emplace(sprite.sheet, Upload(std::move(*read))).first;
        m_sheetBytes += entry->second.bytes;
        if (const auto use = m_sheetUses.find(sprite.sheet); use != m_sheetUses.end()) {
            use->second.drawn.clear();
            use->second.keptWhole = false;
            // Cut too soon: a sprite that was left out was wanted after all.
            if (std::exchange(use->second.wasCut, false))
                use->second.patience = std::min(use->second.patience * 2, MostFramesBeforeCut);
        }
    }
    Picture& sheet = entry->second;
    sheet.lastUse = m_frame;
    const PixelRect& area = sprite.area;
    const bool inside =
        area.x >= 0 && area.y >= 0 && area.width <= sheet.width - area.x && area.height <= sheet.height - area.y;
    return inside ? &sheet : nullptr;
}

std::optional<Canvas::SpriteSource> Canvas::SourceOf(const SpriteData& sprite, bool swept) {
    if (const auto piece = swept ? m_pieces.end() : m_pieces.find(sprite.id); piece != m_pieces.end()) {
        Picture& found = piece->second;
        found.lastUse = m_frame;
        return SpriteSource{&found, {0, 0, found.width, found.height}, found.originX, found.originY};
    }
    if (const auto packed = swept ? m_packed.end() : m_packed.find(sprite.sheet); packed != m_packed.end()) {
        // Left out of the cut sheet's pieces: unpacked from its tiles, for this frame to draw.
        PackedSheet& tiles = packed->second;
        const PixelRect& area = sprite.area;
        if (area.x < 0 || area.y < 0 || area.width > tiles.width - area.x || area.height > tiles.height - area.y)
            return std::nullopt;
        if (const auto keep = m_pieceKeeps.find(sprite.id); keep != m_pieceKeeps.end()) {
            if (keep->second.letGo >= 0 && m_frame - keep->second.letGo <= keep->second.frames)
                keep->second = {std::min(keep->second.frames * 2, MostFramesPieceKeptUnused)};
            else
                m_pieceKeeps.erase(keep);
        }
        Picture& piece = m_pieces.emplace(sprite.id, Upload(Unpack(tiles, area))).first->second;
        piece.originX = area.x, piece.originY = area.y;
        m_sheetBytes += piece.bytes;
        tiles.pieces.push_back(sprite.id);
        tiles.lastUse = m_frame;
        return SpriteSource{&piece, {0, 0, piece.width, piece.height}, area.x, area.y};
    }
    Picture* sheet = SheetPicture(sprite);
    if (!sheet) return std::nullopt;
    // Only pixels in memory can be cut, and only from a sheet that can be read again.
    if (sheet->pixels && !sprite.sheet->file.empty()) {
        SheetUse& use = m_sheetUses[sprite.sheet];
        if (use.drawn.try_emplace(sprite.id, sprite.area).second) use.lastNew = m_frame;
        use.swept = use.swept || swept;
    }
    return SpriteSource{sheet, sprite.area};
}

void Canvas::CutSheets() {
    for (auto& [sheet, use] : m_sheetUses) {
        const auto whole = m_sheets.find(sheet);
        if (whole == m_sheets.end() || !whole->second.pixels || use.drawn.empty() || use.swept ||
            m_packing.contains(sheet))
            continue;
        if (use.patience == 0) use.patience = FramesBeforeCut;
        const bool settled = m_frame - use.lastNew >= use.patience;
        if (!settled && (use.keptWhole || m_frame - whole->second.firstUse < use.patience * MostWaitsWhole)) continue;
        const Pixels& pixels = *whole->second.pixels;
        std::int64_t drawn = 0;
        for (const auto& [id, area] : use.drawn) drawn += std::int64_t{area.width} * area.height;
        if (drawn > std::int64_t{pixels.width} * pixels.height * MostCutPart) {
            // Most of it is drawn: it stays whole, and is not weighed again until a new sprite comes and then none for
            // a while.
            use.drawn.clear();
            use.keptWhole = true;
            continue;
        }
        // The whole stays until its tiles are packed, and no one changes its pixels meanwhile. Unless sheets are read
        // aside, the next frame packs them.
        m_packing.emplace(sheet, std::async(m_readsAside ? std::launch::async : std::launch::deferred,
                                            [&pixels] { return Pack(pixels); }));
    }
}

std::size_t Canvas::FinishPacks() {
    std::size_t freed = 0;
    for (auto packing = m_packing.begin(); packing != m_packing.end();) {
        if (packing->second.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) {
            ++packing;
            continue;
        }
        PackedSheet packed = packing->second.get();
        const std::shared_ptr<const SpriteSheet> sheet = packing->first;
        packing = m_packing.erase(packing);
        const auto whole = m_sheets.find(sheet);
        SheetUse& use = m_sheetUses[sheet];
        // A sprite drawn as part of a turn since, or a sheet without pixels, whose tiles are none, keep it whole.
        if (whole == m_sheets.end() || !whole->second.pixels || packed.ends.empty() || use.swept) continue;
        const Pixels& pixels = *whole->second.pixels;
        for (const auto& [id, area] : use.drawn) {
            packed.pieces.push_back(id);
            if (m_pieces.contains(id)) continue;
            Pixels piece = Pixels::Unset(area.width, area.height);
            for (int y = 0; y < area.height; ++y)
                std::ranges::copy_n(pixels.Row(area.y + y) + area.x, area.width, piece.Row(y));
            Picture& cut = m_pieces.emplace(id, Upload(std::move(piece))).first->second;
            cut.originX = area.x, cut.originY = area.y;
            m_sheetBytes += cut.bytes;
        }
        use.drawn.clear();
        use.wasCut = true;
        packed.lastUse = m_frame;
        m_sheetBytes += packed.Bytes();
        m_sheetBytes -= whole->second.bytes;
        freed += whole->second.bytes;
        m_sheets.erase(whole);
        m_packed.insert_or_assign(sheet, std::move(packed));
        // The copies recorded from the whole sheet name a picture that is gone: each is drawn again, from its piece.
        m_serial = NewSerial();
    }
    return freed;
}

void Canvas::DropUnusedPacks(std::int64_t frames) {
    for (auto entry = m_packed.begin(); entry != m_packed.end();) {
        PackedSheet& packed = entry->second;
        std::erase_if(packed.pieces, [&](std::uint64_t id) {
            const auto piece = m_pieces.find(id);
            if (piece == m_pieces.end()) return true;
            packed.lastUse = std::max(packed.lastUse, piece->second.lastUse);
            return false;
        });
        if (m_frame - packed.lastUse <= frames) {
            ++entry;
            continue;
        }
        m_sheetBytes -= packed.Bytes();
        entry = m_packed.erase(entry);
    }
}

Canvas::PackedSheet Canvas::Pack(const Pixels& pixels) {
    PackedSheet packed{pixels.width, pixels.height};
    std::vector<std::uint32_t> tile(std::size_t{TileSide} * TileSide);
    // Each tile is coded on its own first, so that the sheet's bytes grow by no more than they take.
    std::vector<std::uint8_t> code;
    for (int y = 0; y < pixels.height; y += TileSide) {
        for (int x = 0; x < pixels.width; x += TileSide) {
            const int width = std::min(TileSide, pixels.width - x), height = std::min(TileSide, pixels.height - y);
            // A tile of nothing but zeros, as the clear margins of a sheet are, takes no bytes at all. Most tiles show
            // a pixel in their first rows, and are looked at no further.
            bool zeros = true;
            for (int row = 0; row < height; ++row) {
                const std::uint32_t* from = pixels.Row(y + row) + x;
                std::copy_n(from, width, tile.data() + std::size_t(row) * width);
                zeros = zeros && std::all_of(from, from + width, [](std::uint32_t pixel) { return pixel == 0; });
            }
            if (!zeros) {
                code.clear();
                tile_code::Encode({tile.data(), std::size_t(width) * height}, std::size_t(width), code);
                packed.bytes.insert(packed.bytes.end(), code.begin(), code.end());
            }
            packed.ends.push_back(static_cast<std::uint32_t>(packed.bytes.size()));
        }
    }
    packed.bytes.shrink_to_fit();
    return packed;
}

Pixels Canvas::Unpack(const PackedSheet& packed, PixelRect area) {
    // Each pixel is written from the tile that it lies on, or cleared where that tile holds only zeros.
    Pixels pixels = Pixels::Unset(area.width, area.height);
    std::array<std::uint32_t, TileSide * TileSide> tile;
    const int across = (packed.width + TileSide - 1) / TileSide;
    for (int tileY = area.y / TileSide; tileY * TileSide < area.y + area.height; ++tileY) {
        for (int tileX = area.x / TileSide; tileX * TileSide < area.x + area.width; ++tileX) {
            const int left = tileX * TileSide, top = tileY * TileSide;
            const int width = std::min(TileSide, packed.width - left), height = std::min(TileSide, packed.height - top);
            const std::size_t index = std::size_t(tileY) * across + tileX, begin = index ? packed.ends[index - 1] : 0;
            const PixelRect shared = Intersection(area, {left, top, width, height});
            // An empty area needs no tile, and would ask for rows above it; a tile of zeros left no bytes.
            if (IsEmpty(shared)) continue;
            if (packed.ends[index] == begin) {
                for (int y = shared.y; y < shared.y + shared.height; ++y)
                    std::fill_n(pixels.Row(y - area.y) + (shared.x - area.x), shared.width, 0);
                continue;
            }
            // A tile is unpacked only down to the area's last row in it.
            const std::size_t rows = std::size_t(shared.y + shared.height - top);
            if (!tile_code::Decode({packed.bytes.data() + begin, packed.ends[index] - begin},
                                   std::size_t(width) * height, std::size_t(width), {tile.data(), width * rows}))
                Fail("A sheet's tile {0} cannot be unpacked.", index);
            for (int y = shared.y; y < shared.y + shared.height; ++y) {
                std::copy_n(tile.data() + std::size_t(y - top) * width + (shared.x - left), shared.width,
                            pixels.Row(y - area.y) + (shared.x - area.x));
            }
        }
    }
    return pixels;
}

Canvas::Picture* Canvas::FlashedPicture(const SpriteData& sprite, const SpriteSource& source, std::uint32_t tint) {
    const PictureKey key{sprite.id, std::uint64_t{tint} | std::uint64_t{1} << 32, sprite.area.width,
                         sprite.area.height};
    const Picture& sheet = *source.picture;
    auto entry = m_pictures.find(key);
    if (entry == m_pictures.end() && sheet.pixels) {
        // Tinted as a copy tints, then lightened: each channel of either step hangs on that channel alone, so both are
        // worked out once for each value of each channel.
        std::array<std::array<std::uint32_t, 256>, 4> flashed;
        Pixels one(1, 1);
        for (std::uint32_t value = 0; value < 256; ++value) {
            one.argb[0] = Tinted(value * 0x01010101, 0xFF000000 | tint);
            Recolor(one, FlashFactors, FlashOffset);
            for (int channel = 0; channel < 4; ++channel)
                flashed[channel][value] = one.argb[0] & std::uint32_t{255} << channel * 8;
        }
        Pixels pixels = Pixels::Unset(key.width, key.height);
        for (int y = 0; y < key.height; ++y) {
            const std::uint32_t* from = sheet.pixels->Row(source.area.y + y) + source.area.x;
            std::ranges::transform(from, from + key.width, pixels.Row(y), [&](std::uint32_t pixel) {
                return flashed[3][pixel >> 24] | flashed[2][pixel >> 16 & 255] | flashed[1][pixel >> 8 & 255] |
                       flashed[0][pixel & 255];
            });
        }
        entry = m_pictures.emplace(key, Upload(std::move(pixels))).first;
        m_pictureBytes += entry->second.bytes;
    }
    if (entry == m_pictures.end()) {
        // The sheet's pixels are only on the renderer: copy the sprite onto a picture of its own and read it back.
        const Texture scratch(
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height),
            SDL_DestroyTexture);
        Pixels pixels = Pixels::Unset(key.width, key.height);
        SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
        if (!scratch || SDL_SetRenderTarget(m_renderer, scratch.get()) != 0) return nullptr;
        const SDL_Rect area = ToSdl(source.area);
        SDL_SetTextureBlendMode(sheet.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(sheet.texture.get(), tint >> 16 & 255, tint >> 8 & 255, tint & 255);
        SDL_SetTextureAlphaMod(sheet.texture.get(), 255);
        SDL_RenderCopy(m_renderer, sheet.texture.get(), &area, nullptr);
        const bool read =
            SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(), key.width * 4) == 0;
        SDL_SetRenderTarget(m_renderer, target);
        if (!read) return nullptr;
        Recolor(pixels, FlashFactors, FlashOffset);
        entry = m_pictures.emplace(key, Upload(std::move(pixels))).first;
        m_pictureBytes += entry->second.bytes;
    }
    entry->second.lastUse = m_frame;
    return &entry->second;
}

Canvas::Picture* Canvas::StretchedPicture(const SpriteData& sprite, const SpriteSource& source, PixelRect area,
                                          int part, int width, int height) {
    const Picture& sheet = *source.picture;
    if (!m_drawsHere || !sheet.pixels || std::int64_t{width} * height > MostStretchedPixels) return nullptr;
    const PictureKey key{sprite.id, std::uint64_t{2} << 32 | std::uint32_t(part), width, height};
    auto entry = m_pictures.find(key);
    if (entry == m_pictures.end()) {
        entry = m_pictures
                    .emplace(key, Upload(Stretched(*sheet.pixels, area, width, height, source.originX, source.originY)))
                    .first;
        m_pictureBytes += entry->second.bytes;
    }
    entry->second.lastUse = m_frame;
    return &entry->second;
}

void Canvas::AddSweep(const Paint& paint, Rect rect, Picture& picture, PixelRect source, std::uint32_t color,
                      float sweep) {
    // A fan from the centre through the corners that the turn passes, in the node's space, so that it turns and
    // mirrors with the node.
    const Vec2 center = rect.Center(), half = rect.Size() / 2;
    const auto edgeAt = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
        return center + direction * reach;
    };
    std::vector<Vec2> rim{edgeAt(0)};
    const float cornerTurn = std::atan2(half.x, half.y) / (2 * std::numbers::pi_v<float>);
    for (const float corner : {cornerTurn, 0.5f - cornerTurn, 0.5f + cornerTurn, 1 - cornerTurn}) {
        if (corner < sweep) rim.push_back(edgeAt(corner));
    }
    rim.push_back(edgeAt(sweep));

    const Affine toOutput = m_toOutput * paint.toScreen;
    const auto vertex = [&](Vec2 at) {
        const Vec2 part{(at.x - rect.min.x) / rect.Size().x, (at.y - rect.min.y) / rect.Size().y};
        return Vertex{toOutput(at),
                      color,
                      {(source.x + part.x * source.width) / picture.width,
                       (source.y + (1 - part.y) * source.height) / picture.height}};
    };
    Command& command = m_commands.emplace_back();
    command.picture = &picture;
    command.serial = picture.serial;
    command.target = ToPixels(toOutput(rect));
    command.clip = ClipOf(paint);
    command.color = color;
    Turn& fan = m_turns.emplace_back();
    fan.command = static_cast<std::uint32_t>(m_commands.size() - 1);
    command.turn = static_cast<std::uint32_t>(m_turns.size());
    fan.firstVertex = static_cast<int>(m_vertices.size());
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        for (const Vec2 at : {center, rim[i], rim[i + 1]}) m_vertices.push_back(vertex(at));
    }
    fan.vertexCount = static_cast<int>(m_vertices.size()) - fan.firstVertex;
}

void Canvas::DrawSprite(const Paint& paint, Rect rect, const Sprite& sprite, const SpriteStyle& style) {
    if (!sprite || style.sweep <= 0) return;
    const SpriteData& data = sprite.Data();
    const int opacity = Round(Clamp01(style.color.a * paint.alpha) * 255);
    if (opacity == 0 || rect.IsEmpty() || paint.toScreen(rect).Intersection(paint.clip).IsEmpty()) return;
    // The sheet holds only the part of the sprite that is not transparent.
    const Vec2 stretch{rect.Size().x / data.size.x, rect.Size().y / data.size.y};
    const Vec2 size = Vec2(data.area.width, data.area.height) / data.pixelsPerUnit * stretch;
    const Vec2 min{rect.min.x + data.offset.x * stretch.x, rect.max.y - data.offset.y * stretch.y - size.y};
    const Rect shown{min, min + size};
    Placement place = Place(paint, shown);
    if (place.target.width <= 0 || place.target.height <= 0) return;

    const std::optional<SpriteSource> source = SourceOf(data, style.sweep < 1);
    // Left out until the sheet is there, or for good when the sprite lies outside it: either is asked again.
    if (!source) {
        m_unrepeatable = true;
        return;
    }
    Picture* sheet = source->picture;
    const std::uint32_t tint = PackRgb(Shaded(style.color, paint.shade));
    const PixelRect& area = source->area;
    if (style.sweep < 1) return AddSweep(paint, shown, *sheet, area, Argb(tint, opacity), style.sweep);
    if (style.flash) {
        Picture* flashed = FlashedPicture(data, *source, tint);
        if (!flashed) {
            m_unrepeatable = true;
            return;
        }
        AddCopy(paint, *flashed, {0, 0, flashed->width, flashed->height}, place, Argb(0xFFFFFF, opacity), false);
        m_commands.back().sheet = sheet;
        return;
    }

    const bool nineSliced =
        data.border.left > 0 || data.border.top > 0 || data.border.right > 0 || data.border.bottom > 0;
    if (!nineSliced) {
        // Stretching across costs most where a picture is drawn again at every step of a glow or a sprite's move, and
        // the stretch is the same each time.
        if (place.target.width != area.width && place.clockwise == 0) {
            if (Picture* stretched =
                    StretchedPicture(data, *source, area, 0, place.target.width, place.target.height)) {
                AddCopy(paint, *stretched, {0, 0, stretched->width, stretched->height}, place, Argb(tint, opacity),
                        data.opaque);
                m_commands.back().sheet = sheet;
                return;
            }
        }
        return AddCopy(paint, *sheet, area, place, Argb(tint, opacity), data.opaque);
    }
    // Nine parts: the corners keep their size, the edges stretch along, the middle both ways. A button or a panel is
    // drawn again under whatever moves over it, so a stretched part is kept at the size it is drawn, as a sprite
    // stretched across is.
    const float across = place.target.width / shown.Size().x, down = place.target.height / shown.Size().y;
    const float ppu = data.pixelsPerUnit;
    const std::array<int, 3> fromX = Slices(area.width, data.border.left * ppu, data.border.right * ppu);
    const std::array<int, 3> fromY = Slices(area.height, data.border.top * ppu, data.border.bottom * ppu);
    const std::array<int, 3> toX = Slices(place.target.width, data.border.left * across, data.border.right * across);
    const std::array<int, 3> toY = Slices(place.target.height, data.border.top * down, data.border.bottom * down);
    for (int row = 0, sourceY = area.y, targetY = place.target.y; row < 3;
         sourceY += fromY[row], targetY += toY[row], ++row) {
        for (int column = 0, sourceX = area.x, targetX = 0; column < 3;
             sourceX += fromX[column], targetX += toX[column], ++column) {
            if (fromX[column] <= 0 || fromY[row] <= 0 || toX[column] <= 0 || toY[row] <= 0) continue;
            Placement part = place;
            const int left = place.mirrored ? place.target.width - targetX - toX[column] : targetX;
            part.target = {place.target.x + left, targetY, toX[column], toY[row]};
            const PixelRect from{sourceX, sourceY, fromX[column], fromY[row]};
            Picture* stretched =
                place.clockwise != 0 || (from.width == toX[column] && from.height == toY[row])
                    ? nullptr
                    : StretchedPicture(data, *source, from, 1 + row * 3 + column, toX[column], toY[row]);
            if (stretched) {
                AddCopy(paint, *stretched, {0, 0, stretched->width, stretched->height}, part, Argb(tint, opacity),
                        data.opaque);
                m_commands.back().sheet = sheet;
            } else {
                AddCopy(paint, *sheet, from, part, Argb(tint, opacity), data.opaque);
            }
            if (const std::uint32_t turn = m_commands.back().turn) {
                m_turns[turn - 1].centerX = place.target.width / 2 - left;
                m_turns[turn - 1].centerY = place.target.height / 2 - (targetY - place.target.y);
            }
        }
    }
}

void Canvas::DrawText(const Paint& paint, Vec2 topLeft, const TextLayout& layout, const TextStyle& style, Color color) {
    if (layout.characters.empty()) return;
    const float margin = style.outline + layout.characters.front().fontSize / 5;
    const Rect rect{topLeft - Vec2{margin, layout.size.y + margin}, topLeft + Vec2{layout.size.x + margin, margin}};
    // The arrangement, the outline drawn round it and the face that draws them both: texts alike share a picture, and
    // a change of language, which picks the other face, makes the same words anew. Their variants are marked apart
    // from those of the pictures made from sprites.
    Digest digest;
    digest.Add(layout.id);
    digest.Add(style.outline);
    digest.Add(style.outlineColor);
    digest.Add(std::uint64_t{Font::Traditional()});
    const std::uint64_t source = digest.Sum();
    const std::uint64_t variant = TextVariant | PackRgb(color) | std::uint64_t(Round(paint.shade * 255)) << 24;
    DrawPicture(paint, rect, source, variant, color.a, [&](Pixels& pixels, Vec2 zoom) {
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

void Canvas::DropUnusedPictures() {
    // The budget is for the reference size; a larger window has larger pictures.
    const float budget = PictureBudget * std::max(1.f, m_toOutput.xAxis.x * m_toOutput.xAxis.x);
    // What is weighed below goes by when each picture was last used: the pictures of the copies taken again are marked
    // first. No picture goes in a frame that weighs none, so the next frame marks the pictures of the copies that it
    // no longer takes again, as they are there still.
    m_lastMarked = m_frame % FramesKeptAfterBriefUse == 0 || m_frame % FramesBetweenSweeps == 0 || !m_packing.empty() ||
                   m_pictureBytes > budget || m_sheetBytes > SheetBudget;
    if (m_lastMarked) MarkUsed(m_commands, 0, m_commands.size(), m_frame);
    std::size_t dropped = 0;
    // Each picture unused for longer than `keptFor` says of it goes, and `gone` hears how long it was kept.
    const auto dropStale = [&](auto& pictures, std::size_t& bytes, const auto& keptFor, const auto& gone) {
        std::erase_if(pictures, [&](const auto& entry) {
            const Picture& picture = entry.second;
            const std::int64_t kept = keptFor(entry);
            const bool stale = m_frame - picture.lastUse > kept;
            if (stale) bytes -= picture.bytes, dropped += picture.bytes, gone(entry.first, kept);
            return stale;
        });
    };
    const auto dropOlderThan = [&](auto& pictures, std::size_t& bytes, std::int64_t frames, std::int64_t leastFrames) {
        const auto keptFor = [&](const auto& entry) {
            const std::int64_t used = entry.second.lastUse - entry.second.firstUse + 1;
            return std::min(frames, std::max(leastFrames, used));
        };
        dropStale(pictures, bytes, keptFor, [](const auto&, std::int64_t) {});
    };
    if (m_frame % FramesKeptAfterBriefUse == 0)
        dropOlderThan(m_pictures, m_pictureBytes, FramesKeptUnused, FramesKeptAfterBriefUse);
    if (!m_packing.empty()) {
        dropped += FinishPacks();
        // A sheet being packed stays while it is, as if drawn.
        for (const auto& [sheet, packing] : m_packing) {
            if (const auto whole = m_sheets.find(sheet); whole != m_sheets.end()) whole->second.lastUse = m_frame;
        }
    }
    if (m_frame % FramesBetweenSweeps == 0) {
        dropOlderThan(m_sheets, m_sheetBytes, FramesKeptUnused, FramesKeptUnused);
        // A piece is kept as long as its coming back has earned it, and remembers when it went and after how long:
        // drawn again within that long, it is kept longer the next time.
        const auto pieceKept = [&](const auto& entry) {
            const auto keep = m_pieceKeeps.find(entry.first);
            return keep == m_pieceKeeps.end() ? std::int64_t{FramesPieceKeptUnused} : keep->second.frames;
        };
        dropStale(m_pieces, m_sheetBytes, pieceKept, [&](std::uint64_t id, std::int64_t kept) {
            m_pieceKeeps.insert_or_assign(id, PieceKeep{kept, m_frame});
        });
        // Drawn again after this long, it would be kept as at first; one let go as memory ran short is, too.
        std::erase_if(m_pieceKeeps, [&](const auto& entry) {
            const PieceKeep& keep = entry.second;
            return keep.letGo >= 0 ? m_frame - keep.letGo > keep.frames : !m_pieces.contains(entry.first);
        });
        DropUnusedPacks(FramesTilesKeptUnused);
        // A sheet that a screen named early but that no frame drew, such as a screen's that this game skips, goes
        // as a whole sheet unused does; it is read again if a frame asks for it after all.
        DropUnaskedReadings(FramesKeptUnused);
        CutSheets();
    }
    for (int frames = FramesKeptUnused / 4; m_pictureBytes > budget && frames > 0; frames /= 4)
        dropOlderThan(m_pictures, m_pictureBytes, frames, frames);
    for (int frames = FramesKeptUnused / 4; m_sheetBytes > SheetBudget && frames > 0; frames /= 4) {
        dropOlderThan(m_sheets, m_sheetBytes, frames, frames);
        dropOlderThan(m_pieces, m_sheetBytes, frames, frames);
        DropUnusedPacks(frames);
    }
    // Small pictures live among the other small allocations, which the system gets back only when asked.
    m_untrimmed += dropped;
    if (m_untrimmed > 0 && m_frame - m_lastTrim >= FramesBetweenTrims) {
        malloc_trim(0);
        m_untrimmed = 0;
        m_lastTrim = m_frame;
        ++m_trims;
    }
}

std::future<std::optional<Pixels>> Canvas::ReadAside(const SpriteSheet& sheet) {
    return std::async(std::launch::async, [file = sheet.file] { return Pixels::Decode(ReadFile(file).value_or("")); });
}

void Canvas::TakeReading(std::shared_ptr<const SpriteSheet> sheet, std::future<std::optional<Pixels>> reading) {
    if (!m_sheets.contains(sheet) && !m_reading.contains(sheet))
        m_reading.emplace(std::move(sheet), Reading{std::move(reading), m_frame});
}

void Canvas::DropUnaskedReadings(std::int64_t frames) {
    // One still being read would be waited for as it went: it stays until it is there.
    std::erase_if(m_reading, [&](const auto& entry) {
        const Reading& reading = entry.second;
        return m_frame - reading.asked > frames &&
               reading.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

bool Canvas::AwaitSheets() {
    for (auto& [sheet, reading] : m_reading) reading.pixels.wait();
    return !m_reading.empty();
}

void Canvas::DropPictures() {
    for (auto& [sheet, packing] : m_packing) packing.wait();
    m_packing.clear();
    m_packed.clear();
    m_pictures.clear();
    m_pictureBytes = 0;
    m_backdrops.clear();
    m_sheets.clear();
    m_pieces.clear();
    m_pieceKeeps.clear();
    m_sheetUses.clear();
    m_sheetBytes = 0;
    m_groups.clear();
    m_whole = true;
    m_lastMarked = true;
    // The copies recorded so far name pictures that are gone.
    m_serial = NewSerial();
}

}  // namespace orv

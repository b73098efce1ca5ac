#include "engine/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <future>
#include <string_view>

#include "engine/Assets.h"
#include "engine/DisplayLoss.h"
#include "engine/DisplayNews.h"
#include "engine/Log.h"
#include "engine/SharedImage.h"
#include "engine/Stage.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Font.h"

namespace orv {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Display* s_current = nullptr;

Owned<SDL_Surface> ViewOf(Pixels& pixels) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                               SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

/// The largest screen-shaped area in the middle of the given one.
PixelRect Letterboxed(int width, int height) {
    const Vec2 size = ScreenSize * std::min(width / ScreenSize.x, height / ScreenSize.y);
    const int w = std::max(1, ToInt(size.x + 0.5f)), h = std::max(1, ToInt(size.y + 0.5f));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

void SetIcon(SDL_Window* window) {
    const Sprite icon = Sprite::Load("WindowIcon/Icon");
    const std::optional<Pixels> sheet = Pixels::Decode(ReadFile(icon.Data().sheet->file).value_or(""));
    const PixelRect area = icon.Data().area;
    if (!sheet || area.x + area.width > sheet->width || area.y + area.height > sheet->height) {
        Fail("The picture '{0}' cannot be read.", icon.Data().sheet->file.string());
    }
    Pixels pixels(128, 128);
    Resample(*sheet, area, {}, pixels, {});
    SDL_SetWindowIcon(window, ViewOf(pixels).get());
}

using EarlyReadings = std::vector<std::pair<std::shared_ptr<const SpriteSheet>, std::future<std::optional<Pixels>>>>;

/// The sheets of the atlases that the screens built so far have named, each read on a thread of its own.
EarlyReadings ReadNamedSheets() {
    EarlyReadings readings;
    for (auto& sheet : Atlas::UnreadSheets()) readings.emplace_back(sheet, Canvas::ReadAside(*sheet));
    return readings;
}

/// Whether the machine has a graphics device that OpenGL could draw with. Without one it draws in software.
bool HasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

/// Whether the renderer's OpenGL is one of the rasterisers that run on the processor.
bool DrawsWithSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return false;
    constexpr unsigned GlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* named = getString ? getString(GlRenderer) : nullptr;
    std::string name = named ? reinterpret_cast<const char*>(named) : "";
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

/// On a machine without a graphics card SDL's own software renderer is several times cheaper than OpenGL drawn by the
/// processor, and it starts no threads. A renderer that the user names is taken as it is.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Otherwise SDL shows the software renderer's picture through OpenGL after all.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!named && !HasGraphicsDevice()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !named && DrawsWithSoftwareGl(renderer)) {
        SDL_DestroyRenderer(renderer);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    return renderer;
}

std::optional<Key> KeyOf(SDL_Keycode code, bool typing) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_SPACE: return Key::Space;
        case SDLK_j: return Key::J;
        case SDLK_a: return typing ? std::nullopt : std::optional(Key::Left);
        case SDLK_d: return typing ? std::nullopt : std::optional(Key::Right);
        case SDLK_w: return typing ? std::nullopt : std::optional(Key::Up);
        case SDLK_s: return typing ? std::nullopt : std::optional(Key::Down);
        default: return std::nullopt;
    }
}

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (down && event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        const Owned<void> pasted(SDL_GetClipboardText(), SDL_free);
        input.TypeText(static_cast<const char*>(pasted.get()));
    } else if (const auto key = KeyOf(event.keysym.sym, down && input.Focus())) {
        input.SetKey(*key, down);
    }
}

PointerButton ButtonOf(int button) {
    return button == SDL_BUTTON_LEFT    ? PointerButton::Primary
           : button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                        : PointerButton::Middle;
}

/// Not the display server's own events, which come at every frame, nor what the game's threads post.
bool FromThePlayerOrTheWindow(std::uint32_t type) {
    switch (type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_QUIT:
        case SDL_WINDOWEVENT: return true;
        default: return false;
    }
}

}  // namespace

struct Display::Output {
    Owned<SDL_Window> window{nullptr, SDL_DestroyWindow};
    Owned<SDL_Surface> surface{nullptr, SDL_FreeSurface};
    Owned<SDL_Renderer> renderer{nullptr, SDL_DestroyRenderer};
    /// What the canvas draws into, where the display shares the window's pixels with the game.
    std::unique_ptr<SharedImage> image;
    std::optional<Canvas> canvas;
    std::optional<DisplayNews> news;
    bool toldOfLoss = false;
    std::chrono::steady_clock::time_point heard = std::chrono::steady_clock::now();

    void UseRenderer(SDL_Renderer* created, bool readsAside) {
        if (!created) Fail("Nothing can be drawn: {0}", SDL_GetError());
        renderer.reset(created);
        canvas.emplace(created, readsAside, surface.get());
    }

    /// Before the canvas draws into the pixels shared with the display: once the display has read what was put, and of
    /// the window's size.
    void ReadyImage() {
        FitImage();
        if (image) image->AwaitRead();
    }

    /// The shared pixels, where the canvas draws into them and the display can hold frames back until they are due.
    SharedImage* HoldingImage() const {
        return window && canvas->DrawsHere() && image && image->Waits() ? image.get() : nullptr;
    }

    /// Before the canvas draws: shared pixels of the window's size, new ones once the display has read the last if
    /// those are not. Where the display refuses new ones the canvas draws into SDL's pixels from then on.
    void FitImage() {
        if (!image) return;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        if (const SDL_Surface* fitted = image->Surface(); fitted && fitted->w == width && fitted->h == height) return;
        image->AwaitRead();
        SDL_Surface* fitted = image->Fit(width, height);
        canvas->DrawInto(fitted);
        if (!fitted) image.reset();
    }

    PixelRect Viewport() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return Letterboxed(width, height);
    }

    /// From screen units to the window's coordinates.
    Affine ToWindow() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        const PixelRect area = Letterboxed(width, height);
        return {{area.width / ScreenSize.x, 0}, {0, -area.height / ScreenSize.y}, Vec2(area.x, area.y + area.height)};
    }

    /// The input method is on only while something can be typed into, and it opens beside that. Whether it is on.
    bool FollowTextFocus(const TextReceiver* focus) const {
        if ((focus != nullptr) == SDL_IsTextInputActive()) return focus;
        if (!focus) {
            SDL_StopTextInput();
            return false;
        }
        const Rect field = ToWindow()(focus->GetNode().ScreenRect());
        SDL_Rect area{ToInt(field.min.x), ToInt(field.min.y), ToInt(field.Size().x), ToInt(field.Size().y)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&area);
        return true;
    }
};

Display::Display() : m_output(std::make_unique<Output>()) {
    // Pictures come and go. With a fixed threshold each large one has its own mapping, which the system gets back; a
    // cut sheet's pieces and a text's pictures are mostly under a quarter of a megabyte, and among the small
    // allocations they left holes that the heap kept.
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
    Font::Open();
    s_current = this;
}

Display::~Display() {
    const bool hadWindow = m_output->window != nullptr;
    // Over a broken connection SDL would wait for ever to see the window go, and Xlib would end the process as it
    // closed the connection. Neither is needed: the process ends soon anyway.
    const bool isBroken = hadWindow && DisplayLoss::Found() == DisplayLoss::Loss::Connection;
    if (isBroken) {
        m_output->canvas.reset();
        static_cast<void>(m_output->renderer.release());
        static_cast<void>(m_output->window.release());
    }
    m_output.reset();
    if (hadWindow) DisplayLoss::Forget();
    if (hadWindow && !isBroken) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (s_current == this) s_current = nullptr;
}

Display* Display::Current() { return s_current; }

std::unique_ptr<Display> Display::OpenWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Left to itself SDL falls back to a window that nobody can see.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    // What the first screens show is read while the window opens, and the fonts are opened meanwhile.
    EarlyReadings early = hasDisplay ? ReadNamedSheets() : EarlyReadings{};
    std::future<void> fonts = std::async(hasDisplay ? std::launch::async : std::launch::deferred, Font::Open);
    if (!hasDisplay || DisplayLoss::Found() == DisplayLoss::Loss::Connection || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open the game's window on.");

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const PixelRect size = Letterboxed(desktop.w, std::min(ToInt(ScreenSize.y), ToInt(desktop.h * 0.92f)));

    fonts.get();
    std::unique_ptr<Display> display(new Display);
    Output& output = *display->m_output;
    output.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!output.window) Fail("The game's window cannot be opened: {0}", SDL_GetError());
    DisplayLoss::Watch(output.window.get());
    output.news.emplace(output.window.get());
    SDL_SetWindowMinimumSize(output.window.get(), 160, 320);
    SetIcon(output.window.get());
    output.UseRenderer(CreateRenderer(output.window.get()), true);
    if (output.canvas->DrawsHere()) output.image = SharedImage::For(output.window.get());
    for (auto& [sheet, reading] : early) output.canvas->TakeReading(std::move(sheet), std::move(reading));
    return display;
}

std::unique_ptr<Display> Display::Offscreen(float zoom, bool readsAside) {
    std::unique_ptr<Display> display(new Display);
    Output& output = *display->m_output;
    const Vec2 size = ScreenSize * zoom;
    output.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, ToInt(size.x), ToInt(size.y), 32, SDL_PIXELFORMAT_RGB888));
    output.UseRenderer(SDL_CreateSoftwareRenderer(output.surface.get()), readsAside);
    if (readsAside) {
        for (auto& [sheet, reading] : ReadNamedSheets())
            output.canvas->TakeReading(std::move(sheet), std::move(reading));
    }
    return display;
}

std::vector<Display::Notice> Display::PumpEvents(Stage& stage) {
    std::vector<Notice> notices;
    if (!m_output->window) return notices;
    Input& input = stage.GetInput();
    const bool typing = m_output->FollowTextFocus(input.Focus());

    // A mouse reports far more often than frames pass: only its last place before something else counts.
    std::optional<Vec2> moved;
    const auto catchUp = [&] {
        if (moved) input.MovePointer(m_output->ToWindow().Inverse()(*std::exchange(moved, std::nullopt)));
    };
    // The display's word that it read the last frame's pixels is the game's own, and no news to SDL.
    if (m_output->image && m_output->image->TakeWord()) m_output->news->Read();
    // Pumped once: each poll of SDL's queue would pump again. What other threads post comes straight to the queue.
    if (m_output->news->Worth(typing)) SDL_PumpEvents();
    if (typing) m_output->heard = std::chrono::steady_clock::now();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (FromThePlayerOrTheWindow(event.type)) m_output->heard = std::chrono::steady_clock::now();
        switch (event.type) {
            case SDL_MOUSEMOTION: moved = Vec2(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                moved = Vec2(event.button.x, event.button.y);
                catchUp();
                event.button.state == SDL_PRESSED ? input.PressPointer(ButtonOf(event.button.button))
                                                  : input.ReleasePointer(ButtonOf(event.button.button));
                break;
            case SDL_MOUSEWHEEL:
                catchUp();
                input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: FeedKey(input, event.key); break;
            case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
            case SDL_TEXTEDITING: input.ComposeText(event.edit.text); break;
            case SDL_RENDER_DEVICE_RESET: m_output->canvas->DropPictures(); break;
            case SDL_QUIT: notices.push_back(Notice::CloseRequested); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) notices.push_back(Notice::FocusGained);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) notices.push_back(Notice::FocusLost);
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) m_output->canvas->Invalidate();
                break;
        }
    }
    catchUp();
    // A window that went away is closed as if the player had closed it, which saves.
    if (const DisplayLoss::Loss loss = DisplayLoss::Found(); loss != DisplayLoss::Loss::Nothing) {
        if (!std::exchange(m_output->toldOfLoss, true)) {
            Log::Warning(loss == DisplayLoss::Loss::Connection ? "The connection to the display broke; closing."
                                                               : "The window was destroyed from outside; closing.");
        }
        notices.push_back(Notice::CloseRequested);
    }
    return notices;
}

bool Display::IsVisible() const {
    return m_output->window &&
           !(SDL_GetWindowFlags(m_output->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool Display::Draw(Stage& stage) {
    // What is on the window stays there until something changes.
    if (!Lay(stage)) return false;
    Show();
    return true;
}

bool Display::Lay(Stage& stage) {
    m_output->FitImage();
    // The frame is made while the display may still be reading the last one's pixels, and waits for it only before
    // its own are laid.
    return m_output->canvas->DrawStage(stage, m_output->Viewport(), [&] {
        if (m_output->image) m_output->image->AwaitRead();
    });
}

void Display::Show() {
    // Where the canvas drew into the window's own pixels, only the places that it drew again go to the display.
    const Canvas& canvas = *m_output->canvas;
    if (m_output->window && canvas.DrawsHere()) {
        if (m_output->image) return m_output->image->Put(canvas.DrawnAreas());
        std::vector<SDL_Rect> areas;
        areas.reserve(canvas.DrawnAreas().size());
        for (const PixelRect& area : canvas.DrawnAreas()) areas.push_back({area.x, area.y, area.width, area.height});
        if (SDL_UpdateWindowSurfaceRects(m_output->window.get(), areas.data(), static_cast<int>(areas.size())) == 0)
            return;
    }
    SDL_RenderPresent(m_output->renderer.get());
}

bool Display::ShowLater(std::chrono::steady_clock::duration after) {
    SharedImage* const image = m_output->HoldingImage();
    if (!image) return false;
    image->Put(m_output->canvas->DrawnAreas(), std::chrono::round<std::chrono::milliseconds>(after));
    return true;
}

bool Display::HoldUntil(std::chrono::steady_clock::time_point due) {
    SharedImage* const image = m_output->HoldingImage();
    return image && image->Hold(m_output->canvas->DrawnAreas(), due);
}

std::chrono::steady_clock::time_point Display::LastHeard() const { return m_output->heard; }

const std::vector<PixelRect>& Display::DrawnAreas() const { return m_output->canvas->DrawnAreas(); }

std::size_t Display::PictureBytes() const { return m_output->canvas->PictureBytes(); }

std::size_t Display::SheetBytes() const { return m_output->canvas->SheetBytes(); }

std::int64_t Display::Trims() const { return m_output->canvas->Trims(); }

Pixels Display::Shown() const {
    const PixelRect viewport = m_output->Viewport();
    Pixels pixels(viewport.width, viewport.height);
    const SDL_Rect area{viewport.x, viewport.y, viewport.width, viewport.height};
    // SDL's renderer reads its own pixels, which the canvas no longer draws into.
    if (const SDL_Surface* drawn = m_output->image ? m_output->image->Surface() : nullptr) {
        if (viewport.x < 0 || viewport.y < 0 || viewport.x + viewport.width > drawn->w ||
            viewport.y + viewport.height > drawn->h)
            Fail("The screen cannot be read: it is no longer the window's size.");
        for (int y = 0; y < viewport.height; ++y) {
            const auto* row = static_cast<const std::uint32_t*>(drawn->pixels) +
                              std::size_t(viewport.y + y) * (drawn->pitch / 4) + viewport.x;
            std::copy_n(row, viewport.width, pixels.Row(y));
        }
    } else if (SDL_RenderReadPixels(m_output->renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                                    pixels.width * 4) != 0)
        Fail("The screen cannot be read: {0}", SDL_GetError());
    for (std::uint32_t& pixel : pixels.argb) pixel |= 0xFF000000;
    return pixels;
}

void Display::SavePng(Stage& stage, const std::filesystem::path& file, std::optional<Vec2> size) {
    Canvas& canvas = *m_output->canvas;
    do {
        m_output->ReadyImage();
        canvas.Invalidate();
        canvas.DrawStage(stage, m_output->Viewport());
    } while (canvas.AwaitSheets());
    Pixels pixels = Shown();
    // The frames after it draw only what changed since this one, where the window keeps its pixels: the window shows it
    // too, or it would keep what they leave.
    if (m_output->window && canvas.DrawsHere()) Show();
    if (size) {
        Pixels scaled(std::max(1, ToInt(size->x)), std::max(1, ToInt(size->y)));
        Resample(pixels, {0, 0, pixels.width, pixels.height}, {}, scaled, {});
        pixels = std::move(scaled);
    }
    if (IMG_SavePNG(ViewOf(pixels).get(), file.c_str()) != 0)
        Fail("'{0}' cannot be written: {1}", file.string(), SDL_GetError());
}

}  // namespace orv

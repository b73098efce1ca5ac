#include "engine/SharedImage.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/sync.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string_view>

#include "engine/DisplayLoss.h"
#include "engine/Loaded.h"

namespace orv {
namespace {

/// Xlib and its extension, as SDL has loaded them.
struct Xlib {
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XCreateGC) CreateGC = nullptr;
    decltype(&XFreeGC) FreeGC = nullptr;
    decltype(&XSync) Sync = nullptr;
    decltype(&XFlush) Flush = nullptr;
    decltype(&XCheckIfEvent) CheckIfEvent = nullptr;
    decltype(&XEventsQueued) EventsQueued = nullptr;
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XConnectionNumber) SocketOf = nullptr;
    decltype(&XShmQueryExtension) ShmQueryExtension = nullptr;
    decltype(&XShmGetEventBase) ShmGetEventBase = nullptr;
    decltype(&XShmCreateImage) ShmCreateImage = nullptr;
    decltype(&XShmAttach) ShmAttach = nullptr;
    decltype(&XShmDetach) ShmDetach = nullptr;
    decltype(&XShmPutImage) ShmPutImage = nullptr;
    /// What holds a frame back until it is due, on a server that keeps a clock of its own.
    decltype(&XSyncQueryExtension) SyncQueryExtension = nullptr;
    decltype(&XSyncInitialize) SyncInitialize = nullptr;
    decltype(&XSyncListSystemCounters) SyncListSystemCounters = nullptr;
    decltype(&XSyncFreeSystemCounterList) SyncFreeSystemCounterList = nullptr;
    decltype(&XSyncAwait) SyncAwait = nullptr;

    bool Waits() const {
        return SyncQueryExtension && SyncInitialize && SyncListSystemCounters && SyncFreeSystemCounterList && SyncAwait;
    }

    static const Xlib* Loaded() {
        static const Xlib functions = [] {
            Xlib found;
            constexpr const char *X11 = "libX11.so.6", *Ext = "libXext.so.6";
            TakeLoaded(found.GetWindowAttributes, X11, "XGetWindowAttributes");
            TakeLoaded(found.CreateGC, X11, "XCreateGC");
            TakeLoaded(found.FreeGC, X11, "XFreeGC");
            TakeLoaded(found.Sync, X11, "XSync");
            TakeLoaded(found.Flush, X11, "XFlush");
            TakeLoaded(found.CheckIfEvent, X11, "XCheckIfEvent");
            TakeLoaded(found.EventsQueued, X11, "XEventsQueued");
            TakeLoaded(found.SetErrorHandler, X11, "XSetErrorHandler");
            TakeLoaded(found.SocketOf, X11, "XConnectionNumber");
            TakeLoaded(found.ShmQueryExtension, Ext, "XShmQueryExtension");
            TakeLoaded(found.ShmGetEventBase, Ext, "XShmGetEventBase");
            TakeLoaded(found.ShmCreateImage, Ext, "XShmCreateImage");
            TakeLoaded(found.ShmAttach, Ext, "XShmAttach");
            TakeLoaded(found.ShmDetach, Ext, "XShmDetach");
            TakeLoaded(found.ShmPutImage, Ext, "XShmPutImage");
            TakeLoaded(found.SyncQueryExtension, Ext, "XSyncQueryExtension");
            TakeLoaded(found.SyncInitialize, Ext, "XSyncInitialize");
            TakeLoaded(found.SyncListSystemCounters, Ext, "XSyncListSystemCounters");
            TakeLoaded(found.SyncFreeSystemCounterList, Ext, "XSyncFreeSystemCounterList");
            TakeLoaded(found.SyncAwait, Ext, "XSyncAwait");
            return found;
        }();
        const bool complete = functions.GetWindowAttributes && functions.CreateGC && functions.FreeGC &&
                              functions.Sync && functions.Flush && functions.CheckIfEvent && functions.EventsQueued &&
                              functions.SetErrorHandler && functions.SocketOf && functions.ShmQueryExtension &&
                              functions.ShmGetEventBase && functions.ShmCreateImage && functions.ShmAttach &&
                              functions.ShmDetach && functions.ShmPutImage;
        return complete ? &functions : nullptr;
    }
};

bool s_refused = false;

/// The server's answer to the request to share the memory, while it is awaited: a display on another machine refuses.
int OnRefusal(::Display*, XErrorEvent*) {
    s_refused = true;
    return 0;
}

void Destroy(XImage* image) { image->f.destroy_image(image); }

bool IsBroken() { return DisplayLoss::Found() == DisplayLoss::Loss::Connection; }

/// The server's own clock, which counts milliseconds, if it keeps one that a request can wait on.
XSyncCounter ClockOf(const Xlib& x, ::Display* connection) {
    int events = 0, errors = 0, major = 0, minor = 0, count = 0;
    if (!x.Waits() || !x.SyncQueryExtension(connection, &events, &errors) ||
        !x.SyncInitialize(connection, &major, &minor))
        return 0;
    XSyncSystemCounter* counters = x.SyncListSystemCounters(connection, &count);
    if (!counters) return 0;
    XSyncCounter clock = 0;
    for (int i = 0; i < count; ++i) {
        if (counters[i].name && std::string_view(counters[i].name) == "SERVERTIME") clock = counters[i].counter;
    }
    x.SyncFreeSystemCounterList(counters);
    return clock;
}

/// Whether the connection goes to a server on this machine through its own socket. One reached over the network would
/// look the memory's number up among its own machine's: a remote login forwards the connection to it through a program
/// there that it trusts as the player's own, and what it would find under that number, if anything, is another's.
bool IsLocal(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return socket >= 0 && getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

}  // namespace

struct SharedImage::Session {
    const Xlib& x;
    ::Display* connection = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    int socket = -1;
    int wordType = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    /// The server's clock in milliseconds, if it has one that its requests can wait on.
    XSyncCounter clock = 0;

    /// The server's word that it read the pixels put last.
    static Bool IsWord(::Display*, XEvent* event, XPointer session) {
        return static_cast<const Session*>(static_cast<void*>(session))->Says(*event);
    }

    bool Says(const XEvent& event) const {
        if (event.type != wordType || !image) return false;
        const auto& word = reinterpret_cast<const XShmCompletionEvent&>(event);
        return word.drawable == window && word.shmseg == segment.shmseg;
    }
};

std::unique_ptr<SharedImage> SharedImage::For(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    const Xlib* x = Xlib::Loaded();
    if (!x || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || IsBroken())
        return nullptr;
    auto session = std::make_unique<Session>(Session{.x = *x});
    session->connection = info.info.x11.display;
    session->window = info.info.x11.window;
    session->socket = x->SocketOf(session->connection);
    XWindowAttributes attributes{};
    if (!IsLocal(session->socket) || !x->ShmQueryExtension(session->connection) ||
        !x->GetWindowAttributes(session->connection, session->window, &attributes))
        return nullptr;
    session->visual = attributes.visual;
    session->depth = attributes.depth;
    session->wordType = x->ShmGetEventBase(session->connection) + ShmCompletion;
    XGCValues values{};
    values.graphics_exposures = False;
    session->gc = x->CreateGC(session->connection, session->window, GCGraphicsExposures, &values);
    if (!session->gc) return nullptr;
    session->clock = ClockOf(*x, session->connection);
    return std::unique_ptr<SharedImage>(new SharedImage(std::move(session)));
}

int SharedImage::WatchWords(void* image, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    auto& shared = *static_cast<SharedImage*>(image);
    if (shared.m_session->Says(event->syswm.msg->msg.x11.event)) shared.m_reading = false;
    return 0;
}

SharedImage::SharedImage(std::unique_ptr<Session> session) : m_session(std::move(session)) {
    SDL_AddEventWatch(WatchWords, this);
}

SharedImage::~SharedImage() {
    SDL_DelEventWatch(WatchWords, this);
    Release();
    if (!IsBroken()) m_session->x.FreeGC(m_session->connection, m_session->gc);
}

void SharedImage::Release() {
    Session& s = *m_session;
    SDL_FreeSurface(std::exchange(m_surface, nullptr));
    m_reading = false;
    if (!s.image) return;
    // The server reads what was put before it lets go of the memory: requests are done in order.
    if (!IsBroken()) s.x.ShmDetach(s.connection, &s.segment);
    s.image->data = nullptr;
    Destroy(std::exchange(s.image, nullptr));
    shmdt(s.segment.shmaddr);
    s.segment = {};
}

SDL_Surface* SharedImage::Fit(int width, int height) {
    Session& s = *m_session;
    if (s.image && s.image->width == width && s.image->height == height) return m_surface;
    Release();
    if (width <= 0 || height <= 0 || IsBroken()) return nullptr;
    XImage* image = s.x.ShmCreateImage(s.connection, s.visual, s.depth, ZPixmap, nullptr, &s.segment, width, height);
    if (!image) return nullptr;
    // The canvas draws 0xAARRGGBB words, as this machine orders them.
    const bool fits = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                      image->green_mask == 0xFF00 && image->blue_mask == 0xFF && image->bytes_per_line % 4 == 0;
    const std::size_t bytes = std::size_t(image->bytes_per_line) * height;
    s.segment.shmid = fits ? shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600) : -1;
    s.segment.shmaddr = s.segment.shmid < 0 ? nullptr : static_cast<char*>(shmat(s.segment.shmid, nullptr, 0));
    if (s.segment.shmaddr == reinterpret_cast<char*>(-1)) s.segment.shmaddr = nullptr;
    bool attached = false;
    if (s.segment.shmaddr) {
        s.segment.readOnly = True;
        s_refused = false;
        const XErrorHandler before = s.x.SetErrorHandler(OnRefusal);
        attached = s.x.ShmAttach(s.connection, &s.segment) && (s.x.Sync(s.connection, False), !s_refused);
        s.x.SetErrorHandler(before);
        attached = attached && !IsBroken();
    }
    // Gone with the last of the two that use it.
    if (s.segment.shmid >= 0) shmctl(s.segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        if (s.segment.shmaddr) shmdt(s.segment.shmaddr);
        s.segment = {};
        Destroy(image);
        return nullptr;
    }
    image->data = s.segment.shmaddr;
    s.image = image;
    m_surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32, image->bytes_per_line,
                                                   SDL_PIXELFORMAT_RGB888);
    if (!m_surface) Release();
    return m_surface;
}

bool SharedImage::Waits() const { return m_session->clock != 0; }

void SharedImage::Put(std::span<const PixelRect> areas, std::chrono::milliseconds after) {
    Session& s = *m_session;
    if (!s.image || IsBroken()) return;
    // Each area as it lies on the pixels, if anything of it does.
    const auto clipped = [&](const PixelRect& area) -> std::optional<PixelRect> {
        const int x = std::max(0, area.x), y = std::max(0, area.y);
        const int right = std::min(s.image->width, area.x + area.width);
        const int bottom = std::min(s.image->height, area.y + area.height);
        if (right <= x || bottom <= y) return std::nullopt;
        return PixelRect{x, y, right - x, bottom - y};
    };
    // The server does the requests in order, and its word comes for the one that asks: the last, once it has read all.
    std::size_t last = areas.size();
    for (std::size_t i = areas.size(); i-- > 0 && last == areas.size();)
        if (clipped(areas[i])) last = i;
    if (last == areas.size()) return;
    // The server does nothing more that the game asks until its clock has gone on so far from when it reads this,
    // and no event comes of it: the difference from there is never as large as the largest value.
    if (after.count() > 0 && s.clock) {
        XSyncWaitCondition wait{};
        wait.trigger.counter = s.clock;
        wait.trigger.value_type = XSyncRelative;
        wait.trigger.wait_value = {0, static_cast<unsigned>(std::min<std::int64_t>(after.count(), 1000))};
        wait.trigger.test_type = XSyncPositiveComparison;
        wait.event_threshold = {0x7FFFFFFF, 0xFFFFFFFF};
        s.x.SyncAwait(s.connection, &wait, 1);
    }
    for (std::size_t i = 0; i <= last; ++i) {
        const std::optional<PixelRect> area = clipped(areas[i]);
        if (!area) continue;
        const int x = area->x, y = area->y, right = x + area->width, bottom = y + area->height;
        const bool asks = i == last;
        s.x.ShmPutImage(s.connection, s.window, s.gc, s.image, x, y, x, y, right - x, bottom - y, asks);
    }
    s.x.Flush(s.connection);
    m_reading = true;
}

bool SharedImage::TakeWord() {
    if (!m_reading) return false;
    Session& s = *m_session;
    // All that came is read and queued first, so that what is left in the queue tells of all that came.
    s.x.EventsQueued(s.connection, QueuedAfterReading);
    XEvent event;
    if (s.x.CheckIfEvent(s.connection, &event, Session::IsWord, reinterpret_cast<XPointer>(&s))) m_reading = false;
    return true;
}

void SharedImage::AwaitRead() {
    using Clock = std::chrono::steady_clock;
    // A server that does not answer for so long has stopped reading anyway, and the next frame is drawn.
    constexpr auto Longest = std::chrono::milliseconds(250);
    const Clock::time_point until = Clock::now() + Longest;
    while (m_reading && DisplayLoss::Found() == DisplayLoss::Loss::Nothing && TakeWord() && m_reading) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) break;
        pollfd socket{m_session->socket, POLLIN, 0};
        poll(&socket, 1, static_cast<int>(std::min<long>(left, 20)));
    }
    m_reading = false;
}

}  // namespace orv

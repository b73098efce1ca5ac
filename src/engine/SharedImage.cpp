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
#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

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
    decltype(&XNextRequest) NextSerial = nullptr;
    decltype(&XEventsQueued) EventsQueued = nullptr;
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XConnectionNumber) SocketOf = nullptr;
    decltype(&XShmQueryExtension) ShmQueryExtension = nullptr;
    decltype(&XShmGetEventBase) ShmGetEventBase = nullptr;
    decltype(&XShmCreateImage) ShmCreateImage = nullptr;
    decltype(&XShmAttach) ShmAttach = nullptr;
    decltype(&XShmDetach) ShmDetach = nullptr;
    decltype(&XShmPutImage) ShmPutImage = nullptr;
    /// The server's own pictures, which frames held back wait in.
    decltype(&XCreatePixmap) CreatePixmap = nullptr;
    decltype(&XFreePixmap) FreePixmap = nullptr;
    decltype(&XCopyArea) CopyArea = nullptr;
    /// What holds a frame back until it is due, on a server that keeps a clock of its own.
    decltype(&XSyncQueryExtension) SyncQueryExtension = nullptr;
    decltype(&XSyncInitialize) SyncInitialize = nullptr;
    decltype(&XSyncListSystemCounters) SyncListSystemCounters = nullptr;
    decltype(&XSyncFreeSystemCounterList) SyncFreeSystemCounterList = nullptr;
    decltype(&XSyncAwait) SyncAwait = nullptr;

    bool Waits() const {
        return SyncQueryExtension && SyncInitialize && SyncListSystemCounters && SyncFreeSystemCounterList && SyncAwait;
    }
    bool Holds() const { return CreatePixmap && FreePixmap && CopyArea; }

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
            TakeLoaded(found.NextSerial, X11, "XNextRequest");
            TakeLoaded(found.EventsQueued, X11, "XEventsQueued");
            TakeLoaded(found.SetErrorHandler, X11, "XSetErrorHandler");
            TakeLoaded(found.SocketOf, X11, "XConnectionNumber");
            TakeLoaded(found.ShmQueryExtension, Ext, "XShmQueryExtension");
            TakeLoaded(found.ShmGetEventBase, Ext, "XShmGetEventBase");
            TakeLoaded(found.ShmCreateImage, Ext, "XShmCreateImage");
            TakeLoaded(found.ShmAttach, Ext, "XShmAttach");
            TakeLoaded(found.ShmDetach, Ext, "XShmDetach");
            TakeLoaded(found.ShmPutImage, Ext, "XShmPutImage");
            TakeLoaded(found.CreatePixmap, X11, "XCreatePixmap");
            TakeLoaded(found.FreePixmap, X11, "XFreePixmap");
            TakeLoaded(found.CopyArea, X11, "XCopyArea");
            TakeLoaded(found.SyncQueryExtension, Ext, "XSyncQueryExtension");
            TakeLoaded(found.SyncInitialize, Ext, "XSyncInitialize");
            TakeLoaded(found.SyncListSystemCounters, Ext, "XSyncListSystemCounters");
            TakeLoaded(found.SyncFreeSystemCounterList, Ext, "XSyncFreeSystemCounterList");
            TakeLoaded(found.SyncAwait, Ext, "XSyncAwait");
            return found;
        }();
        const bool complete = functions.GetWindowAttributes && functions.CreateGC && functions.FreeGC &&
                              functions.Sync && functions.Flush && functions.CheckIfEvent && functions.NextSerial &&
                              functions.EventsQueued && functions.SetErrorHandler && functions.SocketOf &&
                              functions.ShmQueryExtension && functions.ShmGetEventBase && functions.ShmCreateImage &&
                              functions.ShmAttach && functions.ShmDetach && functions.ShmPutImage;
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
    /// The server's pictures of the pixels' size that frames are held in, made when the first is held; none where it
    /// refused them.
    std::array<Pixmap, MostHeld> pictures{};
    bool picturesMade = false;
    /// The frames held, in their order, each in the picture of its place.
    struct Held {
        std::vector<PixelRect> areas;
        Clock::time_point due;
    };
    std::vector<Held> held;

    /// The server's word that it read the pixels put last.
    static Bool IsWord(::Display*, XEvent* event, XPointer session) {
        return static_cast<const Session*>(static_cast<void*>(session))->Says(*event);
    }

    bool Says(const XEvent& event) const {
        if (event.type != wordType || !image) return false;
        const auto& word = reinterpret_cast<const XShmCompletionEvent&>(event);
        const bool held = word.drawable != 0 && std::ranges::find(pictures, word.drawable) != pictures.end();
        return (word.drawable == window || held) && word.shmseg == segment.shmseg;
    }

    /// The area as it lies on the pixels, if anything of it does.
    std::optional<PixelRect> Clipped(const PixelRect& area) const {
        const int x = std::max(0, area.x), y = std::max(0, area.y);
        const int right = std::min(image->width, area.x + area.width);
        const int bottom = std::min(image->height, area.y + area.height);
        if (right <= x || bottom <= y) return std::nullopt;
        return PixelRect{x, y, right - x, bottom - y};
    }

    /// The server does nothing more that the game asks until its clock has gone on so far from when it reads this,
    /// and no event comes of it: the difference from there is never as large as the largest value.
    /// Answers how long it waits.
    std::int64_t Await(std::int64_t milliseconds) const {
        if (milliseconds <= 0) return 0;
        milliseconds = std::min<std::int64_t>(milliseconds, 1000);
        XSyncWaitCondition wait{};
        wait.trigger.counter = clock;
        wait.trigger.value_type = XSyncRelative;
        wait.trigger.wait_value = {0, static_cast<unsigned>(milliseconds)};
        wait.trigger.test_type = XSyncPositiveComparison;
        wait.event_threshold = {0x7FFFFFFF, 0xFFFFFFFF};
        x.SyncAwait(connection, &wait, 1);
        return milliseconds;
    }

    /// Puts the areas of the pixels that lie on them into `drawable`, asking for the server's word at the last: the
    /// number of that request, which its word bears, or none where no area lies on them.
    unsigned long PutInto(Drawable drawable, std::span<const PixelRect> areas) const {
        // The server does the requests in order, and its word comes for the one that asks: the last, once it has
        // read all.
        std::size_t last = areas.size();
        for (std::size_t i = areas.size(); i-- > 0 && last == areas.size();)
            if (Clipped(areas[i])) last = i;
        unsigned long asked = 0;
        for (std::size_t i = 0; i < last + 1 && last < areas.size(); ++i) {
            const std::optional<PixelRect> area = Clipped(areas[i]);
            if (!area) continue;
            if (i == last) asked = x.NextSerial(connection);
            x.ShmPutImage(connection, drawable, gc, image, area->x, area->y, area->x, area->y, area->width,
                          area->height, i == last);
        }
        return asked;
    }

    /// Makes the pictures that frames are held in, once for the pixels' size: whether the server keeps them. Where
    /// it refuses them, it is not asked again until the size changes.
    bool MakePictures() {
        if (std::exchange(picturesMade, true)) return pictures[0] != 0;
        if (!clock || !x.Holds()) return false;
        s_refused = false;
        const XErrorHandler before = x.SetErrorHandler(OnRefusal);
        for (Pixmap& picture : pictures)
            picture =
                x.CreatePixmap(connection, window, unsigned(image->width), unsigned(image->height), unsigned(depth));
        x.Sync(connection, False);
        const bool made = !s_refused && !IsBroken();
        // Those refused are freed too, while the server's answer that there is no such picture is still awaited.
        if (!made && !IsBroken()) {
            for (const Pixmap picture : pictures) x.FreePixmap(connection, picture);
            x.Sync(connection, False);
        }
        x.SetErrorHandler(before);
        if (!made) pictures.fill(0);
        return made;
    }

    /// Lets go of the pictures and of the frames held in them, until they are asked for again.
    void FreePictures() {
        for (Pixmap& picture : pictures) {
            if (picture != 0 && !IsBroken()) x.FreePixmap(connection, picture);
            picture = 0;
        }
        picturesMade = false;
        held.clear();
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
    if (shared.m_session->Says(event->syswm.msg->msg.x11.event)) shared.Heard(event->syswm.msg->msg.x11.event);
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
    m_awaited = 0;
    if (!s.image) return;
    s.FreePictures();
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
    // Each held frame is copied from its picture once it is due, and the last after them; each wait counts from where
    // the one before it ended.
    const Clock::time_point now = Clock::now();
    std::int64_t waited = 0;
    for (std::size_t i = 0; i < s.held.size(); ++i) {
        const auto due = std::chrono::round<std::chrono::milliseconds>(s.held[i].due - now).count();
        waited += s.Await(due - waited);
        for (const PixelRect& area : s.held[i].areas)
            s.x.CopyArea(s.connection, s.pictures[i], s.window, s.gc, area.x, area.y, unsigned(area.width),
                         unsigned(area.height), area.x, area.y);
    }
    const bool held = !s.held.empty();
    s.held.clear();
    const bool shows = std::ranges::any_of(areas, [&](const PixelRect& area) { return s.Clipped(area).has_value(); });
    if (shows && s.clock) s.Await(after.count() - waited);
    if (shows)
        if (const unsigned long asked = s.PutInto(s.window, areas)) m_awaited = asked;
    if (shows || held) s.x.Flush(s.connection);
}

bool SharedImage::Hold(std::span<const PixelRect> areas, Clock::time_point due) {
    Session& s = *m_session;
    if (!s.image || IsBroken() || s.held.size() >= MostHeld || !s.MakePictures()) return false;
    Session::Held frame{.due = due};
    for (const PixelRect& area : areas)
        if (const std::optional<PixelRect> clipped = s.Clipped(area)) frame.areas.push_back(*clipped);
    if (const unsigned long asked = s.PutInto(s.pictures[s.held.size()], frame.areas)) {
        s.x.Flush(s.connection);
        m_awaited = asked;
    }
    s.held.push_back(std::move(frame));
    return true;
}

void SharedImage::Heard(const XEvent& word) {
    // The server does the requests in order: the word of the last put that asked tells that it read all before it.
    if (word.xany.serial >= m_awaited) m_awaited = 0;
}

bool SharedImage::TakeWord() {
    if (m_awaited == 0) return false;
    Session& s = *m_session;
    // All that came is read and queued first, so that what is left in the queue tells of all that came.
    s.x.EventsQueued(s.connection, QueuedAfterReading);
    XEvent event;
    while (m_awaited != 0 && s.x.CheckIfEvent(s.connection, &event, Session::IsWord, reinterpret_cast<XPointer>(&s)))
        Heard(event);
    return true;
}

void SharedImage::AwaitRead() {
    using Clock = std::chrono::steady_clock;
    // A server that does not answer for so long has stopped reading anyway, and the next frame is drawn.
    constexpr auto Longest = std::chrono::milliseconds(250);
    const Clock::time_point until = Clock::now() + Longest;
    while (m_awaited != 0 && DisplayLoss::Found() == DisplayLoss::Loss::Nothing && TakeWord() && m_awaited != 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) break;
        pollfd socket{m_session->socket, POLLIN, 0};
        poll(&socket, 1, static_cast<int>(std::min<long>(left, 20)));
    }
    m_awaited = 0;
}

}  // namespace orv

#include "ui/NoticeBand.h"

#include <algorithm>
#include <vector>

#include "common/MyGameEntry.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/Time.h"
#include "engine/controls/Text.h"
#include "framework/UIComponent.h"
#include "framework/UIFormLogic.h"
#include "state/GameDataComponent.h"

namespace orv {
namespace {

/// The notices in the order they opened; the first is the one seen.
std::vector<NoticeBand*>& Queue() {
    static std::vector<NoticeBand*> queue;
    return queue;
}

struct Line {
    Handle<Node> left, right, holder;
    /// The notice for which what stands at the right end has stepped aside.
    const NoticeBand* asideFor = nullptr;
    /// The hero's message line, and the tips for which it has stepped aside, from the left.
    Handle<Node> message;
    std::vector<NoticeBand*> inMessageLine;
};

Line& SharedLine() {
    static Line line;
    return line;
}

/// The rectangle of what the player sees of a node, from the top left; empty when it shows nothing.
Rect SeenRect(const Node& node) {
    if (!node.IsActive()) return {};
    Rect rect = node.ScreenRect();
    if (Text* text = node.Get<Text>()) {
        if (text->GetText().empty()) return {};
        rect = text->ScreenWordsRect();
    }
    return {{rect.min.x, ScreenSize.y - rect.max.y}, {rect.max.x, ScreenSize.y - rect.min.y}};
}

struct RoadParts {
    std::vector<Handle<Node>> standing, covers;
};

RoadParts& SharedRoad() {
    static RoadParts road;
    return road;
}

/// The lowest edge of what the player sees of a node and all below it between two columns, from the top of the
/// screen, or 0.
float SeenBottom(const Node& node, float left, float right) {
    float bottom = 0;
    node.Visit([&](const Node& part) {
        if (!part.GetGraphic() || !part.IsActive()) return;
        const Rect seen = SeenRect(part);
        if (!seen.IsEmpty() && seen.min.x < right && seen.max.x > left) bottom = std::max(bottom, seen.max.y);
    });
    return bottom;
}

/// Some of the form is drawn across the rows from `top` to `bottom` of the screen.
bool Reaches(Node& form, float top, float bottom) {
    // It may have opened in this frame.
    form.RebuildLayout();
    bool reaches = false;
    form.Visit([&](const Node& part) {
        if (reaches || !part.GetGraphic() || !part.IsActive()) return;
        const Rect seen = SeenRect(part);
        reaches = !seen.IsEmpty() && seen.min.y < bottom && seen.max.y > top;
    });
    return reaches;
}

bool IsInWorld() { return MyGameEntry::MyGameData && MyGameEntry::MyGameData->IsEnterGameWorld(); }

/// The main form stands over the road only with the top bar and the messages, which leave the road free, and the
/// notices stand in the line over it, though a gold popup's pop-in may reach past the line for a moment.
bool IsBesideTheRoad(const Node& form) {
    static constexpr std::string_view Beside[] = {"MainUIForm", "TipUIForm", "SuperTipUIForm", "RewardGoldUIForm"};
    return std::ranges::find(Beside, form.Name()) != std::end(Beside);
}

/// A form other than those beside the road is drawn across these rows of the screen.
bool IsFormAcross(float top, float bottom) {
    for (const Handle<UIFormLogic>& form : MyGameEntry::UI->GetAllLoadedUIForms()) {
        Node* node = form ? &form->GetNode() : nullptr;
        if (node && node->IsActive() && !IsBesideTheRoad(*node) && Reaches(*node, top, bottom)) return true;
    }
    return false;
}

/// The rows of the hero's message line, from the top of the screen, while its window is shown.
std::optional<NoticeBand::Road> MessageRows() {
    Node* message = SharedLine().message.Get();
    if (!IsInWorld() || !message || !message->Parent() || !message->Parent()->IsActive()) return std::nullopt;
    const Rect rect = message->ScreenRect();
    return NoticeBand::Road{ScreenSize.y - rect.max.y, ScreenSize.y - rect.min.y};
}

/// What stands at the right end of the line steps aside for `notice`, or comes back when `notice` is null.
void StepAside(const NoticeBand* notice) {
    Line& line = SharedLine();
    if (line.asideFor == notice) return;
    line.asideFor = notice;
    if (Node* right = line.right.Get()) right->SetAlpha(notice ? 0 : 1);
}

}  // namespace

void NoticeBand::ShareLineLeft(Node& left) { SharedLine().left = &left; }

void NoticeBand::ShareLineRight(Node& right, Node& holder) {
    SharedLine().right = &right;
    SharedLine().holder = &holder;
}

bool NoticeBand::IsLineHeld() {
    Node* holder = SharedLine().holder.Get();
    return IsInWorld() && holder && !SeenRect(*holder).IsEmpty();
}

void NoticeBand::StandOverRoad(Node& node) { SharedRoad().standing.emplace_back(&node); }

void NoticeBand::CoverRoad(Node& panel) { SharedRoad().covers.emplace_back(&panel); }

std::optional<NoticeBand::Road> NoticeBand::FreeRoad(float left, float right) {
    Road road{RoadTop, RoadBottom};
    RoadParts& parts = SharedRoad();
    std::erase_if(parts.standing, [](const Handle<Node>& node) { return !node.Get(); });
    std::erase_if(parts.covers, [](const Handle<Node>& node) { return !node.Get(); });
    for (const Handle<Node>& panel : parts.covers) {
        if (panel.Get()->IsActive()) return std::nullopt;
    }
    for (const Handle<Node>& node : parts.standing)
        road.top = std::max(road.top, SeenBottom(*node.Get(), left - Gap, right + Gap) + Gap);
    if (IsFormAcross(road.top, road.bottom)) return std::nullopt;
    return road;
}

void NoticeBand::ShareMessageLine(Node& message) { SharedLine().message = &message; }

/// The message line is shown, and no panel of the map's or form other than the main one reaches into it.
static bool IsMessageLineClear() {
    const std::optional<NoticeBand::Road> rows = MessageRows();
    if (!rows) return false;
    for (const Handle<Node>& panel : SharedRoad().covers) {
        if (Node* node = panel.Get(); node && node->IsActive() && Reaches(*node, rows->top, rows->bottom)) return false;
    }
    // Any other form, though it may not reach the line yet as it pops in: the tips keep their turns under forms.
    return !IsFormAcross(0, ScreenSize.y);
}

bool NoticeBand::PutTipsFirst() {
    std::vector<NoticeBand*>& queue = Queue();
    const auto isTip = [](const NoticeBand* notice) { return notice->m_kind == Kind::Tip; };
    const auto firstNotice = std::ranges::find_if_not(queue, isTip);
    if (std::none_of(firstNotice, queue.end(), isTip) || IsMessageLineClear()) return false;
    // Stable, so that the tips keep their order among themselves and the notices theirs.
    std::ranges::stable_partition(queue, isTip);
    for (NoticeBand* next : std::vector(queue)) next->Show(next->Seat());
    return true;
}

bool NoticeBand::IsMessageLineFree() { return SharedLine().inMessageLine.empty() && IsMessageLineClear(); }

float NoticeBand::MessageLineScale() const {
    const Vec2 size = m_slot.Get() ? m_slot.Get()->Size() : Vec2{};
    return std::min({1.f, (ScreenSize.x - 2 * Gap) / std::max(size.x, 1.f), Height / std::max(size.y, 1.f)});
}

float NoticeBand::MessageLineWidth() const { return m_slot.Get() ? m_slot.Get()->Size().x * MessageLineScale() : 0; }

bool NoticeBand::HasRoomInMessageLine() const {
    const Line& line = SharedLine();
    if (line.inMessageLine.empty()) return IsMessageLineFree();
    // Beside those told at once, which the form manager may open a frame or two apart, while the row fits across the
    // screen as it is. A tip seen for longer is not moved aside for another.
    if (line.inMessageLine.front()->m_seenSeconds > TogetherSeconds || !IsMessageLineClear()) return false;
    float width = MessageLineWidth();
    for (const NoticeBand* tip : line.inMessageLine) width += Gap + tip->MessageLineWidth();
    return width <= ScreenSize.x - 2 * Gap;
}

void NoticeBand::KeepClear() {
    Line& line = SharedLine();
    if (!IsInMessageLine() || IsMessageLineClear()) return;
    // They have been seen: they go on at the head of the line in the order they were told, where the notices wait.
    const std::vector<NoticeBand*> seen = std::exchange(line.inMessageLine, {});
    if (Node* message = line.message.Get()) message->SetActive(true);
    Queue().insert(Queue().begin(), seen.begin(), seen.end());
    for (NoticeBand* next : std::vector(Queue())) next->Show(next->Seat());
}

NoticeBand::Place NoticeBand::PlaceFor(float width, float height) {
    float left = Gap, right = ScreenSize.x - Gap;
    float besideName = right;
    const float y = IsInWorld() ? WorldLine : PictureLine;
    if (IsInWorld()) {
        const Line& line = SharedLine();
        if (Node* node = line.left.Get()) {
            // Its row may have changed since it was last laid out.
            node->RebuildLayout();
            if (const Rect seen = SeenRect(*node); !seen.IsEmpty()) left = seen.max.x + Gap;
        }
        if (Node* node = line.right.Get()) {
            if (const Rect seen = SeenRect(*node); !seen.IsEmpty()) besideName = seen.min.x - Gap;
        }
    }
    const auto fit = [&](float end) {
        return std::min({1.f, std::max(end - left, 1.f) / std::max(width, 1.f), Height / std::max(height, 1.f)});
    };
    float scale = fit(besideName);
    const bool squeezed = scale < ReadableFit && besideName < right;
    if (squeezed)
        scale = fit(right);
    else
        right = besideName;
    // In the middle of the screen when it fits there, else as near to it as the room allows.
    const float half = width * scale / 2;
    const float x = std::clamp(ScreenSize.x / 2, left + half, std::max(left + half, right - half));
    return {x, y, scale, squeezed};
}

void NoticeBand::Join(Node& slot, std::function<void()> onSeen, Kind kind) {
    Leave();
    m_slot = &slot;
    m_onSeen = std::move(onSeen);
    m_kind = kind;
    m_seenSeconds = 0;
    m_begun = m_seen = false;
    slot.SetPivot({0.5f, 0.5f});
    Queue().push_back(this);
    Show(Seat());
    PutTipsFirst();
}

void NoticeBand::Leave() {
    std::erase(Queue(), this);
    m_slot = nullptr;
    Line& line = SharedLine();
    if (line.asideFor == this) StepAside(nullptr);
    if (IsInMessageLine()) {
        std::erase(line.inMessageLine, this);
        if (Node* message = line.message.Get(); message && line.inMessageLine.empty()) message->SetActive(true);
    }
    // The next ones show in the same frame, so that neither place flickers empty.
    for (NoticeBand* next : std::vector(Queue())) next->Show(next->Seat());
}

bool NoticeBand::IsInMessageLine() const {
    const std::vector<NoticeBand*>& tips = SharedLine().inMessageLine;
    return std::ranges::find(tips, this) != tips.end();
}

NoticeBand::Where NoticeBand::Seat() const {
    if (IsInMessageLine()) return Where::MessageLine;
    const std::vector<NoticeBand*>& queue = Queue();
    if (queue.empty() || !m_slot.Get()) return Where::Hidden;
    const bool lineIsFree = !IsLineHeld();
    if (queue.front() == this && lineIsFree) return Where::Line;
    if (m_kind != Kind::Tip) return Where::Hidden;
    // Only the first tip that waits, so that tips keep their order.
    const auto waits = [&](const NoticeBand* notice) {
        return notice->m_kind == Kind::Tip && !(notice == queue.front() && lineIsFree);
    };
    const auto first = std::ranges::find_if(queue, waits);
    return first != queue.end() && *first == this && HasRoomInMessageLine() ? Where::MessageLine : Where::Hidden;
}

NoticeBand::Turn NoticeBand::Advance(float elapseSeconds) {
    PutTipsFirst();
    Show(Seat());
    Node* slot = m_slot.Get();
    if (!slot || !slot->IsActiveSelf()) return Turn::Waiting;
    if (!std::exchange(m_begun, true)) return Turn::Begun;
    m_seenSeconds += elapseSeconds;
    return Turn::Showing;
}

bool NoticeBand::ShouldGiveWay() const {
    const std::vector<NoticeBand*>& queue = Queue();
    if (IsInMessageLine()) {
        // To the next tip that waits for the message line, rather than to the notices.
        const bool tipWaits = std::ranges::any_of(queue, [&](const NoticeBand* notice) {
            return notice->m_kind == Kind::Tip && notice->Seat() != Where::Line;
        });
        return tipWaits && Time::Reached(m_seenSeconds, ReadSeconds);
    }
    if (queue.empty() || queue.front() != this || queue.size() == 1) return false;
    const std::size_t waiting = queue.size() - 1;
    return Time::Reached(m_seenSeconds, waiting >= Crowd ? HurriedReadSeconds : ReadSeconds);
}

void NoticeBand::Show(Where where) {
    Node* slot = m_slot.Get();
    if (!slot) return;
    slot->SetActive(where != Where::Hidden);
    if (where != Where::Line && SharedLine().asideFor == this) StepAside(nullptr);
    if (where == Where::Hidden) return;
    slot->SetScale(1);
    const Vec2 size = slot->Size();
    Place place;
    if (where == Where::MessageLine) {
        Line& line = SharedLine();
        if (!IsInMessageLine()) {
            // Out of the line's turns, so that the notices behind it need not wait for it.
            line.inMessageLine.push_back(this);
            std::erase(Queue(), this);
            if (Node* message = line.message.Get()) message->SetActive(false);
            // Side by side, in the order they were told, the row in the middle. Those that took it a moment before
            // move aside for it; each then keeps its place, though another leaves.
            float row = -Gap;
            for (const NoticeBand* tip : line.inMessageLine) row += Gap + tip->MessageLineWidth();
            float left = ScreenSize.x / 2 - row / 2;
            for (NoticeBand* tip : line.inMessageLine) {
                tip->m_messageLineX = left + tip->MessageLineWidth() / 2;
                left += tip->MessageLineWidth() + Gap;
            }
            for (NoticeBand* tip : std::vector(line.inMessageLine)) {
                if (tip != this) tip->Show(Where::MessageLine);
            }
            for (NoticeBand* next : std::vector(Queue())) next->Show(next->Seat());
        }
        const std::optional<Road> rows = MessageRows();
        const float y = rows ? (rows->top + rows->bottom) / 2 : WorldLine;
        place = {m_messageLineX, y, MessageLineScale()};
    } else {
        place = PlaceFor(size.x, size.y);
        // Rather than wait for the fight to end, a notice that the enemy's name would squeeze takes the name's room
        // while it is seen.
        StepAside(place.squeezed ? this : nullptr);
    }
    m_fit = place.scale;
    m_seen = true;
    slot->SetScale(m_fit);
    slot->SetWorldPosition({place.x, ScreenSize.y - place.y});
    if (m_onSeen) std::exchange(m_onSeen, {})();
}

}  // namespace orv

#include "ui/NoticeBand.h"

#include <algorithm>
#include <vector>

#include "common/MyGameEntry.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "engine/controls/Text.h"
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
};

Line& SharedLine() {
    static Line line;
    return line;
}

/// The rectangle of what the player sees of a node, from the top left; empty when it shows nothing.
Rect SeenRect(Node& node) {
    if (!node.IsActive()) return {};
    Rect rect = node.ScreenRect();
    if (Text* text = node.Get<Text>()) {
        if (text->GetText().empty()) return {};
        rect = text->ScreenWordsRect();
    }
    return {{rect.min.x, ScreenSize.y - rect.max.y}, {rect.max.x, ScreenSize.y - rect.min.y}};
}

bool IsInWorld() { return MyGameEntry::MyGameData && MyGameEntry::MyGameData->IsEnterGameWorld(); }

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

NoticeBand::Place NoticeBand::PlaceFor(float width, float height) {
    float left = Gap, right = ScreenSize.x - Gap;
    bool nameBeside = false;
    const float y = IsInWorld() ? WorldLine : PictureLine;
    if (IsInWorld()) {
        const Line& line = SharedLine();
        if (Node* node = line.left.Get()) {
            // Its row may have changed since it was last laid out.
            node->RebuildLayout();
            if (const Rect seen = SeenRect(*node); !seen.IsEmpty()) left = seen.max.x + Gap;
        }
        if (Node* node = line.right.Get()) {
            if (const Rect seen = SeenRect(*node); !seen.IsEmpty()) {
                right = seen.min.x - Gap;
                nameBeside = true;
            }
        }
    }
    const float room = std::max(right - left, 1.f);
    const float scale = std::min({1.f, room / std::max(width, 1.f), Height / std::max(height, 1.f)});
    // In the middle of the screen when it fits there, else as near to it as the room allows.
    const float half = width * scale / 2;
    const float x = std::clamp(ScreenSize.x / 2, left + half, std::max(left + half, right - half));
    return {x, y, scale, nameBeside && scale < ReadableFit};
}

void NoticeBand::Join(Node& slot) {
    Leave();
    m_slot = &slot;
    m_seenSeconds = 0;
    m_begun = false;
    slot.SetPivot({0.5f, 0.5f});
    Queue().push_back(this);
    Show(Queue().front() == this && !IsLineHeld());
}

void NoticeBand::Leave() {
    const bool wasFirst = !Queue().empty() && Queue().front() == this;
    std::erase(Queue(), this);
    m_slot = nullptr;
    // The next one shows in the same frame, so that the band does not flicker empty.
    if (wasFirst && !Queue().empty()) Queue().front()->Show(!IsLineHeld());
}

NoticeBand::Turn NoticeBand::Advance(float elapseSeconds) {
    const bool isFirst = !Queue().empty() && Queue().front() == this;
    Show(isFirst && !IsLineHeld());
    Node* slot = m_slot.Get();
    if (!slot || !slot->IsActiveSelf()) return Turn::Waiting;
    if (!std::exchange(m_begun, true)) return Turn::Begun;
    m_seenSeconds += elapseSeconds;
    return Turn::Showing;
}

bool NoticeBand::ShouldGiveWay() const {
    const std::size_t waiting = Queue().size() - 1;
    if (Queue().empty() || Queue().front() != this || waiting == 0) return false;
    return m_seenSeconds >= (waiting >= Crowd ? HurriedReadSeconds : ReadSeconds);
}

void NoticeBand::Show(bool shown) {
    Node* slot = m_slot.Get();
    if (!slot) return;
    slot->SetActive(shown);
    if (!shown) return;
    slot->SetScale(1);
    const Vec2 size = slot->Size();
    const Place place = PlaceFor(size.x, size.y);
    if (place.squeezed) {
        // Hidden, it waits with its time standing still.
        slot->SetActive(false);
        return;
    }
    m_fit = place.scale;
    slot->SetScale(m_fit);
    slot->SetWorldPosition({place.x, ScreenSize.y - place.y});
}

}  // namespace orv

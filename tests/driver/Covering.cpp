#include "driver/Covering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/Stage.h"
#include "engine/controls/Image.h"
#include "engine/controls/Text.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Pixels.h"
#include "framework/EntityLogic.h"
#include "framework/UIFormLogic.h"
#include "presentation/items/FloatingTexts.h"
#include "presentation/items/Markers.h"
#include "shell/panels/TipUIForm.h"
#include "ui/ChildWindowBase.h"

namespace orv {
namespace {

/// A shade at least this dark over the whole screen hides what lies under it.
constexpr float CurtainAlpha = 0.3f;
/// A panel at least this opaque hides what it covers.
constexpr float PanelAlpha = 0.9f;
/// Rectangles that overlap by less than this in either direction only touch.
constexpr float Touch = 2;

const Node* OwnerOf(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step->Get<ItemBase>() || step->Get<EntityLogic>() || step->Get<ChildWindowBase>() ||
            step->Get<UIFormLogic>())
            return step;
        // What lies directly under a root of the stage belongs to no form, and is one piece.
        if (step->Parent() && !step->Parent()->Parent()) return step;
    }
    return &node;
}

float EffectiveAlpha(const DrawList::Item& item) { return item.paint.alpha * item.node->GetGraphic()->GetColor().a; }

Rect Shown(const DrawList::Item& item) {
    return item.paint.toScreen(item.node->LocalRect()).Intersection(item.paint.clip);
}

bool IsCurtain(const DrawList::Item& item) {
    const Rect shown = Shown(item);
    return EffectiveAlpha(item) >= CurtainAlpha && shown.min.x <= 0.5f && shown.min.y <= 0.5f &&
           shown.max.x >= ScreenSize.x - 0.5f && shown.max.y >= ScreenSize.y - 0.5f;
}

/// The part of a nine-sliced or plain image that nothing shows through, or an empty rectangle.
Rect OpaquePart(const DrawList::Item& item) {
    const Image* image = item.node->Get<Image>();
    if (!image || EffectiveAlpha(item) < PanelAlpha || image->FillAmount() < 1) return {};
    const Sprite& sprite = image->GetSprite();
    if (!sprite) return Shown(item);
    const Insets border = sprite.Data().border;
    if (border.left + border.top + border.right + border.bottom == 0) return {};
    // The rounded corners of a frame let a little through.
    const float corner = std::min({border.left, border.top, border.right, border.bottom, 8.f}) / 2;
    const Rect shown = Shown(item);
    return {shown.min + Vec2{corner, corner}, shown.max - Vec2{corner, corner}};
}

/// A label of the world's own: a name over a head, the label of what is picked up, the number of a blow.
bool IsWorldLabel(const Node& node, const Node& owner) {
    return node.IsInside(Stage::Current().World()) && (owner.Get<EntityLogic>() || owner.Get<ItemBase>());
}

/// The plate of a tip that can be read: it hides the world's labels under it, wholly or in part, even while it fades,
/// and may lie on nothing of the interface.
bool IsTipPlate(const DrawList::Item& item, const Node& owner) {
    return owner.Get<TipUIForm>() && item.node->Get<Image>() && EffectiveAlpha(item) >= LegibleAlpha;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - Touch && inner.min.y >= outer.min.y - Touch &&
           inner.max.x <= outer.max.x + Touch && inner.max.y <= outer.max.y + Touch;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    return overlap.x > Touch && overlap.y > Touch;
}

std::string OwnerName(const Node& owner) {
    const Node* parent = owner.Parent();
    return parent && parent->Parent() ? parent->Name() + "/" + owner.Name() : owner.Name();
}

std::string Quote(const SeenText& seen) {
    return Format("\"{0}\" of {1} {2}", ReplaceAll(seen.text, "\n", "\\n"), OwnerName(*seen.owner),
                  DescribeRect(seen.rect));
}

/// Walks what is drawn, back to front, and calls `onText` with each legible text and the texts of other owners
/// that can still be seen under it, and `onPanel` with each opaque panel or tip plate, its opaque part and those
/// texts.
void Walk(const auto& onText, const auto& onPanel) {
    DrawList list;
    list.CollectGraphics(Stage::Current());
    std::vector<SeenText> seen;
    for (const DrawList::Item& item : list.Items()) {
        if (Text* text = item.node->Get<Text>()) {
            if (EffectiveAlpha(item) < LegibleAlpha) continue;
            std::string plain = text->PlainText();
            if (plain.find_first_not_of(" \n") == std::string::npos) continue;
            const Rect rect = item.paint.toScreen(text->WordsRect()).Intersection(item.paint.clip);
            if (rect.IsEmpty()) continue;
            const Node* owner = OwnerOf(*item.node);
            const bool isBattleNumber = owner->Get<FloatingTextItem>() || owner->Get<DropMarkerItem>();
            seen.push_back(
                {item.node, owner, std::move(plain), rect, isBattleNumber, IsWorldLabel(*item.node, *owner)});
            onText(seen.back(), std::span(seen).first(seen.size() - 1));
        } else if (IsCurtain(item)) {
            seen.clear();
        } else if (const Node* owner = OwnerOf(*item.node); IsTipPlate(item, *owner)) {
            const SeenText plate{item.node, owner, "", Shown(item), false};
            onPanel(plate, plate.rect, std::span<const SeenText>(seen));
            std::erase_if(seen, [&](const SeenText& below) {
                return below.owner != owner &&
                       (Contains(plate.rect, below.rect) || (below.isWorldLabel && Overlap(below.rect, plate.rect)));
            });
        } else if (const Rect opaque = OpaquePart(item); !opaque.IsEmpty()) {
            const SeenText panel{item.node, OwnerOf(*item.node), "", Shown(item), false};
            onPanel(panel, opaque, std::span<const SeenText>(seen));
            std::erase_if(seen, [&](const SeenText& below) {
                return below.owner != panel.owner && Contains(opaque, below.rect);
            });
        }
    }
}

}  // namespace

std::string DescribeRect(const Rect& rect) {
    return Format("[{0} {1} {2}x{3}]", std::lround(rect.min.x), std::lround(ScreenSize.y - rect.max.y),
                  std::lround(rect.Size().x), std::lround(rect.Size().y));
}

std::string Covering::Describe() const {
    if (isPanel)
        return Format("the panel {0} of {1} {2} cuts {3}", above.node->Name(), OwnerName(*above.owner),
                      DescribeRect(above.rect), Quote(below));
    return Format("{0} lies over {1}", Quote(above), Quote(below));
}

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> texts;
    Walk([&](const SeenText& text, auto) { texts.push_back(text); }, [](const SeenText&, const Rect&, auto) {});
    return texts;
}

std::vector<SeenText> TextsCutByTheScreen() {
    const Rect screen{{0, 0}, ScreenSize};
    DrawList list;
    list.CollectGraphics(Stage::Current());
    std::vector<SeenText> cut;
    for (const DrawList::Item& item : list.Items()) {
        Text* text = item.node->Get<Text>();
        if (!text || EffectiveAlpha(item) < LegibleAlpha || !Contains(item.paint.clip, screen)) continue;
        std::string plain = text->PlainText();
        if (plain.find_first_not_of(" \n") == std::string::npos) continue;
        const Rect words = item.paint.toScreen(text->WordsRect());
        const Node* owner = OwnerOf(*item.node);
        if (Contains(screen, words) || owner->Get<FloatingTextItem>() || owner->Get<DropMarkerItem>()) continue;
        cut.push_back({item.node, owner, std::move(plain), words, false});
    }
    return cut;
}

std::string DescribeCut(const SeenText& cut) { return Quote(cut) + " reaches past the screen's edge"; }

std::vector<Covering> FindCoverings() {
    std::vector<Covering> found;
    Walk(
        [&](const SeenText& above, std::span<const SeenText> under) {
            for (const SeenText& below : under) {
                if (below.owner == above.owner || (below.isBattleNumber && above.isBattleNumber)) continue;
                if (Overlap(below.rect, above.rect)) found.push_back({below, above});
            }
        },
        [&](const SeenText& panel, const Rect& opaque, std::span<const SeenText> under) {
            const bool isTip = panel.owner->Get<TipUIForm>();
            for (const SeenText& below : under) {
                // A tip's plate hides the world's labels, and may hide nothing of the interface.
                if (isTip && below.owner != panel.owner) {
                    if (!below.isWorldLabel && Overlap(below.rect, opaque)) found.push_back({below, panel, true});
                    continue;
                }
                // A number that rises from a blow may pass under a panel's edge.
                if (below.owner == panel.owner || below.isBattleNumber) continue;
                if (Overlap(below.rect, opaque) && !Contains(opaque, below.rect)) found.push_back({below, panel, true});
            }
        });
    return found;
}

}  // namespace orv

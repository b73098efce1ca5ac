/*
 * Lays the node out anew at every opening, sized by SizeDelta and not automatically, before the
 * opened event reaches its listeners.
 */
#include "ui/ChildWindowBase.h"

#include "events/WindowEvents.h"

namespace orv {

void ChildWindowBase::OnOpen(const UserData&) {
    constexpr Vec2 Centre{0.5f, 0.5f};
    Node& node = GetNode();
    node.Hints.autoWidth = node.Hints.autoHeight = false;
    node.SetAnchors(Centre, Centre);
    node.SetPivot(Centre);
    node.SetPosition({});
    node.SetSizeDelta(SizeDelta);
    node.SetScale(1);
    Fire<OpenWindowChildUIFormSuccessEventArgs>(this);
}

}  // namespace orv

#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Input.h"

namespace orv {

/// Passes what the pointer does on its node to whoever has set a callback.
/// Without a drag callback, it leaves drags to the scroll view around it.
class UIEventListener : public Behaviour, public PointerHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;

    Callback DOnPointerEnter, DOnPointerExit;
    Callback DOnBeginDrag, DOnDrag, DOnEndDrag, DOnDrop;
    Callback DOnPointerClick, DOnPointerDown, DOnPointerUp;

private:
    /// By value, since a callback may replace itself.
    static void Relay(Callback callback, const PointerEvent& event) {
        if (callback) callback(event);
    }

    void OnCreated() override;
    bool TakesDrag(const PointerEvent&) const override { return DOnBeginDrag || DOnDrag || DOnEndDrag; }
    void OnPointerEnter(const PointerEvent& event) override { Relay(DOnPointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Relay(DOnPointerExit, event); }
    void OnBeginDrag(const PointerEvent& event) override { Relay(DOnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Relay(DOnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { Relay(DOnEndDrag, event); }
    void OnDrop(const PointerEvent& event) override { Relay(DOnDrop, event); }
    void OnPointerClick(const PointerEvent& event) override { Relay(DOnPointerClick, event); }
    void OnPointerDown(const PointerEvent& event) override { Relay(DOnPointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Relay(DOnPointerUp, event); }
};

}  // namespace orv

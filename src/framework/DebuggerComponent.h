#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/Component.h"

namespace orv {

/// What a page of the debugger shows: a rich text, and under it a row of buttons.
struct DebuggerPage {
    struct Action {
        std::string Label;
        std::function<void()> OnPress;
    };

    std::string Text{};
    std::vector<Action> Actions{};
};

/// One page of the debugger.
class DebuggerWindow {
public:
    virtual ~DebuggerWindow() = default;

    /// Asked a few times a second while the page is shown.
    virtual DebuggerPage OnDraw() = 0;
    /// Each frame while the page is shown.
    virtual void OnUpdate() {}
};

/// The on-screen debugger: a frame-rate badge over everything else, which opens into pages.
class DebuggerComponent : public Component<DebuggerComponent> {
public:
    DebuggerComponent();

    bool ActiveWindow() const { return m_active; }
    void SetActiveWindow(bool active) {
        m_active = active;
        TakeFrameStep(true);
    }
    void RegisterDebuggerWindow(std::string name, std::unique_ptr<DebuggerWindow> window) {
        m_windows.emplace_back(std::move(name), std::move(window));
    }

private:
    class View;

    void OnFrame() override;

    std::vector<std::pair<std::string, std::unique_ptr<DebuggerWindow>>> m_windows;
    Handle<View> m_view;
    bool m_active = false;
};

}  // namespace orv

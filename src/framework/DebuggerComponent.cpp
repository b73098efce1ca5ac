/*
 * Builds the on-screen debugger when it is first switched on and then keeps it current. The
 * component's OnFrame creates the View and passes m_active on to it. The View measures the frame
 * rate and, while its panel is open, redraws the tabs, text and buttons of the shown window. The
 * windows stay with the component, and the View reaches them through Instance.
 */
#include "framework/DebuggerComponent.h"

#include "engine/Containers.h"
#include "engine/Controls.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/DebuggerWindows.h"

namespace orv {
namespace {

constexpr char ViewAsset[] = "Assets/GameMain/UI/Debugger.xml";
constexpr float RedrawSeconds = 0.5f;

/// Gives a row of buttons its labels and actions, and hides the buttons left over.
void Fill(const Node& row, const std::vector<DebuggerPage::Action>& actions) {
    // The template fixes the number of buttons: with five buttons and three actions the last two
    // are hidden, and actions beyond the last button do not appear.
    for (int i = 0; i < Count(row.Children()); ++i) {
        Node& button = *row.Children()[i];
        button.SetActive(HasIndex(actions, i));
        if (!HasIndex(actions, i)) continue;
        button.GetAllInChildren<Text>().front()->SetText(actions[i].Label);
        button.Require<Button>().Clicked.Set(actions[i].OnPress);
    }
}

}  // namespace

class DebuggerComponent::View : public Behaviour {
    void OnCreated() override {
        const Node& root = GetNode();
        m_panel = &root.Child("Panel");
        m_frameRate = root.Child("Badge").GetAllInChildren<Text>().front();
        m_page = &m_panel->FindDescendant("Page")->Require<Text>();
        root.Child("Badge").Require<Button>().Clicked.Add([this] {
            m_panel->SetActive(!m_panel->IsActiveSelf());
            Redraw();
        });
    }

    void OnFrame() override {
        if (m_panel->IsActive()) Windows()[m_shown].second->OnUpdate();
        ++m_frames;
        m_seconds += Time::UnscaledDeltaTime();
        if (m_seconds < RedrawSeconds) return;
        // Both counters are read and reset together: 30 frames in 0.5 seconds give "FPS 60". The
        // early return above keeps the divisor from being zero.
        m_frameRate->SetText(
            Format("FPS {0}", FormatFixed(std::exchange(m_frames, 0) / std::exchange(m_seconds, 0), 0)));
        Redraw();
    }

    void Redraw() {
        if (!m_panel->IsActive()) return;
        std::vector<DebuggerPage::Action> tabs;
        for (int i = 0; i < Count(Windows()); ++i) {
            tabs.push_back({Format(i == m_shown ? "[{0}]" : "{0}", Windows()[i].first), [this, i] { Show(i); }});
        }
        Fill(m_panel->Child("Tabs"), tabs);
        const DebuggerPage page = Windows()[m_shown].second->OnDraw();
        m_page->SetText(page.Text);
        Fill(m_panel->Child("Actions"), page.Actions);
    }

    void Show(int index) {
        m_shown = index;
        Redraw();
    }

    static const decltype(m_windows)& Windows() { return DebuggerComponent::Instance().m_windows; }

    Node* m_panel = nullptr;
    Text *m_frameRate = nullptr, *m_page = nullptr;
    // Page 0 exists from the start, because the component's constructor registers the built-in
    // windows and later ones are only appended.
    int m_shown = 0, m_frames = 0;
    float m_seconds = 0;
};

DebuggerComponent::DebuggerComponent() { RegisterBuiltinDebuggerWindows(*this); }

void DebuggerComponent::OnFrame() {
    // Most runs never see it, so it is built on demand; a bad template switches it off again.
    if (m_active && !m_view) {
        // If this fails, m_view is still empty and m_active false, so the last branch gives up the
        // frame step in the same call.
        m_active = Guard([this] { m_view = &Instantiate(ViewAsset, Stage::Current().Screen()).Add<View>(); });
    }
    if (m_view) {
        m_view->SetActive(m_active);
    } else if (!m_active) {
        // Nothing to show until it is switched on, which brings the frame step back.
        TakeFrameStep(false);
    }
}

}  // namespace orv

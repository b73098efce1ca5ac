/*
 * Supplies the built-in debugger pages. The system and runtime pages collect their facts anew at
 * each OnDraw, while the console page gathers log lines through its listener and joins them when
 * drawn.
 */
#include "framework/DebuggerWindows.h"

#include <deque>
#include <mutex>

#include "engine/BuildSettings.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Application.h"
#include "framework/DebuggerComponent.h"
#include "framework/ObjectPoolComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/UIComponent.h"

namespace orv {
namespace {

std::string Row(std::string_view name, const auto& value) { return Format("<b>{0}</b>  {1}\n", name, value); }

/// The latest log lines, newest first.
class ConsoleWindow : public DebuggerWindow {
public:
    DebuggerPage OnDraw() override {
        // Runs when the button is pressed, after OnDraw has released its lock, so it takes the
        // lock itself. It holds `this`, so the window must outlive the button's action.
        const auto clear = [this] {
            const std::lock_guard lock(m_mutex);
            m_lines.clear();
        };
        DebuggerPage page{.Actions = {{"Clear", clear}}};
        const std::lock_guard lock(m_mutex);
        for (const std::string& line : m_lines) page.Text += line;
        return page;
    }

private:
    static constexpr std::size_t MostLines = 100, LongestLine = 200;

    void Add(LogLevel level, std::string_view message) {
        // Indexed by the numeric value of the level: the colours must keep the order of LogLevel,
        // and a further level needs a colour here.
        constexpr const char* LevelColors[] = {"#FFFFFF", "#FFD75E", "#FF7A6B"};
        const std::lock_guard lock(m_mutex);
        // The message is shortened before the tags are put round it, so the closing tag is never
        // cut off.
        m_lines.push_front(Format("<color={0}>{1}</color>\n", LevelColors[static_cast<int>(level)],
                                  FirstCodePoints(message, LongestLine)));
        // Each call adds one line, so dropping one from the back, the oldest, is enough to hold
        // the limit of 100.
        if (m_lines.size() > MostLines) m_lines.pop_back();
    }

    std::mutex m_mutex;
    std::deque<std::string> m_lines;
    // Declared last, so the mutex and the lines exist before it can call Add, and are destroyed
    // after it.
    LogListener m_listener{std::bind_front(&ConsoleWindow::Add, this)};
};

class SystemWindow : public DebuggerWindow {
public:
    DebuggerPage OnDraw() override {
        std::string text = Row("Version", BuildSettings::Version);
        text += Row("ResourceMode", ResourceComponent::Instance().Mode());
        text += Row("DataFolder", Application::Instance().Options().DataFolder.string());
        for (const auto& [name, value] : Device::Facts()) text += Row(name, value);
        return {text};
    }
};

class RuntimeWindow : public DebuggerWindow {
public:
    DebuggerPage OnDraw() override {
        const Procedure* procedure = ProcedureComponent::Instance().CurrentProcedure();
        // The pointer is dereferenced so that typeid names the derived procedure and not the base;
        // without a procedure the row says "none".
        std::string text = Row("Procedure", procedure ? TypeName(typeid(*procedure)) : "none");
        text += Row("GameTime", FormatFixed(Time::Now(), 0)) + Row("GameSpeed", Time::Speed());
        for (const auto& form : UIComponent::Instance().GetAllLoadedUIForms()) {
            if (form) text += Row(Format("Form {0}", form->SerialId()), form->GetNode().Name());
        }
        for (const auto& [name, pool] : ObjectPoolComponent::Instance().GetAllObjectPools()) {
            text += Row(name, Format("{0} of {1} in use", pool->SpawnedCount(), pool->Count()));
        }
        return {text};
    }
};

}  // namespace

// The order here is the order of the tabs, and the first one is the page shown at the start.
void RegisterBuiltinDebuggerWindows(DebuggerComponent& debugger) {
    debugger.RegisterDebuggerWindow("Console", std::make_unique<ConsoleWindow>());
    debugger.RegisterDebuggerWindow("System", std::make_unique<SystemWindow>());
    debugger.RegisterDebuggerWindow("Runtime", std::make_unique<RuntimeWindow>());
}

}  // namespace orv

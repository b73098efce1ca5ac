#pragma once

#include "events/ServiceEvents.h"
#include "framework/Localize.h"
#include "services/TapSDKComponent.h"
#include "shell/ShellTest.h"
#include "shell/procedures/ProcedureCheckVersion.h"

namespace orv {

class ServiceTest : public ShellTest {
protected:
    ~ServiceTest() override { ProcedureCheckVersion::CurrentVersionInfo.reset(); }

    /// Launches the game with a version record that has every switch off.
    VersionInfo& ReceiveVersionRecord() {
        Game();
        return ProcedureCheckVersion::CurrentVersionInfo.emplace();
    }

    /// Stands at the login screen, with the first checks answered.
    void ReachLogin() {
        GoToLogin(Game());
        Game().Wait(0.5f);
    }

    void LogIn() {
        ReachLogin();
        Game().Tap("m_btnTapLogin");
        Game().Until("m_btnTapLogOut");
        Game().Wait(0.5f);
    }

    /// The tips that are asked for while `action` runs and `seconds` pass.
    std::vector<std::string> TipsOf(const std::function<void()>& action, float seconds = 0) {
        const Heard<RequestShowTipEventArgs> heard;
        action();
        Game().Wait(seconds);
        std::vector<std::string> tips;
        for (const auto& tip : heard.Records) tips.push_back(tip.TipContent);
        return tips;
    }

    std::string FileText(std::string_view name) const { return ReadFile(m_data.Path() / name).value_or(""); }
};

}  // namespace orv

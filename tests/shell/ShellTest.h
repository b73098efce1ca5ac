#pragma once

#include <gmock/gmock.h>

#include "common/MyGameEntry.h"
#include "driver/StartGame.h"
#include "events/FlowEvents.h"
#include "support/FrameworkTest.h"
#include "support/GameTest.h"

namespace orv {

using testing::ElementsAre;
using testing::HasSubstr;

class ShellTest : public GameTest {
protected:
    /// For the next launch.
    void Configure(std::string_view json) { m_options.Launch.ConfigFile = m_scratch.Write("config.json", json); }

    /// Launches from a copy of the package from now on, without that asset, and answers the asset's place.
    std::filesystem::path RemoveAsset(std::string_view name) {
        namespace fs = std::filesystem;
        m_options.Launch.PackageFolder = m_scratch.Path();
        if (!exists(m_scratch.Path() / "Assets")) {
            copy(Assets::PackageRoot() / "Assets", m_scratch.Path() / "Assets", fs::copy_options::recursive);
        }
        const fs::path file = m_scratch.Path() / "Assets/GameMain" / name;
        remove(file);
        return file;
    }

    /// Goes to the login screen, and lets its tips pass.
    void SettleAtLogin() {
        GoToLogin(Game());
        Game().Wait(4);
    }

    /// Waits for the message box, and answers its title.
    std::string Question() {
        Game().Until("MessageBoxUIForm/m_goMask");
        return std::string(Trim(Game().TextOf("MessageBoxUIForm/m_txtTitle")));
    }

    TemporaryFolder m_scratch;
};

}  // namespace orv

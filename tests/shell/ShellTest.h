#pragma once

#include <gmock/gmock.h>

#include "driver/StartGame.h"
#include "events/FlowEvents.h"
#include "shell/MyGameEntry.h"
#include "support/FrameworkTest.h"
#include "support/GameTest.h"

namespace orv {

using testing::ElementsAre;
using testing::HasSubstr;

class ShellTest : public GameTest {
protected:
    /// For the next launch.
    void Configure(std::string_view json) { m_options.Launch.ConfigFile = m_scratch.Write("config.json", json); }

    /// Launches from a copy of the package from now on, and answers the place of an asset in it.
    std::filesystem::path OwnAsset(std::string_view name) {
        namespace fs = std::filesystem;
        m_options.Launch.PackageFolder = m_scratch.Path();
        if (!exists(m_scratch.Path() / "Assets")) {
            copy(Assets::PackageRoot() / "Assets", m_scratch.Path() / "Assets",
                 fs::copy_options::recursive | fs::copy_options::create_symlinks);
        }
        const fs::path file = m_scratch.Path() / "Assets/GameMain" / name;
        remove(file);
        return file;
    }

    /// Waits for the message box, and answers its title.
    std::string Question() {
        Game().Until("MessageBoxUIForm/m_goMask");
        return std::string(Trim(Game().TextOf("MessageBoxUIForm/m_txtTitle")));
    }

    TemporaryFolder m_scratch;
};

}  // namespace orv

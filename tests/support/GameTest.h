#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"
#include "support/TemporaryFolder.h"

namespace orv {

/// An end-to-end test: the whole game under the driver, on a fresh data folder, with a fixed seed and date.
/// An error line that the test has not taken (`Game().Logged().TakeErrors`) or a missing dictionary key fails it.
class GameTest : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Launches on first use, so change m_options before.
    Driver& Game() {
        if (!m_driver) m_driver.emplace(m_options);
        return *m_driver;
    }

    /// Closes the game as a player would. The next use of Game launches it again on the same data folder.
    void Quit() {
        if (!m_driver) return;
        m_driver->Quit();
        EXPECT_EQ(m_driver->Problems(), std::vector<std::string>{});
        m_options.Now = WallClock::Now();
        m_driver.reset();
    }

    TemporaryFolder m_data;
    DriverOptions m_options{
        .Launch = {.DataFolder = m_data.Path()}, .Seed = 1, .Now = WallClock::FromLocal({2031, 3, 10, 12, 0, 0})};

private:
    std::optional<Driver> m_driver;
};

}  // namespace orv

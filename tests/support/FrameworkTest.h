#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "framework/Application.h"
#include "framework/Services.h"
#include "framework/Subscribing.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace orv {

/// Runs the framework's services headless, without the game, on a fresh data folder. It is launched before the test's
/// body, and an error line that the test has not taken (m_log.TakeErrors) fails it.
class FrameworkTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 0.02f;

    /// Adds the components under test. It runs at every launch and restart, after the services are in place.
    virtual void Boot(Node& /*entry*/) {}

    void SetUp() override { Launch(); }
    void TearDown() override {
        m_application.reset();
        EXPECT_EQ(m_log.Errors(), std::vector<std::string>{});
    }

    /// Quits what is running, launches with m_options, and runs the first frame, in which the components start.
    void Launch() {
        m_application.reset();
        Random::Seed(1);
        m_application.emplace(m_options, [this](Node& entry) {
            Assets::SetRoots({m_content.Path(), Assets::PackageRoot()});
            AddFrameworkServices(entry);
            Boot(entry);
        });
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_application->Step(FrameSeconds);
    }
    void Wait(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }

    TemporaryFolder m_data;
    /// An asset written here hides the package's of the same name.
    TemporaryFolder m_content;
    LaunchOptions m_options{.DataFolder = m_data.Path(), .Headless = true};
    LogRecorder m_log;
    std::optional<Application> m_application;
};

/// Collects copies of the records of one type that are fired during its life.
template <EventRecord E>
struct Heard : Listener {
    Heard() {
        Subscribe<E>([this](const E& record) { Records.push_back(record); });
    }

    std::vector<E> Records;
};

}  // namespace orv

/*
 * Builds a session, steps it, and replaces or drops it once a step is over. Restart, Quit and
 * Abort leave the session alone and set flags; CarryOutRequests acts on them after the stage's
 * step has returned, so the stage is not destroyed under its own running code. A null session is
 * what marks the program as not running. The configuration text, folder lock and audio belong to
 * Application and survive a restart.
 */
#include "framework/Application.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/BaseComponent.h"
#include "framework/Json.h"

namespace orv {
namespace {

constexpr int MostFramesInAStep = 100;
/// Far more than any set of addresses and keys, and little enough to read at once.
constexpr std::size_t MostConfigBytes = 1 << 20;

// Parses the file just to refuse a bad one at launch; the text itself is returned. No path gives
// an empty object.
std::string ReadConfigFile(const std::filesystem::path& file) {
    if (file.empty()) return "{}";
    std::error_code error;
    const auto text = ReadWholeFile(file, error, MostConfigBytes);
    if (!text) Fail("The configuration file '{0}' cannot be read: {1}.", file.string(), error.message());
    try {
        if (!JsonDocument(*text).Root().IsObject()) Fail("it must hold one JSON object");
    } catch (const Error& problem) {
        Fail("The configuration file '{0}' is not valid: {1}.", file.string(), problem.what());
    }
    return *text;
}

}  // namespace

/// All that a restart replaces. The bus outlives the stage, whose behaviours may fire as they go.
struct Application::Session {
    EventBus Events;
    Stage Tree;
};

// Members initialise in the header's order. m_options must stay first, since the initialisers
// after m_boot read it.
Application::Application(LaunchOptions options, Boot boot)
    : m_options(std::move(options)),
      m_boot(std::move(boot)),
      m_configText(ReadConfigFile(m_options.ConfigFile)),
      m_lock(m_options.DataFolder),
      m_audio(std::make_unique<Audio>(!m_options.Headless)) {
    if (m_options.PackageFolder.empty()) m_options.PackageFolder = Assets::PackageRoot();
    Begin();
    // Begin has already caught the boot's exception and ended the session, so a failed launch is
    // reported here.
    if (!IsRunning()) throw PlayerError(m_failure, m_failureWords);
}

Application::~Application() {
    Quit();
    CarryOutRequests();
}

void Application::Step(float realSeconds) {
    // Fighters decide once a frame, so longer frames would change a fight. A faster game runs more of them instead.
    const int frames = Clamp(ToInt(std::ceil(Time::Speed())), 1, MostFramesInAStep);
    // At speed 2.5 the real time is split over 3 frames; at speed 0 the clamp still gives 1.
    for (int frame = 0; frame < frames && IsRunning() && !m_quitRequested; ++frame) {
        m_session->Tree.Step(realSeconds / static_cast<float>(frames));
        if (m_restartRequested) break;
    }
    CarryOutRequests();
}

void Application::SetFocus(bool focused) {
    if (IsRunning()) m_session->Tree.NotifyFocus(focused);
}

void Application::Restart() { m_restartRequested = true; }

void Application::Quit() { m_quitRequested = true; }

void Application::Abort(std::string message, std::string words) {
    // The first failure is kept. The message must not be empty, because an empty m_failure stands
    // for no failure.
    if (m_failure.empty()) {
        m_failure = std::move(message);
        m_failureWords = std::move(words);
    }
    Quit();
}

void Application::Begin() {
    Assets::SetRoots({m_options.PackageFolder});
    Templates::Forget();
    m_session = std::make_unique<Session>();
    try {
        m_boot(m_session->Tree.World().CreateChild("Entry"));
    } catch (const PlayerError& problem) {
        Abort(problem.what(), problem.Words());
    } catch (const std::exception& problem) {
        Abort(problem.what());
    }
    // Also covers a boot that called Abort without throwing.
    if (!m_failure.empty()) End();
}

void Application::End() {
    // Runs while the stage and bus still exist. The base may be missing if the boot failed early.
    if (BaseComponent* base = BaseComponent::Find()) base->ShutDown();
    m_session.reset();
}

void Application::CarryOutRequests() {
    if (!IsRunning()) return;
    if (m_quitRequested) {
        if (m_failure.empty()) SetFocus(false);
        m_session->Tree.NotifyQuit();
        End();
    } else if (m_restartRequested) {
        End();
        // Cleared before Begin, so that a restart requested during the boot is kept.
        m_restartRequested = false;
        Begin();
    }
}

}  // namespace orv

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Files.h"
#include "framework/LaunchOptions.h"
#include "framework/Registry.h"

namespace orv {

class Audio;
class Node;

/// One run of the program on one data folder: it builds the stage and its components, steps them, and takes them
/// down again for a restart or for good. It needs no window; RunInWindow (framework/WindowLoop.h) gives it one.
class Application : public Registered<Application> {
public:
    /// Puts the components on the entry object, at the launch and at every restart.
    using Boot = std::function<void(Node& entry)>;

    /// Throws one message for the user when the folder, the configuration, the save or the content is unusable.
    Application(LaunchOptions options, Boot boot);
    /// Quits first if it is still running.
    ~Application();

    const LaunchOptions& Options() const { return m_options; }
    /// The text of the configuration file, a JSON object. See ReadConfigSection (framework/ConfigFile.h).
    const std::string& ConfigText() const { return m_configText; }
    Audio& GetAudio() const { return *m_audio; }

    /// One frame, or several in a sped-up game, and then the restart or quit that was asked for.
    void Step(float realSeconds);
    void SetFocus(bool focused);

    void Restart();
    /// The game hears of a focus loss first, which is its cue to save.
    void Quit();
    /// Quits without that focus loss. The message tells the user why; the words, when there are any, tell the player
    /// in the game's language.
    void Abort(std::string message, std::string words = {});

    bool IsRunning() const { return m_session != nullptr; }
    /// Why it was aborted; empty when it was not.
    const std::string& Failure() const { return m_failure; }
    const std::string& FailureWords() const { return m_failureWords; }

private:
    struct Session;

    void Begin();
    void End();
    void CarryOutRequests();

    LaunchOptions m_options;
    Boot m_boot;
    std::string m_configText;
    FolderLock m_lock;
    std::unique_ptr<Audio> m_audio;
    std::unique_ptr<Session> m_session;
    std::string m_failure, m_failureWords;
    bool m_restartRequested = false, m_quitRequested = false;
};

}  // namespace orv

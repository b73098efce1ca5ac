#pragma once

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/OrderedMap.h"

namespace orv {

enum class CrashLogLevel { Plain, Info, Error };

using CrashDetails = OrderedMap<std::string, std::string>;

/// Reports crashes and error lines.
class CrashService {
public:
    virtual ~CrashService() = default;

    /// The latest lines go into each report, to show how far the game had come.
    virtual void PrintLog(CrashLogLevel level, const std::string& line) = 0;
    virtual void SetDebugMode(bool on) = 0;
    virtual void Initialise(const std::string& appId) = 0;
    virtual void EnableCrashCapture() = 0;
    virtual void SetScene(int sceneId) = 0;
    virtual void SetDefaults(const std::string& channel, const std::string& version, const std::string& user,
                             int startDelay) = 0;
    /// The game's log lines from this level upwards are reported.
    virtual void SetAutoReportLevel(LogLevel level) = 0;
    virtual void SetAutoQuit(bool on) = 0;
    /// Hears the lines that are reported; null for none.
    virtual void SetLogListener(LogListener::Callback listener) = 0;
    /// Called for each report, on any thread. It may call PrintLog, but must not write to the game's log.
    virtual void SetDetailsProvider(std::function<CrashDetails()> provider) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace orv

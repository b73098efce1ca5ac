#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "services/providers/BoundedLog.h"
#include "services/providers/CrashService.h"

namespace orv {

/// Appends reports to "CrashReports.log": one for each new error line, and one with a stack trace when a fatal signal
/// ends the process. One reporter may capture crashes at a time.
class FileCrashReporter final : public CrashService {
public:
    explicit FileCrashReporter(const std::filesystem::path& folder) : m_file(folder / "CrashReports.log") {}
    ~FileCrashReporter() override;

    /// This provider has nothing to trace, and never quits the game.
    void SetDebugMode(bool) override {}
    void SetAutoQuit(bool) override {}

    void PrintLog(CrashLogLevel level, const std::string& line) override;
    void Initialise(const std::string& appId) override { SetTag("App", appId); }
    void EnableCrashCapture() override;
    void SetScene(int sceneId) override { SetTag("Scene", ToText(sceneId)); }
    void SetDefaults(const std::string& channel, const std::string& version, const std::string& user,
                     int startDelay) override;
    void SetAutoReportLevel(LogLevel level) override;
    void SetLogListener(LogListener::Callback listener) override;
    void SetDetailsProvider(std::function<CrashDetails()> provider) override;
    void SetUserId(const std::string& userId) override { SetTag("User", userId); }

private:
    void SetTag(const std::string& name, const std::string& value);
    void Report(LogLevel level, std::string_view line);
    std::string Context() const;
    void PrepareCrashReport() const;

    BoundedLog m_file;
    std::recursive_mutex m_mutex;
    CrashDetails m_tags, m_details;
    std::deque<std::string> m_trail;
    std::string m_lastReported;
    std::function<CrashDetails()> m_detailsProvider;
    LogListener::Callback m_extraListener;
    bool m_capturing = false;
    std::optional<LogListener> m_logListener;
};

}  // namespace orv

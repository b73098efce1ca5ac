#pragma once

#include <functional>
#include <string_view>

#include "engine/Format.h"

namespace orv {

enum class LogLevel { Info, Warning, Error };
enum class LogChannel { Engine, Framework };

/// Hears every log line for as long as it lives. It is called on the thread that logs, under the log's lock.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback m_callback;
};

/// Any thread may log.
void WriteLog(LogChannel channel, LogLevel level, std::string_view message);
/// Lines below this level still reach the listeners, but not standard error. Warning at the start.
void SetPrintedLogLevel(LogLevel level);

template <LogChannel Channel>
struct ChannelLog {
    static void Info(std::string_view pattern, const auto&... arguments) {
        WriteLog(Channel, LogLevel::Info, Format(pattern, arguments...));
    }
    static void Warning(std::string_view pattern, const auto&... arguments) {
        WriteLog(Channel, LogLevel::Warning, Format(pattern, arguments...));
    }
    static void Error(std::string_view pattern, const auto&... arguments) {
        WriteLog(Channel, LogLevel::Error, Format(pattern, arguments...));
    }
};

/// The framework's log: what loaded and what was refused, in English.
using Log = ChannelLog<LogChannel::Framework>;
/// The engine's plain log: the developers' own notes and caught failures, mostly in Chinese.
using EngineLog = ChannelLog<LogChannel::Engine>;

}  // namespace orv

/*
 * Sends each log line to standard error, if its level is high enough, and to all listeners, under
 * one lock.
 */
#include "engine/Log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace orv {
namespace {

// Recursive, so that a listener may itself log from its callback.
std::recursive_mutex s_mutex;
std::vector<const LogListener::Callback*> s_listeners;
std::atomic s_printedLevel = LogLevel::Warning;

}  // namespace

LogListener::LogListener(Callback callback) : m_callback(std::move(callback)) {
    const std::lock_guard lock(s_mutex);
    s_listeners.push_back(&m_callback);
}

LogListener::~LogListener() {
    const std::lock_guard lock(s_mutex);
    std::erase(s_listeners, &m_callback);
}

void SetPrintedLogLevel(LogLevel level) { s_printedLevel = level; }

void WriteLog(LogChannel channel, LogLevel level, std::string_view message) {
    // In the order of LogLevel, whose value is the index.
    constexpr const char* LevelNames[] = {"info", "warning", "error"};
    const std::lock_guard lock(s_mutex);
    if (level >= s_printedLevel) {
        const char* channelName = channel == LogChannel::Engine ? "engine" : "framework";
        std::fputs(fmt::format("[{} {}] {}\n", channelName, LevelNames[static_cast<int>(level)], message).c_str(),
                   stderr);
    }
    // Goes by index because a callback may add a listener, and the vector's growth would
    // invalidate iterators.
    for (std::size_t i = 0; i < s_listeners.size(); ++i) (*s_listeners[i])(level, message);
}

}  // namespace orv

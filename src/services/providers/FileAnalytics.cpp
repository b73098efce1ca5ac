/*
 * Turns analytics events, and log lines from a chosen severity upwards, into single lines of JSON
 * in a bounded file. Both ways meet in TrackEvent, which stamps the event with the time and with
 * the user, name, channel and version last set. One mutex guards those fields and the append, as
 * log lines may arrive on other threads.
 */
#include "services/providers/FileAnalytics.h"

#include "engine/OrderedMap.h"
#include "framework/Json.h"

namespace orv {
namespace {

// Levels other than Error and Warning all count as LogInfo.
AnalyticsSeverity SeverityOf(LogLevel level) {
    if (level == LogLevel::Error) return AnalyticsSeverity::LogError;
    return level == LogLevel::Warning ? AnalyticsSeverity::LogWarning : AnalyticsSeverity::LogInfo;
}

}  // namespace

void FileAnalytics::Initialise(const std::string&, const std::string& channel, const std::string& version, bool) {
    const std::lock_guard lock(m_mutex);
    m_initialised = true;
    m_channel = channel;
    m_version = version;
}

void FileAnalytics::SetUser(const std::string& userId) {
    const std::lock_guard lock(m_mutex);
    m_user = userId;
}

void FileAnalytics::SetName(const std::string& name) {
    const std::lock_guard lock(m_mutex);
    m_name = name;
}

void FileAnalytics::SetAutoReportLevel(AnalyticsSeverity level) {
    // Calling this again replaces the earlier listener. Only the first line of a message is kept,
    // so "Failed\nat start" is tracked as "Failed"; without a line break, find gives npos and the
    // whole text stays.
    m_logListener.emplace([this, level](LogLevel lineLevel, std::string_view line) {
        if (SeverityOf(lineLevel) >= level) TrackEvent("Log", std::string(line.substr(0, line.find('\n'))));
    });
}

void FileAnalytics::TrackEvent(const std::string& name, const std::string& properties) {
    const std::lock_guard lock(m_mutex);
    if (!m_initialised) return;
    const OrderedMap<std::string, std::string> event{
        {"Time", WallClock::ToIso(WallClock::Now())},
        {"Event", name},
        {"Properties", properties},
        {"User", m_user},
        {"Name", m_name},
        {"Channel", m_channel},
        {"Version", m_version},
    };
    // The mutex is held and is not recursive. A log line written from here could come back through
    // the listener to TrackEvent and lock up the thread.
    m_file.Append(ToJson(event) + "\n");
}

}  // namespace orv

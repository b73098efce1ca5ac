#pragma once

#include <mutex>
#include <optional>

#include "engine/Log.h"
#include "services/providers/AnalyticsService.h"
#include "services/providers/BoundedLog.h"

namespace orv {

/// Writes each event as a line of JSON to "Analytics.log". Events before Initialise are dropped.
class FileAnalytics final : public AnalyticsService {
public:
    explicit FileAnalytics(const std::filesystem::path& folder) : m_file(folder / "Analytics.log") {}

    /// A desktop has no advertiser id, and this provider never quits the game.
    void CollectAdvertiserId(bool) override {}
    void SetAutoQuit(bool) override {}

    void Initialise(const std::string& clientId, const std::string& channel, const std::string& version,
                    bool isCN) override;
    void SetUser(const std::string& userId) override;
    void SetName(const std::string& name) override;
    void SetAutoReportLevel(AnalyticsSeverity level) override;
    void TrackEvent(const std::string& name, const std::string& properties) override;

private:
    BoundedLog m_file;
    std::mutex m_mutex;
    bool m_initialised = false;
    std::string m_channel, m_version, m_user, m_name;
    std::optional<LogListener> m_logListener;
};

}  // namespace orv

#pragma once

#include <string>

namespace orv {

enum class AnalyticsSeverity { Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException };

/// Collects what players do. It answers nothing.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void CollectAdvertiserId(bool on) = 0;
    virtual void Initialise(const std::string& clientId, const std::string& channel, const std::string& version,
                            bool isCN) = 0;
    virtual void SetUser(const std::string& userId) = 0;
    virtual void SetName(const std::string& name) = 0;
    /// The game's log lines from this severity upwards become events.
    virtual void SetAutoReportLevel(AnalyticsSeverity level) = 0;
    virtual void SetAutoQuit(bool on) = 0;
    virtual void TrackEvent(const std::string& name, const std::string& properties) = 0;
};

}  // namespace orv

#pragma once

#include <functional>
#include <limits>
#include <string>

namespace orv {

/// The codes that a play-time service reports. It may report others too.
namespace PlayTimeStatus {
inline constexpr int Unrestricted = 500;
inline constexpr int Exited = 1000;
inline constexpr int SwitchAccount = 1001;
inline constexpr int OutsideHours = 1030;
inline constexpr int NoTimeLeft = 1050;
inline constexpr int BelowAgeLimit = 1100;
inline constexpr int RequestFailed = 1200;
inline constexpr int VerificationClosed = 9002;
}  // namespace PlayTimeStatus

struct PlayTimeConfig {
    std::string GameId;
    bool UseTapLogin{};
    bool ShowSwitchAccount{};
};

/// Decides when and for how long a minor may play. It reports on the main thread.
class PlayTimeService {
public:
    using StatusCallback = std::function<void(int code, const std::string& message)>;

    virtual ~PlayTimeService() = default;

    virtual void Initialise(const PlayTimeConfig& config, StatusCallback report) = 0;
    virtual void StartUp(const std::string& userId, bool isPlatformAccount) = 0;
    /// These two follow the application's focus, so they may come before Initialise.
    virtual void EnterGame() = 0;
    virtual void LeaveGame() = 0;
    virtual int RemainingTime() const = 0;
};

/// Lets everybody play for as long as they like.
class UnrestrictedPlayTime final : public PlayTimeService {
public:
    void Initialise(const PlayTimeConfig&, StatusCallback report) override { m_report = std::move(report); }
    void StartUp(const std::string&, bool) override {
        if (m_report) m_report(PlayTimeStatus::Unrestricted, {});
    }
    void EnterGame() override {}
    void LeaveGame() override {}
    int RemainingTime() const override { return std::numeric_limits<int>::max(); }

private:
    StatusCallback m_report;
};

}  // namespace orv

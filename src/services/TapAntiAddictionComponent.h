#pragma once

#include <memory>
#include <string>

#include "engine/Binder.h"
#include "framework/Component.h"

namespace orv {

class PlayTimeService;

/// Play-time limits for minors. It only gates the login screen's enter button: a limit that is reported during play
/// does nothing. In the editor, and when the version record switches it off, everybody may play.
class TapAntiAddictionComponent : public Component<TapAntiAddictionComponent> {
public:
    bool AllowGame() const;
    int RemainTime() const;
    // Kept though nothing calls it: the game asks AllowGame and RemainTime; this is offered beside them.
    /// Whether the player is known to be free of limits.
    bool AntiAddictioned() const;
    bool EnableTapTapAntiAddiction() const;

    BIND_MEMBERS(Behaviour, ShowSwitchAccount, UseTapLogin)

    bool ShowSwitchAccount = true;
    bool UseTapLogin = true;
    /// The service's last report (see PlayTimeStatus); 0 before the first.
    int StatusCode = 0;

protected:
    void OnStart() override;

private:
    bool IsInForce() const;
    void InitTapData();
    void OnRequestTapTapAntiAddictionEvent();
    void StartUp();
    void OnInitCallBack(int code, const std::string& message);
    void EnterGame();
    void LeaveGame();

    std::shared_ptr<PlayTimeService> m_service;
};

}  // namespace orv

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Binder.h"
#include "engine/Sprite.h"
#include "framework/Component.h"
#include "services/providers/AccountService.h"

namespace orv {

/// JsonData is the service's own JSON text of the token, so it is as secret as accessToken and macKey.
struct TapAccessTokenData : AccountToken {
    std::string JsonData;
};
BOOST_DESCRIBE_STRUCT(TapAccessTokenData, (AccountToken), (JsonData))

struct TapProfileData : AccountProfile {
    std::string JsonData;
};
BOOST_DESCRIBE_STRUCT(TapProfileData, (AccountProfile), (JsonData))

struct TapData {
    TapAccessTokenData AccessTokenData;
    TapProfileData ProfileData;
};
BOOST_DESCRIBE_STRUCT(TapData, (), (AccessTokenData, ProfileData))

/// The player's account: login, logout, the status check and the head picture. It provides the player id that every
/// other service goes by, which is the device id for a visitor.
class TapSDKComponent : public Component<TapSDKComponent> {
public:
    std::string UserID() const;
    std::string UserName() const;
    bool HasLoginData() const;
    /// Whether the forms offer the account at all. The version record can switch it off.
    bool EnableTapLogin() const;
    std::filesystem::path UserHeadFilePath() const;

    BIND_MEMBERS(Behaviour, IsRoundCorner, CheckLoginStatusTimeOut)

    TapData MyData;
    /// None while a login or a status check runs, and before the first.
    std::optional<bool> IsLogined;
    bool ExcutingCheckLoginStatus = false;
    /// Empty until the picture has been fetched, and after a logout.
    Sprite UserHeadSprite;
    bool IsRoundCorner = true;
    float CheckLoginStatusTimeOut = 5;

protected:
    void OnStart() override;

private:
    void InitAllData();
    void InitTapLogin();
    void SaveGameData();

    void OnRequestTapTapLoginEvent();
    Routine TapLoginAsync();
    void FinishLogin(const AccountToken& token, const AccountAnswer<AccountProfile>& profile);
    void FailLogin(const AccountError& error);
    void OnRequestTapTapLogOutEvent();
    void TapLogOut();
    void ResetData();

    void OnRequestCheckTapLoginStatusEvent();
    void CheckTapLoginStatus();
    void OnCurrentToken(const AccountAnswer<AccountToken>& token);
    Routine ExcuteCheckLoginTimeOut(float time);
    void StopCheckTapLoginStatus();

    void FillAccessTokenData(const AccountToken& token);
    void FillProfileData(const AccountProfile& profile);

    void OnTapLoginDataChangedEvent();
    void OnTapLoginSuccessEvent();
    Routine ExcuteDownLoadUserHead(std::string headURL, bool keepFile);

    std::shared_ptr<AccountService> m_service;
    bool m_hasData = false;
    /// What the service delivered in this run.
    std::optional<AccountToken> MyAccess;
    std::optional<AccountProfile> MyProfile;
    /// Its life ends at each logout, which silences the answers to everything asked before.
    Object m_session;
    bool m_isCheckAnswered = false;
    RoutineHandle m_pendingLogin, m_corDownLoadWebHead, m_corDownLoadLocalHead, m_corWaitCheckLoginTimeOut;
};

}  // namespace orv

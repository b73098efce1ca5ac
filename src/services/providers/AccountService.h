#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <optional>
#include <string>

namespace orv {

struct AccountToken {
    std::string kid, accessToken, tokenType, macKey, macAlgorithm;
};
BOOST_DESCRIBE_STRUCT(AccountToken, (), (kid, accessToken, tokenType, macKey, macAlgorithm))

struct AccountProfile {
    std::string name;
    std::string avatar;  ///< The address of the head picture.
    std::string openid, unionid;
};
BOOST_DESCRIBE_STRUCT(AccountProfile, (), (name, avatar, openid, unionid))

/// A service may report other numbers too.
enum class AccountErrorCode : int {
    ERROR_CODE_UNDEFINED = 80000,
    ERROR_CODE_UNINITIALIZED = 80001,
    ERROR_CODE_BIND_CANCEL = 80002,
    ERROR_CODE_BIND_ERROR = 80003,
    ERROR_CODE_LOGOUT_INVALID_LOGIN_STATE = 80004,
    ERROR_CODE_LOGOUT_KICKED = 80007,
    ERROR_CODE_BRIDGE_EXECUTE = 80080,
    ERROR_CODE_LOGIN_CANCEL = 80081,
};
BOOST_DESCRIBE_ENUM(AccountErrorCode, ERROR_CODE_UNDEFINED, ERROR_CODE_UNINITIALIZED, ERROR_CODE_BIND_CANCEL,
                    ERROR_CODE_BIND_ERROR, ERROR_CODE_LOGOUT_INVALID_LOGIN_STATE, ERROR_CODE_LOGOUT_KICKED,
                    ERROR_CODE_BRIDGE_EXECUTE, ERROR_CODE_LOGIN_CANCEL)

struct AccountError {
    AccountErrorCode Code = AccountErrorCode::ERROR_CODE_UNDEFINED;
    std::string Message{};
};

/// With neither a value nor an error, the service has answered that there is none.
template <class T>
struct AccountAnswer {
    std::optional<T> Value{};
    std::optional<AccountError> Failure{};
};

/// The player's account at the publisher. Each question is answered once, on the main thread, in the call or later.
class AccountService {
public:
    using TokenCallback = std::function<void(const AccountAnswer<AccountToken>&)>;
    using ProfileCallback = std::function<void(const AccountAnswer<AccountProfile>&)>;

    virtual ~AccountService() = default;

    virtual void Initialise(const std::string& clientId, bool isCN, bool isRoundCorner) = 0;
    virtual void LogIn(TokenCallback answer) = 0;
    virtual void FetchProfile(ProfileCallback answer) = 0;
    /// The token of the account that is still logged in on this device, from this run or an earlier one.
    virtual void GetCurrentToken(TokenCallback answer) = 0;
    virtual void LogOut() = 0;
};

}  // namespace orv

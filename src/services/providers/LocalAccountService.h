#pragma once

#include "services/providers/AccountService.h"
#include "services/providers/CredentialStore.h"

namespace orv {

struct LocalAccount {
    /// What the player id is derived from: the same text gives the same id on any machine.
    std::string Identity;
    std::string Name;
    std::string Avatar;
};

/// One account that asks for no password. It is an identity, not proof of one.
class LocalAccountService final : public AccountService {
public:
    LocalAccountService(LocalAccount account, CredentialStore credentials)
        : m_account(std::move(account)), m_credentials(std::move(credentials)) {}

    void Initialise(const std::string& clientId, bool isCN, bool isRoundCorner) override;
    void LogIn(TokenCallback answer) override;
    void FetchProfile(ProfileCallback answer) override;
    void GetCurrentToken(TokenCallback answer) override;
    void LogOut() override;

private:
    std::optional<AccountToken> Session() const;

    LocalAccount m_account;
    CredentialStore m_credentials;
    std::string m_openId;
};

}  // namespace orv

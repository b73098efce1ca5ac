/*
 * Stands in for an account server: the player id is computed from the configured identity, and a
 * log-in stores a random token in the credential store. Initialise must come first, as the id it
 * computes goes into each token and is what Session compares. Every answer is given before the
 * call returns.
 */
#include "services/providers/LocalAccountService.h"

#include "framework/Json.h"

namespace orv {
namespace {

constexpr char SessionName[] = "LocalAccountSession";
constexpr std::size_t IdBytes = 16;
constexpr std::size_t SecretBytes = 32;

}  // namespace

void LocalAccountService::Initialise(const std::string& clientId, bool, bool) {
    // The same client id and identity always give the same id, 32 digits for 16 bytes. Changing
    // this text or IdBytes would give players new ids and void their sessions.
    m_openId = DigestHex(clientId + "/" + m_account.Identity, IdBytes);
}

void LocalAccountService::LogIn(TokenCallback answer) {
    if (m_openId.empty()) {
        return answer({.Failure = AccountError{AccountErrorCode::ERROR_CODE_UNINITIALIZED, "Not initialised."}});
    }
    const AccountToken token{m_openId, RandomHex(SecretBytes), "mac", RandomHex(SecretBytes), "hmac-sha-256"};
    // Stored before it is answered, so that a log-in reported as successful can be found again by
    // Session. Each log-in replaces the token before it.
    if (!m_credentials.Put(SessionName, ToJson(token))) {
        return answer({.Failure = AccountError{.Message = "Can not write the credentials."}});
    }
    answer({.Value = token});
}

void LocalAccountService::FetchProfile(ProfileCallback answer) {
    // Without a session the answer carries neither a value nor a failure.
    if (!Session()) return answer({});
    answer({.Value = AccountProfile{m_account.Name, m_account.Avatar, m_openId, m_openId}});
}

void LocalAccountService::GetCurrentToken(TokenCallback answer) { answer({.Value = Session()}); }

void LocalAccountService::LogOut() { m_credentials.Erase(SessionName); }

std::optional<AccountToken> LocalAccountService::Session() const {
    const auto token = TryFromJson<AccountToken>(m_credentials.Get(SessionName).value_or("null"));
    // A session that was opened under another name is not this account's.
    return token && token->kid == m_openId ? token : std::nullopt;
}

}  // namespace orv

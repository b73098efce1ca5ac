#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace orv {

/// Keeps secrets out of the save, which is uploaded: they lie sealed in a file that only its owner may read.
/// The key is made of a second such file and of the machine's identity, so a copied folder gives nothing away.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// None as well when the file is damaged or comes from another machine.
    std::optional<std::string> Get(const std::string& name) const;
    /// These answer whether the file now says so.
    bool Put(const std::string& name, const std::string& secret);
    bool Erase(const std::string& name);

private:
    using Secrets = std::map<std::string, std::string>;

    Secrets Read() const;
    bool Write(const Secrets& secrets) const;

    std::filesystem::path m_folder;
};

/// Random bytes fit for a secret, as hexadecimal digits.
std::string RandomHex(std::size_t bytes);
/// A one-way digest of at least 16 bytes, as hexadecimal digits.
std::string DigestHex(std::string_view text, std::size_t bytes);

}  // namespace orv

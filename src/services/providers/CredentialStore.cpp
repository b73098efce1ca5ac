/*
 * Keeps a map of named secrets as JSON inside one authenticated, encrypted file. Each public call
 * starts by reading and opening the whole file, and a change seals the whole map again under a
 * fresh nonce. The key is never stored: it is derived on each use from the salt file and the
 * device identifier. No secrets are cached between calls, and a file that cannot be opened reads
 * as an empty map.
 */
#include "services/providers/CredentialStore.h"

#include <sodium.h>

#include "engine/Containers.h"
#include "engine/Device.h"
#include "framework/Files.h"
#include "framework/Json.h"

namespace orv {
namespace {

constexpr char SealedFile[] = "Credentials.dat";
constexpr char SaltFile[] = "Credentials.key";

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Every buffer handed to the library is made here, directly or through RandomBytes and Digest, so
// the library is initialised before its first use. Repeated calls to sodium_init do no harm: it
// answers 1 when already done, and only a negative value is a failure.
std::string Zeros(std::size_t count) {
    if (sodium_init() < 0) Fail("Can not initialise the cryptography library.");
    return std::string(count, '\0');
}

std::string RandomBytes(std::size_t count) {
    std::string bytes = Zeros(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// Unkeyed hash. The requested size enters into the hash itself, so a 16-byte digest is not the
// first half of a 32-byte one, and changing a size changes every value derived with it.
std::string Digest(std::string_view text, std::size_t size) {
    std::string digest = Zeros(size);
    crypto_generichash(Bytes(digest), size, Bytes(text), text.size(), nullptr, 0);
    return digest;
}

std::string ToHex(std::string_view bytes) {
    // Two digits for each byte and one place for the terminator: 16 bytes need 33 characters.
    // Returning the C string drops the terminator again, leaving 32.
    std::string hex(bytes.size() * 2 + 1, '\0');
    return sodium_bin2hex(hex.data(), hex.size(), Bytes(bytes), bytes.size());
}

std::string KeyFrom(const std::string& salt) {
    return Digest(salt + Device::UniqueIdentifier(), crypto_secretbox_KEYBYTES);
}

}  // namespace

std::string RandomHex(std::size_t bytes) { return ToHex(RandomBytes(bytes)); }
std::string DigestHex(std::string_view text, std::size_t bytes) { return ToHex(Digest(text, bytes)); }

std::optional<std::string> CredentialStore::Get(const std::string& name) const {
    const Secrets secrets = Read();
    const std::string* secret = Find(secrets, name);
    return secret ? std::optional(*secret) : std::nullopt;
}

bool CredentialStore::Put(const std::string& name, const std::string& secret) {
    Secrets secrets = Read();
    // An unchanged secret costs no write. After an unreadable file the map is empty, so the write
    // below leaves only the new secret in it.
    if (const std::string* old = Find(secrets, name); old && *old == secret) return true;
    secrets[name] = secret;
    return Write(secrets);
}

bool CredentialStore::Erase(const std::string& name) {
    Secrets secrets = Read();
    // A name that is not there counts as erased, and the file is left untouched.
    return secrets.erase(name) == 0 || Write(secrets);
}

// The sealed file is the nonce, then the box.
CredentialStore::Secrets CredentialStore::Read() const {
    const auto salt = ReadDataFile(m_folder / SaltFile);
    const auto sealed = ReadDataFile(m_folder / SealedFile);
    // At least 24 + 16 = 40 bytes are needed. Anything shorter would make the subtraction for the
    // JSON length wrap round to a huge size.
    if (!salt || !sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return {};

    const std::string_view box = std::string_view(*sealed).substr(crypto_secretbox_NONCEBYTES);
    std::string json = Zeros(box.size() - crypto_secretbox_MACBYTES);
    const std::string key = KeyFrom(*salt);
    // The authentication tag is checked here, so altered bytes, another salt or another device
    // identifier all end in an empty map and not in garbled JSON.
    if (crypto_secretbox_open_easy(Bytes(json), Bytes(box), box.size(), Bytes(*sealed), Bytes(key)) != 0) return {};
    return TryFromJson<Secrets>(json).value_or(Secrets{});
}

bool CredentialStore::Write(const Secrets& secrets) const {
    auto salt = ReadDataFile(m_folder / SaltFile);
    // The salt is made once and then reused, as a new one would make the existing sealed file
    // unreadable. It is written before the sealed file, so that no box is left behind whose key
    // cannot be derived again.
    if (!salt) {
        salt = RandomBytes(crypto_secretbox_KEYBYTES);
        if (WriteFileAtomically(m_folder / SaltFile, *salt)) return false;
    }
    const std::string json = ToJson(secrets);
    // The key stays the same from write to write, so the nonce must be new each time: two texts
    // sealed under one pair would reveal how they differ.
    const std::string nonce = RandomBytes(crypto_secretbox_NONCEBYTES);
    const std::string key = KeyFrom(*salt);
    std::string box = Zeros(json.size() + crypto_secretbox_MACBYTES);
    crypto_secretbox_easy(Bytes(box), Bytes(json), json.size(), Bytes(nonce), Bytes(key));
    return !WriteFileAtomically(m_folder / SealedFile, nonce + box);
}

}  // namespace orv

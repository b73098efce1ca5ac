/*
 * Hashes the bytes with libsodium and spells out the digest.
 */
#include "engine/Sha256.h"

#include <sodium.h>

namespace orv {

std::string Sha256Text(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    // Two digits a byte and the closing zero: 2 * 32 + 1 = 65.
    char text[2 * sizeof digest + 1];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return sodium_bin2hex(text, sizeof text, digest, sizeof digest);
}

}  // namespace orv

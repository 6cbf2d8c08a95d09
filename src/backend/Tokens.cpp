/*
 * Turns random bytes and SHA-256 digests into lowercase hex through one shared helper, and
 * compares secrets in constant time.
 */
#include "backend/Tokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Vorlan::Backend::Tokens {
namespace {

// High nibble first, two characters per byte: 0x3f gives "3f".
std::string Hex(const unsigned char* bytes, size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

} // namespace

std::string NewId(size_t count) {
    std::vector<unsigned char> bytes(count);
    // RAND_bytes reports success only as 1; throwing on anything else keeps a buffer without
    // random content from becoming an id.
    if (RAND_bytes(bytes.data(), int(count)) != 1)
        throw std::runtime_error("The system has no random bytes to give");
    return Hex(bytes.data(), count);
}

std::string NewToken() { return NewId(32); }

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex(digest, length);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both sides, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Vorlan::Backend::Tokens

/*
 * Draws, compares and hashes login secrets with libsodium, starting the library before it draws or
 * hashes.
 */
#include "server/login/secrets.h"

#include <sodium.h>

namespace velmoran::server {
namespace {

void startSodium() {
    // Repeated calls are harmless: sodium_init returns 1 once the library is running, and only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string randomSecret(size_t length) {
    constexpr std::string_view kAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
    startSodium();
    std::string secret(length, '\0');
    // Each of the 31 characters is equally likely; a random byte modulo 31 would favour the first
    // eight.
    for (char& character : secret) character = kAlphabet[randombytes_uniform(kAlphabet.size())];
    return secret;
}

bool isSameSecret(std::string_view first, std::string_view second) {
    // The sizes must match first, since sodium_memcmp reads the same number of bytes from both.
    return first.size() == second.size() && sodium_memcmp(first.data(), second.data(), first.size()) == 0;
}

std::string hashPassword(std::string_view password, const ServerOptions& options) {
    startSodium();
    const auto passes = options.cheapHashes ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = options.cheapHashes ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) throw std::bad_alloc();
    // The text ends at its terminating zero and carries its own salt and costs, so matchesPassword
    // needs no options.
    return hash.data();
}

bool matchesPassword(const std::string& hash, std::string_view password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace velmoran::server

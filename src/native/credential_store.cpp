#include "native/credential_store.h"

#include <sodium.h>

#include "core/log.h"

namespace velmoran {
namespace {

// A sealed text is this mark, then in hexadecimal a nonce and the box.
constexpr std::string_view kMark = "sealed:";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::optional<std::string> CredentialStore::seal(std::string_view secret) {
    const unsigned char* sealingKey = key();
    if (!sealingKey) return std::nullopt;
    std::vector<unsigned char> box(kOverhead + secret.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          box.data(), sealingKey);
    return fmt::format("{}{:02x}", kMark, fmt::join(box, ""));
}

std::optional<std::string> CredentialStore::open(std::string_view sealed) {
    const unsigned char* openingKey = key();
    if (!openingKey || !isSealed(sealed)) return std::nullopt;
    const std::string_view hex = sealed.substr(kMark.size());
    std::vector<unsigned char> box(hex.size() / 2);
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    std::string secret(box.size() - kOverhead, '\0');
    const int failure = crypto_secretbox_open_easy(bytesOf(secret), box.data() + kNonceSize, box.size() - kNonceSize,
                                                   box.data(), openingKey);
    return failure ? std::nullopt : std::optional(secret);
}

bool CredentialStore::isSealed(std::string_view text) {
    // The length tells it from a typed password that happens to start with the mark.
    return text.starts_with(kMark) && text.size() >= kMark.size() + 2 * kOverhead;
}

const unsigned char* CredentialStore::key() {
    static_assert(kKeySize == crypto_secretbox_KEYBYTES);
    if (key_) return key_->data();
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    std::error_code error;
    // A key is made only where none lies: a new one over a short or replaced key would lose what the old one sealed.
    if (std::filesystem::symlink_status(keyFile_, error).type() == std::filesystem::file_type::not_found) {
        std::string made(kKeySize, '\0');
        crypto_secretbox_keygen(bytesOf(made));
        // Another client of this install may have made one meanwhile: then that one holds.
        if (!writeNewFile(keyFile_, made) && !std::filesystem::exists(keyFile_, error)) {
            log::info("Passwords cannot be remembered: their key cannot be stored");
            return nullptr;
        }
    }
    const std::string stored = readFile(keyFile_).value_or("");
    if (stored.size() != kKeySize) {
        log::info("Passwords cannot be remembered or read back: their key cannot be read");
        return nullptr;
    }
    std::ranges::copy(stored, key_.emplace().begin());
    return key_->data();
}

}  // namespace velmoran

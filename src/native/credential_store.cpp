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

std::string CredentialStore::seal(std::string_view secret) {
    const unsigned char* sealingKey = key();
    std::vector<unsigned char> box(kOverhead + secret.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          box.data(), sealingKey);
    return fmt::format("{}{:02x}", kMark, fmt::join(box, ""));
}

std::optional<std::string> CredentialStore::open(std::string_view sealed) {
    if (!isSealed(sealed)) return std::nullopt;
    const std::string_view hex = sealed.substr(kMark.size());
    std::vector<unsigned char> box(hex.size() / 2);
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    std::string secret(box.size() - kOverhead, '\0');
    const int failure = crypto_secretbox_open_easy(bytesOf(secret), box.data() + kNonceSize, box.size() - kNonceSize,
                                                   box.data(), key());
    return failure ? std::nullopt : std::optional(secret);
}

bool CredentialStore::isSealed(std::string_view text) {
    // The length tells it from a typed password that happens to start with the mark.
    return text.starts_with(kMark) && text.size() >= kMark.size() + 2 * kOverhead;
}

const unsigned char* CredentialStore::key() {
    if (key_.empty()) {
        if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
        key_ = readFile(keyFile_).value_or("");
    }
    if (key_.size() != crypto_secretbox_KEYBYTES) {
        key_.resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(bytesOf(key_));
        if (!writeFileAtomically(keyFile_, key_)) log::info("Passwords are remembered for this run only");
    }
    return bytesOf(key_);
}

}  // namespace velmoran

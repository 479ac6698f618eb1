#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"

namespace velmoran {

/// Seals secrets under a random key of this install, which lies in a file that only the user can read.
class CredentialStore {
public:
    /// The key is read at first use, and made then where there is none. A key file that cannot be read whole is left
    /// as it is, for what it sealed: the store then neither seals nor opens.
    explicit CredentialStore(Path keyFile) : keyFile_(std::move(keyFile)) {}

    /// Plain ASCII, different each time. Nothing without a key.
    std::optional<std::string> seal(std::string_view secret);
    /// Nothing when the text is damaged, was sealed under another key, or the key cannot be read.
    std::optional<std::string> open(std::string_view sealed);

    /// Whether a text has the form that `seal` gives.
    static bool isSealed(std::string_view text);

private:
    const unsigned char* key();

    static constexpr size_t kKeySize = 32;

    Path keyFile_;
    std::optional<std::array<unsigned char, kKeySize>> key_;
};

}  // namespace velmoran

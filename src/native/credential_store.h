#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/files.h"

namespace velmoran {

/// Seals secrets under a random key of this install, which lies in a file that only the user can read.
class CredentialStore {
public:
    /// The key is read, or made, at first use.
    explicit CredentialStore(Path keyFile) : keyFile_(std::move(keyFile)) {}

    /// Plain ASCII, different each time.
    std::string seal(std::string_view secret);
    /// Nothing when the text is damaged or was sealed under another key.
    std::optional<std::string> open(std::string_view sealed);

    /// Whether a text has the form that `seal` gives.
    static bool isSealed(std::string_view text);

private:
    const unsigned char* key();

    Path keyFile_;
    std::string key_;
};

}  // namespace velmoran

#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "protocol/wire_types.h"

namespace velmoran {

/// Hand-written bytes: pairs of hex digits, spaced at will, and 'text in quotes' as it stands.
inline Bytes hex(std::string_view text) {
    Bytes bytes;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto character = static_cast<uint8_t>(text[at]);
        if (character == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(character);
        } else if (!std::isspace(character)) {
            bytes.push_back(std::stoi(std::string(text.substr(at++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

}  // namespace velmoran

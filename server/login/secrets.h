#pragma once

#include <string>
#include <string_view>

#include "server/server.h"

namespace velmoran::server {

/// Letters and digits that cannot be mistaken for each other, from the system's randomness and not from the seed.
std::string randomSecret(size_t length);
bool isSameSecret(std::string_view first, std::string_view second);

/// A salted Argon2 hash.
std::string hashPassword(std::string_view password, const ServerOptions& options);
bool matchesPassword(const std::string& hash, std::string_view password);

}  // namespace velmoran::server

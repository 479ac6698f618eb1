#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/archive.h"

namespace velmoran::server {

struct Account {
    /// The code of the channel whose id `name` is; empty for an account of the game's own.
    std::string channel;
    std::string name;
    std::string passwordHash;
    /// The latest first.
    std::vector<int16_t> recentServers;
    /// Role ids by server id.
    std::map<int32_t, int32_t> roles;
    SAVED_FIELDS(channel, name, passwordHash, recentServers, roles)
};

struct Accounts {
    static constexpr auto section = "accounts";
    std::map<int32_t, Account> byId;
    SAVED_FIELDS(byId)

    /// 0 when there is none.
    int32_t find(std::string_view channel, std::string_view name) const {
        for (const auto& [id, account] : byId) {
            if (account.channel == channel && account.name == name) return id;
        }
        return 0;
    }

    int32_t add(Account account) {
        const int32_t id = byId.empty() ? 1 : byId.rbegin()->first + 1;
        byId[id] = std::move(account);
        return id;
    }
};

/// What the account centre last gave a connection to show to a game server. It is never saved.
struct LoginKey {
    std::string text;
};

/// How the client on a connection has come into the game. It is never saved.
struct ClientStart {
    /// It has announced itself, as it does from its login screen; a login that it renews by itself after a loss, in
    /// the middle of play, comes without.
    bool announced = false;
    /// Each after the first renews the login of the first.
    int playerLogins = 0;
};

}  // namespace velmoran::server

#pragma once

#include "protocol/player_login.h"
#include "server/role/role.h"
#include "server/server.h"

// The last step of the login. It expects the game login to have set the connection's account and server.

namespace velmoran::server {

/// The role and the game's tables. Features add what they keep themselves (quests, friends, guild, arena record)
/// in a hook on this message.
USER_PlayerLoginResponse loginReply(const Role& role);

/// The hook that runs once the reply is out, for the pushes that follow a login.
struct LoggedIn {
    /// The client has logged in again by itself, without its login screen, for a login that it lost in the middle of
    /// play.
    bool renewed = false;
};

/// Tells the client which hub functions have something to show. Features name theirs in a hook on
/// `USER_SyncStatusOfAll`, and call this when that changes.
void pushFunctionStates(Call& call);

}  // namespace velmoran::server

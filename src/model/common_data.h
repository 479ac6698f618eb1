#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/game_login.h"
#include "protocol/guild_war_phase.h"

namespace velmoran {

class Segment;
struct AccountLoginResult;

/// Who is logged in, and where. It never holds a password or a channel's key.
struct AccountInfo {
    std::string name;
    std::string channelUId;
    int32_t brennikId = 0;
    int32_t sessionId = 0;
    int32_t serverId = 0;
};

/// What is ever shown of a server's name, on the login's server button and in a cell of the list.
inline constexpr size_t kMaxServerNameBytes = 48;

struct GameServer {
    int32_t serverNum = 0;  // the destination of its messages
    std::string serverName;
    int32_t serverLoad = 0;
    bool maintain = false;
    std::string maintainMsg;
};

/// The account, the servers, and what a login tells the client besides the role.
struct CommonData {
    std::string channel;
    std::string loginKey;
    /// The servers on which the account has played: from the account centre's answer, forgotten at a logout.
    std::vector<int16_t> loginBakForServerID;

    std::vector<GameServer> servers;
    std::string csb;
    std::optional<int> loginServerIDIndex;  // the chosen one of `servers`, counted from 1

    int64_t serverTime = 0;         // milliseconds, at the player login
    int64_t serverClockOffset = 0;  // how far the server's clock was ahead then
    int32_t battleSpeedUpLevel = 0;
    std::vector<int32_t> EQMAX;

    bool playerDataOk = false;     // the hub may finish loading
    bool isOpenSystemMsg = false;  // the login notice has been shown in this run

    /// The hub may lay out its buildings and icons: the functions are known. It stays set for the run.
    bool functionStatesOk() const { return functionStatesOk_; }
    /// Called as the login's functions are read, and by role creation, whose login follows.
    void setFunctionStatesOk() { functionStatesOk_ = true; }

    /// Who is logged in. Only the three steps below write it.
    const AccountInfo& accountInfo() const { return accountInfo_; }
    /// As a login to the account centre is sent: the account's name, and the channel that it goes through.
    void sendingAccountLogin(std::string name);
    /// The account centre's answer: the account's ids and key, and the servers on which it has played.
    void takeAccountLogin(const AccountLoginResult& reply, const Segment& segment);
    /// A player login: the account's ids again, and the server that the role is on.
    void takePlayerLogin(const Segment& segment);
    /// A logout: the next account's servers are not yet known.
    void forgetRecentServers() { loginBakForServerID.clear(); }

    /// Milliseconds since 1970 on the server's clock.
    int64_t serverNowMs() const;
    /// Whole seconds until a moment of the server's clock, a started one counted whole; 0 once it has come.
    int secondsUntil(int64_t serverMs) const;
    GuildWarPhase getNowGuildWarState() const;

    void initServerListRequest() const;
    void requestLoginGame() const;
    void requestPlayerLogin(const std::string& roleName, const std::string& deviceToken) const;

private:
    AccountInfo accountInfo_;
    bool functionStatesOk_ = false;
};

inline CommonData& commonData() {
    return runState<CommonData>();
}

/// Whether this is the edition that words its VIP texts differently.
constexpr bool isTencentVersion() {
    return false;
}

/// Whether this is the edition that signs in through the messaging platforms' own kit.
constexpr bool isMsdkVersion() {
    return false;
}

/// Replaces the server list.
void apply(const IPD_SERVERLIST_RESPONSE& reply);

}  // namespace velmoran

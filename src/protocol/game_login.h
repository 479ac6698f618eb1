/*
 * Defines the messages that list the servers, log an account in to the game and log a role in by
 * its name. The account's login reply tells whether a role exists, which decides how its role name
 * is to be read.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

struct IPD_SERVERLIST_REQUEST {
    static constexpr MessageId id = Protocol::IPD_SERVERLIST_REQUEST;
};

/// Entry i of each list describes server i.
struct IPD_SERVERLIST_RESPONSE {
    static constexpr MessageId id = Protocol::IPD_SERVERLIST_RESPONSE;
    // The vectors have separate lengths, so check the index against each one before reading server
    // i.
    std::vector<std::string> serverName;
    std::vector<int32_t> serverLoad;
    std::vector<int32_t> serverNum;
    std::vector<bool> maintain;
    // One string for the whole reply, not one for each server.
    std::string csb;
    std::vector<std::string> maintainMsg;

    void fields(auto& io) { io(serverName, serverLoad, serverNum, maintain, csb, maintainMsg); }
};

struct USER_LoginGameRequest {
    static constexpr MessageId id = Protocol::USER_LoginGameRequest;
    std::string loginKey;
    std::string versionAndChannel;
    std::string deviceModel;
    std::string deviceId;
    std::string address;

    void fields(auto& io) { io(loginKey, versionAndChannel, deviceModel, deviceId, address); }
};

struct USER_LoginGameResponse {
    enum class Result : int8_t { Refused = -1, RoleExists = 0, NoRole = 1 };

    static constexpr MessageId id = Protocol::USER_LoginGameResponse;
    // Value-initialized to RoleExists, so an untouched response does not read as a refusal.
    Result result{};
    std::string roleName;  // a suggestion while there is no role
    std::string message;
    std::string updateFlag;
    std::string updateDetail;

    // Both conditions must hold: the flag "close" silences any detail, and an empty detail
    // announces nothing whatever the flag. An empty flag with a detail does announce.
    bool announcesUpdate() const { return updateFlag != "close" && !updateDetail.empty(); }

    // The unused string keeps its place between message and updateFlag; without it the later
    // strings would each be read one position early.
    void fields(auto& io) { io(result, roleName, message, unused<std::string>(), updateFlag, updateDetail); }
};

struct USER_PlayerLoginRequest {
    static constexpr MessageId id = Protocol::USER_PlayerLoginRequest;
    std::string roleName;
    std::string deviceToken;

    void fields(auto& io) { io(roleName, deviceToken); }
};

/// The account has logged in somewhere else.
struct USER_RickOldClientSync {
    static constexpr MessageId id = Protocol::USER_RickOldClientSync;
};

}  // namespace velmoran

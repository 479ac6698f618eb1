#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// The longest account name or password, as a display width.
inline constexpr int kMaxCredentialWidth = 20;

/// The result byte of the account centre. Any value but 0 refuses.
enum class AccountResult : int8_t { Accepted = 0, Refused = 1 };

/// Announces the client.
struct MODULE_ClientLoginRequest {
    static constexpr MessageId id = Protocol::MODULE_ClientLoginRequest;
    int16_t moduleHigh = 0;
    int16_t moduleLow = 0;

    void fields(auto& io) { io(moduleHigh, moduleLow); }
};

struct MODULE_ClientLoginResponse {
    static constexpr MessageId id = Protocol::MODULE_ClientLoginResponse;
    std::string address;  // the client's, as the account centre sees it

    void fields(auto& io) { io(unused<int8_t>(), address, unused<int16_t>(), unused<int16_t>()); }
};

/// A channel's account sends its open id and open key as the name and the password.
struct ACCOUNTCENTER_LoginRequest {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_LoginRequest;
    std::string name;
    std::string password;
    std::string channelCode;

    void fields(auto& io) { io(name, password, channelCode); }
};

struct ACCOUNTCENTER_TBT_LoginRequest {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_TBT_LoginRequest;
    std::string sessionId;
    std::string userId;
    std::string nickName;
    std::string channelCode;

    void fields(auto& io) { io(sessionId, userId, nickName, channelCode); }
};

/// The answer to either kind of account login.
struct AccountLoginResult {
    AccountResult result{};
    std::string keyOrRefusal;
    std::vector<int16_t> recentServers;  // the latest first
    std::string channelUId;

    void fields(auto& io) {
        io(result, keyOrRefusal, recentServers, unused<std::vector<int32_t>>(), unused<std::vector<int32_t>>(),
           unused<std::string>(), channelUId);
    }
};

struct ACCOUNTCENTER_LoginResponse : AccountLoginResult {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_LoginResponse;
};

struct ACCOUNTCENTER_TBT_LoginResponse : AccountLoginResult {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_TBT_LoginResponse;
};

struct ACCOUNTCENTER_AutoRegistRequest {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_AutoRegistRequest;
};

/// A free name and a password, which the player may change before registering them.
struct ACCOUNTCENTER_AutoRegistResponse {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_AutoRegistResponse;
    std::string name;
    std::string password;

    void fields(auto& io) { io(name, password); }
};

struct ACCOUNTCENTER_RegisterRequest {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_RegisterRequest;
    std::string name;
    std::string password;

    void fields(auto& io) { io(name, password, unused<std::string>(), unused<std::string>(), unused<std::string>()); }
};

struct ACCOUNTCENTER_RegisterResponse {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_RegisterResponse;
    AccountResult result{};
    std::string message;

    void fields(auto& io) { io(result, message); }
};

struct ACCOUNTCENTER_NoticeRequest {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_NoticeRequest;
};

struct ACCOUNTCENTER_NoticeResponse {
    static constexpr MessageId id = Protocol::ACCOUNTCENTER_NoticeResponse;
    std::string notice;

    void fields(auto& io) { io(notice); }
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <string>

#include "protocol/message.h"

namespace velmoran {

// Chat channels. Chat channels are negative; a private line arrives on a channel of 0 or more.
inline constexpr int32_t CHANNEL_WORLD = -1;
inline constexpr int32_t CHANNEL_MAP = -2;
inline constexpr int32_t CHANNEL_GUILD = -3;
inline constexpr int32_t CHANNEL_RAID = -4;
inline constexpr int32_t CHANNEL_TEAM = -5;
inline constexpr int32_t CHANNEL_SYSTEM = -7;  // also the sender of system lines
inline constexpr int32_t CHANNEL_PRIVATE = -8;
inline constexpr int32_t CHANNEL_NEWS = -9;  // only a banner
inline constexpr int32_t CHANNEL_ALL = -9999;

// The channels from -12 to -24 are messages for the message box, the channel being their source type.
inline constexpr int32_t ROLLMAIL = -12;
inline constexpr int32_t ROLLMAIL_YESNO = -13;
inline constexpr int32_t MAIL_MSG = -14;
inline constexpr int32_t MAIL_GUILD = -15;
inline constexpr int32_t MAIL_ACT = -16;
inline constexpr int32_t MAIL_BAT = -17;
inline constexpr int32_t MAIL_PHY = -18;
inline constexpr int32_t MAIL_NSYS = -19;
inline constexpr int32_t MAIL_OHR = -20;
inline constexpr int32_t kLastMailChannel = -24;

constexpr bool isMailChannel(int32_t channel) {
    return channel <= ROLLMAIL && channel >= kLastMailChannel;
}

/// A chat line that the player can see: pushed for every line, the player's own included.
struct CHANNEL_Chat {
    static constexpr MessageId id = Protocol::CHANNEL_Chat;
    int32_t srcId = 0;
    std::string srcName;
    int32_t channel = 0;
    std::string dstName;
    std::string text;  // with link markup
    int32_t infoId = 0;
    int32_t level = 0;
    int8_t jobId = 0;
    int8_t vipLevel = 0;
    int8_t sex = 0;
    int8_t quality = 0;
    std::string guildName;
    std::string guildJob;
    int8_t srcCol = 0;
    int8_t dstCol = 0;

    void fields(auto& io) {
        io(srcId, srcName, channel, dstName, text, infoId, level, jobId, vipLevel, sex, quality, guildName, guildJob,
           unused<int8_t>(), unused<int8_t>(), srcCol, dstCol);
    }
};

/// A line that the player says. It comes back as a `CHANNEL_Chat`.
struct CHANNEL_ChatMessage {
    static constexpr MessageId id = Protocol::CHANNEL_ChatMessage;
    int32_t channel = CHANNEL_ALL;
    std::string dstName;  // on the private channel
    std::string text;     // with the pickers' link codes

    void fields(auto& io) { io(channel, dstName, text); }
};

struct BUG_PlayerReportRequest {
    static constexpr MessageId id = Protocol::BUG_PlayerReportRequest;
    std::string text;
    std::string deviceModel;

    void fields(auto& io) { io(text, deviceModel); }
};

struct BUG_PlayerReportResponse {
    static constexpr MessageId id = Protocol::BUG_PlayerReportResponse;
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

/// The price of a duel with a player met in the chat, and with `paid` the duel itself.
struct BATTLE_PKIosRequest {
    static constexpr MessageId id = Protocol::BATTLE_PKIosRequest;
    int32_t playerId = 0;
    int8_t paid = 0;

    void fields(auto& io) { io(playerId, paid); }
};

struct BATTLE_PKIosResponse {
    static constexpr MessageId id = Protocol::BATTLE_PKIosResponse;
    enum State : int8_t { Free = 0, Muted = 1 };

    int32_t cost = 0;  // in premium currency
    int8_t state = Free;
    int64_t timeMs = 0;  // how long the duel's effect lasts

    void fields(auto& io) { io(cost, state, timeMs); }
};

struct BATTLE_PKCostResponse {
    static constexpr MessageId id = Protocol::BATTLE_PKCostResponse;
    int32_t cost = 0;

    void fields(auto& io) { io(cost); }
};

struct BATTLE_PKRequest {
    static constexpr MessageId id = Protocol::BATTLE_PKRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

}  // namespace velmoran

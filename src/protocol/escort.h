#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

enum class TreasureQuality : int8_t { None = -1, Fu, Lu, Shou, Xi, Cai, GodOfWealth };

/// A player carrying a treasure across the escort board.
struct CarrierRecord {
    int32_t myselfID = 0;  // the owner
    std::string myselfName;
    int32_t myselfLevel = 0;
    std::string guildName;
    std::string guildJob;
    int32_t friendID = 0;  // the guard, 0 for none
    std::string friendName;
    int32_t friendLevel = 0;
    int32_t canrobberytimes = 0;  // sent negated once the player has robbed this carrier
    int32_t maxprestige = 0;
    int32_t maxmoney = 0;
    int32_t curprestige = 0;
    int32_t curmoney = 0;
    int32_t getMoney = 0;  // what a robbery yields
    int32_t getPrestige = 0;
    TreasureQuality qualityValue = TreasureQuality::None;
    std::string getMsg;
    int32_t surplusSeconds = 0;
    int8_t nameCol = 0;
    int32_t godTime = 0;  // seconds
    int8_t bangzhu = 0;   // 1 when the owner leads the guild

    void fields(auto& io) {
        io(myselfID, utf(myselfName), myselfLevel, utf(guildName), utf(guildJob), friendID, utf(friendName),
           friendLevel, canrobberytimes, maxprestige, maxmoney, curprestige, curmoney, getMoney, getPrestige,
           qualityValue, utf(getMsg), surplusSeconds, nameCol);
        if (qualityValue == TreasureQuality::GodOfWealth) io(godTime, bangzhu);
    }
};

struct CHARGEDART_InitResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_InitResponse;
    std::vector<CarrierRecord> carriers;
    int32_t carrycout = 0;   // runs left today
    int32_t lootedcout = 0;  // robberies left today
    int32_t time = 0;        // seconds until the next robbery

    void fields(auto& io) { io(unused<bool>(), blobs<int16_t>(carriers), carrycout, lootedcout, time); }
};

/// The treasure offered for the player's next run.
struct XunBaoData {
    TreasureQuality quality{};
    std::vector<int32_t> value;  // copper for a completed run, by quality
    int32_t chargedarttime = 0;  // seconds
    int8_t refresh = 0;          // 1 when the dialog opens with a free roll
    int8_t remainTime = 0;

    void fields(auto& io) { io(quality, value, chargedarttime, refresh, remainTime); }
};

struct CHARGEDART_GetChargeDartQualityResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_GetChargeDartQualityResponse;
    XunBaoData offer;

    void fields(auto& io) { io(offer); }
};

struct CHARGEDART_InitRequest {
    static constexpr MessageId id = Protocol::CHARGEDART_InitRequest;
};

struct CHARGEDART_GetChargeDartQualityRequest {
    static constexpr MessageId id = Protocol::CHARGEDART_GetChargeDartQualityRequest;
};

struct CHARGEDART_RefreshQualityRequest {
    static constexpr MessageId id = Protocol::CHARGEDART_RefreshQualityRequest;
    bool toBest = false;  // straight to 财, a VIP privilege

    void fields(auto& io) { io(toBest); }
};

struct CHARGEDART_RefreshQualityResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_RefreshQualityResponse;
    static constexpr int8_t kSilent = -1;  // no message follows

    int8_t result = 0;  // 1 raised, 0 not raised
    TreasureQuality quality{};
    std::string message;

    void fields(auto& io) {
        io(result, quality);
        if (result != kSilent) io(message);
    }
};

/// Sets out with the treasure on offer.
struct CHARGEDART_StartRequest {
    static constexpr MessageId id = Protocol::CHARGEDART_StartRequest;
    int32_t guardId = 0;  // 0 for none

    void fields(auto& io) { io(guardId); }
};

struct CHARGEDART_StartResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_StartResponse;
    std::string message;

    void fields(auto& io) { io(unused<int32_t>(), message); }
};

struct CHARGEDART_LootRequest {
    static constexpr MessageId id = Protocol::CHARGEDART_LootRequest;
    int32_t ownerId = 0;
    int32_t godOfWealth = 0;  // 1 for a carrier of the god of wealth

    void fields(auto& io) { io(ownerId, godOfWealth); }
};

/// What a robbery took; its battle follows.
struct CHARGEDART_LootResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_LootResponse;
    int8_t result = 0;  // 1 when it succeeded
    int32_t copper = 0;
    int32_t credit = 0;
    int32_t robbedCount = 0;
    std::string message;

    void fields(auto& io) { io(result, copper, credit, robbedCount, message); }
};

/// News of the escort, for a board that is up.
struct CHARGEDART_MsgResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_MsgResponse;
    std::vector<std::string> lines;

    void fields(auto& io) { io(lines); }
};

struct CHARGEDART_LeaveChargeResponse {
    static constexpr MessageId id = Protocol::CHARGEDART_LeaveChargeResponse;
};

/// A guild member who may guard the player's run.
struct EscortCandidate {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t vipLevel = 0;
    int32_t power = 0;
    int32_t guardsLeft = 0;  // today

    void fields(auto& io) { io(id, utf(name), level, vipLevel, power, guardsLeft); }
};

struct ChartgeDartGetProtecterListRequest {
    static constexpr MessageId id = Protocol::ChartgeDartGetProtecterListRequest;
};

struct ChartgeDartGetProtecterListResponse {
    static constexpr MessageId id = Protocol::ChartgeDartGetProtecterListResponse;
    std::vector<EscortCandidate> candidates;

    void fields(auto& io) { io(blobs<int16_t>(candidates)); }
};

}  // namespace velmoran

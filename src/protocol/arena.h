#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

/// Asks for the arena: the five opponents above the player, the player's figures and the holder of first place.
struct BATTLE_RankListArenaRequest {
    static constexpr MessageId id = Protocol::BATTLE_RankListArenaRequest;
};

/// The arena's first place.
struct ArenaChampion {
    int32_t id = 0;
    int8_t sex = 1;
    int32_t level = 0;
    int32_t jobId = 1;
    int32_t rank = 0;
    int32_t winRate = 0;
    std::string name;
    int32_t power = 0;

    void fields(auto& io) { io(id, sex, level, jobId, rank, winRate, utf(name), power); }
};

/// One entry of each opponents' list for each opponent.
struct BATTLE_RankListArenaResponse {
    static constexpr MessageId id = Protocol::BATTLE_RankListArenaResponse;
    std::vector<int32_t> ids;
    Bytes sex;  // 1 male, 0 female
    std::vector<int32_t> level;
    std::vector<int32_t> jobId;
    std::vector<int32_t> rank;
    std::vector<int32_t> winRate;  // per cent
    std::vector<std::string> name;
    bool hasReward = false;
    int32_t rewardPop = 0;   // the present rank's prestige
    int32_t rewardCoin = 0;  // and its copper
    int32_t remainingTime = 0;
    int32_t pvpTimes = 0;  // challenges left today
    int32_t cdTimes = 0;   // seconds of cool-down
    /// The reward bands from the second on.
    std::vector<int32_t> prizeCoin;
    std::vector<int32_t> prizeCredit;
    ArenaChampion firstPlayer;
    Bytes nameColor;

    void fields(auto& io) {
        io(ids, sex, level, jobId, rank, winRate, name, hasReward, rewardPop, rewardCoin, remainingTime, pvpTimes);
        io(cdTimes, prizeCoin, prizeCredit, blob(firstPlayer), nameColor);
    }
};

struct BATTLE_RankListChallengeRequest {
    static constexpr MessageId id = Protocol::BATTLE_RankListChallengeRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// The fight is decided; its replay follows on asking.
struct BATTLE_RankListChallengeResponse {
    static constexpr MessageId id = Protocol::BATTLE_RankListChallengeResponse;
    int32_t battleId = 0;

    void fields(auto& io) { io(battleId); }
};

/// Ends the cool-down for premium currency.
struct BATTLE_ClearArenaCDRequest {
    static constexpr MessageId id = Protocol::BATTLE_ClearArenaCDRequest;
};

struct BATTLE_ClearArenaCDResponse {
    static constexpr MessageId id = Protocol::BATTLE_ClearArenaCDResponse;
    int8_t result = 0;  // 0 cleared
    std::string message;

    void fields(auto& io) { io(result, message); }
};

struct BATTLE_RankListTopTenRequest {
    static constexpr MessageId id = Protocol::BATTLE_RankListTopTenRequest;
};

/// The arena's leaders in ranking order, one entry of each list for each.
struct BATTLE_RankListTopTenResponse {
    static constexpr MessageId id = Protocol::BATTLE_RankListTopTenResponse;
    std::vector<int32_t> ids;
    std::vector<int32_t> ranks;
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    Bytes trends;  // 0 steady, below 0 falling, above 0 rising
    std::vector<int32_t> winRates;
    std::vector<int32_t> vipLevels;

    void fields(auto& io) { io(ids, ranks, names, levels, trends, winRates, vipLevels); }
};

}  // namespace velmoran

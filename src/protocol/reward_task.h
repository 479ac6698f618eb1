#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// Prizes that open at a score of the bounty board.
struct BountyTier {
    enum class State : int8_t { Pending = 0, Claimable = 1, Claimed = 2 };

    int32_t score = 0;  // also the tier's id
    State state{};
    PrizeGroup<int8_t> prizes;

    void fields(auto& io) { io(score, state, prizes); }
};

/// A mission of the bounty board, worth points once done.
struct BountyMission {
    enum class State : int8_t { Unavailable = 0, Acceptable = 1, Accepted = 2, Done = 3, Idle = 4 };

    int32_t id = 0;
    std::string name;
    std::string explain;  // rich text
    int16_t needCount = 0;
    int16_t overCount = 0;
    int32_t addScore = 0;
    State missonState{};
    int8_t quality = 0;
    int8_t funcId = 0;  // the link to where it is done

    void fields(auto& io) {
        io(id, utf(name), utf(explain), needCount, overCount, addScore, missonState, quality, funcId);
    }
};

struct REWARD_TASK_OpenRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_OpenRequest;
};

/// The whole board. It also comes unasked, when something on it can be claimed.
struct REWARD_TASK_OpenResponse {
    static constexpr MessageId id = Protocol::REWARD_TASK_OpenResponse;
    std::vector<BountyTier> tiers;
    std::vector<BountyMission> missions;
    int32_t allFightCount = 0;      // missions allowed a day
    int32_t currentFightCount = 0;  // missions left today
    int32_t needTianbi = 0;         // what a new set of missions costs, as shown
    int32_t anSuccessCount = 0;     // days since a mission was last done
    int32_t nowScore = 0;

    void fields(auto& io) {
        io(blobs<int16_t>(tiers), blobs<int16_t>(missions), allFightCount, currentFightCount, needTianbi,
           anSuccessCount, nowScore);
    }
};

struct REWARD_TASK_refTaskRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_refTaskRequest;
};

struct REWARD_TASK_refTaskResponse {
    static constexpr MessageId id = Protocol::REWARD_TASK_refTaskResponse;
    std::vector<BountyMission> missions;

    void fields(auto& io) { io(blobs<int16_t>(missions)); }
};

struct REWARD_TASK_GiveUpTaskRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_GiveUpTaskRequest;
};

struct REWARD_TASK_ReceiveTaskRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveTaskRequest;
    int32_t missionId = 0;

    void fields(auto& io) { io(missionId); }
};

struct REWARD_TASK_ReceiveTaskResponse {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveTaskResponse;
    int8_t result = 0;  // 0 is success

    void fields(auto& io) { io(result); }
};

/// Claims a done mission's points.
struct REWARD_TASK_ReceiveIntegralRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveIntegralRequest;
    int32_t missionId = 0;

    void fields(auto& io) { io(missionId); }
};

struct REWARD_TASK_ReceiveIntegralResponse {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveIntegralResponse;
    int32_t missionId = 0;
    int32_t score = 0;

    void fields(auto& io) { io(missionId, score); }
};

/// Claims a tier's prizes.
struct REWARD_TASK_ReceiveRewardRequest {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveRewardRequest;
    int32_t tier = 0;

    void fields(auto& io) { io(tier); }
};

struct REWARD_TASK_ReceiveRewardResponse {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveRewardResponse;
    int32_t tier = 0;
    int8_t result = 0;  // 0 is success, 1 a failure

    void fields(auto& io) { io(tier, result); }
};

/// How many things on the board can be claimed.
struct REWARD_TASK_ReceiveStatus_Sync {
    static constexpr MessageId id = Protocol::REWARD_TASK_ReceiveStatus_Sync;
    int16_t count = 0;

    void fields(auto& io) { io(count); }
};

}  // namespace velmoran

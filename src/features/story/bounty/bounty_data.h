#pragma once

#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/reward_task.h"

namespace velmoran {

/// One prize of a tier, with the tier's score and state.
struct BountyPrize {
    Prize prize;
    int32_t score = 0;
    BountyTier::State state{};
};

/// A tier's place in the lists of prizes: its count of prizes, and what it is.
struct BountyTierCount {
    int count = 0;
    int32_t score = 0;
    BountyTier::State state{};
};

/// The bounty board as the server last sent it. The hub reads it to call attention to its icon.
struct BountyMissonData {
    /// The prizes of the tiers still to claim, tier after tier, and how many each tier has.
    std::vector<BountyPrize> items;
    std::vector<BountyTierCount> prizeCount;
    /// The same for the tiers already claimed.
    std::vector<BountyPrize> grayItems;
    std::vector<BountyTierCount> grayPrizeCount;
    int32_t maxScore = 0;
    /// A tier or a mission's points can be claimed.
    bool isJump = false;
    std::vector<BountyMission> misson;
    int32_t allFightCount = 0;
    int32_t currentFightCount = 0;
    int32_t needTianbi = 0;
    int32_t anSuccessCount = 0;
    int32_t nowScore = 0;
    // What the smaller replies said last.
    int16_t canGetPirzeCount = 0;
    int32_t missonId = 0;
    int32_t getScore = 0;
    int32_t missonLevel = 0;

    /// Starts afresh from a whole board.
    void take(REWARD_TASK_OpenResponse reply);
};

inline BountyMissonData& bountyMissonData() {
    return roleState<BountyMissonData>();
}

/// The amount written under a prize: for a resource item, the number in its description; -2 for a companion.
int64_t getGameItemCount(const Prize& prize);

}  // namespace velmoran

/*
 * Sorts a whole-board reply into the claimed and unclaimed lists the board draws, and gives the
 * number written under a prize.
 */
#include "features/story/bounty/bounty_data.h"

namespace velmoran {

void BountyMissonData::take(REWARD_TASK_OpenResponse reply) {
    // These four come from the smaller replies and are carried over; the rest starts from its
    // defaults, so nothing of the previous board's tiers lingers.
    BountyMissonData fresh{
        .canGetPirzeCount = canGetPirzeCount, .missonId = missonId, .getScore = getScore, .missonLevel = missonLevel};
    for (const BountyTier& tier : reply.tiers) {
        const bool claimed = tier.state == BountyTier::State::Claimed;
        fresh.isJump |= tier.state == BountyTier::State::Claimable;
        fresh.maxScore = std::max(fresh.maxScore, tier.score);
        const std::vector<Prize> prizes = prizesOf(tier.prizes);
        // Prizes of successive tiers run on in one flat list, and a count is pushed even for a
        // tier without prizes, which keeps the two lists in step. Tiers of 2 and 3 prizes give
        // five entries and the counts 2, 3.
        std::vector<BountyPrize>& into = claimed ? fresh.grayItems : fresh.items;
        for (const Prize& prize : prizes) into.push_back({prize, tier.score, tier.state});
        (claimed ? fresh.grayPrizeCount : fresh.prizeCount)
            .push_back({.count = int(prizes.size()), .score = tier.score, .state = tier.state});
    }
    for (const BountyMission& mission : reply.missions)
        fresh.isJump |= mission.missonState == BountyMission::State::Done;
    fresh.misson = std::move(reply.missions);
    fresh.allFightCount = reply.allFightCount;
    fresh.currentFightCount = reply.currentFightCount;
    fresh.needTianbi = reply.needTianbi;
    fresh.anSuccessCount = reply.anSuccessCount;
    fresh.nowScore = reply.nowScore;
    *this = std::move(fresh);
}

int64_t getGameItemCount(const Prize& prize) {
    constexpr int64_t kNoCount = -2;
    return prize.companion() ? kNoCount : prize.count();
}

}  // namespace velmoran

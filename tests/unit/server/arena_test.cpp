#include <gmock/gmock.h>

#include "protocol/arena.h"
#include "server/battle/battle.h"
#include "server/role/roster.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

/// The arena's ladder, asked by a bare client.
class ArenaRules : public testing::Test {
protected:
    BATTLE_RankListArenaResponse ladder() {
        return peer.send(BATTLE_RankListArenaRequest{}).received<BATTLE_RankListArenaResponse>().value();
    }

    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(ArenaRules, ANewcomerAtTheBottomFacesTheWeakestBotsAndTheStrongestHoldsTheTop) {
    logIn(server, peer.connection(), newRole().withLevel(12));
    const BATTLE_RankListArenaResponse list = ladder();
    const std::vector<Role>& all = bots();
    ASSERT_EQ(list.ids.size(), 5U);
    // Best first, the nearest last: five of the weakest, each a different one, and all the newcomer's equals.
    EXPECT_EQ(list.ids.back(), all.back().id);
    EXPECT_TRUE(std::ranges::is_sorted(list.level, std::greater{}));
    EXPECT_EQ(std::set(list.ids.begin(), list.ids.end()).size(), 5U);
    EXPECT_THAT(list.level, testing::Each(testing::Le(16)));
    EXPECT_EQ(list.firstPlayer.id, all.front().id);
}

TEST_F(ArenaRules, AChallengeCoolsDownOnlyBelowTheVipLevelFromWhichTheArenaShowsNone) {
    for (const auto& [vip, cools] : {std::pair{3, true}, {4, false}}) {
        TestServer fresh;
        Peer& player = fresh.addPeer();
        logIn(fresh, player.connection(), newRole().withLevel(12).withVip(vip));
        const auto list = player.send(BATTLE_RankListArenaRequest{}).received<BATTLE_RankListArenaResponse>().value();
        ASSERT_EQ(list.cdTimes, 0);
        player.send(BATTLE_RankListChallengeRequest{list.ids.back()});
        ASSERT_TRUE(player.received<BATTLE_RankListChallengeResponse>());
        const auto after = player.send(BATTLE_RankListArenaRequest{}).received<BATTLE_RankListArenaResponse>().value();
        EXPECT_EQ(after.cdTimes > 0, cools) << "at VIP " << vip;
    }
}

TEST_F(ArenaRules, ANewcomerOfAnyJobWithItsFirstCompanionMostlyBeatsEachOfTheFiveAboveIt) {
    constexpr int32_t kArenaOpens = 12;
    constexpr int32_t kFirstCompanion = 169;
    constexpr int kFights = 20;
    const std::vector<Role>& all = bots();
    for (int32_t job = 1; job <= 3; ++job) {
        const Team newcomer =
            teamOf(newRole().withJob(job).withLevel(kArenaOpens).withCompanions({kFirstCompanion}).build());
        for (size_t opponent = all.size() - 5; opponent < all.size(); ++opponent) {
            int wins = 0;
            for (uint64_t seed = 1; seed <= kFights; ++seed) {
                Random random(seed);
                wins += simulate(newcomer, teamOf(all[opponent]), random).won ? 1 : 0;
            }
            EXPECT_GE(wins, kFights * 3 / 4) << "job " << job << " against " << all[opponent].name;
        }
    }
}

}  // namespace
}  // namespace velmoran::server

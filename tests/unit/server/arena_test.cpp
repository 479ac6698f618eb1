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
    constexpr int kFights = 20;
    const std::vector<Role>& all = bots();
    for (int32_t job = 1; job <= 3; ++job) {
        const Team newcomer = teamOf(guidedRole(job, kArenaOpens).build());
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

/// After the first win the ladder must not turn into a wall: whatever its job, a role that followed the guides to any
/// level before the trials open beats one of the five above the rank that the win gave it.
TEST(ArenaLadder, AfterTheFirstWinAGuidedRoleStillBeatsOneOfTheFiveAboveIt) {
    constexpr int kFights = 20;
    for (int32_t job = 1; job <= 3; ++job) {
        for (int32_t level = 12; level <= 15; ++level) {
            TestServer server;
            Peer& peer = server.addPeer();
            const Role& role = logIn(server, peer.connection(), guidedRole(job, level).withVip(4));
            const auto ladderNow = [&peer] {
                return peer.send(BATTLE_RankListArenaRequest{}).received<BATTLE_RankListArenaResponse>().value();
            };
            // The five stand just above the role, so the last of them is one rank above its own.
            const auto ownRank = [&ladderNow] { return ladderNow().rank.back() + 1; };
            const int32_t foot = ownRank();
            for (int tries = 0; ownRank() == foot; ++tries) {
                ASSERT_LT(tries, 5) << "job " << job << " at level " << level << " never wins its first fight";
                peer.send(BATTLE_RankListChallengeRequest{ladderNow().ids.front()});
                ASSERT_TRUE(peer.received<BATTLE_RankListChallengeResponse>());
            }
            int best = 0;
            for (const int32_t id : ladderNow().ids) {
                int wins = 0;
                for (uint64_t seed = 1; seed <= kFights; ++seed) {
                    Random random(seed);
                    wins += simulate(teamOf(role), teamOf(*findAnyRole(*server, id)), random).won ? 1 : 0;
                }
                best = std::max(best, wins);
            }
            EXPECT_GE(best, kFights * 3 / 4) << "job " << job << " at level " << level;
        }
    }
}

/// From the weakest bot to the strongest the levels climb a few at a time, so that each win leads to a fight that can
/// be won a few levels later.
TEST(ArenaLadder, TheBotsLevelsRiseGentlyFromTheBottomToTheTop) {
    constexpr int32_t kSteepest = 3;
    const std::vector<Role>& all = bots();
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_LE(all[i - 1].level - all[i].level, kSteepest) << all[i - 1].name << " above " << all[i].name;
        EXPECT_GE(all[i - 1].level, all[i].level) << all[i - 1].name << " above " << all[i].name;
    }
}

}  // namespace
}  // namespace velmoran::server

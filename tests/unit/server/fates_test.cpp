#include <set>

#include <gmock/gmock.h>

#include "protocol/fate.h"
#include "server/fates/fate_palace.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

/// The fate palace's rules, asked by a bare client.
class FateRules : public testing::Test {
protected:
    Role& enter(const RoleBuilder& builder) { return logIn(server, peer.connection(), builder); }

    void setVeil(int8_t veil, bool golden) {
        actAs(server, peer.connection(), [veil, golden](Call& call) {
            FatePalace& palace = palaceOf(call);
            palace.veil = veil;
            palace.golden = golden;
            palace.grid.clear();
        });
    }

    FatePalace palace() {
        FatePalace copy;
        actAs(server, peer.connection(), [&copy](Call& call) { copy = palaceOf(call); });
        return copy;
    }

    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(FateRules, TheVeilRisesAStepOrFallsBackToTheFirstAndAGoldenOneEndsWhenItFalls) {
    using Veil = std::pair<int, bool>;  // quality, golden
    struct Step {
        Veil from;
        std::set<Veil> next;
    };
    const std::vector<Step> ladder{
        {{0, false}, {{1, false}, {0, false}}},
        {{1, false}, {{2, false}, {0, false}}},
        {{2, false}, {{3, false}, {0, false}}},
        {{3, false}, {{4, false}, {0, false}}},
        {{4, false}, {{0, false}}},
        {{3, true}, {{4, true}, {0, false}}},
        {{4, true}, {{5, true}, {0, false}}},
        {{5, true}, {{5, true}, {0, false}}},
    };
    Role& role = enter(veteran().withCopper(100'000'000));
    for (const auto& [from, next] : ladder) {
        std::set<Veil> seen;
        std::set<int> drawn;
        for (int draw = 0; draw < 40; ++draw) {
            setVeil(int8_t(from.first), from.second);
            const int64_t copper = role.copper;
            const auto reply =
                peer.send(HUNTFATE_HuntOnceRequest{int8_t(from.first)}).received<HUNTFATE_HuntOnceResponse>();
            ASSERT_TRUE(reply && reply->fate);
            EXPECT_EQ(copper - role.copper, veilPrice(from.first));
            EXPECT_EQ(reply->nextQuality, palace().veil);
            seen.emplace(palace().veil, palace().golden);
            drawn.insert(reply->fate->quality);
        }
        EXPECT_EQ(seen, next) << "from " << from.first << (from.second ? " golden" : "");
        // A golden veil keeps the promise of the help: purple or orange.
        if (from.second) {
            EXPECT_EQ(*drawn.begin(), 4) << "from golden " << from.first;
        }
    }
}

TEST_F(FateRules, ASummonTurnsOnlyAPlainVeilGoldenAndUsesTheDaysCount) {
    Role& role = enter(veteran());
    const int32_t left = peer.send(HUNTFATE_InitRequest{}).received<HUNTFATE_InitResponse>()->summonsLeft;
    setVeil(3, false);
    EXPECT_EQ(peer.send(HUNTFATE_HuntOnceRequest{kSummonQuality}).refusal(), "仙女已揭开面纱，先选秀再召唤吧");

    setVeil(1, false);
    const int64_t premium = role.premium;
    const auto reply = peer.send(HUNTFATE_HuntOnceRequest{kSummonQuality}).received<HUNTFATE_HuntOnceResponse>();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->fate);
    EXPECT_EQ(reply->nextQuality, 3);
    EXPECT_EQ(reply->summonsLeft, left - 1);
    EXPECT_LT(role.premium, premium);
    EXPECT_TRUE(palace().golden);
    EXPECT_EQ(peer.send(HUNTFATE_HuntOnceRequest{kSummonQuality}).refusal(), "仙女已揭开面纱，先选秀再召唤吧");
    // A draw must name the veil that the server shows.
    EXPECT_EQ(peer.send(HUNTFATE_HuntOnceRequest{1}).refusal(), "仙女的星级已经变了，请再选一次");
}

TEST_F(FateRules, ABatchEndsAtAFullGridOrWhenTheCopperRunsOut) {
    Role& role = enter(veteran().withCopper(10'000));
    setVeil(0, false);
    auto batch = peer.send(HUNTFATE_HuntAllRequest{}).received<HUNTFATE_HuntAllResponse>().value();
    EXPECT_FALSE(batch.fates.empty());
    EXPECT_EQ(batch.qualities.size(), batch.fates.size());
    EXPECT_EQ(batch.qualities.back(), palace().veil);
    EXPECT_EQ(batch.outOfCopper, 0);
    EXPECT_LT(role.copper, veilPrice(palace().veil));
    EXPECT_EQ(palace().grid.size(), batch.fates.size());

    // Nothing drawn for want of copper says so; a full grid draws nothing and says nothing.
    batch = peer.send(HUNTFATE_HuntAllRequest{}).received<HUNTFATE_HuntAllResponse>().value();
    EXPECT_TRUE(batch.fates.empty());
    EXPECT_EQ(batch.outOfCopper, 1);
    role.copper = 100'000'000;
    peer.send(HUNTFATE_HuntAllRequest{});
    EXPECT_EQ(palace().grid.size(), size_t(kPalaceCells));
    batch = peer.send(HUNTFATE_HuntAllRequest{}).received<HUNTFATE_HuntAllResponse>().value();
    EXPECT_TRUE(batch.fates.empty());
    EXPECT_EQ(batch.outOfCopper, 0);
}

TEST_F(FateRules, CollectingAndSellingAreAnsweredEvenWithNothingToDoAndNoBagSyncPrecedesACollect) {
    enter(veteran());
    setVeil(0, false);
    peer.send(HUNTFATE_GetAllRequest{});
    EXPECT_TRUE(peer.received<HUNTFATE_GetAllResponse>().value().fateIds.empty());
    peer.send(HUNTFATE_SellAllRequest{});
    EXPECT_TRUE(peer.received<HUNTFATE_SellAllResponse>().value().fateIds.empty());

    const Fate drawn = peer.send(HUNTFATE_HuntOnceRequest{0}).received<HUNTFATE_HuntOnceResponse>()->fate.value();
    peer.send(HUNTFATE_GetOneRequest{drawn.id});
    EXPECT_FALSE(peer.received<HUNTFATE_SyncFateBag>());
    EXPECT_EQ(peer.received<HUNTFATE_GetOneResponse>()->fateId, drawn.id);
    EXPECT_EQ(peer.send(HUNTFATE_GetOneRequest{drawn.id}).received<HUNTFATE_GetOneResponse>()->fateId,
              HUNTFATE_GetOneResponse::kNothing);
}

TEST_F(FateRules, ACompanionThatTrailsTheTeamOpensItsSlotsByItsOwnLevel) {
    Role& role = enter(veteran());  // 62 trails at 45, with four slots open
    role.findUnit(62)->fates.clear();
    const int32_t fate = role.fateBag.front().id;
    const auto answer = [&](int8_t slot) {
        return peer.send(HUNTFATE_HungUpRequest{.roleId = 62, .slot = slot, .fateId = fate})
            .received<HUNTFATE_HungUpResponse>()
            ->result;
    };
    EXPECT_EQ(answer(5), HUNTFATE_HungUpResponse::kNoSlot);
    EXPECT_EQ(answer(4), 0);
    EXPECT_TRUE(role.findUnit(62)->fates.contains(4));
}

}  // namespace
}  // namespace velmoran::server

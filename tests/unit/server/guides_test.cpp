#include <gtest/gtest.h>

#include "protocol/game_login.h"
#include "protocol/guide.h"
#include "protocol/money_tree.h"
#include "protocol/quest.h"
#include "server/guides.h"
#include "support/roles.h"

namespace velmoran {
namespace {

class GuideServer : public testing::Test {
protected:
    bool isWelcomed() {
        return peer.send(USER_PlayerLoginRequest{}, kTestServerId).received<USER_FirstLoginGuideResponse>().has_value();
    }

    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(GuideServer, OnlyANewcomerIsWelcomedAndOnlyOnce) {
    logIn(server, peer.connection(), newRole().withGuides());
    EXPECT_TRUE(isWelcomed());
    EXPECT_FALSE(isWelcomed());

    logIn(server, peer.connection(), veteran().withGuides());
    EXPECT_FALSE(isWelcomed());
}

TEST_F(GuideServer, ALinkedGuideNamesItsQuestAndComesOnce) {
    constexpr int32_t kQuest = 1001;
    logIn(server, peer.connection(), newRole().withGuides());
    actAs(server, peer.connection(), [&](server::Call& call) {
        const auto guides = takeGuidesOfQuest(call, kQuest);
        ASSERT_EQ(guides.size(), 1);
        EXPECT_EQ(guides[0].fireType, 3);
        EXPECT_EQ(guides[0].progressId, kQuest);
        EXPECT_TRUE(takeGuidesOfQuest(call, kQuest).empty());
    });
}

TEST_F(GuideServer, OnlyANewcomerIsLedBackToItsQuestAfterAFightThatLeavesMoreOfItsStage) {
    for (const auto& [level, led] : {std::pair{11, true}, {12, false}}) {
        TestServer fresh;
        Peer& player = fresh.addPeer();
        logIn(fresh, player.connection(), newRole().withLevel(level));
        actAs(fresh, player.connection(), [](server::Call& call) { server::leadBackToQuest(call); });
        EXPECT_EQ(player.received<BATTLE_SendGuideResponse>().has_value(), led) << "at level " << level;
    }
}

TEST_F(GuideServer, TheMoneyTreesFirstShakeBringsThePresentQuestBackWithAGuideOnceTheResultHasShown) {
    logIn(server, peer.connection(), newRole().withGuides().withLevel(7));
    const auto shakeAndWait = [this](Seconds time) {
        peer.send(USER_RockRequest{.count = 1});
        EXPECT_TRUE(peer.received<USER_RockResponse>());
        server.clock.advance(time);
        server.settle();
        return peer.received<TASK_SendNewTasks>();
    };
    EXPECT_FALSE(shakeAndWait(3)) << "nothing cuts the shake's result short";
    // A second shake before the guide comes puts it off until its own result has shown.
    EXPECT_FALSE(shakeAndWait(7));
    server.clock.advance(3);
    server.settle();
    const auto push = peer.received<TASK_SendNewTasks>();
    ASSERT_TRUE(push);
    ASSERT_EQ(push->tasks.size(), 1);
    ASSERT_EQ(push->guides.size(), 1);
    EXPECT_EQ(push->guides[0].fireType, 2) << "the quest window follows it";
    EXPECT_EQ(push->guides[0].progressId, push->tasks[0].id);
    EXPECT_FALSE(push->guides[0].steps.empty());

    EXPECT_FALSE(shakeAndWait(60)) << "the lead comes once";
}

}  // namespace
}  // namespace velmoran

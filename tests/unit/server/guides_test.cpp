#include <gtest/gtest.h>

#include "protocol/game_login.h"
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

}  // namespace
}  // namespace velmoran

/*
 * Checks when a quest line reaches the client, in the login reply and as a push after a gain. The
 * peer has no client model behind it, so the tests read the messages themselves.
 */
#include <gmock/gmock.h>

#include "protocol/game_login.h"
#include "protocol/player_login.h"
#include "protocol/quest.h"
#include "server/role/gains.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

/// The quest lines, asked by a bare client.
class QuestRules : public testing::Test {
protected:
    std::vector<TaskRecord> questsAtLogin() {
        return peer.send(USER_PlayerLoginRequest{}).received<USER_PlayerLoginResponse>().value().tasks;
    }

    // The order matters: peer refers to an object that server hands out, so server has to be built
    // first.
    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(QuestRules, TheEliteLineWaitsUntilTheEliteStagesOpenAndThenArrivesAtOnce) {
    logIn(server, peer.connection(), newRole().withLevel(14));
    const std::vector<TaskRecord> before = questsAtLogin();
    ASSERT_EQ(before.size(), 1U);
    EXPECT_EQ(before.front().taskType, TaskRecord::TYPE_MAIN);

    // Emptied so that a push found below can only come from the grant.
    peer.inbox.clear();
    // The experience that level 14 asks for is granted in full, so the role goes from 14 to 15,
    // where the elite line opens.
    actAs(server, peer.connection(), [](Call& call) { grant(call, {.exp = gameData().level(14).exp}); });
    const auto pushed = peer.received<TASK_SendNewTasks>();
    ASSERT_TRUE(pushed);
    ASSERT_EQ(pushed->tasks.size(), 1U);
    EXPECT_EQ(pushed->tasks.front().taskType, TaskRecord::TYPE_BRANCH);
    const PackedProgress first = gameData().chapters(StageType::TYPE_ELITE).front().id;
    EXPECT_EQ(pushed->tasks.front().conditions.front().conductParam, packProgress(first, 1, 1));

    // A level more brings nothing new, and the next login has both lines.
    peer.inbox.clear();
    actAs(server, peer.connection(), [](Call& call) { grant(call, {.exp = gameData().level(15).exp}); });
    EXPECT_FALSE(peer.received<TASK_SendNewTasks>());
    EXPECT_EQ(questsAtLogin().size(), 2U);
}

}  // namespace
}  // namespace velmoran::server

/*
 * Checks that four daily chores each raise their own count on the board from 0 to 1. A table pairs
 * a to-do's name with a function that sends its requests, and the board is read again before and
 * after each one. The chores share one role, so what an earlier one did still stands when a later
 * one runs.
 */
#include <gmock/gmock.h>

#include "protocol/daily_task.h"
#include "protocol/finca.h"
#include "protocol/friends.h"
#include "protocol/money_tree.h"
#include "protocol/refining.h"
#include "server/role/roster.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

constexpr int32_t kTrailer = 62;   // trails the veteran's team, so a peach tree may grow for him
constexpr int32_t kFriendBot = 5;  // a newcomer to the friend lists has this bot as a friend

/// The day's to-dos, as a bare client sees them.
class DailyTaskRules : public testing::Test {
protected:
    // Gives -1 when no board comes or no to-do has that name, so a wrong name cannot pass for a
    // chore done 0 times.
    int16_t timesDone(std::string_view name) {
        const auto board = peer.send(DAILY_TODO_OpenRequest{}).received<DAILY_TODO_OpenRespose>();
        if (!board) return -1;
        const auto todo = std::ranges::find(board->dailyTaskItems, name, &DailyTodo::taskName);
        return todo == board->dailyTaskItems.end() ? int16_t(-1) : todo->currTimes;
    }

    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(DailyTaskRules, EveryChoreOnTheBoardCountsWhenItIsDone) {
    logIn(server, peer.connection(), veteran().withCopper(1'000'000).withPremium(10'000));
    const struct {
        std::string_view todo;
        std::function<void()> doIt;
    } chores[] = {
        {"摇钱树", [&] { peer.send(USER_RockRequest{.count = 1}); }},
        {"赠送体力", [&] { peer.send(friends_ExchangedPhysicalRequest{.playerId = bots()[kFriendBot].id}); }},
        {"蟠桃园",
         [&] {
             // Three requests, for the same field and companion, count as one chore.
             peer.send(FINCA_InitRequest{});
             peer.send(FINCA_GetSeedQualityRequest{.companionId = kTrailer, .fieldId = 0});
             peer.send(FINCA_PlantRequest{.fieldId = 0, .companionId = kTrailer});
         }},
        {"元神炼化", [&] { peer.send(Refining_UpStarIosRequest{.role = kPlayerRole, .node = 1}); }},
    };
    for (const auto& chore : chores) {
        SCOPED_TRACE(chore.todo);
        // The 0 also shows that no chore before it in the table was counted under this name.
        EXPECT_EQ(timesDone(chore.todo), 0);
        chore.doIt();
        EXPECT_EQ(timesDone(chore.todo), 1);
    }
}

}  // namespace
}  // namespace velmoran::server

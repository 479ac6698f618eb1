/*
 * Checks how the friend, request and blocked lists are filled, sorted, bounded and kept up to
 * date. setList replaces one list and cuts it to the bound, and online notices then change a
 * single player in the list they name. Only the friend list is sorted when set; the login path
 * cuts its lists but leaves their order alone.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "model/friends.h"

namespace velmoran {
namespace {

// Online and able to give by default, so a case spells out only what should move a player.
Friend player(int32_t id, int32_t level, Presence presence = Presence::Online, PowerState power = PowerState::CanGive) {
    return {.id = id, .level = level, .presence = presence, .powerState = power};
}

std::vector<int32_t> idsOf(const std::vector<Friend>& list) {
    std::vector<int32_t> ids;
    ids.reserve(list.size());
    for (const Friend& each : list) ids.push_back(each.id);
    return ids;
}

TEST(Friends, AFriendListIsSortedByTheServersOwnPassesAndTheBlockedAreOffline) {
    struct Case {
        std::vector<Friend> received;
        std::vector<int32_t> sorted;
    };
    const std::vector<Case> cases{
        {{player(1, 10), player(2, 10), player(3, 10)}, {1, 2, 3}},  // equals keep their order
        {{player(1, 10), player(2, 30), player(3, 20)}, {2, 3, 1}},
        {{player(1, 50, Presence::Offline), player(2, 10)}, {2, 1}},
        {{player(1, 50), player(2, 10, Presence::Online, PowerState::CanCollect)}, {2, 1}},
        // No consistent order: the gift to collect ends behind both higher levels.
        {{player(1, 10, Presence::Online, PowerState::CanCollect), player(2, 40), player(3, 20)}, {2, 3, 1}},
        {{}, {}},
    };
    // The order comes from several passes and not from one comparison, so replacing them by a
    // single sort could change the last full case, where a gift ends behind level 20 although it
    // beats level 50 in the case before.
    for (const Case& each : cases) {
        Friends lists;
        lists.setList(FriendList::Friends, each.received);
        EXPECT_EQ(idsOf(lists.friends), each.sorted);
    }

    Friends lists;
    // Both players are sent as online, yet a blocked player shows as offline, and the notice below
    // mustn't change that.
    lists.setList(FriendList::Blocked, {player(7, 1), player(8, 1)});
    EXPECT_FALSE(lists.ignores[0].online());
    lists.processPlayerOnlineNotify({.playerId = 7, .presence = Presence::Online, .list = FriendList::Blocked});
    EXPECT_FALSE(lists.ignores[0].online());

    lists.setList(FriendList::Requests, {player(9, 1, Presence::Offline)});
    lists.processPlayerOnlineNotify({.playerId = 9, .presence = Presence::Online, .list = FriendList::Requests});
    EXPECT_TRUE(lists.friendApply[0].online());
    // Names another list than the one that holds player 9, so the request stays online.
    lists.processPlayerOnlineNotify({.playerId = 9, .presence = Presence::Offline, .list = FriendList::Friends});
    EXPECT_TRUE(lists.friendApply[0].online());
    EXPECT_EQ(lists.waitingCount(), 1);
}

TEST(Friends, AListKeepsNoMorePlayersThanItsBoundAndSortsThemQuickly) {
    // A frame holds twenty thousand; sorting them all took most of a minute.
    std::vector<Friend> received;
    // Levels run from 0 to 89 over and over. The first 89 already reach the top level, which the
    // sorted list must show at its front.
    for (int32_t id = 1; id <= 20'000; ++id) received.push_back(player(id, id % 90));
    const auto started = std::chrono::steady_clock::now();
    Friends lists;
    for (const FriendList list : {FriendList::Friends, FriendList::Requests, FriendList::Blocked}) {
        lists.setList(list, received);
        EXPECT_EQ(lists.listOf(list).size(), Friends::kMaxEntries);
    }
    // The time covers all three lists, so cutting has to come before sorting for it to hold.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.0);
    // The first that the server sent are kept.
    EXPECT_EQ(lists.friendApply.back().id, int32_t(Friends::kMaxEntries));
    EXPECT_EQ(lists.friends.front().level, 89);

    const Friends login = Friends::fromLogin({.friends = received, .friendApply = received, .ignores = {}});
    EXPECT_EQ(login.friends.size(), Friends::kMaxEntries);
    EXPECT_EQ(login.friends.front().id, 1) << "the login's list is not sorted";
    EXPECT_EQ(login.friendApply.size(), Friends::kMaxEntries);
}

}  // namespace
}  // namespace velmoran

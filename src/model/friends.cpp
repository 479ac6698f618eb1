/*
 * Keeps the friends, requests and blocked players, answers lookups in them, and sets the friends'
 * badge. Lists enter by the login or by `setList`, both of which cut them to the limit, and each
 * time the badge is counted again from all three. Only `setList` sorts the friends and marks the
 * blocked players offline.
 */
#include "model/friends.h"

#include <algorithm>

#include "core/lookup.h"
#include "model/badges.h"

namespace velmoran {
namespace {

void bound(std::vector<Friend>& players) {
    if (players.size() > Friends::kMaxEntries) players.resize(Friends::kMaxEntries);
}

}  // namespace

Friends Friends::fromLogin(FriendLists lists) {
    for (auto* players : {&lists.friends, &lists.friendApply, &lists.ignores}) bound(*players);
    return {std::move(lists)};
}

// The name is tried only when the id finds nobody and a name was given; an empty one could
// otherwise match an entry without a name.
const Friend* Friends::isMyFriend(int32_t id, std::string_view name) const {
    const Friend* byId = findBy(friends, id, &Friend::id);
    return byId || name.empty() ? byId : findBy(friends, name, &Friend::name);
}

const Friend* Friends::isApply(int32_t id) const {
    return findBy(friendApply, id, &Friend::id);
}

const Friend* Friends::isIgnore(int32_t id) const {
    return findBy(ignores, id, &Friend::id);
}

// Each request counts once, and each gift to collect once more, in whichever list its sender
// stands. Two requests, one of them with a gift, and one friend with a gift make 2 + 1 + 1 = 4.
int Friends::waitingCount() const {
    auto count = std::ssize(friendApply);
    for (const auto* rows : {&friends, &friendApply, &ignores}) {
        count += std::ranges::count(*rows, PowerState::CanCollect, &Friend::powerState);
    }
    return static_cast<int>(count);
}

std::vector<Friend>& Friends::listOf(FriendList list) {
    switch (list) {
        case FriendList::Friends: return friends;
        case FriendList::Requests: return friendApply;
        default: return ignores;
    }
}

void Friends::setList(FriendList list, std::vector<Friend> players) {
    // Cut before the sort, whose work grows with the square of the length.
    bound(players);
    listOf(list) = std::move(players);
    if (list == FriendList::Friends) sortFriendsList();
    if (list == FriendList::Blocked) {
        for (Friend& player : ignores) player.presence = Presence::Offline;
    }
}

void loadFriends(FriendLists lists) {
    friends() = Friends::fromLogin(std::move(lists));
    badges().setShowFriendCount(friends().waitingCount());
}

void apply(friends_showFriendsResponse reply) {
    friends().setList(reply.list, std::move(reply.players));
    // Counted afresh, not added to at every list.
    badges().setShowFriendCount(friends().waitingCount());
}

void apply(const friends_FriendsCountsResponse& reply) {
    badges().setShowFriendCount(reply.count);
}

void Friends::sortFriendsList() {
    // Each test is weaker than an ordering, so the passes themselves decide the result.
    const size_t n = friends.size();
    // The number of passes is fixed because looping until nothing swaps might never end. With
    // equal gifts, an online level 30 above an offline level 40 swaps for the level, and the
    // reverse order would swap back for the presence. For the same reason `std::sort`, which needs
    // a consistent ordering, cannot take this test.
    for (size_t pass = 1; pass <= n; ++pass) {
        for (size_t j = 0; j + pass < n; ++j) {
            const Friend& a = friends[j];
            const Friend& b = friends[j + 1];
            if (a.powerState < b.powerState || (!a.online() && b.online()) || a.level < b.level)
                std::swap(friends[j], friends[j + 1]);
        }
    }
}

void Friends::processPlayerOnlineNotify(const friends_notifyFriendsIsOnline& notice) {
    std::vector<Friend>& list = listOf(notice.list);
    if (Friend* player = findBy(list, notice.playerId, &Friend::id)) {
        // Compared by address, since `listOf` gives the blocked list for every value that is
        // neither friends nor requests.
        const bool blocked = &list == &ignores;
        player->presence = blocked ? Presence::Offline : notice.presence;
    }
}

}  // namespace velmoran

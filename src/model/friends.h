#pragma once

#include <cstdint>
#include <string_view>

#include "model/model.h"
#include "protocol/friends.h"

namespace velmoran {

/// The player's friends, friend requests and blocked players. A lookup gives null for none.
struct Friends : FriendLists {
    /// The players a list keeps, the first that the server sent: far above the capacity of any list, and few enough
    /// that the sort's passes over them stay quick.
    static constexpr size_t kMaxEntries = 500;

    /// The lists that come with the login, each cut to `kMaxEntries`, in the server's order.
    static Friends fromLogin(FriendLists lists);

    /// By id, or failing that by name.
    const Friend* isMyFriend(int32_t id, std::string_view name = {}) const;
    const Friend* isApply(int32_t id) const;
    const Friend* isIgnore(int32_t id) const;

    bool canAddFriend(int32_t id) const { return !isMyFriend(id) && !isIgnore(id); }
    bool canAddIgnore(int32_t id) const { return !isIgnore(id); }

    /// The requests to answer and the gifts of stamina to collect.
    int waitingCount() const;

    /// Replaces a list. The friends are sorted; the blocked players are all shown offline.
    void setList(FriendList list, std::vector<Friend> players);
    /// Gifts to collect, online friends and higher levels rise, in the order that the server's other clients show.
    void sortFriendsList();
    /// An entry that is not in the named list changes nothing; a blocked player stays offline.
    void processPlayerOnlineNotify(const friends_notifyFriendsIsOnline& notice);
    std::vector<Friend>& listOf(FriendList list);
};

inline Friends& friends() {
    return roleState<Friends>();
}

// The friends' badge (`badges().showFriendCount()`) is written here alone: counted from the lists as they come, or
// taken from the server's own count.

/// The lists that come with the login.
void loadFriends(FriendLists lists);
/// A list that the server sent replaces the one held.
void apply(friends_showFriendsResponse reply);
/// The server's count of the requests and gifts that wait.
void apply(const friends_FriendsCountsResponse& reply);

}  // namespace velmoran

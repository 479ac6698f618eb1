/*
 * Keeps each role's friends, requests and blocked roles, with the day's gifts and duels, in a
 * saved FriendBook. The handlers reach a book through bookOf, which fills a new one and starts a
 * new day when needed, so none of them works on yesterday's counts. A friendship stands in both
 * roles' books, so befriend, remove and block change the other side as well. accept, remove, block
 * and collect end by pushing the new count of things that wait for the player.
 */
#include "protocol/friends.h"

#include <set>

#include "protocol/player_login.h"
#include "server/battle/battle.h"
#include "server/battle/team.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/roster.h"

namespace velmoran::server {
namespace {

constexpr int32_t kFriendMax = 30;
constexpr int32_t kApplyMax = 20;
constexpr int32_t kIgnoreMax = 20;
constexpr int8_t kDuelsADay = 3;
constexpr int64_t kGiftStamina = 5;

/// A role's three lists, and today's gifts and duels.
struct FriendBook {
    static constexpr auto section = "friends";
    bool seeded = false;
    std::vector<int32_t> friends;
    std::vector<int32_t> requests;  // from others
    std::vector<int32_t> blocked;
    // The day that `given` and `duels` belong to; bookOf clears both when it differs from today.
    int32_t day = 0;
    std::set<int32_t> given;      // today, to friends
    // Not cleared with the day, so gifts wait until they are taken. As a set it holds one gift for
    // each friend, however many days they pile up.
    std::set<int32_t> toCollect;  // given by friends, not yet taken
    // Friend's id to the duels fought today.
    std::map<int32_t, int32_t> duels;

    SAVED_FIELDS(seeded, friends, requests, blocked, day, given, toCollect, duels)
};

bool holds(const std::vector<int32_t>& list, int32_t id) {
    return std::ranges::find(list, id) != list.end();
}

void drop(std::vector<int32_t>& list, int32_t id) {
    std::erase(list, id);
}

/// A newcomer to the lists has one friend among the other players, and two who ask to be.
FriendBook& bookOf(Server& server, int32_t roleId) {
    FriendBook& book = server.store.role<FriendBook>(roleId);
    // Bots get no starting lists, though their books do gain friends through befriend. The seeding
    // picks bots by position and so needs at least six of them. It comes before the change of day,
    // so that the first friend's gift is there at once.
    if (!book.seeded && !isBot(roleId)) {
        book.seeded = true;
        const std::vector<Role>& others = bots();
        book.friends = {others[5].id};
        book.requests = {others[2].id, others[3].id};
    }
    // The day changes when the book is first opened, not at midnight. A role that was away for
    // three days finds one gift from each bot friend, not three.
    if (const int32_t today = dayNumber(server.clock); book.day != today) {
        book.day = today;
        book.given.clear();
        book.duels.clear();
        // Friends among the other players send stamina every day.
        for (const int32_t id : book.friends) {
            if (isBot(id)) book.toCollect.insert(id);
        }
    }
    return book;
}

FriendBook& bookOf(Call& call) {
    return bookOf(call.server, call.roleId());
}

Friend recordOf(Call& call, int32_t id, FriendList list) {
    const Role* other = findAnyRole(call.server, id);
    // A role that cannot be found still gets a row, with nothing but its id, so the list keeps its
    // length.
    if (!other) return {.id = id};
    FriendBook& book = bookOf(call);
    // The rank is the place among the bots, who are sorted by strength: the third has rank 3.
    // Players are not in that list and show 0.
    const auto rank = std::ranges::find(bots(), id, &Role::id);
    const bool online = isOnline(call.server, id);
    // Uses `find` because `[]` would add an empty entry to the saved map for each friend that is
    // merely shown.
    const auto used = book.duels.find(id);
    // One duel fought today leaves 2. A gift that waits to be collected hides the fact that one
    // was already given today. A blocked role is shown as offline even when it is connected.
    return {.id = id,
            .vipLevel = other->vipLevel(),
            .name = other->name,
            .level = other->level,
            .arenaRank = rank != bots().end() ? int32_t(rank - bots().begin() + 1) : 0,
            .sex = other->sex,
            .presence = online && list != FriendList::Blocked ? Presence::Online : Presence::Offline,
            .jobId = other->job,
            .quality = other->quality,
            .pkTimes = int8_t(kDuelsADay - (used == book.duels.end() ? 0 : used->second)),
            .powerState = book.toCollect.contains(id) ? PowerState::CanCollect
                          : book.given.contains(id)   ? PowerState::Given
                                                      : PowerState::CanGive};
}

std::vector<Friend> listOf(Call& call, FriendList list) {
    FriendBook& book = bookOf(call);
    const std::vector<int32_t>& ids = list == FriendList::Friends    ? book.friends
                                      : list == FriendList::Requests ? book.requests
                                                                     : book.blocked;
    std::vector<Friend> rows;
    rows.reserve(ids.size());
    for (const int32_t id : ids) rows.push_back(recordOf(call, id, list));
    return rows;
}

void pushCount(Call& call) {
    const FriendBook& book = bookOf(call);
    // Two requests and one gift to collect make 3.
    call.reply(friends_FriendsCountsResponse{int32_t(book.requests.size() + book.toCollect.size())});
}

void pushList(Call& call, FriendList list) {
    call.reply(friends_showFriendsResponse{list, listOf(call, list)});
}

void befriend(Server& server, int32_t a, int32_t b) {
    // Runs once for each side. The request is dropped from both books, so two roles that asked
    // each other leave none behind, and the check below keeps a friend from being listed twice.
    for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
        FriendBook& book = bookOf(server, self);
        drop(book.requests, other);
        if (!holds(book.friends, other)) book.friends.push_back(other);
    }
}

void apply(Call& call, const friends_applyFriendsRequest& request) {
    const Role* other = findRoleNamed(call.server, request.name);
    if (!other) return call.refuse("没有找到该玩家");
    if (other->id == call.roleId()) return call.refuse("不能添加自己为好友");
    FriendBook& book = bookOf(call);
    // Covers only the caller's own lists; whether the other role has blocked the caller is tested
    // further down.
    if (holds(book.friends, other->id) || holds(book.blocked, other->id)) {
        return call.reply(friends_applyFriendsResponse{1});
    }
    if (std::ssize(book.friends) >= kFriendMax) return call.refuse("好友数量已达上限");
    if (isBot(other->id)) {
        // The other players of this world say yes at once.
        befriend(call.server, call.roleId(), other->id);
        call.reply(friends_applyFriendsResponse{0});
        return pushList(call, FriendList::Friends);
    }
    FriendBook& theirs = bookOf(call.server, other->id);
    // The same answer as for someone who is already a friend, so the caller is not told of the
    // block.
    if (holds(theirs.blocked, call.roleId())) return call.reply(friends_applyFriendsResponse{1});
    // An applicant is listed once, and a list of 20 takes no more. The answer is 0 whether or not
    // the request was added.
    if (!holds(theirs.requests, call.roleId()) && std::ssize(theirs.requests) < kApplyMax)
        theirs.requests.push_back(call.roleId());
    call.reply(friends_applyFriendsResponse{0});
}

void accept(Call& call, const friends_acceptsFriendsRequest& request) {
    FriendBook& book = bookOf(call);
    // Only a role that has asked can be accepted; otherwise a client could make friends with any
    // id it sent.
    if (!holds(book.requests, request.playerId)) return call.reply(friends_acceptsFriendsResponse{-1});
    // Tested before anything changes, so the request stays and can be accepted once there is room.
    if (std::ssize(book.friends) >= kFriendMax) return call.refuse("好友数量已达上限");
    befriend(call.server, call.roleId(), request.playerId);
    call.reply(friends_acceptsFriendsResponse{0});
    pushCount(call);
}

void remove(Call& call, const friends_delelteFriendsRequest& request) {
    FriendBook& book = bookOf(call);
    std::vector<int32_t>& list = request.kind == friends_delelteFriendsRequest::Friend    ? book.friends
                                 : request.kind == friends_delelteFriendsRequest::Request ? book.requests
                                                                                          : book.blocked;
    // Read before the drop, after which it would be false every time.
    const bool held = holds(list, request.playerId);
    drop(list, request.playerId);
    // Only the end of a friendship reaches into the other role's book. It also throws away a gift
    // from that friend that was not yet collected.
    if (request.kind == friends_delelteFriendsRequest::Friend) {
        drop(bookOf(call.server, request.playerId).friends, call.roleId());
        book.toCollect.erase(request.playerId);
    }
    call.reply(friends_deleteFriendsResponse{held ? 1 : 0, request.kind});
    pushCount(call);
}

void block(Call& call, const friends_shildedFriendsRequest& request) {
    FriendBook& book = bookOf(call);
    const int32_t id = request.playerId;
    // Already blocked, the caller itself and an unknown role all get the same answer.
    if (holds(book.blocked, id) || id == call.roleId() || !findAnyRole(call.server, id)) {
        return call.reply(friends_shildedFriendsResponse{1});
    }
    // Blocking a friend also ends the friendship, so the first request changes nothing and answers
    // -2 until the player confirms.
    if (holds(book.friends, id) && !request.isConfirmed()) return call.reply(friends_shildedFriendsResponse{-2});
    // The last check before the changes: a full list must not cost the player the friend.
    if (std::ssize(book.blocked) >= kIgnoreMax) return call.refuse("屏蔽列表已满");
    drop(book.friends, id);
    drop(book.requests, id);
    drop(bookOf(call.server, id).friends, call.roleId());
    book.toCollect.erase(id);
    book.blocked.push_back(id);
    call.reply(friends_shildedFriendsResponse{2});
    pushCount(call);
}

void give(Call& call, const friends_ExchangedPhysicalRequest& request) {
    FriendBook& book = bookOf(call);
    if (!holds(book.friends, request.playerId)) return call.refuse("对方不是你的好友");
    // The insertion fails when this friend already had today's gift. Returning here keeps a repeat
    // from counting towards the daily task.
    if (!book.given.insert(request.playerId).second) return call.reply(friends_ExchangedPhysicalResponse{});
    // Bots never collect, so nothing is noted for them. Giving takes no stamina from the giver.
    if (!isBot(request.playerId)) bookOf(call.server, request.playerId).toCollect.insert(call.roleId());
    advanceDailyTask(call, chore::kFriends);
    call.reply(friends_ExchangedPhysicalResponse{"赠送体力成功"});
}

void collect(Call& call, const friends_receivePhysicalPowerRequest& request) {
    FriendBook& book = bookOf(call);
    // Removing the gift is also the test that there was one, so a repeated request finds nothing
    // and is granted nothing.
    if (!book.toCollect.erase(request.playerId)) return call.reply(friends_receivePhysicalPowerResponse{});
    grant(call, {.stamina = kGiftStamina});
    call.reply(friends_receivePhysicalPowerResponse{"领取体力+" + std::to_string(kGiftStamina)});
    pushCount(call);
}

void duel(Call& call, const friends_pkFriendsRequest& request) {
    FriendBook& book = bookOf(call);
    const Role* rival = findAnyRole(call.server, request.playerId);
    if (!rival || !holds(book.friends, request.playerId)) return call.refuse("对方不是你的好友");
    // Creates the entry at 0 on the first duel of the day. Friendship is checked before, so
    // strangers leave no entry.
    int32_t& used = book.duels[request.playerId];
    if (used >= kDuelsADay) return call.refuse("今日与该好友的切磋次数已用完");
    // Counts whether the duel is won or lost, and only in the challenger's book: the friend still
    // has all three of their own.
    ++used;
    const Outcome outcome = simulate(teamOf(roleOf(call)), teamOf(*rival), call.server.random);
    sendBattle(call, outcome);
    call.reply(friends_pkFriendsResponse{.playerId = rival->id,
                                         .duelsLeft = int8_t(kDuelsADay - used),
                                         .loserName = outcome.won ? rival->name : roleOf(call).name});
}

}  // namespace

void addFriends(Server& server) {
    server.on<friends_showFriendsRequest>(
        [](Call& call, const friends_showFriendsRequest& request) { pushList(call, request.list); });
    server.on<friends_applyFriendsRequest>(apply);
    server.on<friends_acceptsFriendsRequest>(accept);
    server.on<friends_delelteFriendsRequest>(remove);
    server.on<friends_shildedFriendsRequest>(block);
    server.on<friends_ExchangedPhysicalRequest>(give);
    server.on<friends_receivePhysicalPowerRequest>(collect);
    server.on<friends_pkFriendsRequest>(duel);
    // Adds the three lists and their limits to the login answer. Since listOf opens the book, this
    // is also where a newcomer's lists can be filled and a new day started.
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        login.friendLists = {.friends = listOf(call, FriendList::Friends),
                             .friendApply = listOf(call, FriendList::Requests),
                             .ignores = listOf(call, FriendList::Blocked),
                             .friendMax = kFriendMax,
                             .applyMax = kApplyMax,
                             .ignoreMax = kIgnoreMax};
    });
}

}  // namespace velmoran::server

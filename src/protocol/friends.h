/*
 * Defines the messages for keeping lists of friends, requests and blocked players, for giving and
 * collecting stamina, and for duels between friends. Each struct ties its data to a message id,
 * and where it has data, one fields() method hands the members to the io object in wire order. The
 * order and types in that call are therefore the format: moving a member there changes the
 * message. Most actions name their target by player id, and the list numbers are shared between
 * showing a list and announcing a presence.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"

namespace velmoran {

// Online is 0, so a value-initialized entry counts as online, and the number must not be read as a
// yes-or-no flag.
enum class Presence : int8_t { Online = 0, Offline = 1 };

/// Where the daily gift of stamina between the player and a friend stands.
enum class PowerState : int8_t { CanGive = 0, Given = 1, CanCollect = 2 };

/// A player in the list of friends, of friend requests or of blocked players.
struct Friend {
    int32_t id = 0;
    int32_t vipLevel = 0;
    std::string name;
    int32_t level = 0;
    int32_t arenaRank = 0;
    std::string guild;
    int8_t blue = 0;
    int8_t blueLv = 0;
    int8_t sex = 0;
    Presence presence{};
    int32_t jobId = 0;
    int32_t quality = 0;
    std::string guildJob;
    int8_t pkTimes = 0;  // duels left against this friend
    PowerState powerState{};
    int8_t flag = 0;
    int8_t srcCol = 0;  // name colour

    bool online() const { return presence == Presence::Online; }

    // The strings of an entry go through utf(), unlike the bare strings of the messages below, so
    // a new text field here needs the same wrapper as its neighbours.
    void fields(auto& io) {
        io(id, vipLevel, utf(name), level, arenaRank, utf(guild), blue, blueLv, sex, presence, jobId, quality,
           utf(guildJob), pkTimes, powerState, flag, srcCol);
    }
};

struct FriendLists {
    std::vector<Friend> friends;
    std::vector<Friend> friendApply;
    std::vector<Friend> ignores;
    int32_t friendMax = 0;
    int32_t applyMax = 0;
    int32_t ignoreMax = 0;

    // All three lists come before the three limits. The lists use an int32_t count here, while
    // friends_showFriendsResponse sends the same entries as blobs with an int16_t count, so the
    // two forms are not interchangeable.
    void fields(auto& io) {
        io(list<int32_t>(friends), list<int32_t>(friendApply), list<int32_t>(ignores), friendMax, applyMax, ignoreMax);
    }
};

/// The lists, as the requests and replies number them.
enum class FriendList : int8_t { Friends = 0, Requests = 1, Blocked = 2 };

struct friends_showFriendsRequest {
    static constexpr MessageId id = Protocol::friends_showFriendsRequest;
    FriendList list{};

    void fields(auto& io) { io(list); }
};

struct friends_showFriendsResponse {
    static constexpr MessageId id = Protocol::friends_showFriendsResponse;
    // Names the list that the players belong to, so the reply can be placed without remembering
    // the request.
    FriendList list{};
    std::vector<Friend> players;

    void fields(auto& io) { io(list, blobs<int16_t>(players)); }
};

struct friends_applyFriendsRequest {
    static constexpr MessageId id = Protocol::friends_applyFriendsRequest;
    // The target is given by name here; the other requests that pick a player send an id.
    std::string name;

    void fields(auto& io) { io(name); }
};

struct friends_applyFriendsResponse {
    static constexpr MessageId id = Protocol::friends_applyFriendsResponse;
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

struct friends_acceptsFriendsRequest {
    static constexpr MessageId id = Protocol::friends_acceptsFriendsRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct friends_acceptsFriendsResponse {
    static constexpr MessageId id = Protocol::friends_acceptsFriendsResponse;
    // Four bytes wide, where the result of friends_applyFriendsResponse is a single byte.
    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

/// Removes a friend, refuses a request or lifts a block.
struct friends_delelteFriendsRequest {
    static constexpr MessageId id = Protocol::friends_delelteFriendsRequest;
    enum Kind : int8_t { Friend = 0, Request = 1, Block = 2 };

    int32_t playerId = 0;
    // Inside this struct Friend means the enumerator, 0, and hides the type of that name. The
    // kinds carry the same numbers as FriendList: 0, 1 and 2.
    int8_t kind = Friend;

    void fields(auto& io) { io(playerId, kind); }
};

struct friends_deleteFriendsResponse {
    static constexpr MessageId id = Protocol::friends_deleteFriendsResponse;
    int32_t result = 0;  // above 0 when done
    int8_t kind = 0;

    void fields(auto& io) { io(result, kind); }
};

struct friends_ExchangedPhysicalRequest {
    static constexpr MessageId id = Protocol::friends_ExchangedPhysicalRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct friends_ExchangedPhysicalResponse {
    static constexpr MessageId id = Protocol::friends_ExchangedPhysicalResponse;
    std::string message;

    // The unused byte holds its place ahead of the text. Without it a reader would take that byte
    // for the start of the message.
    void fields(auto& io) { io(unused<int8_t>(), message); }
};

struct friends_receivePhysicalPowerRequest {
    static constexpr MessageId id = Protocol::friends_receivePhysicalPowerRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct friends_receivePhysicalPowerResponse {
    static constexpr MessageId id = Protocol::friends_receivePhysicalPowerResponse;
    std::string message;

    void fields(auto& io) { io(unused<int8_t>(), message); }
};

/// Friend requests and gifts of stamina to collect: the hub's badge.
struct friends_FriendsCountsResponse {
    static constexpr MessageId id = Protocol::friends_FriendsCountsResponse;
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct friends_notifyFriendsIsOnline {
    static constexpr MessageId id = Protocol::friends_notifyFriendsIsOnline;
    int32_t playerId = 0;
    Presence presence{};
    // Tells which list holds the player, so that a single entry can be updated in place.
    FriendList list{};

    void fields(auto& io) { io(playerId, presence, list); }
};

struct friends_pkFriendsRequest {
    static constexpr MessageId id = Protocol::friends_pkFriendsRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct friends_pkFriendsResponse {
    static constexpr MessageId id = Protocol::friends_pkFriendsResponse;
    int32_t playerId = 0;
    int8_t duelsLeft = 0;
    std::string loserName;

    // The leading byte is skipped, not kept; the player's id starts after it.
    void fields(auto& io) { io(unused<int8_t>(), playerId, duelsLeft, loserName); }
};

/// Blocks a player. The first asks with an int 0; blocking a friend is confirmed with a byte 1.
struct friends_shildedFriendsRequest {
    static constexpr MessageId id = Protocol::friends_shildedFriendsRequest;
    int32_t playerId = 0;
    // Four zero bytes stand for the int 0 of the first request. The field is kept as raw bytes
    // because its length differs between the two forms.
    std::vector<int8_t> flag{0, 0, 0, 0};

    static friends_shildedFriendsRequest confirmed(int32_t playerId) { return {playerId, {1}}; }
    // Compares length as well as content: {1} is confirmed, while {0, 0, 0, 0} and {1, 0, 0, 0}
    // are not.
    bool isConfirmed() const { return flag == std::vector<int8_t>{1}; }

    // The flag has to stay last, since untilEnd() takes all the bytes that remain.
    void fields(auto& io) { io(playerId, untilEnd(flag)); }
};

// The threshold differs from that of friends_deleteFriendsResponse, where 1 already means done, so
// the two results cannot share one test.
struct friends_shildedFriendsResponse {
    static constexpr MessageId id = Protocol::friends_shildedFriendsResponse;
    /// -2: a friend, to be confirmed; 1: failed; above 1: done.
    int32_t result = 0;

    void fields(auto& io) { io(result); }
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace velmoran {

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

    void fields(auto& io) {
        io(list<int32_t>(friends), list<int32_t>(friendApply), list<int32_t>(ignores), friendMax, applyMax, ignoreMax);
    }
};

}  // namespace velmoran

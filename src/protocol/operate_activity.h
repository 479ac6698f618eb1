/*
 * Gives the wire layouts of pushes about running events, as records nested in records. Each
 * `fields` names its members in wire order, and that one list serves both encoding and decoding,
 * so changing the order or a member's width changes the message.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// A gain that a running event raises. Screens draw `icon` beside the gain and read nothing else.
struct OperateActivityData {
    int64_t coins = 0;
    int32_t currency = 0;
    int32_t credit = 0;
    int32_t physical = 0;
    int32_t guild = 0;
    int32_t soul = 0;
    int64_t exp = 0;
    int64_t CD = 0;
    std::string icon;

    // `utf` picks a different text form from a bare string, so the wrapper is part of the layout.
    void fields(auto& io) { io(coins, currency, credit, physical, guild, soul, exp, CD, utf(icon)); }
};

struct FUNCTION_Sync {
    struct ItemGroups {
        std::vector<PrizeGroup<int16_t>> groups;

        // Counts nest here: two groups take one count for the list and three inside each group,
        // seven in all.
        void fields(auto& io) { io(list<int16_t>(groups)); }
    };

    struct Switch {
        int8_t switchType = 0;
        int8_t switchValue = 0;

        void fields(auto& io) { io(switchType, switchValue); }
    };

    static constexpr MessageId id = Protocol::FUNCTION_Sync;
    std::vector<OperateActivityData> marks;
    std::vector<ItemGroups> itemGroups;
    std::vector<Switch> switches;

    void fields(auto& io) { io(blobs<int16_t>(marks), blobs<int16_t>(itemGroups), blobs<int16_t>(switches)); }
};

/// The client keeps nothing of this push.
struct OPERATE_SET_OF_CHARACTER_OPEN_SYNC {
    struct Icons {
        int32_t goodsIcon = 0;
        int32_t eventIcon = 0;

        void fields(auto& io) { io(goodsIcon, eventIcon); }
    };

    struct System {
        int8_t systemId = 0;
        std::vector<Icons> icons;

        // The icon count is a signed byte, so one system can list at most 127.
        void fields(auto& io) { io(systemId, list<int8_t>(icons)); }
    };

    static constexpr MessageId id = Protocol::OPERATE_SET_OF_CHARACTER_OPEN_SYNC;
    std::vector<System> systems;

    void fields(auto& io) { io(blobs<int16_t>(systems)); }
};

/// The client keeps nothing of this push.
struct OPERATE_SET_OF_CHARACTER_SETTLEMENT_SYNC {
    struct Drop {
        int32_t eventIcon = 0;
        ItemRecord item;

        // The item goes without a presence flag, so a drop has to hold one.
        void fields(auto& io) { io(eventIcon, item); }
    };

    static constexpr MessageId id = Protocol::OPERATE_SET_OF_CHARACTER_SETTLEMENT_SYNC;
    std::vector<Drop> drops;

    void fields(auto& io) { io(blobs<int16_t>(drops)); }
};

}  // namespace velmoran

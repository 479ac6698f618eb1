#pragma once

#include <cstdint>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// A "+=" marks the properties that carry a change; the others carry the new value.
enum PropertyId : int8_t {
    PRO_PLAYER_MONEY = 1,   // only announces a gain; PRO_PLAYER_TOTALMONEY sets the copper
    PRO_PLAYER_CREDIT = 2,  // +=
    PRO_PLAYER_CREDIT_LEVEL = 3,
    PRO_PLAYER_LEVEL = 4,
    PRO_PLAYER_EXP = 5,
    PRO_PLAYER_EXP2 = 6,
    PRO_PLAYER_LEVELUP_EXP = 7,
    PRO_PLAYER_PHYSICALPOWER = 8,  // +=
    PRO_PLAYER_ARENAWIN = 9,
    PRO_PLAYER_ARENALOSE = 10,
    PRO_PLAYER_ARENARANK = 11,
    PRO_PLAYER_ARENA_WINRATE = 12,
    PRO_BATTLE_PROPERTIES = 13,  // carries nothing
    PRO_PLAYER_GAIN_EXP = 14,    // only announces a gain
    PRO_PLAYER_CURRENCY = 15,    // +=
    PRO_PLAYER_VIPLEVEL = 16,
    PRO_PLAYER_CURRENCY_TOTAL = 17,  // +=; celebrates a VIP level sent before it
    PRO_PLAYER_HUNT_DEBRIS = 18,     // +=
    PRO_PLAYER_GUILDDONATE = 19,     // +=
    PRO_PLAYER_NUMENSOUL = 20,       // +=
    PRO_PLAYER_QUALITY = 21,
    PRO_PLAYER_TOTALMONEY = 22,
    PRO_PLAYER_SPECIALCENTS = 23,  // +=
    PRO_PLAYER_CARD_TYPE_1 = 24,   // +=, green jade
    PRO_PLAYER_CARD_TYPE_2 = 25,   // +=, blue
    PRO_PLAYER_CARD_TYPE_3 = 26,   // +=, purple
    PRO_PLAYER_CARD_TYPE_4 = 27,   // +=, orange
};

struct PropertyChange {
    PropertyId id{};
    int64_t value = 0;

    void fields(auto& io) {
        io(id);
        if (id < PRO_PLAYER_MONEY || id > PRO_PLAYER_CARD_TYPE_4 || id == PRO_BATTLE_PROPERTIES) return;
        if (id == PRO_PLAYER_EXP || id == PRO_PLAYER_LEVELUP_EXP || id == PRO_PLAYER_TOTALMONEY) return io(value);
        io(as<int32_t>(value));
    }
};

enum class ItemLocation : int8_t { Bag = 0, Bank = 1, GemBag = 2 };

struct StackChange {
    ItemLocation location{};
    int32_t id = 0;     // the instance; in the gem bag, the template
    int32_t count = 0;  // the new size of the stack

    void fields(auto& io) { io(location, id, count); }
};

/// Changes of one kind. The kind decides which one of the lists is sent.
struct GainEntry {
    enum Kind : int8_t {
        TYPE_PROPERTY = 1,
        TYPE_ITEM = 2,
        TYPE_REMOVEITEM = 3,
        TYPE_UPDATE_ITEMCOUNT = 4,
        TYPE_BANKITEM = 6,
        TYPE_REMOVEBANKITEM = 7,
        TYPE_REMOVEITEM_NOTIFY = 9,
        TYPE_STONE = 12,
    };

    Kind kind{};
    std::vector<PropertyChange> properties;
    std::vector<ItemRecord> items;
    std::vector<int32_t> removedIds;
    std::vector<StackChange> stacks;

    void fields(auto& io) {
        io(kind);
        switch (kind) {
            case TYPE_PROPERTY: return io(list<int8_t>(properties));
            case TYPE_UPDATE_ITEMCOUNT: return io(list<int8_t>(stacks));
            case TYPE_REMOVEITEM:
            case TYPE_REMOVEBANKITEM: return io(list<int8_t>(removedIds));
            case TYPE_ITEM:
            case TYPE_BANKITEM:
            case TYPE_REMOVEITEM_NOTIFY:
            case TYPE_STONE: return io(list<int8_t>(items));
            default: return io(skipRest());
        }
    }
};

/// The push that follows everything the player gains or loses.
struct USER_GetItem {
    static constexpr MessageId id = Protocol::USER_GetItem;
    std::vector<GainEntry> entries;

    void fields(auto& io) { io(blobs<int16_t>(entries)); }
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/fields.h"
#include "protocol/message.h"
#include "protocol/unit.h"

namespace velmoran {

/// What a divine beast adds to one attribute.
struct DeityBeastDataItem {
    AttrId attr{};
    int32_t percent = 0;
    std::vector<int32_t> percentLevel;  // the value at each level, level 1 first

    void fields(auto& io) { io(attr, percent, list<int8_t>(percentLevel)); }
};

/// What raising a divine beast to `numenLevel` takes.
struct DeityBeastInfo {
    int32_t numenLevel = 0;
    int32_t numenSoul = 0;
    int32_t money = 0;
    int32_t playerLevel = 0;

    void fields(auto& io) { io(numenLevel, numenSoul, money, playerLevel); }
};

/// The tables of the four divine beasts, by beast kind 1 to 4.
struct DeityBeastData {
    std::map<AttrId, int32_t> attrMap;  // the totals to which the percentages refer
    std::map<int8_t, std::vector<DeityBeastDataItem>> attrAddMap;
    std::map<int8_t, std::vector<DeityBeastInfo>> levelupMap;  // row L, counted from 0, leads from level L to the next

    void fields(auto& io) {
        const auto rows = [](auto& ofKind) { return list<int8_t>(ofKind); };
        io(list<int8_t>(attrMap), list<int8_t>(attrAddMap, rows), list<int8_t>(levelupMap, rows));
    }
};

/// Asks to raise a divine beast, 1 to 4, for the player or a companion.
struct USER_NumenLevelUpRequest {
    static constexpr MessageId id = Protocol::USER_NumenLevelUpRequest;
    RoleId role = kPlayerRole;
    int32_t beast = 1;

    void fields(auto& io) { io(role, beast); }
};

/// A beast has risen. It says no more: the altar shows what the login brought.
struct USER_NumenLevelUpResponse {
    static constexpr MessageId id = Protocol::USER_NumenLevelUpResponse;
};

}  // namespace velmoran

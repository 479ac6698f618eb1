#pragma once

#include <cstdint>
#include <span>

#include "protocol/fields.h"

namespace velmoran {

/// What a unit can be asked for. The ids from 90 on are worked out by the client, except where noted.
enum AttrId : int8_t {
    ATTR_POWER = 1,
    ATTR_SKILL = 2,
    ATTR_MAGIC = 3,
    ATTR_HPMAX = 4,
    ATTR_POWERATK = 5,
    ATTR_SKILLATK = 6,
    ATTR_MAGICATK = 7,
    ATTR_POWERDEF = 8,
    ATTR_SKILLDEF = 9,
    ATTR_MAGICDEF = 10,
    ATTR_CRITICAL = 11,
    ATTR_HIT = 12,
    ATTR_BREAK = 13,
    ATTR_KILL = 14,
    ATTR_RESILIENCE = 15,
    ATTR_DOGEG = 16,
    ATTR_PARRY = 17,
    ATTR_HEALTH = 18,
    ATTR_LEVEL = 30,
    ATTR_HP = 31,
    ATTR_ACTIONVALUE = 32,
    ATTR_RAGE = 33,
    ATTR_FATEEXP = 34,
    ATTR_FORMATION_LEVEL = 60,
    ATTR_JOBID = 61,
    ATTR_PHYSICALPOWER = 90,
    ATTR_PORTRAIT = 91,
    ATTR_SEX = 92,
    ATTR_FIGHTPOWER = 95,
    ATTR_QUALITY = 96,   // stored
    ATTR_VIPLEVEL = 97,  // stored
    ATTR_VIPNEXT_PERCENT = 98,
    ATTR_VIP_TOTALCHARGE = 99,
    ATTR_RANK = 100,
    ATTR_CREDIT = 101,        // stored for companions
    ATTR_CREDIT_LEVEL = 102,  // stored for companions
    ATTR_GUILDID = 103,
    ATTR_FIRSTCHARGE = 104,  // stored
};

/// Lists of attributes show these with a "%" sign.
constexpr bool isRate(AttrId id) {
    return id > ATTR_MAGICDEF;
}

struct AttrValue {
    AttrId id{};
    int32_t value = 0;

    void fields(auto& io) { io(id, value); }
    bool operator==(const AttrValue&) const = default;
};

enum GemKind : int32_t {
    ATTR_GEMSTONE_HP = 1,
    ATTR_GEMSTONE_POWERACT = 2,
    ATTR_GEMSTONE_MAGICACT = 3,
    ATTR_GEMSTONE_POWER = 4,
    ATTR_GEMSTONE_MAGIC = 5,
    ATTR_GEMSTONE_STRIKE = 6,
};

/// What one point of an attribute adds to fight power.
struct FightPowerWeight {
    AttrId id{};
    float coefficient = 0;

    void fields(auto& io) { io(id, coefficient); }
};

/// The rage with which a unit starts a fight; it neither adds to fight power nor takes from it.
constexpr int kNeutralRage = 50;

/// The weighted sum of a unit's attributes, which `valueOf(AttrId)` supplies.
double fightPower(std::span<const FightPowerWeight> weights, const auto& valueOf) {
    double sum = 0;
    for (const auto& [id, coefficient] : weights) {
        if (id == ATTR_FIGHTPOWER) continue;  // it would be defined by itself
        const double value = valueOf(id);
        sum += (id == ATTR_RAGE ? value - kNeutralRage : value) * coefficient;
    }
    return sum;
}

}  // namespace velmoran

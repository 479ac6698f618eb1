#pragma once

#include <array>
#include <map>

#include "core/random.h"
#include "protocol/refining.h"
#include "server/role/role.h"
#include "server/server.h"

// Every unit's five spirit nodes: their stars, and four attribute lines that are activated, locked and rerolled.
namespace velmoran::server {

constexpr int kSpiritNodes = 5;
constexpr int kSpiritLines = 4;
constexpr int kMaxStars = 4;
/// Stars are bought with this and with guild contribution; rerolls may be paid with it too.
constexpr int32_t kSpiritPill = 324;
constexpr int32_t kFreeRerollsADay = 3;
constexpr int32_t kActivationPrice = 20;
constexpr int32_t kFourthActivationPrice = 50;

struct SpiritLine {
    int32_t mark = 0;
    bool active = false;
    bool locked = false;
    int32_t value = 0;
    int32_t quality = 1;  // 1 green, 2 purple, 3 orange

    SAVED_FIELDS(mark, active, locked, value, quality)
};

struct SpiritNode {
    int32_t level = 0;
    std::array<SpiritLine, kSpiritLines> lines{};

    /// What the next star takes; nothing at full stars.
    int32_t pillsNeeded() const { return level < kMaxStars ? level + 1 : 0; }
    int64_t contributionNeeded() const { return level < kMaxStars ? 100 * (level + 1) : 0; }

    SAVED_FIELDS(level, lines)
};

using SpiritUnit = std::array<SpiritNode, kSpiritNodes>;

struct SpiritNodes {
    static constexpr auto section = "spirit";
    std::map<int32_t, SpiritUnit> units;  // by unit id
    int32_t freeRerolls = kFreeRerollsADay;
    int32_t day = -1;  // to which `freeRerolls` belongs

    SAVED_FIELDS(units, freeRerolls, day)
};

/// The caller's nodes, with today's free rerolls.
SpiritNodes& spiritNodesOf(Call& call);
/// Gives a line a new attribute, quality and value for its node's stars.
void roll(SpiritLine& line, int stars, Random& random);
/// What the active lines add to a unit.
Attributes bonusOf(const SpiritUnit& unit);

RefiningData recordOf(const SpiritNode& node, int number);
/// Bots have nodes of their own, always the same.
RecruitRefingData refiningRecord(Server& server, const Role& role, const Unit& unit);

/// Premium price of a reroll, and pills that may pay for it instead, by the number of locked lines.
constexpr std::array<int32_t, kSpiritLines> kRerollPrices{10, 20, 40, 80};
constexpr std::array<int32_t, kSpiritLines> kRerollPills{1, 2, 3, 4};

}  // namespace velmoran::server

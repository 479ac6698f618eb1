/*
 * Rolls the attribute lines of spirit nodes, adds up what they give a unit and turns them into
 * records for the client. A player's nodes live in the saved `SpiritNodes` section, while a bot's
 * are worked out anew at each look and never stored. Both kinds go through the same `roll` and end
 * in `refiningRecord`, which builds a unit's record from the node and line records below it.
 */
#include "server/growth/spirit_nodes.h"

#include "server/calendar.h"
#include "server/role/roster.h"

namespace velmoran::server {
namespace {

struct LineKind {
    AttrId mark;
    int32_t step;  // the value of a green line at one star
};

constexpr std::array<LineKind, 9> kLineKinds{{
    {ATTR_HPMAX, 60},
    {ATTR_POWERATK, 12},
    {ATTR_MAGICATK, 12},
    {ATTR_POWERDEF, 10},
    {ATTR_MAGICDEF, 10},
    {ATTR_CRITICAL, 1},
    {ATTR_HIT, 1},
    {ATTR_DOGEG, 1},
    {ATTR_PARRY, 1},
}};

// An inactive line still sends its mark, but its value goes out as 0.
PropertyData recordOf(const SpiritLine& line) {
    return {.mark = static_cast<AttrId>(line.mark),
            .state = line.active ? 1 : PropertyData::kInactive,
            .lock = line.locked ? PropertyData::kLocked : PropertyData::kUnlocked,
            .value = line.active ? line.value : 0,
            .property = isRate(static_cast<AttrId>(line.mark)) ? "%" : "",
            .quality = line.quality};
}

SpiritUnit botNodes(const Role& bot, const Unit& unit) {
    // The seed depends only on the bot's and the unit's ids, so repeated looks give the same nodes
    // for as long as the bot's level stays the same.
    Random random(static_cast<uint64_t>(bot.id) * 131 + static_cast<uint64_t>(unit.id + 2));
    SpiritUnit nodes;
    for (int n = 0; n < kSpiritNodes; ++n) {
        SpiritNode& node = nodes[static_cast<size_t>(n)];
        // Later nodes lag behind: a bot of level 36 gets 3, 3, 2, 2 and 1 stars, one of level 60
        // gets 4, 4, 4, 4 and 3.
        node.level = std::clamp(bot.level / 12 - n / 2, 0, kMaxStars);
        for (int i = 0; i < kSpiritLines && node.level > 0; ++i) {
            roll(node.lines[static_cast<size_t>(i)], node.level, random);
            node.lines[static_cast<size_t>(i)].active = i < 2;
        }
    }
    return nodes;
}

}  // namespace

SpiritNodes& spiritNodesOf(Call& call) {
    SpiritNodes& nodes = call.state<SpiritNodes>();
    const int32_t today = dayNumber(call.server.clock);
    // The exchange stores today's number and compares the old one in a single step. Unused rerolls
    // are overwritten, not added up. Since the count is renewed only here, code that reads it
    // directly may see that of an earlier day.
    if (std::exchange(nodes.day, today) != today) nodes.freeRerolls = kFreeRerollsADay;
    return nodes;
}

void roll(SpiritLine& line, int stars, Random& random) {
    const LineKind& kind = random.pick(kLineKinds);
    const int draw = random.between(1, 100);
    // Out of 100 draws, 60 give green, 30 purple and 10 orange.
    line.quality = draw <= 60 ? 1 : draw <= 90 ? 2 : 3;
    line.mark = kind.mark;
    // For an HP line at three stars in purple this is 60 * 3 * 2 = 360 plus 0 to 60. A node
    // without stars rolls as if it had one.
    line.value = kind.step * std::max(stars, 1) * line.quality + random.between(0, kind.step);
}

Attributes bonusOf(const SpiritUnit& unit) {
    Attributes bonus;
    for (const SpiritNode& node : unit) {
        for (const SpiritLine& line : node.lines) {
            if (line.active) bonus[static_cast<AttrId>(line.mark)] += line.value;
        }
    }
    return bonus;
}

RefiningData recordOf(const SpiritNode& node, int number) {
    const ItemRow& pill = gameData().items.get(kSpiritPill);
    RefiningData record{.id = number,
                        .curLevel = node.level,
                        .itemId = pill.id,
                        .name = pill.name,
                        .iconId = pill.icon,
                        .desc = pill.desc,
                        .count = node.pillsNeeded(),
                        .needGuild = node.contributionNeeded(),
                        .enableNeedCoins = kActivationPrice,
                        .enableNeedCoins4 = kFourthActivationPrice};
    for (const SpiritLine& line : node.lines) record.everyPropertyData.push_back(recordOf(line));
    return record;
}

RecruitRefingData refiningRecord(Server& server, const Role& role, const Unit& unit) {
    RecruitRefingData record{.ownerId = unit.id};
    // For a player, the map's `[]` adds an entry of starless nodes when the unit has none yet, so
    // this look can write to the store.
    const SpiritUnit nodes =
        isBot(role.id) ? botNodes(role, unit) : server.store.role<SpiritNodes>(role.id).units[unit.id];
    for (int n = 0; n < kSpiritNodes; ++n)
        record.everyRefiningData.push_back(recordOf(nodes[static_cast<size_t>(n)], n + 1));
    return record;
}

}  // namespace velmoran::server

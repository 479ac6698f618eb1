/*
 * Turns the game data into the tables that the login reply carries. `writeTables` fills the reply
 * from small builders that read no role. Several of them change the shape of the data on the way:
 * steps and runs of equal values become ranges, and flat rows are grouped by beast or gem.
 */
#include "server/role/login_tables.h"

#include <limits>

#include <fmt/format.h>

#include "server/role/strength.h"

namespace velmoran::server {
namespace {

constexpr int32_t kBattleSpeedUpLevel = 5;

GameFunctionItem functionRecord(const FunctionRow& row) {
    return {.id = row.id,
            .title = row.title,
            .openCondition = row.level,
            .openMsg = fmt::format("{}级开放{}，加油升级吧", row.level, row.title)};
}

/// The client reads a level's missing count as 0, so both are given wherever one of them changes.
VIPSettingRecord settingRecord(const PrivilegeRow& row) {
    VIPSettingRecord setting{.id = row.id};
    for (int8_t level = 0; level <= MAX_VIP_LEVEL; ++level) {
        // A level at which neither count has a step is left out, which keeps the record to the
        // levels where something changes.
        if (!row.free.contains(level) && !row.paid.contains(level)) continue;
        setting.freeCounts.push_back({level, stepAt(row.free, level)});
        setting.payCounts.push_back({level, stepAt(row.paid, level)});
    }
    return setting;
}

std::vector<VIPPriceTier> priceTiers(const Steps& prices) {
    std::vector<VIPPriceTier> tiers;
    for (const auto& [first, price] : prices) {
        // Steps of 10 from 1 and 20 from 4 become 1 to 3 at 10, and 4 to the largest count at 20.
        // A step closes the tier before it, so the steps must ascend.
        if (!tiers.empty()) tiers.back().maxCount = first - 1;
        tiers.push_back({.minCount = first, .maxCount = std::numeric_limits<int32_t>::max(), .needCount = price});
    }
    return tiers;
}

std::vector<PhysicalUpperLimit> staminaBands() {
    std::vector<PhysicalUpperLimit> bands;
    for (const LevelRow& row : gameData().levels) {
        // Levels 1, 2 and 3 with caps of 100, 100 and 120 give a band from 1 to 2 and one from 3
        // on. The last band stays open-ended because no later level closes it.
        if (!bands.empty() && bands.back().physicalValue == row.staminaCap) continue;
        if (!bands.empty()) bands.back().maxLevel = row.level - 1;
        bands.push_back({row.level, PhysicalUpperLimit::kOpenEnded, row.staminaCap});
    }
    return bands;
}

DeityBeastData beastTables() {
    DeityBeastData tables;
    for (const BeastRow& beast : gameData().beasts) {
        for (const auto& [attribute, perLevel] : beast.perLevel.list()) {
            auto& bonus = tables.attrAddMap[beast.id].emplace_back(DeityBeastDataItem{.attr = attribute});
            // An attribute of 2 per level gives 2, 4, 6 for levels 1, 2, 3. The values carry no
            // level, so their positions follow the order of `beastLevels`.
            for (const BeastLevelRow& row : gameData().beastLevels) bonus.percentLevel.push_back(perLevel * row.level);
        }
        // The prices of the levels do not depend on the beast, so the same rows are repeated under
        // each id.
        for (const BeastLevelRow& row : gameData().beastLevels) {
            tables.levelupMap[beast.id].push_back({row.level, row.souls, row.copper, row.playerLevel});
        }
    }
    return tables;
}

GemStoneData gemTable() {
    GemStoneData table;
    for (const ItemRow& row : gameData().items) {
        if (row.type() != ITEM_TYPE_STONE) continue;
        // Only a gem's first attribute is sent, and `at` throws for a gem that has none. The
        // quality goes out one lower than in the table, a 3 as 2.
        const AttrValue bonus = row.attributes.list().at(0);
        table.gemData[row.gem].push_back({row.gem, bonus.id, row.level, bonus.value, row.quality - 1});
    }
    return table;
}

}  // namespace

void writeTables(USER_PlayerLoginResponse& reply) {
    const GameData& data = gameData();
    for (const FunctionRow& row : data.functions) reply.functions.push_back(functionRecord(row));
    for (const VipLevelRow& row : data.vipLevels) reply.vipLevels.push_back({row.level, row.charge, row.desc});
    for (const PrivilegeRow& row : data.privileges) {
        reply.vipSettings.push_back(settingRecord(row));
        // A privilege without prices gets no entry at all, not an empty list of tiers.
        if (!row.prices.empty()) reply.vipPrices.tiers[row.id] = priceTiers(row.prices);
    }
    reply.deityBeasts = beastTables();
    reply.gems = gemTable();
    reply.battleSpeedUpLevel = kBattleSpeedUpLevel;
    reply.stats.physicalUpperLimit = staminaBands();
    reply.stats.fightPowerMap.assign(fightPowerWeights().begin(), fightPowerWeights().end());
}

}  // namespace velmoran::server

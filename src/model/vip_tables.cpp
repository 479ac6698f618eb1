/*
 * Looks up what a VIP level grants, what a paid use costs and how far the next level is. Lookups
 * of an allowance find the privilege's `VIPSetting` first and then search its levels for an exact
 * match, the next one above or the nearest one below. Those without a level parameter take the
 * player's level at the time of the call. The list push replaces all counters, so a pointer from
 * `findVipInfoById` must not be kept across it.
 */
#include "model/vip_tables.h"

#include <algorithm>

#include "core/lookup.h"
#include "model/player.h"

namespace velmoran {
namespace {

/// Entries above it are never offered as the next level's.
constexpr int kHighestOfferedLevel = 29;

}  // namespace

VIPSetting::VIPSetting(const VIPSettingRecord& record) : type(record.type) {
    for (const auto& [level, count] : record.freeCounts) levelInfo[level] = {.vipLevel = level, .freeCount = count};
    for (const auto& [level, count] : record.payCounts) {
        // An entry made from the free counts keeps them and only gains its paid count, so this
        // loop must come second. Free {3: 2} with paid {3: 5, 4: 1} gives 2 + 5 at level 3 and 0 +
        // 1 at level 4.
        levelInfo.try_emplace(level, VIPLevelInfo{.vipLevel = level}).first->second.payCount = count;
    }
}

const VIPLevelInfo* VIPSetting::getLevelInfo(int vipLevel) const {
    return findIn(levelInfo, vipLevel);
}

const VIPLevelInfo* VIPSetting::getNextLevelInfo(int vipLevel) const {
    // Levels without an entry are skipped: with entries at 2 and 5, level 2 gives the entry of 5,
    // and level 5 gives null.
    const auto next = levelInfo.upper_bound(vipLevel);
    return next != levelInfo.end() && next->first <= kHighestOfferedLevel ? &next->second : nullptr;
}

const VIPLevelInfo* VIPSetting::getReachedLevelInfo(int vipLevel) const {
    // With entries at 2 and 5, level 4 gives the entry of 2, and level 1 gives null.
    for (int level = vipLevel; level >= 0; --level) {
        if (const VIPLevelInfo* entry = getLevelInfo(level)) return entry;
    }
    return nullptr;
}

const VIPSetting* VipTables::findVipLevel(VipId id) const {
    return findIn(vipSettings, id);
}

const VIPLevelInfo* VipTables::findVipLevelInfo(VipId id, int vipLevel) const {
    const VIPSetting* setting = findVipLevel(id);
    return setting ? setting->getLevelInfo(vipLevel) : nullptr;
}

const VIPLevelInfo* VipTables::getPlayerVipInfo(VipId id) const {
    return findVipLevelInfo(id, player().vipLevel);
}

const VIPLevelInfo* VipTables::getNowVipInfo(VipId id) const {
    const VIPSetting* setting = findVipLevel(id);
    return setting ? setting->getReachedLevelInfo(player().vipLevel) : nullptr;
}

const VIPLevelInfo* VipTables::getNextVipInfo(VipId id) const {
    const VIPSetting* setting = findVipLevel(id);
    return setting ? setting->getNextLevelInfo(player().vipLevel) : nullptr;
}

int VipTables::getVipLevel(VipId id, int32_t payCount) const {
    for (int level = 0; level <= MAX_VIP_LEVEL; ++level) {
        const VIPLevelInfo* entry = findVipLevelInfo(id, level);
        // A level without an entry is passed over, not taken as one with 0 paid uses.
        if (entry && entry->payCount == payCount) return level;
    }
    return 0;
}

const VIPInfo* VipTables::findVipInfoById(VipId id) const {
    return findBy(vipInfos, id, &VIPInfo::id);
}

VIPInfo VipTables::countersOf(VipId id) const {
    const VIPInfo* counters = findVipInfoById(id);
    return counters ? *counters : VIPInfo{.id = id};
}

int32_t VipTables::getVipCost(VipId id, int useNumber) const {
    const auto* tiers = findIn(vipDataIos, id);
    if (!tiers) return 0;
    for (const VIPPriceTier& tier : *tiers) {
        // Both bounds belong to the tier; where tiers overlap, the first in the list wins.
        if (tier.minCount <= useNumber && useNumber <= tier.maxCount) return tier.needCount;
    }
    return 0;
}

void apply(const USER_SyncPlayerVIPLevelInfo& push) {
    vipTables().vipInfos = push.vipInfos;
}

void apply(const USER_SyncVIPInfo& push) {
    if (VIPInfo* counters = findBy(vipTables().vipInfos, push.info.id, &VIPInfo::id)) *counters = push.info;
}

VipProgress vipProgress() {
    const Player& self = player();
    VipProgress progress{.next = findIn(vipTables().vipLevels, self.vipLevel + 1)};
    if (!progress.next) {
        progress.text = std::to_string(self.totalCharge);
        return progress;
    }
    // A total of 300 toward 500 reads "300/500", with 200 needed and a share of 0.6.
    const int64_t goal = progress.next->min;
    progress.text = std::to_string(self.totalCharge) + "/" + std::to_string(goal);
    // A total already past the next level's, before the level has caught up, needs nothing more rather than less.
    progress.needed = std::max<int64_t>(0, goal - self.totalCharge);
    // A level that asks for nothing more is as good as reached.
    if (goal > 0) progress.share = std::clamp(double(self.totalCharge) / double(goal), 0.0, 1.0);
    return progress;
}

}  // namespace velmoran

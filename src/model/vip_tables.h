#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/model.h"
#include "protocol/vip.h"

namespace velmoran {

/// A privilege's allowance at one VIP level.
struct VIPLevelInfo {
    int vipLevel = 0;
    int32_t freeCount = 0;
    int32_t payCount = 0;

    int32_t getTotalCount() const { return freeCount + payCount; }
    bool operator==(const VIPLevelInfo&) const = default;
};

/// One privilege, with an entry for each VIP level that lists it.
struct VIPSetting {
    VIPSetting() = default;
    explicit VIPSetting(const VIPSettingRecord& record);

    int8_t type = 0;
    std::map<int, VIPLevelInfo> levelInfo;

    const VIPLevelInfo* getLevelInfo(int vipLevel) const;
    /// The entry of the lowest level above the given one.
    const VIPLevelInfo* getNextLevelInfo(int vipLevel) const;
    /// The entry of the highest level up to the given one.
    const VIPLevelInfo* getReachedLevelInfo(int vipLevel) const;
};

/// What each VIP level grants, and what the player has left of it today. A lookup gives null for none.
struct VipTables {
    std::map<int, VIPLevel> vipLevels;
    std::map<VipId, VIPSetting> vipSettings;
    std::vector<VIPInfo> vipInfos;
    std::map<VipId, std::vector<VIPPriceTier>> vipDataIos;

    const VIPSetting* findVipLevel(VipId id) const;
    const VIPLevelInfo* findVipLevelInfo(VipId id, int vipLevel) const;

    /// The allowance at exactly the player's VIP level.
    const VIPLevelInfo* getPlayerVipInfo(VipId id) const;
    /// The allowance at the player's VIP level or the nearest one below.
    const VIPLevelInfo* getNowVipInfo(VipId id) const;
    /// The allowance that a higher VIP level would bring.
    const VIPLevelInfo* getNextVipInfo(VipId id) const;
    /// The lowest VIP level with exactly this many paid uses; 0 when there is none.
    int getVipLevel(VipId id, int32_t payCount) const;

    const VIPInfo* findVipInfoById(VipId id) const;
    /// The player's counters, all 0 when the server has sent none.
    VIPInfo countersOf(VipId id) const;
    /// The price of the paid use with this number; 0 when no tier holds it.
    int32_t getVipCost(VipId id, int useNumber) const;
};

/// How far the player's total top-up has come toward the next VIP level.
struct VipProgress {
    const VIPLevel* next = nullptr;  // none at the top
    double share = 1;                // of the bar, full at the top and for a next level that asks nothing
    std::string text;                // "total/needed", or the total alone at the top
    int64_t needed = 0;              // still to top up
};

VipProgress vipProgress();

inline VipTables& vipTables() {
    return roleState<VipTables>();
}

void apply(const USER_SyncPlayerVIPLevelInfo& push);
/// Counters that the player does not have are ignored.
void apply(const USER_SyncVIPInfo& push);

}  // namespace velmoran

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/vip.h"

namespace velmoran {

/// The states of a VIP level's pack.
enum VipPackState : int { kPackBuyable = 0, kPackBought = 1, kPackLocked = 2 };

/// A VIP level's gift pack, the VIP pages' own figures, or a gift of the first top-up, as their readers fill it.
struct VipChargeData {
    std::optional<Prize> gameItem;
    int btnState = -1;
    int32_t originalPrice = 0;
    int32_t privilegePrice = 0;
    int isShown = -1;
    std::string url;
    std::string animationId;
    std::vector<int> stateArr;  // by VIP level, level 1 first

    void VIPLoad(const IOS_VIP_OpenResponse& reply);
    /// The goods of all groups, in order, go to `goods`.
    void syncLoad(const VipPack& pack, std::vector<Prize>& goods);
    /// The last record of the group; none for an empty one.
    void firstLoad(const PrizeGroup<int16_t>& gift);
};

/// The packs of every VIP level, level 1 first, which the pack sync sends.
struct VipPacks {
    std::vector<std::vector<Prize>> vip_items;
    std::vector<VipChargeData> vip_state;
    /// The portrait that the pages take when the top-ups grow; empty until the servers name one.
    std::string CZUrl;

    /// A sync without packs keeps those held.
    void take(const IOS_VIP_PackInfoSync& sync);
};

inline VipPacks& vipPacks() {
    return roleState<VipPacks>();
}

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

constexpr int MAX_VIP_LEVEL = 12;

/// The privileges whose allowance grows with the VIP level.
enum VipId : int32_t {
    VIP_ID_MONEYTREE = 1,
    VIP_ID_EQUIP_UPGRADE_RATE = 2,
    VIP_ID_EQUIP_UPGRADE_CD = 3,
    VIP_ID_BAG_SIZE = 4,
    VIP_ID_FATEBAG_SIZE = 5,
    VIP_ID_ARENA_TIME = 6,
    VIP_ID_ARENA_WIN_CD = 7,
    VIP_ID_ARENA_LOSE_CD = 8,
    VIP_ID_ELITE_STAGE_RESET = 9,
    VIP_ID_PHYSICAL_POWER_BUY = 10,
    VIP_ID_MAKEITEM = 11,
    VIP_ID_FARM_EXTEND = 12,
    VIP_ID_FARM_SEED_REFRESH = 13,
    VIP_ID_FARM_SEED_REFRESH_DIRECTLY = 14,
    VIP_ID_FARM_PLANT_CD = 15,
    VIP_ID_FARM_PLANT_CION_TIME = 16,
    VIP_ID_DRAGON_BALL_TOTAL = 17,
    VIP_ID_DRAGON_BALL_EXP_RATE = 18,
    VIP_ID_HUNT_AUTO = 19,
    VIP_ID_BATTKE_SKIP = 20,
    VIP_ID_TREASURE_LOOT = 21,
    VIP_ID_TREASURE_SEND = 22,
    VIP_ID_TREASURE_REFRESH = 23,
    VIP_ID_TREASURE_REFRESH_DIRECTLY = 24,
    VIP_ID_YUANSHEN_ATTR3 = 25,
    VIP_ID_FILL_SIGN = 26,
    VIP_ID_HUNT_FOURSTAT = 27,
    VIP_ID_YUANSHEN_ATTR4 = 29,
    VIP_ID_YUANSHEN_ATTR4_TXT = 30,
    VIP_ID_YUANSHEN_ATTR3_TXT = 31,
    VIP_ID_HUNT_AUTO_LEVEL = 32,
    VIP_ID_POWER_BUY = 33,
    VIP_ID_GEM_SEEK_ADD = 35,
    VIP_ID_PK = 42,
    VIP_CLEAN_ENHANCE_CD = 44,
    VIP_ID_SEIZE_TREASESURE_OPEN_CARD = 45,
    VIP_ID_SEIZE_TREASESURE_CARD = 46,
    VIP_ID_GEM_SEEK = 47,
    VIP_ID_ADVENTURE = 48,
};

struct VIPLevel {
    int32_t level = 0;
    int64_t min = 0;  // the total charge that reaches it
    std::string desc;

    void fields(auto& io) { io(level, min, utf(desc)); }
};

/// A privilege's free and paid allowances, at those VIP levels that have one.
struct VIPSettingRecord {
    struct Allowance {
        int8_t vipLevel = 0;
        int32_t count = 0;

        void fields(auto& io) { io(vipLevel, count); }
    };

    VipId id{};
    int8_t type = 0;
    std::vector<Allowance> freeCounts;
    std::vector<Allowance> payCounts;

    void fields(auto& io) { io(id, type, list<int32_t>(freeCounts), list<int32_t>(payCounts)); }
};

/// What the player has left of a privilege today.
struct VIPInfo {
    VipId id{};
    int32_t freeCount = 0;
    int32_t payCount = 0;
    int32_t payCost = 0;  // premium price of the next paid use

    void fields(auto& io) { io(id, freeCount, payCount, payCost); }
};

/// The price of the paid uses numbered `minCount` to `maxCount`, both included.
struct VIPPriceTier {
    int32_t minCount = 0;
    int32_t maxCount = 0;
    std::string costState;
    int32_t needCount = 0;
    int32_t getValue = 0;

    void fields(auto& io) { io(minCount, maxCount, utf(costState), needCount, getValue); }
};

struct VIPPrices {
    std::map<VipId, std::vector<VIPPriceTier>> tiers;

    void fields(auto& io) {
        io(list<int16_t>(tiers, [](auto& ofPrivilege) { return list<int16_t>(ofPrivilege); }));
    }
};

struct USER_SyncPlayerVIPLevelInfo {
    static constexpr MessageId id = Protocol::USER_SyncPlayerVIPLevelInfo;
    std::vector<VIPInfo> vipInfos;

    void fields(auto& io) { io(blob(list<int32_t>(vipInfos))); }
};

struct USER_SyncVIPInfo {
    static constexpr MessageId id = Protocol::USER_SyncVIPInfo;
    VIPInfo info;

    void fields(auto& io) { io(info); }
};

/// What the servers say of the player's top-ups, of which the client keeps the portrait of the VIP pages.
struct USER_SyncChargeInfoNew {
    static constexpr MessageId id = Protocol::USER_SyncChargeInfoNew;
    std::string CZUrl;  // a picture name

    void fields(auto& io) { io(unused<int8_t>(), unused<int8_t>(), unused<int8_t>(), unused<int16_t>(), CZUrl); }
};

/// The VIP pages' own figures: the portrait and a state for each level's pack, level 1 first.
struct IOS_VIP_OpenRequest {
    static constexpr MessageId id = Protocol::IOS_VIP_OpenRequest;
};

struct IOS_VIP_OpenResponse {
    static constexpr MessageId id = Protocol::IOS_VIP_OpenResponse;
    static constexpr int8_t kWithDetails = 2;
    int8_t isShown = 0;  // kWithDetails shows the details button
    std::string url;
    std::string animationId;  // the portrait's picture name
    Bytes states;             // 0 can be bought, 1 bought, 2 locked

    void fields(auto& io) { io(isShown, url, animationId, states); }
};

struct IOS_VIP_BuyPackRequest {
    static constexpr MessageId id = Protocol::IOS_VIP_BuyPackRequest;
    int8_t level = 0;

    void fields(auto& io) { io(level); }
};

struct IOS_VIP_BuyPackResponse {
    static constexpr MessageId id = Protocol::IOS_VIP_BuyPackResponse;
    int8_t level = 0;

    void fields(auto& io) { io(level); }
};

/// A VIP level's gift pack: its goods in groups, and its prices in premium currency.
struct VipPack {
    int8_t btnState = -1;
    int32_t originalPrice = 0;
    int32_t privilegePrice = 0;  // the one charged
    std::vector<PrizeGroup<int16_t>> groups;

    void fields(auto& io) { io(btnState, originalPrice, privilegePrice, list<int16_t>(groups)); }
};

/// The packs of every level, level 1 first; none keeps those held.
struct IOS_VIP_PackInfoSync {
    static constexpr MessageId id = Protocol::IOS_VIP_PackInfoSync;
    int8_t firstShown = 0;
    std::vector<VipPack> packs;

    void fields(auto& io) { io(firstShown, blobs<int16_t>(packs)); }
};

/// The VIP level whose pack the hub's gift icon offers, and the page that the VIP pages open on.
struct IOS_VIP_PackStatusSync {
    static constexpr MessageId id = Protocol::IOS_VIP_PackStatusSync;
    int8_t giftLevel = -1;
    int8_t page = 1;

    void fields(auto& io) { io(giftLevel, page); }
};

struct IOS_CHARGE_FirstChargeOpenRequest {
    static constexpr MessageId id = Protocol::IOS_CHARGE_FirstChargeOpenRequest;
};

/// The first top-up's gifts, one in each group.
struct IOS_CHARGE_FirstChargeOpenResponse {
    static constexpr MessageId id = Protocol::IOS_CHARGE_FirstChargeOpenResponse;
    static constexpr int8_t kClaimable = 1;
    int8_t state = 0;
    std::string picture;
    std::vector<PrizeGroup<int16_t>> gifts;

    void fields(auto& io) { io(state, picture, blobs<int16_t>(gifts)); }
};

struct IOS_CHARGE_GetFirstChargeAwardRequest {
    static constexpr MessageId id = Protocol::IOS_CHARGE_GetFirstChargeAwardRequest;
};

struct IOS_CHARGE_GetFirstChargeAwardResponse {
    static constexpr MessageId id = Protocol::IOS_CHARGE_GetFirstChargeAwardResponse;
    static constexpr int8_t kGranted = 1;
    int8_t state = 0;

    void fields(auto& io) { io(state); }
};

/// Whether the hub offers the first top-up's gift.
struct IOS_Fir_Pay {
    static constexpr MessageId id = Protocol::IOS_Fir_Pay;
    static constexpr int8_t kOffered = 1;  // the hub offers the first-recharge reward
    static constexpr int8_t kWithdrawn = 0;
    int8_t state = kOffered;

    void fields(auto& io) { io(state); }
};

}  // namespace velmoran

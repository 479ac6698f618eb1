/*
 * Quotes and carries out enhancement tries on equipment, worn or in the bag. The quote and the try
 * share the same helpers for chance, cost and cool-down, so what the window shows is what the try
 * uses. A try runs through its refusals first, then draws its outcome, takes payment, extends the
 * stored cool-down and only then raises the piece. A failed try still costs copper, counts for the
 * daily task and adds to the cool-down.
 */
#include <algorithm>
#include <cmath>

#include "protocol/equipment.h"
#include "protocol/vip.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"
#include "server/role/records.h"
#include "server/role/strength.h"

// Enhancing a piece by a step for copper, with a chance that falls as the piece rises, now and then a crit of two or
// three steps, and a cool-down that grows with every try until the VIP level that lifts it.
namespace velmoran::server {
namespace {

constexpr int8_t kBlueQuality = 3;
constexpr int16_t kBlueLimit = 30;
constexpr int32_t kCoolDownStep = 120;  // seconds a try adds
constexpr int32_t kLeastChance = 40;    // per cent
constexpr int32_t kLockPrice = 2;       // premium, for a sure success
constexpr double kDoubleCrit = 0.10;
constexpr double kTripleCrit = 0.03;

struct CoolDown {
    static constexpr auto section = "enhancing";
    int64_t until = 0;  // on the server's clock, in seconds

    SAVED_FIELDS(until)
};

bool hasNoCoolDown(const Role& role) {
    return vipCounter(role, VIP_CLEAN_ENHANCE_CD).payCount > 0;
}

bool mayLock(const Role& role) {
    // The lock is granted by a counter of exactly -1; a zero or positive count does not give it.
    return vipCounter(role, VIP_ID_EQUIP_UPGRADE_RATE).payCount == -1;
}

int32_t restOf(Call& call) {
    // The privilege overrides whatever end time is still stored from before it was gained.
    if (hasNoCoolDown(roleOf(call))) return 0;
    return static_cast<int32_t>(std::max<int64_t>(0, call.state<CoolDown>().until - call.server.clock.now()));
}

/// What paying off the rest of a cool-down costs: a share of the price per started minute.
int64_t payOffPrice(const Role& role, int32_t rest) {
    const int32_t perMinute = vipCounter(role, VIP_ID_EQUIP_UPGRADE_CD).payCost;
    return static_cast<int64_t>(std::floor((rest + 59) / 60.0 * perMinute / 100));
}

int16_t limitOf(const Role& role, const Item& piece) {
    const int16_t owner = static_cast<int16_t>(role.level);
    // A blue piece stops at 30 or at the role's level, whichever is lower; other qualities are
    // bound by the role's level alone.
    return piece.row().quality == kBlueQuality ? std::min(kBlueLimit, owner) : owner;
}

int32_t chanceOf(const Item& piece) {
    // The chance loses a point per level until the floor: level 10 gives 85, and from level 55 on
    // it stays at 40.
    return std::max(kLeastChance, 95 - piece.level);
}

int32_t costOf(const Item& piece) {
    // A piece of quality 3 at level 10 costs 500 + 100 * 10 * 4 = 4500 copper; at level 0 quality
    // makes no difference and the cost is 500.
    return 500 + 100 * piece.level * (piece.row().quality + 1);
}

EQUIPMENT_UpgradeInfoResponse infoOf(Call& call, const Item& piece) {
    // The attributes are worked out on a copy one level higher, so asking for a preview leaves the
    // real piece untouched.
    Item next = piece;
    ++next.level;
    return {.equipId = piece.id,
            .prob = chanceOf(piece),
            .cd = restOf(call),
            .cost = costOf(piece),
            .upLevel = next.level,
            .attributes = bonusOf(next).list()};
}

Item* pieceOf(Call& call, int32_t instanceId) {
    Item* piece = roleOf(call).findItem(instanceId);
    return piece && piece->row().type() == ITEM_TYPE_EQUIP ? piece : nullptr;
}

void tellInfo(Call& call, const EQUIPMENT_UpgradeInfoRequest& request) {
    const Item* piece = pieceOf(call, request.itemId);
    if (!piece) return call.refuse("没有这件装备");
    call.reply(infoOf(call, *piece));
}

int16_t stepsOf(Call& call) {
    // One roll decides both crits: below 0.03 gives three steps, from there to below 0.13 gives
    // two, and the rest gives one.
    const double roll = call.server.random.real();
    if (roll < kTripleCrit) return 3;
    return roll < kTripleCrit + kDoubleCrit ? 2 : 1;
}

void enhance(Call& call, const EQUIPMENT_UpgradeRequest& request) {
    Role& role = roleOf(call);
    Item* piece = pieceOf(call, request.itemId);
    if (!piece) return call.refuse("没有这件装备");
    if (piece->level >= limitOf(role, *piece)) return call.refuse("装备强化等级不能超过角色等级。");
    if (request.lockSuccess && !mayLock(role)) return call.refuse("VIP等级不足，无法锁定成功率");
    const int32_t rest = restOf(call);
    const bool payingOff = request.payOffCoolDown && rest > 0;
    // A cool-down that is still running blocks a try only once it has reached kCoolDownLock; below
    // that, tries go on and their time piles up.
    if (!payingOff && rest >= kCoolDownLock) {
        return call.reply(EQUIPMENT_UpgradeResponse{.result = EQUIPMENT_UpgradeResponse::FailedQuietly,
                                                    .message = "强化冷却中，请稍后再试"});
    }
    const int32_t instanceId = piece->id;
    const int64_t premium = (request.lockSuccess ? kLockPrice : 0) + (payingOff ? payOffPrice(role, rest) : 0);
    // A locked try skips the chance roll, but the steps are still drawn, so it can crit too.
    const bool succeeded = request.lockSuccess || call.server.random.between(1, 100) <= chanceOf(*piece);
    const int16_t steps = succeeded ? stepsOf(call) : 0;
    if (!payOrRefuse(call, {.copper = costOf(*piece), .premium = premium})) return;
    if (!hasNoCoolDown(roleOf(call))) {
        CoolDown& coolDown = call.state<CoolDown>();
        const int64_t now = call.server.clock.now();
        // Paying off starts again from now, leaving 120 seconds. Otherwise the time is added to
        // what remains: 100 seconds left become 220. An end time already past counts as now, so
        // idle time earns no credit.
        coolDown.until = (payingOff ? now : std::max(coolDown.until, now)) + kCoolDownStep;
    }
    advanceDailyTask(call, chore::kEnhance);
    // The piece is looked up again by its instance id, so that nothing after the payment depends
    // on a pointer taken before it.
    piece = roleOf(call).findItem(instanceId);
    if (!succeeded) return call.reply(EQUIPMENT_UpgradeResponse{.message = "强化失败"});

    // A crit cannot pass the limit: a blue piece at level 29 that gains three steps ends at 30 for
    // a role of level 30 or more.
    piece->level = std::min<int16_t>(static_cast<int16_t>(piece->level + steps), limitOf(roleOf(call), *piece));
    // Attributes are pushed for a unit that wears this very instance; a piece lying in the bag
    // changes nobody's.
    for (const Unit& unit : roleOf(call).team) {
        if (std::ranges::any_of(unit.equipment, [&](const auto& worn) { return worn && worn->id == instanceId; })) {
            pushAttributes(call, unit);
        }
    }
    const ItemRecord record = recordOf(*piece);
    call.reply(EQUIPMENT_UpgradeResponse{.result = EQUIPMENT_UpgradeResponse::Succeeded,
                                         .level = record.level,
                                         .reqLevel = record.reqLevel,
                                         .prefix = record.powerUpPrefix,
                                         .attributes = record.attrAdd});
}

}  // namespace

void addEnhancing(Server& server) {
    server.on<EQUIPMENT_UpgradeInfoRequest>(tellInfo);
    server.on<EQUIPMENT_UpgradeRequest>(enhance);
}

}  // namespace velmoran::server

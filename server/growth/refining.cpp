/*
 * Runs the refining of spirit nodes for the units of a team: raising stars, activating lines and
 * rerolling them. The three actions share one path: find the node, check the request and the cost,
 * change the node in place, then settle. Settling comes last because it spends the cost and
 * recomputes the unit's bonus from the nodes as they then are. The hooks at the end add refining
 * data to replies that belong to other features.
 */
#include "protocol/guild.h"
#include "protocol/player_login.h"
#include "protocol/role_sync.h"
#include "server/daily_tasks.h"
#include "server/growth/spirit_nodes.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/privileges.h"

// Spirit refining: stars for pills and guild contribution, lines activated for premium currency, and rerolls that
// keep the locked lines.
namespace velmoran::server {
namespace {

/// Null, after a refusal, when the unit or the node is not there.
SpiritNode* nodeOf(Call& call, RoleId unitId, int32_t number) {
    // The unit must be in the role and the number within 1 to kSpiritNodes before the node is
    // looked up, as the number less one is used directly as an index.
    if (!roleOf(call).findUnit(unitId) || number < 1 || number > kSpiritNodes) {
        call.refuse("没有这个元神");
        return nullptr;
    }
    return &spiritNodesOf(call).units[unitId][static_cast<size_t>(number - 1)];
}

/// Spends the cost, and gives the unit what its lines now add, in one push.
void settle(Call& call, RoleId unitId, const Cost& cost = {}) {
    // The bonus is summed over all the unit's nodes, so the caller must have finished changing its
    // node before this point.
    const Attributes bonus = bonusOf(spiritNodesOf(call).units[unitId]);
    changeRole(call, [&](Role& role) {
        // The cost is spent here without a chance to refuse, so callers check for a shortfall
        // first, before they touch the node.
        spend(role, cost);
        role.findUnit(unitId)->refining = bonus;
    });
    // Stars, activations and rerolls all come through here, so each of them counts for the daily
    // task.
    advanceDailyTask(call, chore::kRefining);
}

bool lineIsOpen(const Role& role, int32_t line) {
    if (line == 3) return vipCounter(role, VIP_ID_YUANSHEN_ATTR3).payCount > 0;
    if (line == 4) return vipCounter(role, VIP_ID_YUANSHEN_ATTR4).payCount > 0;
    return line >= 1 && line <= 2;
}

void openWindow(Call& call, const Refining_IosRequest& /*request*/) {
    Refining_IosResponse reply{.refiningFreeCount = spiritNodesOf(call).freeRerolls,
                               .refingItemId = kSpiritPill,
                               .refingItemName = gameData().items.get(kSpiritPill).name,
                               .refingItemCost = {kRerollPills.begin(), kRerollPills.end()}};
    const Role& role = roleOf(call);
    for (const Unit& unit : role.team) reply.roles.push_back(refiningRecord(call.server, role, unit));
    call.reply(reply);
}

void upStar(Call& call, const Refining_UpStarIosRequest& request) {
    SpiritNode* node = nodeOf(call, request.role, request.node);
    if (!node) return;
    if (node->level >= kMaxStars) return call.refuse("元神已满星");
    // The cost is taken from the node before its level goes up, so it is the price of the star
    // about to be gained.
    const Cost cost{.contribution = node->contributionNeeded(), .items = {{kSpiritPill, node->pillsNeeded()}}};
    if (auto reason = shortfall(roleOf(call), cost)) return call.refuse(std::move(*reason));
    ++node->level;
    settle(call, request.role, cost);
    call.reply(Refining_UpStarIosResponse{.node = recordOf(*node, request.node)});
}

void activate(Call& call, const Refining_ActivateRequest& request) {
    SpiritNode* node = nodeOf(call, request.role, request.node);
    if (!node) return;
    // A node without stars has no lines to activate, whatever the VIP level.
    if (node->level == 0 || !lineIsOpen(roleOf(call), request.line)) return call.refuse("这条属性还未开启");
    SpiritLine& line = node->lines.at(static_cast<size_t>(request.line - 1));
    // An active line is turned away before any cost is worked out, so a repeated request neither
    // charges again nor rerolls the line.
    if (line.active) return call.reply(Refining_ActivateResponse{.result = Refining_ActivateResponse::kRefused});
    const Cost cost{.premium = request.line == kSpiritLines ? kFourthActivationPrice : kActivationPrice};
    if (auto reason = shortfall(roleOf(call), cost)) return call.refuse(std::move(*reason));
    // The line gets its first value at once, rolled for the node's present level, so that settling
    // already counts it.
    roll(line, node->level, call.server.random);
    line.active = true;
    settle(call, request.role, cost);
    call.reply(Refining_ActivateResponse{
        .result = 0,
        .line = recordOf(*node, request.node).everyPropertyData.at(static_cast<size_t>(request.line - 1))});
}

/// Free first, then pills, then premium currency.
Cost rerollCost(Call& call, int locked) {
    SpiritNodes& nodes = spiritNodesOf(call);
    // An empty cost is the sign for a free reroll. The caller recognises it by the lack of both
    // items and premium, so a paid reroll must always carry one of them.
    if (nodes.freeRerolls > 0) return {};
    const int32_t pills = kRerollPills.at(static_cast<size_t>(locked));
    // Too few pills means that the whole price is in premium; the pills held are not used in part.
    if (roleOf(call).countOf(kSpiritPill) >= pills) return {.items = {{kSpiritPill, pills}}};
    return {.premium = kRerollPrices.at(static_cast<size_t>(locked))};
}

void reroll(Call& call, const Refining_SmeltingRequest& request) {
    SpiritNode* node = nodeOf(call, request.role, request.node);
    if (!node) return;
    int locked = 0;
    bool anyToRoll = false;
    for (const Refining_SmeltingRequest::Line& asked : request.lines) {
        if (asked.number < 1 || asked.number > kSpiritLines) return call.refuse("参数错误");
        SpiritLine& line = node->lines.at(static_cast<size_t>(asked.number - 1));
        // A lock is honoured only on an active line, so an inactive one neither raises the price
        // nor counts as something to roll.
        line.locked = line.active && asked.lock == PropertyData::kLocked;
        locked += line.locked ? 1 : 0;
        anyToRoll = anyToRoll || (line.active && !line.locked);
    }
    if (!anyToRoll) return call.refuse("没有可以洗练的属性");
    // The number of locked lines picks the price. The cap keeps it within the price tables even if
    // a request names a line more than once.
    const Cost cost = rerollCost(call, std::min(locked, kSpiritLines - 1));
    if (auto reason = shortfall(roleOf(call), cost)) return call.refuse(std::move(*reason));
    SpiritNodes& nodes = spiritNodesOf(call);
    // The free reroll is used up only here, after all refusals, so a rejected request does not
    // cost one.
    if (cost.premium == 0 && cost.items.empty()) --nodes.freeRerolls;
    for (SpiritLine& line : node->lines) {
        if (line.active && !line.locked) roll(line, node->level, call.server.random);
    }
    settle(call, request.role, cost);
    call.reply(Refining_SmeltingResponse{.lines = recordOf(*node, request.node).everyPropertyData,
                                         .refiningFreeCount = nodes.freeRerolls});
}

}  // namespace

void addRefining(Server& server) {
    server.on<Refining_IosRequest>(openWindow);
    server.on<Refining_UpStarIosRequest>(upStar);
    server.on<Refining_ActivateRequest>(activate);
    server.on<Refining_SmeltingRequest>(reroll);
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        login.stats.refiningCost = {kRerollPrices.begin(), kRerollPrices.end()};
        login.stats.refiningFreeCount = spiritNodesOf(call).freeRerolls;
    });
    server.hooks.on<Guild_Response>([](Call& call, Guild_Response& summary) {
        summary.refiningCost = {kRerollPrices.begin(), kRerollPrices.end()};
        summary.refiningFreeCount = spiritNodesOf(call).freeRerolls;
    });
    server.hooks.on<USER_CompanionRecuritResponse>([](Call& call, USER_CompanionRecuritResponse& joined) {
        // The record is filled in only when the role really has that unit; otherwise the reply
        // goes out as it was.
        if (const Unit* unit = roleOf(call).findUnit(joined.refining.ownerId)) {
            joined.refining = refiningRecord(call.server, roleOf(call), *unit);
        }
    });
}

}  // namespace velmoran::server

/*
 * Applies changes to a role and tells the client of them. `pay` and `grant` go through
 * `changeRole`, which copies the role, runs the change, sends the differences with `pushChanges`
 * and then runs the `RoleChanged` hooks. As the pushes come from comparing the copy with the role,
 * a change does not have to announce what it touched. `roleOf` hands out the role for all of this
 * and starts its new day on the way.
 */
#include "server/role/gains.h"

#include "protocol/role_sync.h"
#include "server/calendar.h"
#include "server/role/gain_push.h"
#include "server/role/privileges.h"
#include "server/role/records.h"
#include "server/role/strength.h"

namespace velmoran::server {
namespace {

/// Sends the message that `describe` makes of the role, unless it is the same as before.
void pushIfChanged(Call& call, const RoleChanged& change, auto describe) {
    // The encoded bytes are compared, so a message type needs no comparison of its own.
    const auto message = describe(change.after);
    if (encode(message) != encode(describe(change.before))) call.reply(message);
}

void pushUnit(Call& call, const RoleChanged& change, const Unit& unit) {
    const auto& [before, after] = change;
    const Unit* former = before.findUnit(unit.id);
    // A newcomer gets the joining message alone, which hooks may alter before it is sent.
    if (!former) {
        const USER_CompanionRecuritResponse joined{.companion = recordOf(after, unit),
                                                   .refining = {.ownerId = unit.id}};
        return call.reply(call.server.hooks.run(call, joined));
    }

    using enum UnitProperty::Type;
    USER_UnitPropertyInfo push{.role = unit.id};
    // Level and experience are asked of the role, since a companion that keeps pace with the team
    // has 0 in its own fields. Its level can thus change here while the unit itself stays the
    // same.
    const int32_t level = after.levelOf(unit);
    if (unit.id != kPlayerRole && (level != before.levelOf(*former) || after.expOf(unit) != before.expOf(*former))) {
        // The client ignores an experience of 0, and would keep showing that of the level before.
        push.properties = {{Exp, std::max<int64_t>(after.expOf(unit), 1)}, {LevelUpExp, gameData().level(level).exp}};
    }
    if (level != before.levelOf(*former)) push.properties.push_back({Level, level});
    const Attributes attributes = attributesOf(after, unit);
    if (attributes != attributesOf(before, *former)) push.attributes = attributes.list();
    if (!push.properties.empty() || !push.attributes.empty()) call.reply(push);
}

void pushOpenedFunctions(Call& call, const RoleChanged& change) {
    BATTLE_SendUnlockFunction push;
    for (const FunctionRow& row : gameData().functions) {
        if (change.after.hasOpened(row.id) && !change.before.hasOpened(row.id)) push.functionIds.push_back(row.id);
    }
    if (!push.functionIds.empty()) call.reply(push);
}

bool hasLostGemStack(const RoleChanged& change) {
    return std::ranges::any_of(change.before.gems, [&](const Item& gem) { return !change.after.countOf(gem.itemId); });
}

// The gain push makes the open screens redraw, so the counters and socket states that they show go ahead of it.
void pushChanges(Call& call, const RoleChanged& change) {
    pushIfChanged(call, change, [](const Role& role) { return USER_SyncPlayerVIPLevelInfo{vipCounters(role)}; });
    pushIfChanged(call, change, [](const Role& role) { return GEM_SyncEquimentSynth{socketStates(role)}; });
    if (const auto gains = gainPush(change.before, change.after); !gains.entries.empty()) call.reply(gains);
    // The gain push can empty a stack of gems, but not remove it.
    if (hasLostGemStack(change)) call.reply(GEM_SyncBackpack{recordsOf(change.after.gems)});
    if (change.after.fateBag != change.before.fateBag) {
        call.reply(HUNTFATE_SyncFateBag{recordsOf(change.after.fateBag)});
    }
    for (const Unit& unit : change.after.team) pushUnit(call, change, unit);
    pushOpenedFunctions(call, change);
}

}  // namespace

Role& roleOf(Call& call) {
    Role& role = call.state<Role>();
    const int32_t today = dayNumber(call.server.clock);
    // The exchange has to come first, so that the new day is stored even when there are no uses to
    // clear. A call that merely reads the role can therefore send this push, but only the first
    // one of a day.
    if (std::exchange(role.day, today) != today && !role.uses.empty()) {
        role.uses.clear();
        call.reply(USER_SyncPlayerVIPLevelInfo{vipCounters(role)});
    }
    return role;
}

bool pay(Call& call, const Cost& cost, const Prize& prize) {
    if (shortfall(roleOf(call), cost)) return false;
    // Cost and prize share one change, so the hooks see the net result, and cells that the cost
    // empties are free for the prize.
    changeRole(call, [&](Role& role) {
        spend(role, cost);
        receive(role, prize);
    });
    return true;
}

bool payOrRefuse(Call& call, const Cost& cost, const Prize& prize) {
    if (auto reason = shortfall(roleOf(call), cost)) {
        call.refuse(std::move(*reason));
        return false;
    }
    return pay(call, cost, prize);
}

void grant(Call& call, const Prize& prize) {
    changeRole(call, [&](Role& role) { receive(role, prize); });
}

bool roomOrRefuse(Call& call, const Prize& prize) {
    if (hasRoomFor(roleOf(call), prize)) return true;
    call.refuse(kBagFull);
    return false;
}

void changeRole(Call& call, const std::function<void(Role&)>& change) {
    Role& role = roleOf(call);
    // The change works on the role in place, so the copy must be taken before it, both for the
    // comparison and for the way back.
    const Role before = role;
    try {
        change(role);
        // Room that the change has made is filled from the waiting prizes at once, and they travel
        // in the same push.
        deliverWaiting(role);
    } catch (...) {
        role = before;  // the client will hear of none of it
        throw;
    }
    // The pushes go ahead of the hooks, so what a hook sends reaches the client after the change
    // that caused it. `after` is the live role and not a copy: a hook that changes the role sees
    // it move.
    pushChanges(call, {before, role});
    call.server.hooks.run(call, RoleChanged{before, role});
}

void pushAttributes(Call& call, const Unit& unit) {
    const Role& role = roleOf(call);
    // There is no former state to compare with here, so both messages are sent in full.
    call.reply(USER_UnitPropertyInfo{.role = unit.id, .attributes = attributesOf(role, unit).list()});
    call.reply(GEM_SyncEquimentSynth{socketStates(role)});
}

}  // namespace velmoran::server

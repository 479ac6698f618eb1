/*
 * Applies costs and prizes to a role. `spend` subtracts without checking, so `shortfall` must have
 * found nothing for the same role and cost just before. `receive` does not put items and fates
 * into the bags itself: it queues them as waiting and calls `deliverWaiting`, so new prizes and
 * old leftovers take the same path. `hasRoomFor` tries that path on a copy of the role.
 */
#include "server/role/ledger.h"

#include <limits>

#include "server/role/privileges.h"

namespace velmoran::server {
namespace {

/// The client counts every currency but copper in 32 bits, or hears of its changes in them.
int64_t limitOf(const Currency& currency) {
    return currency.property == PRO_PLAYER_MONEY ? std::numeric_limits<int64_t>::max()
                                                 : std::numeric_limits<int32_t>::max();
}

std::string lacking(int32_t itemId) {
    const ItemRow* row = gameData().items.find(itemId);
    return (row ? row->name : "物品") + "不足";
}

/// The cost with the price of its privilege's use added.
Cost priced(const Role& role, Cost cost) {
    if (!cost.use) return cost;
    // A cost of 10 premium for a privilege that has no free use left and a price of 20 comes to
    // 30.
    const VIPInfo counter = vipCounter(role, *cost.use);
    if (counter.freeCount <= 0) cost.premium += counter.payCost;
    return cost;
}

std::list<Item>& placeFor(Role& role, const ItemRow& row) {
    return row.type() == ITEM_TYPE_STONE ? role.gems : role.bag;
}

void takeItems(Role& role, ItemCount wanted) {
    auto& place = placeFor(role, gameData().items.get(wanted.id));
    for (Item& stack : place) {
        if (stack.itemId != wanted.id) continue;
        // Wanting 7 from stacks of 5 and 8 empties the first and leaves 6 in the second. `wanted`
        // is a copy that counts down, and the empty stacks go after the loop.
        const int32_t taken = std::min(stack.count, wanted.count);
        stack.count -= taken;
        wanted.count -= taken;
    }
    place.remove_if([](const Item& stack) { return stack.count == 0; });
}

/// Fills the template's stacks and then starts new ones, and leaves in `rest` what does not fit.
void stow(Role& role, ItemCount& rest) {
    const ItemRow& row = gameData().items.get(rest.id);
    auto& place = placeFor(role, row);
    // With a limit of 99, a rest of 10 puts 4 on a stack of 95 and keeps 6 for the next one.
    const auto fill = [&](Item& stack) {
        const int32_t added = std::min(rest.count, row.stackLimit() - stack.count);
        stack.count += added;
        rest.count -= added;
    };
    // Gems are not bound by the bag's size, but a new stack needs a count of 0, so what exceeds a
    // full stack has to wait. `addItemChanges` matches gems by template and so counts on one stack
    // for each.
    const auto hasFreeCell = [&] {
        return row.type() == ITEM_TYPE_STONE ? role.countOf(row.id) == 0 : std::ssize(place) < role.bagSize;
    };

    for (Item& stack : place) {
        if (stack.itemId == row.id) fill(stack);
    }
    while (rest.count > 0 && hasFreeCell()) fill(place.emplace_back(role.makeItem(row.id, 0)));
}

void gainExp(Role& role, int64_t exp) {
    const GameData& data = gameData();
    role.exp += exp;
    // With levels that take 100 and 150, a role at 90 that gains 200 goes from 290 to 190 and then
    // to 40, two levels up. The price is that of the level it leaves and the stamina that of the
    // level it reaches, so the order of the two lines matters.
    while (role.level < data.maxLevel() && role.exp >= data.level(role.level).exp) {
        role.exp -= data.level(role.level).exp;
        role.stamina += data.level(++role.level).staminaGift;
    }
    // This bites at the highest level, where the loop stops and experience would pile up without
    // end.
    role.exp = std::min(role.exp, data.level(role.level).exp);
    // Those who trail learn alongside.
    for (Unit& unit : role.team) {
        if (unit.id != kPlayerRole) teachCompanion(role, unit, exp);
    }
}

}  // namespace

std::optional<std::string> shortfall(const Role& role, const Cost& cost) {
    if (cost.use) {
        const VIPInfo counter = vipCounter(role, *cost.use);
        if (counter.freeCount <= 0 && counter.payCount <= 0) return "今日次数已用完";
    }
    // An amount below 0, as a request's count may lead to, would be a gain.
    const Cost due = priced(role, cost);
    for (const Currency& currency : kCurrencies) {
        // The sign is checked on the cost as given, since the privilege's price could hide it: -5
        // with a price of 20 would look like 15.
        if (amountOf(cost, currency) < 0 || amountOf(due, currency) > amountOf(role, currency)) {
            return lacking(currency.itemId);
        }
    }
    // Counts are summed per item, so a cost that lists the same item with 3 and with 4 needs 7 of
    // it.
    std::map<int32_t, int64_t> needed;
    for (const auto& [id, count] : cost.items) {
        needed[id] += count;
        if (count < 0 || !gameData().items.find(id) || needed[id] > role.countOf(id)) return lacking(id);
    }
    return std::nullopt;
}

void spend(Role& role, const Cost& cost) {
    // Priced before the use is counted below, so that it is the same price that `shortfall`
    // checked.
    const Cost due = priced(role, cost);
    for (const Currency& currency : kCurrencies) amountOf(role, currency) -= amountOf(due, currency);
    for (const ItemCount& wanted : cost.items) takeItems(role, wanted);
    if (cost.use) {
        PrivilegeUses& used = role.uses[*cost.use];
        ++(vipCounter(role, *cost.use).freeCount > 0 ? used.free : used.paid);
    }
}

bool hasRoomFor(const Role& role, const Prize& prize) {
    Role trial = role;
    // What is waiting already would otherwise be taken for a part of this prize that found no
    // room.
    trial.waitingItems.clear();
    trial.waitingFates.clear();
    receive(trial, prize);
    return trial.waitingItems.empty() && trial.waitingFates.empty();
}

void teachCompanion(const Role& role, Unit& companion, int64_t exp) {
    // Level 0 marks a companion that keeps pace with the team and has no experience of its own to
    // gather.
    if (companion.level <= 0 || exp <= 0) return;
    const GameData& data = gameData();
    companion.exp += exp;
    while (companion.level < role.level && companion.exp >= data.level(companion.level).exp) {
        companion.exp -= data.level(companion.level).exp;
        ++companion.level;
    }
    // Level with the team, it keeps pace from then on.
    if (companion.level >= role.level) {
        companion.level = 0;
        companion.exp = 0;
    }
}

void receive(Role& role, const Prize& prize) {
    // Experience comes before the new companions, so they take no share of it.
    gainExp(role, std::max<int64_t>(prize.exp, 0));
    role.totalCharge += std::max<int64_t>(prize.charge, 0);
    for (const Currency& currency : kCurrencies) {
        int64_t& held = amountOf(role, currency);
        // The room up to the limit is worked out first, so the sum cannot overflow: 2,147,483,640
        // held and 100 gained adds 7.
        held += std::min(std::max<int64_t>(amountOf(prize, currency), 0), limitOf(currency) - held);
    }
    for (const int32_t companion : prize.companions) {
        if (!role.findUnit(companion)) role.team.push_back({.id = gameData().companions.get(companion).id});
    }
    std::ranges::copy_if(prize.items, std::back_inserter(role.waitingItems), [](auto item) { return item.count > 0; });
    for (const int32_t fate : prize.fates) role.waitingFates.push_back(gameData().fates.get(fate).id);
    deliverWaiting(role);
}

void deliverWaiting(Role& role) {
    // An item that does not fit does not hold up those behind it, whereas fates move strictly from
    // the front.
    for (ItemCount& rest : role.waitingItems) stow(role, rest);
    std::erase_if(role.waitingItems, [](const ItemCount& rest) { return rest.count == 0; });

    while (!role.waitingFates.empty() && std::ssize(role.fateBag) < role.fateBagSize) {
        role.fateBag.push_back(role.makeFate(role.waitingFates.front()));
        role.waitingFates.erase(role.waitingFates.begin());
    }
}

}  // namespace velmoran::server

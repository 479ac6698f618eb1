/*
 * Works out what to tell a client by comparing two whole states of a role, so the code that
 * changed the role need not note down what it did. `gainPush` puts the property changes first and
 * then goes through `kPlaces`, where `addItemChanges` compares the items of one place. An entry is
 * added only when it has something to carry.
 */
#include "server/role/gain_push.h"

#include <limits>

#include "server/role/records.h"

namespace velmoran::server {
namespace {

/// The kinds of entry that speak of one place where items lie.
struct Place {
    std::list<Item> Role::*items;
    ItemLocation location;
    GainEntry::Kind added;
    // Where there is no kind for a removal, a stack that is gone is reported with a count of 0.
    std::optional<GainEntry::Kind> removed;
};

const std::array<Place, 3> kPlaces{{
    {&Role::bag, ItemLocation::Bag, GainEntry::TYPE_ITEM, GainEntry::TYPE_REMOVEITEM},
    {&Role::bank, ItemLocation::Bank, GainEntry::TYPE_BANKITEM, GainEntry::TYPE_REMOVEBANKITEM},
    {&Role::gems, ItemLocation::GemBag, GainEntry::TYPE_STONE, std::nullopt},
}};

void addItemChanges(USER_GetItem& push, const Place& place, const Role& before, const Role& after) {
    // Gems are matched by template and other items by record, and the same key names the stack in
    // a count change.
    const auto key = place.location == ItemLocation::GemBag ? &Item::itemId : &Item::id;
    std::vector<int32_t> removed;
    std::vector<StackChange> stacks;
    std::vector<ItemRecord> added;
    for (const Item& item : before.*place.items) {
        const Item* now = findBy(after.*place.items, item.*key, key);
        const int32_t count = now ? now->count : 0;
        // A pile that falls from 10 to 7 is sent as its new count 7, not as -3. A gem stack of 3
        // that is gone fails the first test, and since 0 differs from 3 it becomes a count change
        // to 0.
        if (!now && place.removed) {
            removed.push_back(item.id);
        } else if (count != item.count) {
            stacks.push_back({place.location, item.*key, count});
        }
    }
    for (const Item& item : after.*place.items) {
        if (!findBy(before.*place.items, item.*key, key)) added.push_back(recordOf(item));
    }

    if (place.removed && !removed.empty()) push.entries.push_back({.kind = *place.removed, .removedIds = removed});
    if (!stacks.empty()) push.entries.push_back({.kind = GainEntry::TYPE_UPDATE_ITEMCOUNT, .stacks = stacks});
    if (!added.empty()) push.entries.push_back({.kind = place.added, .items = added});
}

std::vector<PropertyChange> propertyChanges(const Role& before, const Role& after) {
    std::vector<PropertyChange> changes;
    // `addChange` sends a difference, cut to 32 bits, and `addValue` the new value as it is. Both
    // add nothing when nothing changed.
    const auto addChange = [&](PropertyId id, int64_t change) {
        using Limits = std::numeric_limits<int32_t>;
        if (change != 0) changes.push_back({id, std::clamp<int64_t>(change, Limits::min(), Limits::max())});
    };
    const auto addValue = [&](PropertyId id, int64_t former, int64_t value) {
        if (value != former) changes.push_back({id, value});
    };

    addValue(PRO_PLAYER_TOTALMONEY, before.copper, after.copper);
    for (const Currency& currency : kCurrencies) {
        addChange(currency.property, amountOf(after, currency) - amountOf(before, currency));
    }
    addValue(PRO_PLAYER_EXP, before.exp, after.exp);
    addValue(PRO_PLAYER_LEVELUP_EXP, gameData().level(before.level).exp, gameData().level(after.level).exp);
    // `exp` can fall while experience is gained, since a new level takes its price out of it, so
    // the gain is read from the totals.
    addChange(PRO_PLAYER_GAIN_EXP, after.totalExp() - before.totalExp());
    addValue(PRO_PLAYER_QUALITY, before.quality, after.quality);
    // In this order, since it is the charge that celebrates the level.
    addValue(PRO_PLAYER_VIPLEVEL, before.vipLevel(), after.vipLevel());
    addChange(PRO_PLAYER_CURRENCY_TOTAL, after.totalCharge - before.totalCharge);
    return changes;
}

}  // namespace

USER_GetItem gainPush(const Role& before, const Role& after) {
    USER_GetItem push;
    if (auto properties = propertyChanges(before, after); !properties.empty()) {
        push.entries.push_back({.kind = GainEntry::TYPE_PROPERTY, .properties = std::move(properties)});
    }
    for (const Place& place : kPlaces) addItemChanges(push, place, before, after);
    return push;
}

}  // namespace velmoran::server

/*
 * Derives a role's standing from its fields and the game tables, and finds things among its
 * belongings. Lookups return pointers into the role's own containers, or null, so they hold only
 * as long as the thing stays where it is.
 */
#include "server/role/role.h"

#include <utility>

namespace velmoran::server {

int32_t Role::vipLevel() const {
    int32_t reached = 0;
    for (const VipLevelRow& row : gameData().vipLevels) {
        // The last row reached wins, so the rows must rise in charge. With charges of 0, 100 and
        // 500, a total of 300 gives the second row's level.
        if (totalCharge >= row.charge) reached = row.level;
    }
    return reached;
}

bool Role::hasOpened(FunctionId function) const {
    const FunctionRow* row = gameData().functions.find(function);
    // A function without a row counts as closed.
    return row && level >= row->level;
}

int64_t Role::totalExp() const {
    int64_t total = exp;
    // At level 3 this adds the amounts of levels 1 and 2 to the experience within level 3.
    for (int32_t passed = 1; passed < level; ++passed) total += gameData().level(passed).exp;
    return total;
}

const Unit* Role::unitInSlot(int slot) const {
    const int32_t occupant = formation.at(slot);
    if (occupant == kSlotPlayer) return &team.front();
    return occupant > 0 ? findUnit(occupant) : nullptr;
}

const FighterRow& Role::rowOf(const Unit& unit) const {
    return unit.id == kPlayerRole ? gameData().jobs.get(job) : gameData().companions.get(unit.id);
}

const Item* Role::findItem(int32_t instanceId) const {
    for (const auto* place : {&bag, &bank, &gems}) {
        if (const Item* item = findBy(*place, instanceId, &Item::id)) return item;
    }
    for (const Unit& unit : team) {
        for (const auto& worn : unit.equipment) {
            if (worn && worn->id == instanceId) return &*worn;
        }
    }
    return nullptr;
}

Item* Role::findItem(int32_t instanceId) {
    return const_cast<Item*>(std::as_const(*this).findItem(instanceId));
}

const OwnedFate* Role::findFate(int32_t instanceId) const {
    for (const Unit& unit : team) {
        for (const auto& [slot, worn] : unit.fates) {
            if (worn.id == instanceId) return &worn;
        }
    }
    return findBy(fateBag, instanceId, &OwnedFate::id);
}

int32_t Role::countOf(int32_t itemId) const {
    int32_t count = 0;
    // The bank is left out, so items stored there do not count.
    for (const auto* place : {&bag, &gems}) {
        for (const Item& item : *place) count += item.itemId == itemId ? item.count : 0;
    }
    return count;
}

}  // namespace velmoran::server

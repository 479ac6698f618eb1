/*
 * Converts one side of a battle between a list of units and the parallel lists that travel, where
 * entry k of each list belongs to the k-th flag that is 1.
 */
#include "protocol/battle.h"

#include <algorithm>

namespace velmoran {
namespace {

constexpr size_t kSlots = size_t{kRanks} * kLanes;

}  // namespace

FormationSide FormationSide::of(const std::vector<FormationUnit>& units) {
    FormationSide side{.flags = Bytes(kSlots)};
    for (const FormationUnit& unit : units) {
        // Slots count from 1, so slot 9 sets flag 8; slot 0 or 10 makes at() throw
        // std::out_of_range.
        side.flags.at(unit.slot - 1) = 1;
        side.names.push_back(unit.name);
        side.hpMax.push_back(unit.hpMax);
        side.hp.push_back(unit.hp);
        side.mp.push_back(unit.rage);
        side.icon.push_back(unit.icon);
        side.level.push_back(unit.level);
        side.quality.push_back(unit.quality);
        side.nameCol.push_back(unit.nameCol);
    }
    return side;
}

std::vector<FormationUnit> FormationSide::units() const {
    // The shortest list sets the limit, so no index below runs past a list.
    const size_t described = std::min(
        {names.size(), hpMax.size(), hp.size(), mp.size(), icon.size(), level.size(), quality.size(), nameCol.size()});
    std::vector<FormationUnit> found;
    for (size_t index = 0; index < std::min(flags.size(), kSlots) && found.size() < described; ++index) {
        // Flags 0, 1, 0, 1 give slots 2 and 4 with entries 0 and 1.
        if (flags[index] != 1) continue;
        const size_t k = found.size();
        found.push_back(
            {static_cast<int>(index + 1), names[k], hpMax[k], hp[k], mp[k], icon[k], level[k], quality[k], nameCol[k]});
    }
    return found;
}

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "protocol/prize_group.h"

namespace velmoran {

/// Something to win or buy: an item, a fate or a companion. Each of their records converts to one.
struct Prize {
    Prize(ItemRecord item) : record(std::move(item)) {}
    Prize(Fate fate) : record(std::move(fate)) {}
    Prize(CompanionData companion) : record(std::move(companion)) {}

    std::variant<ItemRecord, Fate, CompanionData> record;

    const ItemRecord* item() const { return std::get_if<ItemRecord>(&record); }
    const Fate* fate() const { return std::get_if<Fate>(&record); }
    const CompanionData* companion() const { return std::get_if<CompanionData>(&record); }

    const std::string& name() const;
    /// On the scale of items, which lies one above that of companions.
    int quality() const;
    /// The amount to show with it; 0 for a companion.
    int64_t count() const;
};

/// The items, then the fates, then the companions.
template <class Count>
std::vector<Prize> prizesOf(const PrizeGroup<Count>& group) {
    std::vector<Prize> prizes(group.items.begin(), group.items.end());
    prizes.insert(prizes.end(), group.fates.begin(), group.fates.end());
    prizes.insert(prizes.end(), group.companions.begin(), group.companions.end());
    return prizes;
}

}  // namespace velmoran

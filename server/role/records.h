#pragma once

#include <vector>

#include "protocol/prize_group.h"
#include "server/role/role.h"

// What a role has, or could get, as messages describe it.

namespace velmoran::server {

/// The item that opens a gem socket.
constexpr int32_t kChisel = 325;
/// So many gems make one of the next level.
constexpr int kGemsPerSynthesis = 5;

/// Sockets count from 1.
constexpr int32_t chiselsToOpen(int socket) {
    return socket - 1;
}
constexpr int32_t copperToRemoveGem(int gemLevel) {
    return 1000 * gemLevel;
}

ItemRecord recordOf(const Item& item);
Fate recordOf(const OwnedFate& fate);
/// The main character is described as a player figure, as in the team of another player.
PetRecord recordOf(const Role& role, const Unit& unit);

template <class Owned>
auto recordsOf(const std::list<Owned>& owned) {
    std::vector<decltype(recordOf(owned.front()))> records;
    records.reserve(owned.size());
    for (const Owned& each : owned) records.push_back(recordOf(each));
    return records;
}

/// Which inlaid gems the gem bag could raise by a level, for every piece that holds a gem.
std::vector<StoneSync> socketStates(const Role& role);

// Things that nobody owns yet, such as prizes and goods, go by the id of their template.
ItemRecord showItem(ItemCount item);
Fate showFate(int32_t baseId);
CompanionData showCompanion(int32_t id);
/// A prize's currencies and experience, each as a resource item, and then its items.
std::vector<ItemRecord> showItems(const Prize& prize);

template <class Count>
PrizeGroup<Count> showPrize(const Prize& prize) {
    PrizeGroup<Count> group{.items = showItems(prize)};
    for (const int32_t fate : prize.fates) group.fates.push_back(showFate(fate));
    for (const int32_t companion : prize.companions) group.companions.push_back(showCompanion(companion));
    return group;
}

}  // namespace velmoran::server

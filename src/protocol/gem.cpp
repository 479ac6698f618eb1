/*
 * Looks up what a gem gives by kind and level, and answers which sockets of a piece hold
 * combinable gems.
 */
#include "protocol/gem.h"

#include <algorithm>

#include "core/lookup.h"

namespace velmoran {

const GemstoneDataItem* GemStoneData::getGemItemByGemKindLv(GemKind kind, int level) const {
    const auto* rows = findIn(gemData, kind);
    return rows ? findBy(*rows, level, &GemstoneDataItem::gemLevel) : nullptr;
}

bool StoneSync::canUpdateFlag() const {
    return std::ranges::find(data, SocketState::Combinable, &Entry::state) != data.end();
}

std::optional<SocketState> StoneSync::getStoneSyncState(int position) const {
    // Searches from the back, so the last entry for a position wins over earlier ones.
    const auto latest = std::ranges::find(data.rbegin(), data.rend(), position, &Entry::position);
    if (latest == data.rend()) return std::nullopt;
    return latest->state;
}

int StoneSync::getStoneSyncNum() const {
    int combinable = 0;
    // Stops at the first position without an entry, not at a NotCombinable one: with 1, 2 and 4
    // combinable the result is 2.
    for (int position = 1; const auto state = getStoneSyncState(position); ++position) {
        if (state == SocketState::Combinable) ++combinable;
    }
    return combinable;
}

}  // namespace velmoran

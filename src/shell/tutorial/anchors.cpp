/*
 * Stores resolvers by id and runs them only at lookup.
 */
#include "shell/tutorial/anchors.h"

namespace velmoran {

void Anchors::add(WidgetId id, std::function<Sighting()> resolve, int rank) {
    // Anchors of equal rank are kept side by side and asked in the order they were added.
    anchors_[std::string(id)].emplace(rank, std::move(resolve));
}

Sighting Anchors::resolve(WidgetId id) const {
    const auto found = anchors_.find(id);
    if (found == anchors_.end()) return miss();
    for (const auto& [rank, resolve] : found->second) {
        if (const Sighting sighting = resolve(); !sighting.isMiss()) return sighting;
    }
    return miss();
}

}  // namespace velmoran

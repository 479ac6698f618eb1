#pragma once

#include <vector>

#include "model/model.h"
#include "protocol/item.h"
#include "protocol/progress_id.h"
#include "protocol/stage_map.h"

namespace velmoran {

/// The compound that the workshop sends the player to finish, which only the workshop writes: its material search
/// fills it and opens the map of the stage that drops the material with `needShow` on the map's route, and a compound
/// made clears it. The map then shows the piece and the material in two boxes with their counts, reopens the compound
/// from the first and looks for the material's stage from the second.
struct MaterialHint {
    struct Entry {
        ItemRecord item;
        int32_t currCount = 0;
        int32_t needCount = 0;
        PackedProgress stage = kNoProgress;  // that drops it
        StageType stageType = StageType::TYPE_COMMON;
    };

    /// The piece that is compounded first, then its materials.
    std::vector<Entry> items;
    /// Which of `items` the player was sent for.
    size_t needShowIndex = 1;
    /// The piece's instance, by which the compound panel reopens on it wherever it is worn by then.
    int32_t pieceId = 0;

    const Entry* piece() const { return items.empty() ? nullptr : &items.front(); }
    const Entry* material() const { return needShowIndex < items.size() ? &items[needShowIndex] : nullptr; }
    /// After a compound: the boxes of a map that is up go with the change of the bag that the compound makes.
    void clear() { *this = {}; }
};

inline MaterialHint& materialHint() {
    return roleState<MaterialHint>();
}

}  // namespace velmoran

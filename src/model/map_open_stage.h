#pragma once

#include "model/model.h"
#include "protocol/progress_id.h"

namespace velmoran {

/// The stage that the chapter maps open on and that the stage window weighs its fights against, as a quest or a jump
/// asked for it. A map takes it from its route and clears it as it leaves, unless it was told to keep it for the next
/// map, as the one after a fight. Only the story writes it, through `StageUI::setOpenStage`: the chapter map and the
/// quest window's go button. The way to the map from the hub reads it.
struct MapOpenStage {
    PackedProgress stage = kNoProgress;
};

inline MapOpenStage& mapOpenStage() {
    return roleState<MapOpenStage>();
}

}  // namespace velmoran

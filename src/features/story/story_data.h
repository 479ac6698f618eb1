#pragma once

#include <map>
#include <optional>

#include "model/model.h"
#include "protocol/stage.h"
#include "protocol/stage_map.h"

namespace velmoran {

/// The last answers about stages, which name no stage themselves: the maps read them against the stage last tapped.
struct StageReplies {
    BATTLE_OpenInstanceUIResponse fuBen1;  // a stage not yet passed
    BATTLE_OpenInstanceUIResponse fuBen2;  // a passed stage
    BATTLE_OpenEliteInstUIResponse elite;

    const BATTLE_OpenInstanceUIResponse& forStage(bool passed) const { return passed ? fuBen2 : fuBen1; }
};

/// What passing each stage opens, by the stage's final fight.
struct StageUnlocks {
    std::map<PackedProgress, std::vector<StageUnlock>> openItemsFunOrPets;

    /// Null for a stage that opens nothing known.
    const std::vector<StageUnlock>* getOpenItemsFunOrPets(PackedProgress finalFight) const {
        const auto found = openItemsFunOrPets.find(finalFight);
        return found == openItemsFunOrPets.end() ? nullptr : &found->second;
    }
};

/// What the maps remember between visits.
struct StageMapMemory {
    /// The page of the common map from which the last fight or sweep started.
    std::optional<int> xiajienowstageid;
    /// The page of the elite map of the last elite fight.
    int shiliannowstageid = 1;
};

inline StageReplies& stageReplies() {
    return roleState<StageReplies>();
}
inline StageUnlocks& stageUnlocks() {
    return roleState<StageUnlocks>();
}
inline StageMapMemory& stageMapMemory() {
    return roleState<StageMapMemory>();
}

}  // namespace velmoran

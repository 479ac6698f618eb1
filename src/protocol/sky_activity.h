#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/progress_id.h"

namespace velmoran {

enum class SkyActivityId : int32_t { Escort = 0, Fortune = 1, Adventure = 2, GemHunt = 4, SeizeTreasure = 9 };

/// One entry of the sky activities hub.
struct ActivityData {
    SkyActivityId id{};
    std::string title;
    std::string desc;
    std::string uiClass;
    PackedProgress openStage = 0;  // the fight that the player must have won
    std::string openInfo;
    std::string prizeInfo;

    void fields(auto& io) { io(id, utf(title), utf(desc), utf(uiClass), openStage, utf(openInfo), utf(prizeInfo)); }
};

/// The order matters: the escort comes first, the fortune sticks second and the activity stages fifth.
struct USER_SyncActivityInfos {
    static constexpr MessageId id = Protocol::USER_SyncActivityInfos;
    std::vector<ActivityData> activities;

    void fields(auto& io) { io(blobs<int16_t>(activities)); }
};

}  // namespace velmoran

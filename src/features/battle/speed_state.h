#pragma once

#include <map>

#include "model/model.h"
#include "protocol/progress_id.h"

namespace velmoran {

/// What the battle remembers of the player between fights, while the client runs.
struct SpeedState {
    /// 1 while the speed-up is on.
    int battleSpeedUpState = 0;
    /// How often each stage fight has been shown; one seen before may be sped up.
    std::map<PackedProgress, int> battleCount;
};

// For one role at a time: another role may be below the level at which the switch can be turned off.
inline SpeedState& speedState() {
    return roleState<SpeedState>();
}

}  // namespace velmoran

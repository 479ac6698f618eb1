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

inline SpeedState& speedState() {
    return roleState<SpeedState>();
}

}  // namespace velmoran

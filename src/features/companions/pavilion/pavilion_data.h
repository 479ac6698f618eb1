#pragma once

#include <cstdint>
#include <map>

#include "model/model.h"

namespace velmoran {

/// What the treasure pavilion was told: the price of a turn at each tier, and the last turn's plates.
struct PavilionData {
    /// By tier, 1 to 4.
    std::map<int, int32_t> treasureMap;       // prestige
    std::map<int, int32_t> treasureMapMoney;  // copper
    int treasureSize = 0;
    /// The tokens behind each plate, 1 to 4, and the plate won.
    std::map<int, int32_t> plateMap;
    int plateIndex = 0;
};

inline PavilionData& pavilionData() {
    return roleState<PavilionData>();
}

}  // namespace velmoran

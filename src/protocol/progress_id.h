#pragma once

#include <cstdint>

namespace velmoran {

/// Names one fight: the chapter in bits 31-16, the stage in bits 15-8 and the fight, from 1, in bits 7-0.
using PackedProgress = int32_t;
constexpr PackedProgress kNoProgress = -1;

constexpr int kFightsPerStage = 3;

constexpr PackedProgress packProgress(int stageId, int instanceId, int progressId) {
    return (stageId & 0xFFFF) << 16 | (instanceId & 0xFF) << 8 | (progressId & 0xFF);
}

/// The chapter.
constexpr int getStageId(PackedProgress id) {
    return id >> 16 & 0xFFFF;
}
/// The stage within its chapter.
constexpr int getInstanceId(PackedProgress id) {
    return id >> 8 & 0xFF;
}
/// The fight within its stage.
constexpr int getProgressId(PackedProgress id) {
    return id & 0xFF;
}

constexpr bool isSameStage(PackedProgress a, PackedProgress b) {
    return a >> 8 == b >> 8;
}

/// The last fight of the same stage, under which what passing the stage unlocks is filed.
constexpr PackedProgress finalFightId(PackedProgress id) {
    return packProgress(getStageId(id), getInstanceId(id), kFightsPerStage);
}

}  // namespace velmoran

#pragma once

#include <vector>

#include "model/model.h"
#include "protocol/companion.h"
#include "protocol/deity_beast.h"
#include "protocol/gem.h"

namespace velmoran {

/// The tables that the server sends for the growth screens.
struct GrowthTables {
    DeityBeastData deityBeastData;
    GemStoneData gemstoneData;
    std::vector<RecruitableCompanion> companionData;
};

/// Kept per role: another server's tables are not this one's, so only the same role's next login keeps a gem kind
/// that the login leaves out.
inline GrowthTables& growthTables() {
    return roleState<GrowthTables>();
}

inline void apply(const USER_CompanionListResponse& reply) {
    growthTables().companionData = reply.companions;
}

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <vector>

#include "protocol/gem.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/refining.h"
#include "protocol/unit.h"

// The pushes for those changes to a role that the gain push cannot carry.

namespace velmoran {

/// Hub functions have opened.
struct BATTLE_SendUnlockFunction {
    static constexpr MessageId id = Protocol::BATTLE_SendUnlockFunction;
    std::vector<int32_t> functionIds;

    void fields(auto& io) { io(functionIds); }
};

/// A companion has joined the team.
struct USER_CompanionRecuritResponse {
    static constexpr MessageId id = Protocol::USER_CompanionRecuritResponse;
    PetRecord companion;
    RecruitRefingData refining;

    void fields(auto& io) { io(blob(companion), blob(refining)); }
};

/// Replaces the gem bag.
struct GEM_SyncBackpack {
    static constexpr MessageId id = Protocol::GEM_SyncBackpack;
    std::vector<ItemRecord> gems;

    void fields(auto& io) { io(blobs<int16_t>(gems)); }
};

/// Replaces the states of all gem sockets.
struct GEM_SyncEquimentSynth {
    static constexpr MessageId id = Protocol::GEM_SyncEquimentSynth;
    std::vector<StoneSync> states;

    void fields(auto& io) { io(blobs<int16_t>(states)); }
};

// Notices of the servers of which the client reads nothing.
using USER_NotifyDisconnect = Unread<Protocol::USER_NotifyDisconnect>;
using USER_NotifyCDFunctions = Unread<Protocol::USER_NotifyCDFunctions>;
using USER_SyncCooldownInfo = Unread<Protocol::USER_SyncCooldownInfo>;

}  // namespace velmoran

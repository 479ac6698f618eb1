#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/refining.h"
#include "protocol/unit.h"

namespace velmoran {

/// Asks for the team of another player, who is then shown read-only.
struct USER_LookPlayerInfoRequest {
    static constexpr MessageId id = Protocol::USER_LookPlayerInfoRequest;
    int32_t playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct USER_LookPlayerInfoResponse {
    static constexpr MessageId id = Protocol::USER_LookPlayerInfoResponse;
    std::vector<PetRecord> team;  // that player first
    /// For the first members of `team`, in order; the others have none.
    std::vector<RecruitRefingData> refining;

    void fields(auto& io) { io(blobs<int16_t>(team), blobs<int16_t>(refining)); }
};

struct USER_CompanionLeaveRequest {
    static constexpr MessageId id = Protocol::USER_CompanionLeaveRequest;
    int32_t petId = 0;

    void fields(auto& io) { io(petId); }
};

struct USER_CompanionLeaveResponse {
    static constexpr MessageId id = Protocol::USER_CompanionLeaveResponse;
    int32_t petId = -1;  // below 0 when nobody left
    std::string message;

    void fields(auto& io) { io(petId, message); }
};

/// The formation as edited: the numbers of the slots that hold someone, 1 to 9 ascending, and who holds each.
/// Each list has its own count, though both counts are always the same.
struct USER_FormationModifyRequest {
    static constexpr MessageId id = Protocol::USER_FormationModifyRequest;
    std::vector<int32_t> slotNumbers;
    std::vector<int32_t> values;  // kSlotPlayer or a companion's id

    void fields(auto& io) { io(list<int32_t>(slotNumbers), list<int32_t>(values)); }
};

/// The whole formation, slot by slot, after a change.
struct USER_FormationPutResponse {
    static constexpr MessageId id = Protocol::USER_FormationPutResponse;
    std::vector<int32_t> slots;

    void fields(auto& io) { io(slots); }
};

/// Asks what a new name costs.
struct USER_ChangePlayerNameRequest {
    static constexpr MessageId id = Protocol::USER_ChangePlayerNameRequest;
    std::string name;

    void fields(auto& io) { io(name); }
};

struct USER_ChangePlayerNameResponse {
    static constexpr MessageId id = Protocol::USER_ChangePlayerNameResponse;
    static constexpr int8_t kPriced = 1;
    int8_t accepted = 0;
    int32_t count = 0;  // the first figure of the confirmation
    int64_t cost = 0;   // premium currency

    void fields(auto& io) {
        io(accepted);
        if (accepted == kPriced) io(count, cost);
    }
};

/// Takes the new name, paying with the rename card.
struct USER_ShowPlayerChangeNameRequest {
    static constexpr MessageId id = Protocol::USER_ShowPlayerChangeNameRequest;
    std::string name;
    int32_t itemId = 0;  // of the card

    void fields(auto& io) { io(name, itemId); }
};

struct USER_ShowPlayerChangeNameResponse {
    static constexpr MessageId id = Protocol::USER_ShowPlayerChangeNameResponse;
    enum Result : int8_t { Failed = 0, Renamed = 1 };
    int8_t result = Failed;

    void fields(auto& io) { io(result); }
};

}  // namespace velmoran

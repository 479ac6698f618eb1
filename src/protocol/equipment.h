#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/unit.h"

namespace velmoran {

/// Puts a piece from the bag on a role. The client moves the piece itself when the reply comes.
struct EQUIPMENT_EquipRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_EquipRequest;
    int32_t itemId = 0;  // of the instance
    RoleId role = kPlayerRole;
    int32_t part = 0;

    void fields(auto& io) { io(itemId, role, part); }
};

struct EQUIPMENT_EquipResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_EquipResponse;
    int32_t itemId = 0;
    int32_t part = 0;
    RoleId role = kPlayerRole;

    void fields(auto& io) { io(itemId, part, role); }
};

struct EQUIPMENT_UnloadRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_UnloadRequest;
    RoleId role = kPlayerRole;
    int32_t part = 0;

    void fields(auto& io) { io(role, part); }
};

struct EQUIPMENT_UnloadResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_UnloadResponse;
    RoleId role = kPlayerRole;
    int32_t part = 0;

    void fields(auto& io) { io(role, part); }
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

/// Asks what the next enhancement of a piece would cost and give.
struct EQUIPMENT_UpgradeInfoRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_UpgradeInfoRequest;
    int32_t itemId = 0;  // of the instance

    void fields(auto& io) { io(itemId); }
};

struct EQUIPMENT_UpgradeInfoResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_UpgradeInfoResponse;
    int32_t equipId = 0;
    int32_t prob = 0;  // per cent
    int32_t cd = 0;    // seconds; negative, or kCoolDownLock and more, locks enhancing until it is paid off
    int32_t cost = 0;  // copper
    int32_t upLevel = 0;
    std::string prefix;
    std::vector<AttrValue> attributes;  // of the piece after the next step

    void fields(auto& io) { io(equipId, prob, cd, cost, upLevel, prefix, blob(list<int8_t>(attributes))); }
};

/// The cool-down, in seconds, from which enhancing waits until it is paid off.
constexpr int32_t kCoolDownLock = 600;

struct EQUIPMENT_UpgradeRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_UpgradeRequest;
    int32_t itemId = 0;
    bool payOffCoolDown = false;
    bool lockSuccess = false;  // for a fixed premium price

    void fields(auto& io) { io(itemId, payOffCoolDown, lockSuccess); }
};

struct EQUIPMENT_UpgradeResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_UpgradeResponse;
    enum Result : int8_t { Failed = 0, Succeeded = 1, FailedQuietly = 2 };

    Result result = Failed;
    // On success, the piece as it is now.
    int16_t level = 0;
    int32_t reqLevel = 0;
    std::string prefix;
    std::vector<AttrValue> attributes;
    // Otherwise.
    std::string message;

    void fields(auto& io) {
        io(unused<int32_t>(), unused<int32_t>(), result);
        if (result == Succeeded) return io(level, reqLevel, prefix, blob(list<int8_t>(attributes)));
        io(message);
    }
};

/// Buys the starter piece of a free slot, which the server puts on at once.
struct EQUIPMENT_BuyRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_BuyRequest;
    RoleId role = kPlayerRole;
    int32_t part = 0;
    int32_t itemId = 0;  // the template

    void fields(auto& io) { io(role, part, itemId); }
};

struct EQUIPMENT_BuyResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_BuyResponse;
    std::optional<ItemRecord> item;

    void fields(auto& io) { io(unused<int32_t>(), optionalBlob(item)); }
};

/// Asks for the design map that upgrades a template, and the elite stage that drops it.
struct EQUIPMENT_DesignInfoRequest {
    static constexpr MessageId id = Protocol::EQUIPMENT_DesignInfoRequest;
    int32_t itemId = 0;  // the template of the piece

    void fields(auto& io) { io(itemId); }
};

struct EQUIPMENT_DesignInfoResponse {
    static constexpr MessageId id = Protocol::EQUIPMENT_DesignInfoResponse;
    std::string globalId;  // a packed progress written in decimals; -1 for none
    std::optional<ItemRecord> design;

    void fields(auto& io) { io(unused<int32_t>(), globalId, optionalBlob(design)); }
};

/// A piece has been put on a slot by the server, as a compound does.
struct EQUIPMENT_UpdateSlotEquip {
    static constexpr MessageId id = Protocol::EQUIPMENT_UpdateSlotEquip;
    /// The player is 0 here, not `kPlayerRole`.
    static constexpr int32_t kPlayerOwner = 0;

    int32_t owner = kPlayerOwner;
    int8_t part = 0;
    ItemRecord item;

    void fields(auto& io) { io(owner, part, blob(item)); }
};

}  // namespace velmoran

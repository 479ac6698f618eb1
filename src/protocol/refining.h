#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/message.h"
#include "protocol/unit.h"

namespace velmoran {

/// One attribute line of a spirit node.
struct PropertyData {
    static constexpr int32_t kInactive = 2;
    static constexpr int32_t kLocked = 1;
    static constexpr int32_t kUnlocked = 2;

    AttrId mark{};
    int32_t state = 0;  // active unless kInactive
    int32_t lock = 0;
    int32_t value = 0;
    std::string property;
    int32_t quality = 0;  // 1 green, 2 purple, 3 orange

    /// As the window draws it: an activated line is locked by any mark but kUnlocked, so that what a reroll keeps,
    /// and what a press of its lock frees, is what the player sees.
    bool isLocked() const { return lock == kLocked || (state != kInactive && lock != kUnlocked); }

    void fields(auto& io) { io(unused<int32_t>(), as<int32_t>(mark), state, lock, value, utf(property), quality); }
};

/// One spirit node: its stars, what the next star takes, and its lines.
struct RefiningData {
    int32_t id = 0;
    int32_t curLevel = 0;  // stars, 0 to 4
    int32_t itemId = 0;
    std::string name;
    int32_t iconId = 0;
    std::string desc;
    int32_t count = 0;
    int64_t needGuild = 0;
    int32_t result = 0;
    int32_t coinCount = 0;
    int32_t freeCount = 0;
    int32_t enableNeedCoins = 0;  // to activate one of the first three lines
    std::vector<PropertyData> everyPropertyData;
    int32_t enableNeedCoins4 = 0;

    void fields(auto& io) {
        io(id, curLevel, itemId, utf(name), iconId, utf(desc), count, needGuild, result, coinCount, freeCount,
           enableNeedCoins, list<int8_t>(everyPropertyData), enableNeedCoins4);
    }
};

/// The spirit nodes of one role.
struct RecruitRefingData {
    RoleId ownerId = 0;
    std::vector<RefiningData> everyRefiningData;

    void fields(auto& io) { io(ownerId, list<int8_t>(everyRefiningData)); }
};

struct Refining_IosResponse {
    static constexpr MessageId id = Protocol::Refining_IosResponse;
    int32_t refiningFreeCount = 0;
    std::vector<RecruitRefingData> roles;
    int32_t refingItemId = 0;  // the item that can pay for a reroll
    std::string refingItemName;
    std::vector<int32_t> refingItemCost;  // by number of locked lines

    void fields(auto& io) {
        io(refiningFreeCount, blobs<int16_t>(roles), refingItemId, refingItemName, refingItemCost);
    }
};

struct Refining_IosRequest {
    static constexpr MessageId id = Protocol::Refining_IosRequest;
};

/// Numbers a node of a role: 1 to 5, and its lines 1 to 4.
struct Refining_UpStarIosRequest {
    static constexpr MessageId id = Protocol::Refining_UpStarIosRequest;
    RoleId role = kPlayerRole;
    int32_t node = 1;

    void fields(auto& io) { io(role, node); }
};

/// The node after a new star. Unlike the nodes of the data reply, it has the activation price before the free count,
/// and its texts are long ones.
struct Refining_UpStarIosResponse {
    static constexpr MessageId id = Protocol::Refining_UpStarIosResponse;
    RefiningData node;

    void fields(auto& io) {
        io(node.id, node.curLevel, node.itemId, node.name, node.iconId, node.desc, node.count, node.needGuild,
           node.result, node.coinCount, node.enableNeedCoins, node.freeCount, blobs<int16_t>(node.everyPropertyData),
           node.enableNeedCoins4);
    }
};

struct Refining_ActivateRequest {
    static constexpr MessageId id = Protocol::Refining_ActivateRequest;
    RoleId role = kPlayerRole;
    int32_t node = 1;
    int32_t line = 1;

    void fields(auto& io) { io(role, node, line); }
};

struct Refining_ActivateResponse {
    static constexpr MessageId id = Protocol::Refining_ActivateResponse;
    static constexpr int32_t kRefused = -1;
    int32_t result = 0;
    PropertyData line;  // unless kRefused

    void fields(auto& io) {
        io(unused<int32_t>(), result);
        if (result != kRefused) {
            io(unused<int32_t>(), as<int32_t>(line.mark), line.state, line.lock, line.value, line.property,
               line.quality);
        }
    }
};

/// Rerolls every activated line of a node that is not locked.
struct Refining_SmeltingRequest {
    static constexpr MessageId id = Protocol::Refining_SmeltingRequest;
    struct Line {
        int32_t number = 1;
        int32_t lock = PropertyData::kUnlocked;

        void fields(auto& io) { io(number, lock); }
    };

    RoleId role = kPlayerRole;
    int32_t node = 1;
    std::array<Line, 4> lines{Line{1}, Line{2}, Line{3}, Line{4}};

    void fields(auto& io) { io(role, node, lines); }
};

struct Refining_SmeltingResponse {
    static constexpr MessageId id = Protocol::Refining_SmeltingResponse;
    std::vector<PropertyData> lines;
    int32_t refiningFreeCount = 0;

    void fields(auto& io) { io(blobs<int16_t>(lines), refiningFreeCount); }
};

/// Nothing is read of it.
struct Refining_Response {
    static constexpr MessageId id = Protocol::Refining_Response;

    void fields(auto& io) { io(skipRest()); }
};

}  // namespace velmoran

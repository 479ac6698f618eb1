#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// The events window's wheel of prizes, whose messages travel with the items.
namespace lottery {
/// The cells of the ring.
inline constexpr int kCells = 16;
}  // namespace lottery

struct SLOT_ItemsRequest {
    static constexpr MessageId id = Protocol::SLOT_ItemsRequest;
    int32_t campaignId = 0;

    void fields(auto& io) { io(campaignId); }
};

/// The wheel's prizes in ring order, its price and whether a draw may start.
struct SLOT_ItemsResponse {
    struct Entry {
        std::optional<ItemRecord> item;

        void fields(auto& io) { io(unused<int32_t>(), flagged(item)); }
    };

    static constexpr MessageId id = Protocol::SLOT_ItemsResponse;
    int32_t code = 0;  // 0: a draw may start
    std::string message;
    int32_t price = 0;  // premium currency
    /// One less than the entries that follow: the list travels with one entry more than it counts.
    int16_t count = -1;
    std::vector<Entry> entries;

    void fields(auto& io) {
        io(code, message, price, count);
        const int32_t following = int32_t(count) + 1;
        io(fixed(entries, following, blob));
    }
};

struct SLOT_StartRequest {
    static constexpr MessageId id = Protocol::SLOT_StartRequest;
    int32_t campaignId = 0;

    void fields(auto& io) { io(campaignId); }
};

/// Where the wheel stops, from 1; a code below 0 refuses the draw.
struct SLOT_StopResponse {
    static constexpr MessageId id = Protocol::SLOT_StopResponse;
    int32_t code = 0;
    int32_t cell = 0;

    void fields(auto& io) { io(code, cell); }
};

struct SLOT_MessageResponse {
    static constexpr MessageId id = Protocol::SLOT_MessageResponse;
    std::vector<std::string> texts;

    void fields(auto& io) { io(list<int8_t>(texts)); }
};

struct SLOT_CloseResponse {
    static constexpr MessageId id = Protocol::SLOT_CloseResponse;
};

}  // namespace velmoran

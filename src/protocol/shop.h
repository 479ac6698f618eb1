#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// The copper shop of the character window.
constexpr int32_t kCopperShop = 0;

struct SHOP_ListRequest {
    static constexpr MessageId id = Protocol::SHOP_ListRequest;
    int32_t shopId = kCopperShop;

    void fields(auto& io) { io(shopId); }
};

struct SHOP_ListResponse {
    static constexpr MessageId id = Protocol::SHOP_ListResponse;
    std::vector<ItemRecord> goods;

    void fields(auto& io) { io(unused<int32_t>(), blobs<int16_t>(goods)); }
};

struct SHOP_BuyRequest {
    static constexpr MessageId id = Protocol::SHOP_BuyRequest;
    int32_t shopId = kCopperShop;
    int32_t position = 0;  // in the list, from 0
    int32_t count = 1;

    void fields(auto& io) { io(shopId, position, count); }
};

/// The goods and the copper come with the gain push.
struct SHOP_BuyResponse {
    static constexpr MessageId id = Protocol::SHOP_BuyResponse;
    /// Absent when the purchase failed.
    std::optional<std::string> message;

    void fields(auto& io) { io(tail(message, 4)); }
};

}  // namespace velmoran

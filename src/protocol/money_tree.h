#pragma once

#include <cstdint>

#include "protocol/message.h"

namespace velmoran {

/// The first field of every shake.
inline constexpr int32_t kRockMark = 30;

/// Shakes the money tree that many times, each at the price of that use.
struct USER_RockRequest {
    static constexpr MessageId id = Protocol::USER_RockRequest;
    int32_t mark = kRockMark;
    int32_t count = 0;

    void fields(auto& io) { io(mark, count); }
};

/// The copper that the shakes brought, and the luck of it in percent.
struct USER_RockResponse {
    static constexpr MessageId id = Protocol::USER_RockResponse;
    int32_t copper = 0;
    int8_t luck = 0;

    void fields(auto& io) { io(copper, luck); }
};

/// Asks what that many shakes would cost.
struct USER_RockMoreTimeRequest {
    static constexpr MessageId id = Protocol::USER_RockMoreTimeRequest;
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

/// The total premium price of a batch of shakes.
struct USER_RockNotifyMsg {
    static constexpr MessageId id = Protocol::USER_RockNotifyMsg;
    int32_t count = 0;
    int32_t cost = 0;

    void fields(auto& io) { io(count, cost); }
};

}  // namespace velmoran

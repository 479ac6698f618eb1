#pragma once

#include <cstdint>

#include "protocol/message.h"

namespace velmoran {

/// The player has too little premium currency for what was asked.
struct TRADE_NotEnoughCurrency {
    static constexpr MessageId id = Protocol::TRADE_NotEnoughCurrency;
};

/// Restores stamina, free while today's free uses last and for premium currency after.
struct TRADE_PhsicalPowerRequest {
    static constexpr MessageId id = Protocol::TRADE_PhsicalPowerRequest;
    /// The client always asks for one restoration's worth.
    int32_t amount = 40;

    void fields(auto& io) { io(amount); }
};

/// The stamina itself arrives in the gain push before it.
struct TRADE_PhsicalPowerResponse {
    static constexpr MessageId id = Protocol::TRADE_PhsicalPowerResponse;
};

}  // namespace velmoran

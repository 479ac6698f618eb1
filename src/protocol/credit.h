#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"

// The treasure pavilion, where prestige and copper buy a turn at four face-down plates of jade tokens.
namespace velmoran {

/// The pavilion's tiers, one a token colour, and so counted from 0 as `JadeColor`.
inline constexpr int kPavilionTiers = 4;
inline constexpr int kPavilionPlates = 4;
/// The plate of a request for ten turns at once.
inline constexpr int8_t kTenTurns = -1;
inline constexpr int kTurnsOfTen = 10;

struct CREDIT_openPanelRequest {
    static constexpr MessageId id = Protocol::CREDIT_openPanelRequest;
};

/// The price of one turn at a tier.
struct PavilionTier {
    int8_t tier = 0;  // 0 to 3
    int16_t rank = 0;
    int32_t prestige = 0;
    int32_t copper = 0;

    void fields(auto& io) { io(tier, rank, prestige, copper); }
};

struct CREDIT_openPanelReponse {
    static constexpr MessageId id = Protocol::CREDIT_openPanelReponse;
    std::vector<PavilionTier> tiers;

    void fields(auto& io) { io(blobs<int16_t>(tiers)); }
};

struct CREDIT_exchangeCardRequest {
    static constexpr MessageId id = Protocol::CREDIT_exchangeCardRequest;
    int8_t tier = 0;   // 0 to 3
    int8_t plate = 1;  // 1 to 4, or kTenTurns

    void fields(auto& io) { io(tier, plate); }
};

/// The tokens behind one plate.
struct PlateTokens {
    int8_t plate = 1;
    int32_t count = 0;

    void fields(auto& io) { io(plate, count); }
};

/// What each plate held, and which was won. The tokens have come in a gain push before it.
struct CREDIT_exchangeCardResponse {
    static constexpr MessageId id = Protocol::CREDIT_exchangeCardResponse;
    std::vector<PlateTokens> plates;
    int8_t plateIndex = 1;

    void fields(auto& io) { io(blobs<int16_t>(plates), plateIndex); }
};

}  // namespace velmoran

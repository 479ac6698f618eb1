#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/segment.h"

namespace velmoran {

/// Asks what compounding a piece with its design map takes.
struct GAMEITEM_MakeInfoRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_MakeInfoRequest;
    int32_t mapId = 0;    // the design map's instance
    int32_t pieceId = 0;  // the piece's instance

    void fields(auto& io) { io(mapId, pieceId); }
};

struct GAMEITEM_MakeInfoResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_MakeInfoResponse;
    /// `makeFlag` when the compound cannot be made; 0 is free, above 0 the premium price of the missing materials.
    static constexpr int32_t kCannotMake = -1;
    enum StageKind : int8_t { CommonStage = 0, EliteStage = 1 };

    int32_t mapItemId = 0;
    ItemRecord result;
    /// The piece first, then the materials; the lists that follow go along it.
    std::vector<ItemRecord> items;
    std::vector<int32_t> needCount;
    std::vector<int32_t> currCount;
    std::vector<int32_t> stageInfo;  // the packed progress of the stage that drops each
    int32_t makeFlag = kCannotMake;
    Bytes stageState;  // a `StageKind` each

    void fields(auto& io) {
        io(mapItemId, blob(result), blobs<int16_t>(items), needCount, currCount, stageInfo, makeFlag, stageState);
    }
};

struct GAMEITEM_MakeRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_MakeRequest;
    int32_t mapItemId = 0;
    int32_t pieceId = 0;
    bool payFill = false;  // buys the missing materials with premium currency

    void fields(auto& io) { io(mapItemId, pieceId, payFill); }
};

struct GAMEITEM_MakeResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_MakeResponse;
    std::string message;
    int8_t result = 0;

    void fields(auto& io) { io(message, result); }
};

}  // namespace velmoran

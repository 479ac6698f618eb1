#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

struct USER_SortBagRequest {
    static constexpr MessageId id = Protocol::USER_SortBagRequest;
};

/// The bag and the guild warehouse, in the server's order.
struct USER_SortBagResponse {
    static constexpr MessageId id = Protocol::USER_SortBagResponse;
    std::vector<ItemRecord> bag;
    std::vector<ItemRecord> bank;

    void fields(auto& io) { io(blobs<int16_t>(bag), blobs<int16_t>(bank)); }
};

struct USER_ExpandGoodsBagRequest {
    static constexpr MessageId id = Protocol::USER_ExpandGoodsBagRequest;
    int8_t cells = 0;

    void fields(auto& io) { io(cells); }
};

struct USER_ExpandGoodsBagResponse {
    static constexpr MessageId id = Protocol::USER_ExpandGoodsBagResponse;
    int16_t bagSize = 0;
    int16_t openedNum = 0;
    int16_t allNum = 0;

    void fields(auto& io) { io(bagSize, openedNum, allNum); }
};

/// Moves a stack between the bag and the guild warehouse; the gain push brings the change.
struct USER_SwitchItem {
    static constexpr MessageId id = Protocol::USER_SwitchItem;
    enum Direction : int32_t { ToWarehouse = 1, ToBag = 2 };
    int32_t itemId = 0;  // of the instance
    Direction direction = ToWarehouse;

    void fields(auto& io) { io(itemId, direction); }
};

struct USER_ExpandGoodsStoreRequest {
    static constexpr MessageId id = Protocol::USER_ExpandGoodsStoreRequest;
    int8_t cells = 0;

    void fields(auto& io) { io(cells); }
};

struct USER_ExpandGoodsStoreResponse {
    static constexpr MessageId id = Protocol::USER_ExpandGoodsStoreResponse;
    int16_t bankCurrent = 0;
    int16_t bankOpenedNum = 0;
    int16_t bankAllNum = 0;

    void fields(auto& io) { io(bankCurrent, bankOpenedNum, bankAllNum); }
};

/// Opens a money bag.
struct USER_AccChargeBoxRequest {
    static constexpr MessageId id = Protocol::USER_AccChargeBoxRequest;
    int32_t itemId = 0;  // of the instance

    void fields(auto& io) { io(itemId); }
};

struct USER_AccChargeBoxResponse {
    static constexpr MessageId id = Protocol::USER_AccChargeBoxResponse;
    static constexpr int32_t kFailed = -1;
    int32_t amount = 0;  // 0 and kFailed say nothing

    void fields(auto& io) { io(amount); }
};

/// Sells a whole stack; the copper comes with the gain push.
struct GAMEITEM_SellItemRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_SellItemRequest;
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct GAMEITEM_GiftPacksRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_GiftPacksRequest;
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct GAMEITEM_GiftPacksResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_GiftPacksResponse;
};

/// The first step of opening a box: what it holds.
struct GAMEITEM_UseAwardInfoRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_UseAwardInfoRequest;
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct BoxAward {
    std::optional<ItemRecord> item;

    void fields(auto& io) { io(unused<int32_t>(), flagged(item)); }
};

struct GAMEITEM_UseAwardInfoResponse {
    static constexpr MessageId id = Protocol::GAMEITEM_UseAwardInfoResponse;
    std::vector<BoxAward> awards;

    void fields(auto& io) { io(blobs<int16_t>(awards)); }
};

/// The second step: the box is spent and its awards are given.
struct GAMEITEM_TurnOverBoxAwardRequest {
    static constexpr MessageId id = Protocol::GAMEITEM_TurnOverBoxAwardRequest;
    int32_t itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct GAMEITEM_TurnOverBoxAwardReponse {
    static constexpr MessageId id = Protocol::GAMEITEM_TurnOverBoxAwardReponse;

    void fields(auto& io) { io(unused<int32_t>(), unused<int32_t>()); }
};

}  // namespace velmoran

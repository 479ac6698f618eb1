#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// One store of the stores window.
struct StoreEntry {
    enum Kind : int32_t { MYSTERY_SHOP = 1, VIP_SHOP = 2, SCORE_SHOP = 3 };
    enum Model : int8_t { InTurn = 0, AtRandom = 1 };

    int32_t id = 0;  // of its goods, and in every request about it
    int32_t type = MYSTERY_SHOP;
    std::string storeIcon;  // picture names of the stores' folder
    std::string pic;
    std::string defaultPic;
    std::string action;
    std::string defaultAction;
    int8_t model = InTurn;  // how the shopkeeper's lines are picked
    int32_t gapTime = 0;    // seconds between two lines; 0 or less for none by time
    int32_t contentLength = 0;
    std::vector<std::string> contents;  // the shopkeeper's lines, rich text
    std::string hasNew;                 // a corner mark; empty for none
    int32_t num = -1;                   // the badge: below 0 none, 0 without a number
    std::string name;

    void fields(auto& io) {
        io(id, type, utf(storeIcon), utf(pic), utf(defaultPic), utf(action), utf(defaultAction), model, gapTime,
           contentLength, fixed(contents, contentLength), utf(hasNew), num, utf(name));
    }
};

/// A good of a store, with its record.
struct StoreGoods {
    enum MoneyType : int8_t { Score = -1, Copper = 1, Premium = 2, PremiumToo = 3 };
    static constexpr int32_t kNoCount = -1;
    static constexpr int8_t kNoVip = -1;

    PrizeKind type = PrizeKind::Item;  // -1 for a blob without a good
    ItemRecord item;
    Fate fate;
    CompanionData companion;
    int8_t moneyType = Copper;
    int32_t origCost = 0;
    int32_t currCost = 0;  // the one charged
    int32_t count = kNoCount;
    int8_t isBought = 1;  // 1 can be bought; any other value sold out
    std::string specialPic;
    std::string pic;        // empty for "s100"
    std::string buttonPic;  // empty for "s803"
    int32_t itemId = 0;     // the good's id, sent to buy it
    int8_t vipLevel = kNoVip;

    bool exists() const { return type == PrizeKind::Item || type == PrizeKind::Fate || type == PrizeKind::Companion; }
    bool forSale() const { return isBought == 1; }

    void fields(auto& io) {
        io(type);
        switch (type) {
            case PrizeKind::Item: io(item); break;
            case PrizeKind::Fate: io(fate); break;
            case PrizeKind::Companion: io(companion); break;
            default: break;
        }
        io(moneyType, origCost, currCost, count, isBought, utf(specialPic), utf(pic), utf(buttonPic), itemId, vipLevel);
    }
};

struct STORE_FrameOpenRequest {
    static constexpr MessageId id = Protocol::STORE_FrameOpenRequest;
};

/// The stores; the goods of the first follow unasked.
struct STORE_FrameOpenResponse {
    static constexpr MessageId id = Protocol::STORE_FrameOpenResponse;
    std::vector<StoreEntry> stores;
    int8_t scoreStoreState = 0;  // 0 hides the score that a paid refresh earns

    void fields(auto& io) { io(blobs<int16_t>(stores), scoreStoreState); }
};

struct STORE_BlocksRequest {
    static constexpr MessageId id = Protocol::STORE_BlocksRequest;
    enum Mode : int8_t { View = 0, PaidRefresh = 1 };
    int32_t storeId = 0;
    int8_t mode = View;

    void fields(auto& io) { io(storeId, mode); }
};

/// A store's goods, and the figures of the refresh and the score. Zero or empty figures keep the running ones.
struct STORE_BlocksResponse {
    static constexpr MessageId id = Protocol::STORE_BlocksResponse;
    int32_t storeId = 0;
    std::vector<StoreGoods> goods;
    int64_t restTime = 0;  // milliseconds to the next refresh
    std::string nextTime;  // when it comes, as a text
    int32_t nextCost = 0;  // premium of a paid refresh
    int32_t allScore = 0;

    void fields(auto& io) { io(storeId, blobs<int16_t>(goods), restTime, nextTime, nextCost, allScore); }
};

struct STORE_BuyRequest {
    static constexpr MessageId id = Protocol::STORE_BuyRequest;
    int32_t storeId = 0;
    int32_t goodsId = 0;

    void fields(auto& io) { io(storeId, goodsId); }
};

struct STORE_BuyResponse {
    static constexpr MessageId id = Protocol::STORE_BuyResponse;
    int8_t result = 0;
    int8_t left = 1;     // 0: the good is now sold out
    int32_t score = -1;  // the store score after the sale; below 0 unchanged

    void fields(auto& io) { io(result, left, score); }
};

}  // namespace velmoran

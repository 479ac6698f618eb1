#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// An artefact that a unit wears and that grows by absorbing others.
struct Fate {
    int32_t id = 0;      // of this instance
    int32_t baseId = 0;  // the template
    std::string name;
    int8_t quality = 0;
    int32_t iconId = 0;
    int32_t centsCount = 0;  // price in fragments; 0 when not sold for them
    std::vector<AttrValue> attrAdd;
    std::string content;
    int32_t exp = 0;
    int32_t nextLevelExp = 0;
    int32_t level = 0;
    int32_t totalExp = 0;  // what absorbing it gives
    int32_t count = 0;
    int8_t priority = 0;

    void fields(auto& io) {
        io(id, baseId, utf(name), quality, iconId, centsCount, list<int8_t>(attrAdd), utf(content), exp, nextLevelExp,
           level, totalExp, count, priority);
    }
};

/// Replaces the content of the fate bag.
struct HUNTFATE_SyncFateBag {
    static constexpr MessageId id = Protocol::HUNTFATE_SyncFateBag;
    std::vector<Fate> fates;

    void fields(auto& io) { io(blob(list<int32_t>(fates))); }
};

/// The veil qualities: the more stars, the better the fates that a draw may bring.
constexpr int kVeilQualities = 6;
/// The copper price of a draw, by veil quality.
constexpr std::array<int64_t, kVeilQualities> kVeilPrices{3000, 5000, 10000, 20000, 50000, 50000};
constexpr int64_t veilPrice(int quality) {
    return kVeilPrices.at(size_t(std::clamp(quality, 0, kVeilQualities - 1)));
}
/// The palace's grid of drawn fates.
constexpr int kPalaceCells = 18;
/// A summon's count of this or more means no daily limit.
constexpr int32_t kUnlimitedSummons = 10000;
/// The veil quality that a summon asks for, in place of the veil's own.
constexpr int8_t kSummonQuality = -1;
/// The devour flags, in the order white, green, blue, purple, orange.
constexpr int kDevourQualities = 5;

struct HUNTFATE_InitRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_InitRequest;
};

/// The palace as it stands: the veil, the summon's price and count, and the lazy settings.
struct HUNTFATE_InitResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_InitResponse;
    int8_t quality = 0;
    int32_t summonPrice = 0;
    int8_t golden = 0;  // 1 golden, 0 plain, others leave it
    int8_t autoSelectGrade = 0;
    int8_t greyMark = 0;
    int32_t summonsLeft = 0;
    std::vector<int8_t> devourFlags;
    std::vector<int8_t> lazySwitches;

    void fields(auto& io) {
        io(quality, unused<int8_t>(), summonPrice, golden, unused<int8_t>(), unused<std::string>(), unused<int8_t>(),
           autoSelectGrade, greyMark, summonsLeft, blob(untilEnd(devourFlags)), blob(untilEnd(lazySwitches)));
    }
};

/// A draw from the veil of that quality, or a summon (`kSummonQuality`).
struct HUNTFATE_HuntOnceRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_HuntOnceRequest;
    int8_t quality = 0;

    void fields(auto& io) { io(quality); }
};

/// The fate drawn, or none when a summon turned the veil golden.
struct HUNTFATE_HuntOnceResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_HuntOnceResponse;
    int8_t nextQuality = 0;
    std::optional<Fate> fate;
    int32_t summonsLeft = kUnlimitedSummons;

    void fields(auto& io) { io(nextQuality, optionalBlob(fate), summonsLeft); }
};

struct HUNTFATE_HuntAllRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_HuntAllRequest;
};

/// Draws until the grid is full or the copper runs out.
struct HUNTFATE_HuntAllResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_HuntAllResponse;
    std::vector<Fate> fates;
    std::vector<int8_t> qualities;  // the veil after each draw
    int8_t outOfCopper = 0;         // 1: none was drawn for want of copper

    void fields(auto& io) { io(blobs<int16_t>(fates), blob(untilEnd(qualities)), outOfCopper); }
};

/// Collects a fate of the grid into the fate bag.
struct HUNTFATE_GetOneRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_GetOneRequest;
    int32_t fateId = 0;

    void fields(auto& io) { io(fateId); }
};

struct HUNTFATE_GetOneResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_GetOneResponse;
    static constexpr int32_t kNothing = -1;
    int32_t fateId = kNothing;

    void fields(auto& io) { io(fateId); }
};

struct HUNTFATE_GetAllRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_GetAllRequest;
};

struct HUNTFATE_GetAllResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_GetAllResponse;
    std::vector<int32_t> fateIds;

    void fields(auto& io) { io(fateIds); }
};

/// Sells a fate of the grid for copper or fragments.
struct HUNTFATE_SellOneRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_SellOneRequest;
    int32_t fateId = 0;

    void fields(auto& io) { io(fateId); }
};

struct HUNTFATE_SellOneResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_SellOneResponse;
    int32_t fateId = 0;

    void fields(auto& io) { io(fateId); }
};

/// Sells the grid's fates that are only worth selling.
struct HUNTFATE_SellAllRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_SellAllRequest;
};

struct HUNTFATE_SellAllResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_SellAllResponse;
    std::vector<int32_t> fateIds;

    void fields(auto& io) { io(fateIds); }
};

/// The lazy switches: collect by itself when the grid is full, devour by itself after collecting.
struct HUNTFATE_tougelanState {
    static constexpr MessageId id = Protocol::HUNTFATE_tougelanState;
    int8_t autoCollect = 0;
    int8_t autoDevour = 0;

    void fields(auto& io) { io(autoCollect, autoDevour); }
};

/// Asks which qualities a devour-all takes.
struct HUNTFATE_ConfirmDevourAllRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_ConfirmDevourAllRequest;
};

struct HUNTFATE_ConfirmDevourAllResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_ConfirmDevourAllResponse;
    std::vector<int8_t> devourFlags;

    void fields(auto& io) { io(blob(untilEnd(devourFlags))); }
};

/// Every bag fate of the flagged qualities goes into the best fate of the bag.
struct HUNTFATE_DevourAllRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_DevourAllRequest;
    std::vector<int8_t> devourFlags;
    int8_t form = 1;  // 0 the lazy settings, 1 the fate bag

    void fields(auto& io) { io(blob(untilEnd(devourFlags)), form); }
};

struct HUNTFATE_DevourAllResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_DevourAllResponse;
};

/// The first fate absorbs the second.
struct HUNTFATE_DevourOneRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_DevourOneRequest;
    int32_t fateId = 0;
    int32_t foodId = 0;

    void fields(auto& io) { io(fateId, foodId); }
};

struct HUNTFATE_DevourOneResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_DevourOneResponse;
    std::optional<Fate> fate;

    void fields(auto& io) { io(optionalBlob(fate)); }
};

/// The fate bag after the server devoured by itself.
struct HUNT_AUTO_DEVOUR_RESPONSE {
    static constexpr MessageId id = Protocol::HUNT_AUTO_DEVOUR_RESPONSE;
    std::vector<Fate> fates;

    void fields(auto& io) { io(blob(list<int32_t>(fates))); }
};

/// Puts a bag fate into a role's slot; `roleId` -1 is the player.
struct HUNTFATE_HungUpRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_HungUpRequest;
    int32_t roleId = -1;
    int8_t slot = 1;
    int32_t fateId = 0;

    void fields(auto& io) { io(roleId, slot, fateId); }
};

struct HUNTFATE_HungUpResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_HungUpResponse;
    static constexpr int8_t kSameAttribute = -1;
    static constexpr int8_t kNoSlot = -2;
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

struct HUNTFATE_HungDownRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_HungDownRequest;
    int32_t roleId = -1;
    int8_t slot = 1;
    int32_t fateId = 0;

    void fields(auto& io) { io(roleId, slot, fateId); }
};

struct HUNTFATE_HungDownResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_HungDownResponse;
    static constexpr int8_t kBagFull = -1;
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

/// Sorts the fate bag; the bag sync answers it.
struct HUNTFATE_ZhengliRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_ZhengliRequest;
};

/// Opens so many more cells of the fate bag.
struct HUNTFATE_UnfoldBagRequest {
    static constexpr MessageId id = Protocol::HUNTFATE_UnfoldBagRequest;
    int8_t cells = 0;

    void fields(auto& io) { io(cells); }
};

struct HUNTFATE_UnfoldBagResponse {
    static constexpr MessageId id = Protocol::HUNTFATE_UnfoldBagResponse;
    int8_t openCells = 0;  // all that are open now; 0 changes nothing

    void fields(auto& io) { io(openCells); }
};

struct HUNT_SHOP_List_Request {
    static constexpr MessageId id = Protocol::HUNT_SHOP_List_Request;
};

/// The fates that the shop exchanges, each priced in fragments (`centsCount`) or else in essence (`count`).
struct HUNT_SHOP_List_Response {
    static constexpr MessageId id = Protocol::HUNT_SHOP_List_Response;
    std::vector<Fate> fates;

    void fields(auto& io) { io(blobs<int16_t>(fates)); }
};

struct HUNT_SHOP_BuyRequest {
    static constexpr MessageId id = Protocol::HUNT_SHOP_BuyRequest;
    int32_t baseId = 0;

    void fields(auto& io) { io(baseId); }
};

struct HUNT_SHOP_BuyResponse {
    static constexpr MessageId id = Protocol::HUNT_SHOP_BuyResponse;
    int8_t result = 0;
    std::string message;

    void fields(auto& io) { io(result, message); }
};

/// The card of a drawn fortune, as a chat link shows it.
struct FortuneSign {
    static constexpr ItemType type = ITEM_TYPE_FORTUNE;

    int32_t playerId = 0;
    int8_t quality = 0;
    std::string name;
    std::vector<std::string> goodStr;
    std::vector<std::string> badStr;
    int32_t iconId = 0;
    int32_t creditPrize = 0;

    void fields(auto& io) {
        io(playerId, quality, utf(name), list<int8_t>(goodStr, utf), list<int8_t>(badStr, utf), iconId, creditPrize);
    }
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/fields.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/unit.h"

namespace velmoran {

/// What a gem of one kind and level gives.
struct GemstoneDataItem {
    GemKind gemKind{};
    int32_t type = 0;
    int32_t gemLevel = 0;
    int32_t gemAttr = 0;
    int32_t gemQuality = 0;  // counts from 0

    void fields(auto& io) { io(gemKind, type, gemLevel, gemAttr, gemQuality); }
};

struct GemStoneData {
    std::map<GemKind, std::vector<GemstoneDataItem>> gemData;

    const GemstoneDataItem* getGemItemByGemKindLv(GemKind kind, int level) const;

    void fields(auto& io) {
        io(list<int16_t>(gemData, [](auto& rows) { return list<int32_t>(rows); }));
    }
};

enum class SocketState : int8_t { Combinable = 0, NotCombinable = 1 };

/// Which gems in one piece of equipment can be combined into higher ones.
struct StoneSync {
    struct Entry {
        int8_t position = 0;  // counts from 1
        SocketState state{};

        void fields(auto& io) { io(position, state); }
    };

    RoleId id = 0;  // the wearer, or kSpareBagRole
    int32_t equipId = 0;
    std::vector<Entry> data;

    bool canUpdateFlag() const;
    std::optional<SocketState> getStoneSyncState(int position) const;
    /// The combinable gems among the sockets that follow each other from position 1 without a gap.
    int getStoneSyncNum() const;

    void fields(auto& io) { io(id, equipId, list<int16_t>(data)); }
};

// The gems of a piece of equipment. Each answer carries the piece as it is now.

struct GEM_OpeningsRequest {
    static constexpr MessageId id = Protocol::GEM_OpeningsRequest;
    int32_t pieceId = 0;  // opens its lowest locked socket

    void fields(auto& io) { io(pieceId); }
};

struct GEM_GemstoneInlaidRequest {
    static constexpr MessageId id = Protocol::GEM_GemstoneInlaidRequest;
    int32_t gemItemId = 0;  // the template of the gem stack
    int32_t pieceId = 0;

    void fields(auto& io) { io(gemItemId, pieceId); }
};

struct GEM_RemoveRequest {
    static constexpr MessageId id = Protocol::GEM_RemoveRequest;
    int8_t socket = 0;  // counts from 1
    int32_t pieceId = 0;

    void fields(auto& io) { io(socket, pieceId); }
};

/// Raises the gem of a socket by a level, with gems of the bag.
struct GEM_SyntheticEquimentRequest {
    static constexpr MessageId id = Protocol::GEM_SyntheticEquimentRequest;
    int32_t gem = 0;  // what the socket holds
    int32_t pieceId = 0;
    int8_t socket = 0;

    void fields(auto& io) { io(gem, pieceId, socket); }
};

template <MessageId Id>
struct GemPieceResponse {
    static constexpr MessageId id = Id;
    ItemRecord piece;

    void fields(auto& io) { io(unused<int8_t>(), blob(piece)); }
};

using GEM_OpeningsResponse = GemPieceResponse<Protocol::GEM_OpeningsResponse>;
using GEM_GemstoneInlaidResponse = GemPieceResponse<Protocol::GEM_GemstoneInlaidResponse>;
using GEM_RemoveResponse = GemPieceResponse<Protocol::GEM_RemoveResponse>;
using GEM_SyntheticEquimentResponse = GemPieceResponse<Protocol::GEM_SyntheticEquimentResponse>;

// Gem synthesis: five gems of a level make one of the next.

enum class SynthesisState : int8_t { Ready = 0, PageLocked = 1, TooFewGems = 2 };

/// One synthesis that the server offers.
struct GemstoneSyntheticData {
    GemKind gemKind{};
    int32_t gemLevel = 0;  // of the gem made
    SynthesisState gemState{};
    int32_t gemCount = 0;  // of the material gems held
    int32_t gemCost = 0;
    int32_t gemId = 0;  // the material gem's template
    int32_t gemIconId = 0;
    int32_t gemNextId = 0;  // the made gem's template
    int32_t gemNextIconId = 0;

    void fields(auto& io) {
        io(gemKind, gemLevel, gemState, gemCount, gemCost, gemId, gemIconId, gemNextId, gemNextIconId);
    }
};

struct GEM_OpenSyntheticGemstonesRequest {
    static constexpr MessageId id = Protocol::GEM_OpenSyntheticGemstonesRequest;
};

struct GEM_OpenSyntheticGemstonesResponse {
    static constexpr MessageId id = Protocol::GEM_OpenSyntheticGemstonesResponse;
    std::vector<GemstoneSyntheticData> rows;

    void fields(auto& io) { io(blobs<int16_t>(rows)); }
};

struct GEM_SyntheticGemstonesRequest {
    static constexpr MessageId id = Protocol::GEM_SyntheticGemstonesRequest;
    int32_t count = 0;  // of gems to make
    int32_t gemId = 0;
    int32_t gemNextId = 0;

    void fields(auto& io) { io(count, gemId, gemNextId); }
};

struct GEM_SyntheticGemstonesResponse {
    static constexpr MessageId id = Protocol::GEM_SyntheticGemstonesResponse;
    int8_t result = 0;
    std::optional<ItemRecord> piece;  // sent only with result 0

    void fields(auto& io) {
        io(result);
        if (result == 0) io(optionalBlob(piece));
    }
};

/// Makes all that the gem bag allows, level by level.
struct GEM_TotalSyntheticGemstonesRequest {
    static constexpr MessageId id = Protocol::GEM_TotalSyntheticGemstonesRequest;
};

struct GEM_TotalSyntheticGemstonesResponse {
    static constexpr MessageId id = Protocol::GEM_TotalSyntheticGemstonesResponse;
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

struct GEM_UnlockNewRequest {
    static constexpr MessageId id = Protocol::GEM_UnlockNewRequest;
    enum Step : int8_t { AskPrice = 1, Unlock = 2 };

    Step step = AskPrice;
    GemKind gemKind{};
    int32_t gemLevel = 0;

    void fields(auto& io) { io(step, gemKind, gemLevel); }
};

struct GEM_UnlockNewResponse {
    static constexpr MessageId id = Protocol::GEM_UnlockNewResponse;
    int8_t step = 0;
    int32_t gemKind = 0;
    int32_t cost = 0;  // premium; 0 after an unlock
    int32_t gemLevel = 0;
    int32_t pages = 0;  // unlocked so far

    void fields(auto& io) { io(step, gemKind, cost, gemLevel, pages); }
};

// The gem hunt: a find reveals a gem, which premium currency may multiply tier by tier before it is taken.

/// One of the six gems that a find may reveal.
struct GemSeekGem {
    int32_t id = 0;
    int32_t iconId = 0;
    GemKind type{};
    int32_t level = 0;

    void fields(auto& io) { io(id, iconId, as<int8_t>(type), level); }
};

/// A multiplier tier.
struct MultipleData {
    int8_t multiple = 0;
    int8_t visibleLv = 0;  // the VIP level from which its number shows
    int8_t openLv = 0;     // the VIP level from which a double towards it is allowed

    void fields(auto& io) { io(multiple, visibleLv, openLv); }
};

struct GEM_GamingOpenRequest {
    static constexpr MessageId id = Protocol::GEM_GamingOpenRequest;
};

struct GEM_GamingOpenResponse {
    static constexpr MessageId id = Protocol::GEM_GamingOpenResponse;
    static constexpr int8_t kFindPending = -1;

    int8_t gemSeekMaxTimes = 0;
    std::vector<GemSeekGem> gems;
    int32_t itemId = 0;  // the token that buys uses
    std::vector<MultipleData> tiers;
    std::string vipTip;
    int8_t initResult = 1;

    void fields(auto& io) {
        io(gemSeekMaxTimes, blobs<int16_t>(gems), itemId, blobs<int16_t>(tiers), vipTip, initResult);
    }
};

struct GEM_RevealerRequest {
    static constexpr MessageId id = Protocol::GEM_RevealerRequest;
    static constexpr int32_t kServerPicks = -1;

    int32_t gemId = kServerPicks;

    void fields(auto& io) { io(gemId); }
};

struct GEM_RevealerResponse {
    static constexpr MessageId id = Protocol::GEM_RevealerResponse;
    int32_t iconId = 0;
    GemKind type{};
    int32_t level = 0;
    int32_t count = 0;

    void fields(auto& io) { io(iconId, as<int8_t>(type), level, count); }
};

struct GEM_DoubleRequest {
    static constexpr MessageId id = Protocol::GEM_DoubleRequest;
};

struct GEM_DoubleResponse {
    static constexpr MessageId id = Protocol::GEM_DoubleResponse;
    static constexpr int8_t kSucceeded = 0;
    static constexpr int8_t kFailed = -1;

    int8_t result = kSucceeded;
    int32_t multipleCur = 0;
    int32_t multipleDst = 0;   // of the next double
    int32_t multipleCoin = 0;  // premium price of the next double
    int32_t multipleBasicSucRate = 0;
    int32_t multipleAddSucRate = 0;
    int32_t multipleRate = 0;  // shown as the bonus

    void fields(auto& io) {
        io(result, multipleCur, multipleDst, multipleCoin, multipleBasicSucRate, multipleAddSucRate, multipleRate);
    }
};

struct GEM_GainStoneRequest {
    static constexpr MessageId id = Protocol::GEM_GainStoneRequest;
};

struct GEM_GainStoneResponse {
    static constexpr MessageId id = Protocol::GEM_GainStoneResponse;

    void fields(auto& io) { io(unused<int8_t>()); }
};

struct GEM_GainTokenRequest {
    static constexpr MessageId id = Protocol::GEM_GainTokenRequest;
};

/// The uses left; it also comes unasked.
struct GEM_GainTokenResponse {
    static constexpr MessageId id = Protocol::GEM_GainTokenResponse;
    int8_t uses = 0;

    void fields(auto& io) { io(uses); }
};

struct GEM_GainCornucopiaResponse {
    static constexpr MessageId id = Protocol::GEM_GainCornucopiaResponse;

    void fields(auto& io) { io(unused<int8_t>()); }
};

}  // namespace velmoran

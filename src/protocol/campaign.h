#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/prize_group.h"

namespace velmoran {

/// One running event of the events window: its tab, its header and what it is tied to.
struct ActivityMainData {
    /// `isLuckBox` of the lottery wheel.
    static constexpr int8_t LUCK_BOX_INDEX = 1;
    /// `activityType` of an event for a new server.
    static constexpr int32_t kNewServerType = 1;
    /// Board tabs that an event may be tied to.
    static constexpr int32_t kFirstBoard = 1;
    static constexpr int32_t kLastBoard = 20;

    int32_t id = 0;  // every request about it carries it
    int32_t activityType = 0;
    std::string activityName;     // "礼包序列号" marks the gift-code event
    std::string activityContent;  // rich text
    int64_t startTime = 0;        // milliseconds of the server's clock
    int64_t endTime = 0;
    int64_t serverTime = 0;  // when the list was sent
    std::string proccessContent;
    std::string prizeContent;
    int32_t activityImg = 0;  // the tab's picture
    int32_t activityState = 0;
    int32_t activitySoleIdentify = 0;  // the ranking board tab it belongs to, 1 to 20; any other ties none
    int32_t activityBtn = 0;           // a board-tied event's claim: -1 not earned, 0 or 1 claimable, 2 claimed
    int32_t isFunctionOpen = 0;
    int32_t lingQu = 0;  // rewards that can be claimed now
    int8_t isLuckBox = 0;
    int32_t activityXuanImg = 4;  // the description page's picture

    bool tiedToBoard() const { return activitySoleIdentify >= kFirstBoard && activitySoleIdentify <= kLastBoard; }
    bool isLottery() const { return isLuckBox == LUCK_BOX_INDEX; }

    void fields(auto& io) {
        io(id, activityType, utf(activityName), utf(activityContent), startTime, endTime, serverTime,
           utf(proccessContent), utf(prizeContent), activityImg, activityState, activitySoleIdentify, activityBtn,
           isFunctionOpen, lingQu, isLuckBox, activityXuanImg);
    }
};

/// The claim state of a reward tier or an exchange.
enum class PrizeState : int32_t { NotEarned = -1, Claimable = 0, ClaimableAgain = 1, Claimed = 2 };

/// The page kind of an opened event, by the first kind of tier that it holds.
enum class CampaignPage : int32_t {
    None = 0,  // gift code, board description, lottery or exchange
    Ranking = 1,
    SingleTopUp = 2,
    LoginDays = 3,
    Level = 4,
    TotalTopUp = 5,
};

/// One reward tier as it travels: its kind, its key (the threshold shown), its prizes and its claims.
struct CampaignTier {
    CampaignPage kind{};
    int32_t key = 0;
    PrizeGroup<int8_t> prizes;
    int32_t times = 0;
    int32_t allTimes = 0;
    PrizeState state = PrizeState::NotEarned;

    void fields(auto& io) { io(kind, key, prizes, times, allTimes, state); }
};

/// One exchange: what it costs, what it gives, and how often it may be made.
struct CampaignExchange {
    enum RewardKind : int32_t { Item = 1, Resource = 2, Fate = 3, Companion = 4 };

    int32_t index = 0;  // sent back by the exchange request
    PrizeGroup<int8_t> costs;
    int32_t rewardKind = Item;
    /// Of the reward kind; the last one is what the row gives.
    PrizeGroup<int8_t> rewards;
    int32_t times = 0;
    int32_t allTimes = 0;
    PrizeState state = PrizeState::NotEarned;

    void fields(auto& io) {
        io(index, costs, rewardKind);
        switch (rewardKind) {
            case Item:
            case Resource: io(list<int8_t>(rewards.items)); break;
            case Fate: io(list<int8_t>(rewards.fates)); break;
            case Companion: io(list<int8_t>(rewards.companions)); break;
            default: io(unused<int8_t>()); break;  // a count that names no records
        }
        io(times, allTimes, state);
    }
};

/// The running events, pushed at login and after every claim.
struct Campaign_ListResponse {
    static constexpr MessageId id = Protocol::Campaign_ListResponse;
    std::vector<ActivityMainData> entries;

    void fields(auto& io) { io(unused<int8_t>(), blobs<int16_t>(entries), unused<int32_t>()); }
};

struct Campaign_OpenUIRequest {
    static constexpr MessageId id = Protocol::Campaign_OpenUIRequest;
    int32_t campaignId = 0;

    void fields(auto& io) { io(campaignId); }
};

/// The page of an event: its tiers, if it has any.
struct Campaign_OpenUIResponse {
    static constexpr MessageId id = Protocol::Campaign_OpenUIResponse;
    int32_t campaignId = 0;
    int32_t openui = 0;
    std::string uiClass;
    std::vector<CampaignTier> tiers;
    int32_t rankListState = 0;

    void fields(auto& io) { io(campaignId, openui, uiClass, blobs<int16_t>(tiers), rankListState); }
};

/// The exchanges of an event, which come after its page without a request of their own.
struct Campaign_OpenExchangeUIResponse {
    static constexpr MessageId id = Protocol::Campaign_OpenExchangeUIResponse;
    int32_t campaignId = 0;
    int32_t openui = 0;
    std::string uiClass;
    std::vector<CampaignExchange> exchanges;

    void fields(auto& io) { io(campaignId, openui, uiClass, blobs<int16_t>(exchanges)); }
};

struct Campaign_AwardRequest {
    static constexpr MessageId id = Protocol::Campaign_AwardRequest;
    int32_t campaignId = 0;
    int32_t prizeIndex = 1;
    int32_t tierKey = 0;

    void fields(auto& io) { io(campaignId, prizeIndex, tierKey); }
};

struct Campaign_AwardResponse {
    static constexpr MessageId id = Protocol::Campaign_AwardResponse;
    static constexpr int32_t kGranted = 0;
    static constexpr int32_t kRefused = 1;
    int32_t result = kGranted;
    int32_t times = 0;
    PrizeState state = PrizeState::Claimed;

    void fields(auto& io) { io(unused<int32_t>(), unused<int32_t>(), unused<int32_t>(), result, times, state); }
};

struct Campaign_ExchangeRequest {
    static constexpr MessageId id = Protocol::Campaign_ExchangeRequest;
    int32_t campaignId = 0;
    int32_t index = 0;

    void fields(auto& io) { io(campaignId, index); }
};

struct Campaign_ExchangeResponse {
    static constexpr MessageId id = Protocol::Campaign_ExchangeResponse;
    int32_t result = 0;  // 0 done, 1 refused

    void fields(auto& io) { io(unused<int32_t>(), unused<int32_t>(), result, unused<int32_t>(), unused<int32_t>()); }
};

struct Campaign_SerialAwardRequest {
    static constexpr MessageId id = Protocol::Campaign_SerialAwardRequest;
    int32_t campaignId = 0;
    std::string code;  // as typed

    void fields(auto& io) { io(campaignId, code); }
};

struct Campaign_SerialAwardResponse {
    static constexpr MessageId id = Protocol::Campaign_SerialAwardResponse;
    static constexpr int8_t kGranted = 1;  // unlike the other claims, success is 1
    int8_t result = 0;

    void fields(auto& io) { io(result); }
};

/// One day of the seven-day login gift.
struct SevenLoginDay {
    enum State : int8_t { Waiting = 0, Claimable = 1, Claimed = 2 };

    PrizeGroup<int8_t> prizes;
    int8_t day = 0;
    State state = Waiting;

    void fields(auto& io) { io(prizes, day, state); }
};

/// The seven days, pushed at login and after a claim.
struct Campaign_sevenLoginList {
    static constexpr MessageId id = Protocol::Campaign_sevenLoginList;
    int8_t currentDay = 0;
    int8_t functionOpen = 0;
    int8_t lingQu = 0;
    std::vector<SevenLoginDay> days;

    void fields(auto& io) { io(currentDay, functionOpen, lingQu, blobs<int16_t>(days)); }
};

struct Campaign_sevenLoginRequest {
    static constexpr MessageId id = Protocol::Campaign_sevenLoginRequest;
    int8_t day = 0;  // the tile's place in the strip, from 1

    void fields(auto& io) { io(day); }
};

struct Campaign_sevenLoginResponse {
    static constexpr MessageId id = Protocol::Campaign_sevenLoginResponse;
    int8_t code = 0;  // 0 claimed, 1 refused

    void fields(auto& io) { io(code); }
};

}  // namespace velmoran

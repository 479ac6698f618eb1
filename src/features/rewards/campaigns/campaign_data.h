#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/campaign.h"

namespace velmoran {

/// A reward tier or an exchange row of an opened event.
struct PrizeItemData {
    int32_t prizeIndex = 1;  // sent back by a claim
    /// A tier's key, which is also its threshold; an exchange row's index.
    int32_t prizeData = 0;
    int32_t prizeGameItemCount = 0;
    int32_t prizeFateCount = 0;
    int32_t prizePetCount = 0;
    int32_t getPrizeTimes = 0;
    int32_t getPrizeAllTimes = 0;
    PrizeState getPrizeState = PrizeState::NotEarned;
};

/// What an opened event offers: its tiers sorted by kind with their prizes by key, or its exchanges by row.
struct ActivityJoinData {
    int32_t id = 0;
    int32_t openui = 0;
    std::string uiClass;
    int32_t size = 0;
    CampaignPage type = CampaignPage::None;
    int32_t rankListState = 0;

    std::map<CampaignPage, std::vector<PrizeItemData>> tiers;
    /// By tier key; tiers that share a key share them.
    std::map<int32_t, std::vector<ItemRecord>> allDataItem;
    std::map<int32_t, std::vector<Fate>> allDataFate;
    std::map<int32_t, std::vector<CompanionData>> allDataComp;

    std::vector<PrizeItemData> exchangeData;
    /// By row, from 1.
    std::map<int32_t, std::vector<ItemRecord>> exchangeItemData;
    std::map<int32_t, std::vector<Fate>> exchangeFateData;
    std::map<int32_t, std::vector<CompanionData>> exchangeCompanionDataData;
    std::map<int32_t, Prize> jiangLiRightVector;

    void loadPrizeInfo(const Campaign_OpenUIResponse& reply);
    void loadPrizeInfoExchange(const Campaign_OpenExchangeUIResponse& reply);
    void clearAllData();
    void clearExchangeData();

    /// The tiers of a kind, in reply order.
    const std::vector<PrizeItemData>& tiersOf(CampaignPage kind) const;
    /// A tier's first `most` prizes: its items, fates and companions, each kind only when the tier counts some.
    std::vector<Prize> prizesOf(const PrizeItemData& tier, size_t most = SIZE_MAX) const;
    /// An exchange row's first `most` records: its reward first, when it has one, then its costs.
    std::vector<Prize> recordsOfRow(int32_t row, size_t most = SIZE_MAX) const;
};

/// The events, the page of the one opened last, and the wheel's prizes.
struct CampaignData {
    std::vector<ActivityMainData> fantasticActive;
    /// Board tab to the place in `fantasticActive` of the event tied to it.
    std::map<int32_t, size_t> activitySkyList;
    std::optional<ActivityJoinData> prizeData;
    std::optional<ActivityJoinData> prizeDataExchange;

    std::vector<ItemRecord> lotteryData;
    int32_t lotteryCode = 0;
    std::string lotterymsg;
    int32_t lotteryprize = 0;

    /// A list with no entry changes nothing.
    void takeList(std::vector<ActivityMainData> entries);
    /// The event tied to a board tab, if any.
    const ActivityMainData* boardEntry(int32_t tab) const;
    int32_t claimableCount() const;
};

inline CampaignData& campaignData() {
    return roleState<CampaignData>();
}

}  // namespace velmoran

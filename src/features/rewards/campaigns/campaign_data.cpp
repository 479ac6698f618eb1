/*
 * Turns an opened event's reply into rows and prize lists that can be read back, and keeps the
 * list of events. A tier reply is filed twice, its prizes by tier key and its row by kind, and
 * prizesOf joins the two through the key. An exchange reply is filed by row number from 1, which
 * is what recordsOfRow takes. Both loaders clear first, since they append.
 */
#include "features/rewards/campaigns/campaign_data.h"

#include <algorithm>

namespace velmoran {
namespace {

// The order matters as well as the members: loadPrizeInfo takes the first kind here that has tiers
// as the page's type. A reply with Level and LoginDays tiers becomes a LoginDays page.
constexpr CampaignPage kTierKinds[] = {CampaignPage::Ranking, CampaignPage::SingleTopUp, CampaignPage::LoginDays,
                                       CampaignPage::Level, CampaignPage::TotalTopUp};

template <class Record>
void appendTo(std::map<int32_t, std::vector<Record>>& lists, int32_t key, const std::vector<Record>& records) {
    std::vector<Record>& list = lists[key];
    list.insert(list.end(), records.begin(), records.end());
}

/// Appends the first of `from` while `to` holds fewer than `most`.
template <class List>
void appendUpTo(std::vector<Prize>& to, const List& from, size_t most) {
    // The inner min keeps the unsigned subtraction from wrapping when `to` is already full. With
    // `most` 16, 14 present and 5 offered, 2 are taken; with 16 present, none.
    const size_t taken = std::min(from.size(), most - std::min(most, to.size()));
    to.insert(to.end(), from.begin(), from.begin() + std::ptrdiff_t(taken));
}

}  // namespace

// Of the plain values only type is reset; both loaders assign id, openui, uiClass and size
// straight after.
void ActivityJoinData::clearAllData() {
    type = CampaignPage::None;
    tiers.clear();
    allDataItem.clear();
    allDataFate.clear();
    allDataComp.clear();
    exchangeData.clear();
    exchangeItemData.clear();
    exchangeFateData.clear();
    exchangeCompanionDataData.clear();
}

void ActivityJoinData::clearExchangeData() {
    jiangLiRightVector.clear();
    clearAllData();
}

void ActivityJoinData::loadPrizeInfo(const Campaign_OpenUIResponse& reply) {
    clearAllData();
    id = reply.campaignId;
    openui = reply.openui;
    uiClass = reply.uiClass;
    size = int32_t(reply.tiers.size());
    for (const CampaignTier& tier : reply.tiers) {
        appendTo(allDataItem, tier.key, tier.prizes.items);
        appendTo(allDataFate, tier.key, tier.prizes.fates);
        appendTo(allDataComp, tier.key, tier.prizes.companions);
        // A tier of another kind leaves its prizes, but no row.
        if (std::ranges::find(kTierKinds, tier.kind) == std::end(kTierKinds)) continue;
        tiers[tier.kind].push_back({.prizeData = tier.key,
                                    .prizeGameItemCount = int32_t(tier.prizes.items.size()),
                                    .prizeFateCount = int32_t(tier.prizes.fates.size()),
                                    .prizePetCount = int32_t(tier.prizes.companions.size()),
                                    .getPrizeTimes = tier.times,
                                    .getPrizeAllTimes = tier.allTimes,
                                    .getPrizeState = tier.state});
    }
    for (const CampaignPage kind : kTierKinds) {
        if (!tiersOf(kind).empty()) {
            type = kind;
            break;
        }
    }
    rankListState = reply.rankListState;
}

void ActivityJoinData::loadPrizeInfoExchange(const Campaign_OpenExchangeUIResponse& reply) {
    clearExchangeData();
    id = reply.campaignId;
    openui = reply.openui;
    uiClass = reply.uiClass;
    size = int32_t(reply.exchanges.size());
    int32_t row = 0;
    for (const CampaignExchange& exchange : reply.exchanges) {
        ++row;
        appendTo(exchangeItemData, row, exchange.costs.items);
        appendTo(exchangeFateData, row, exchange.costs.fates);
        appendTo(exchangeCompanionDataData, row, exchange.costs.companions);
        // The qualifier is needed because the member prizesOf would hide the free function. A row
        // keeps only its last reward, and one without rewards gets no entry.
        const std::vector<Prize> rewards = velmoran::prizesOf(exchange.rewards);
        if (!rewards.empty()) jiangLiRightVector.insert_or_assign(row, rewards.back());
        exchangeData.push_back({.prizeData = exchange.index,
                                .prizeGameItemCount = int32_t(exchange.costs.items.size()),
                                .prizeFateCount = int32_t(exchange.costs.fates.size()),
                                .prizePetCount = int32_t(exchange.costs.companions.size()),
                                .getPrizeTimes = exchange.times,
                                .getPrizeAllTimes = exchange.allTimes,
                                .getPrizeState = exchange.state});
    }
}

const std::vector<PrizeItemData>& ActivityJoinData::tiersOf(CampaignPage kind) const {
    // One shared empty list lets a missing kind be answered by reference without adding it to the
    // map.
    static const std::vector<PrizeItemData> none;
    const auto found = tiers.find(kind);
    return found == tiers.end() ? none : found->second;
}

std::vector<Prize> ActivityJoinData::prizesOf(const PrizeItemData& tier, size_t most) const {
    std::vector<Prize> prizes;
    const auto take = [&](const auto& lists, int32_t count) {
        const auto found = lists.find(tier.prizeData);
        // Tiers that share a key find the same pooled list, so the count decides: a tier that
        // counts no items skips them even when another tier with its key brought two.
        if (count == 0 || found == lists.end()) return;
        appendUpTo(prizes, found->second, most);
    };
    take(allDataItem, tier.prizeGameItemCount);
    take(allDataFate, tier.prizeFateCount);
    take(allDataComp, tier.prizePetCount);
    return prizes;
}

std::vector<Prize> ActivityJoinData::recordsOfRow(int32_t row, size_t most) const {
    std::vector<Prize> records;
    // The reward bypasses appendUpTo, hence the separate test of `most`. It then uses up one
    // place, so a limit of 16 leaves 15 for the costs.
    if (const auto reward = jiangLiRightVector.find(row); reward != jiangLiRightVector.end() && most > 0) {
        records.push_back(reward->second);
    }
    const auto take = [&](const auto& lists) {
        if (const auto found = lists.find(row); found != lists.end()) appendUpTo(records, found->second, most);
    };
    take(exchangeItemData);
    take(exchangeFateData);
    take(exchangeCompanionDataData);
    return records;
}

void CampaignData::takeList(std::vector<ActivityMainData> entries) {
    if (entries.empty()) return;
    fantasticActive = std::move(entries);
    // The map holds places in the list, so it is rebuilt whenever the list is replaced. When two
    // entries name the same tab, the later one wins.
    activitySkyList.clear();
    for (size_t place = 0; place < fantasticActive.size(); ++place) {
        const ActivityMainData& entry = fantasticActive[place];
        if (entry.tiedToBoard()) activitySkyList.insert_or_assign(entry.activitySoleIdentify, place);
    }
}

// The pointer leads into fantasticActive and lasts until takeList replaces the list.
const ActivityMainData* CampaignData::boardEntry(int32_t tab) const {
    const auto found = activitySkyList.find(tab);
    return found == activitySkyList.end() ? nullptr : &fantasticActive[found->second];
}

int32_t CampaignData::claimableCount() const {
    int32_t sum = 0;
    // The values of lingQu are summed, so entries with 2, 0 and 3 give 5, not 2.
    for (const ActivityMainData& entry : fantasticActive) sum += entry.lingQu;
    return sum;
}

}  // namespace velmoran

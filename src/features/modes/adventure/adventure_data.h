#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/adventure.h"

namespace velmoran {

/// The gates as the server last told them. A section that comes empty keeps its list, but the prizes are always the
/// last reply's.
struct AdventureData {
    std::vector<AdventureResource> resouseData;
    std::vector<Prize> prizeItem;
    std::vector<AdventureDeskState> deskState;
    /// The guardians, by gate number.
    std::map<int, AdventureDesk> deskData;
    std::string helpMessage;
    std::vector<int32_t> countData;
    std::vector<AdventureBand> rankListTitle;
    std::vector<AdventureRankRow> rankListData;
    /// The entries of the last reply in all six sections; -1 before any.
    int allDataSize = -1;

    void load(const AdventureState& state);
    void loadRankListData(const BATTLE_RankListPassWorldResponse& reply);

    /// A count, or 0 where the reply had none; from 1.
    int32_t count(size_t place) const { return place >= 1 && place <= countData.size() ? countData[place - 1] : 0; }
    /// What one reset costs; 0 without a price.
    int32_t resetCost() const { return resouseData.empty() ? 0 : resouseData.front().currency; }
    bool isHaveBox() const;
    /// The whole row is beaten and its boxes are open.
    bool isAllDone() const { return !deskState.empty() && deskState.back().value == AdventureDeskState::Done; }
};

inline AdventureData& adventureData() {
    return roleState<AdventureData>();
}

/// The prize of one group: the last record in it, so a companion wins over a fate and a fate over an item.
std::optional<Prize> lastPrizeOf(const PrizeGroup<int16_t>& group);

/// "第十一关": the gate's number in Chinese numerals.
std::string stageTitle(int stage);

}  // namespace velmoran

#pragma once

#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/campaign.h"

namespace velmoran {

/// The kind of tip that a prize opens.
enum class PrizeShowType : int8_t { SHOW_TYPE_ITEM = 1, SHOW_TYPE_FATE = 2, SHOW_TYPE_COMPANION = 4 };

/// One day of the seven-day login gift.
struct SevenLoginItemData {
    /// Its items, then its fates, then its companions.
    std::vector<Prize> list;
    std::vector<PrizeShowType> typeList;
    int itemSize = 0;
    int fateSize = 0;
    int companionSize = 0;
    int8_t day = 0;
    SevenLoginDay::State activityBtn = SevenLoginDay::Waiting;
};

/// The seven days as the server last sent them.
struct SevenLoginData {
    /// The strip has a tile picture for each of seven days only, so the days past them are not kept.
    static constexpr size_t kMostDays = 7;

    int8_t currentDay = 0;
    int8_t functionOpen = 0;
    int8_t lingQu = 0;
    /// By place in the strip, from 0.
    std::vector<SevenLoginItemData> prizeData;

    /// Takes the days, and tells the hub whether its icon stands and whom it advertises.
    void loadPrizeInfo(const Campaign_sevenLoginList& list);
    /// Whether a day is still to claim or to come; a day in a state that the server never names is neither.
    bool anyLeft() const;
    /// The place from 1 of the first claimable day, else of the first to come; 0 for none.
    int getNextDay() const;
    /// Marks a day claimed, and tells the hub.
    void markClaimed(int place);
};

inline SevenLoginData& sevenLoginData() {
    return roleState<SevenLoginData>();
}

}  // namespace velmoran

#pragma once

#include <optional>

#include "model/model.h"
#include "protocol/daily_prizes.h"

namespace velmoran {

/// The next gift for time spent online, and how long until it may be claimed.
struct PrizeDataOnline {
    int32_t prizeType = 0;
    int32_t prizeCount = 0;  // 0 or less: no gift
    std::optional<ItemRecord> item;
    std::optional<Fate> fate;
    std::optional<CompanionData> companion;
    /// A claim was sent: the next sync restarts the hub's countdown and opens the window again.
    bool isGetPrize = false;
    bool isClick = false;

    /// Stores a sync. Its time is kept in whole seconds, the fraction dropped.
    void load(const USER_SyncPrizeEveryday& sync);
    /// Whole seconds until the gift can be claimed: 0 ready, below 0 none left today.
    int remaining() const;
    bool noneLeft() const { return noneLeft_; }

private:
    bool noneLeft_ = true;
    /// On the server's clock, in milliseconds: a count of ticks would stop while the game is paused, and the server's
    /// time does not.
    int64_t dueMs_ = 0;
};

inline PrizeDataOnline& prizeDataOnline() {
    return roleState<PrizeDataOnline>();
}

}  // namespace velmoran

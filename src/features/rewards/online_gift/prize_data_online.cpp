#include "features/rewards/online_gift/prize_data_online.h"

#include <cmath>

#include "model/badges.h"
#include "model/common_data.h"
#include "model/signals.h"

namespace velmoran {

void PrizeDataOnline::load(const USER_SyncPrizeEveryday& sync) {
    prizeType = sync.prizeType;
    prizeCount = sync.prizeCount;
    // A gift without its record shows none, rather than the last gift's.
    item = sync.item;
    fate = sync.fate;
    companion = sync.companion;
    // Down, so that a time just below zero says that none is left.
    const auto seconds = static_cast<int>(std::floor(sync.remainingMs / 1000.0));
    noneLeft_ = seconds < 0;
    dueMs_ = commonData().serverNowMs() + int64_t(std::max(seconds, 0)) * 1000;
    isGetPrize = false;

    Badges& marks = badges();
    const bool stands = !noneLeft_ && prizeCount > 0;
    marks.onlineGiftDueMs = stands ? std::optional(dueMs_) : std::nullopt;
    marks.onlineGiftPrizes = stands ? 1 : 0;
    signals().badges.emit();
}

int PrizeDataOnline::remaining() const {
    return noneLeft_ ? -1 : commonData().secondsUntil(dueMs_);
}

}  // namespace velmoran

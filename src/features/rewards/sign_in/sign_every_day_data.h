#pragma once

#include <vector>

#include "model/model.h"
#include "protocol/daily_prizes.h"

namespace velmoran {

/// The month's sign-in as the server last sent it.
struct SignEveryDayData {
    /// The signed days at which the boxes open; the last is the whole month.
    static constexpr int kBoxes = 5;

    int days = 0;
    int today = 0;  // minus the day once today is signed
    int siginCount = 0;
    std::vector<int> signinDays;
    std::vector<PrizeSignItem> prizeMap;  // one a box
    std::vector<int32_t> prizeDays;       // the boxes' day values
    std::vector<int> prizeGotDays;        // a box's state: 0 not claimable, 1 claimable, 2 claimed
    int buQian = 0;                       // -1 once a day has been made up today
    int buQianConst = 0;
    int32_t buQianCost = 0;
    int canDoingNum = 0;

    /// Stores a sync, and shows the to-dos on the hub.
    void setInfo(const USER_SyncPrizeSignin& sync);
    int todayDay() const { return today < 0 ? -today : today; }
    bool signedToday() const { return today < 0; }
    bool getIsSign(int day) const;
    /// The first day of the month that is not signed, or 1 when all are.
    int getBuqianDay() const;
    /// The signed days that open box `box`, from 1.
    int threshold(int box) const;
    int boxState(int box) const;
};

inline SignEveryDayData& signEveryDayData() {
    return roleState<SignEveryDayData>();
}

/// How far the bar of `width` is filled after so many signed days: evenly to half at 10, and the rest by 30.
float signFill(int signedDays, float width);

}  // namespace velmoran

/*
 * Keeps the month's sign-in as the server last sent it and answers questions about days, boxes and
 * the bar from it. setInfo replaces the synced fields, then derives the to-do count, writes it to
 * the badges and emits the signal last, so listeners find finished values. The query methods
 * change nothing.
 */
#include "features/rewards/sign_in/sign_every_day_data.h"

#include <algorithm>

#include "model/badges.h"
#include "model/signals.h"

namespace velmoran {
namespace {

constexpr int kBoxDays[] = {2, 5, 10, 20};
constexpr int kHalfBar = 10;
constexpr int kFullBar = 30;

}  // namespace

void SignEveryDayData::setInfo(const USER_SyncPrizeSignin& sync) {
    days = sync.days;
    today = sync.today;
    siginCount = sync.siginCount;
    signinDays.assign(sync.signinDays.begin(), sync.signinDays.end());
    prizeMap = sync.prizes;
    prizeDays.clear();
    for (const PrizeSignItem& prize : prizeMap) prizeDays.push_back(prize.dayCount);
    prizeGotDays.assign(sync.prizeGotDays.begin(), sync.prizeGotDays.end());
    buQian = sync.buQian;
    buQianConst = sync.buQianConst;
    buQianCost = sync.buQianCost;
    // One to-do for today unsigned, plus one for each claimable box: today = 7 with box states {2,
    // 1, 1, 0, 0} gives 3.
    canDoingNum = (today >= 0 ? 1 : 0) + int(std::ranges::count(prizeGotDays, 1));
    Badges& marks = badges();
    marks.canDoingNum = canDoingNum;
    marks.signInOpen = today >= 0;
    signals().badges.emit();
}

bool SignEveryDayData::getIsSign(int day) const {
    return siginCount > 0 && std::ranges::find(signinDays, day) != signinDays.end();
}

int SignEveryDayData::getBuqianDay() const {
    for (int day = 1; day <= days; ++day) {
        if (!getIsSign(day)) return day;
    }
    return 1;
}

int SignEveryDayData::threshold(int box) const {
    // Box 3 gives 10 days; box 5, and a number out of range, gives the month's length.
    return box >= 1 && box < kBoxes ? kBoxDays[box - 1] : days;
}

int SignEveryDayData::boxState(int box) const {
    return box >= 1 && box <= std::ssize(prizeGotDays) ? prizeGotDays[size_t(box - 1)] : 0;
}

float signFill(int signedDays, float width) {
    const int count = std::clamp(signedDays, 0, kFullBar);
    // At width 200, 5 days fill 50, 10 fill 100, 20 fill 150, and 30 or more fill 200.
    if (count <= kHalfBar) return float(count) * width / (2 * kHalfBar);
    return width / 2 + float(count - kHalfBar) * width / (2 * (kFullBar - kHalfBar));
}

}  // namespace velmoran

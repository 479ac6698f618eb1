/*
 * Keeps two saved records for a role, the month's signed days and the day's next online gift, and
 * pays their prizes from one data table. The handlers reach the records through `month` and
 * `gifts`, which first reset a record left from another month or day, so no timer has to clear
 * them. A claim is checked first, then recorded and granted, and the fresh state is pushed to the
 * client. Both states are also pushed at login and when a day begins, which normally starts the
 * wait for the first gift.
 */
#include "server/daily_prizes.h"

#include <ctime>
#include <set>

#include "protocol/daily_prizes.h"
#include "server/calendar.h"
#include "server/login_days.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"
#include "server/role/records.h"

// The month's sign-in with its make-ups and boxes, and the gifts for time spent online.
namespace velmoran::server {
namespace {

/// Signed days that open the boxes before the last, which opens at the whole month.
constexpr int kBoxDays[] = {2, 5, 10, 20};
/// The last box's day value, which names no day of a month.
constexpr int32_t kMonthBox = 32;
// Sent as the remaining time once the day's gifts are used up. It is negative because 0 already
// means that a gift can be claimed now.
constexpr int64_t kNoGiftLeftMs = -1000;

struct OnlineGiftRow {
    int32_t minutes = 1;
    Prize prize;

    SAVED_FIELDS(minutes, prize)
};

struct SignInRows {
    std::vector<Prize> days;   // by day of the month, from 1
    std::vector<Prize> boxes;  // the five boxes

    SAVED_FIELDS(days, boxes)
};

struct DailyPrizeTable {
    SignInRows signIn;
    std::vector<OnlineGiftRow> online;

    SAVED_FIELDS(signIn, online)
};

// The file is read on the first call and kept, so references into the table stay valid.
const DailyPrizeTable& table() {
    static const DailyPrizeTable rows = loadData<DailyPrizeTable>("daily_prizes");
    return rows;
}

struct Today {
    int32_t month = 0;  // since year 0
    int day = 1;        // of the month
    int days = 30;      // in the month
};

Today today(const Clock& clock) {
    const std::tm local = localTime(clock);
    std::tm next = local;
    // Day 0 of the next month is the last day of this one, and `mktime` normalises it. In December
    // tm_mon becomes 12, which it reads as January of the next year, so the result is still 31
    // December.
    next.tm_mon += 1;
    next.tm_mday = 0;  // the last day of this month
    std::mktime(&next);
    // Counting months from year 0 keeps the same month of two years apart: March 2024 is 2024 * 12
    // + 2 = 24290, March 2025 is 24302.
    return {.month = (local.tm_year + 1900) * 12 + local.tm_mon, .day = local.tm_mday, .days = next.tm_mday};
}

struct SignInMonth {
    static constexpr auto section = "sign_in";
    int32_t month = 0;
    std::set<int> signedDays;
    std::set<int> boxes;   // claimed, from 1
    int madeUp = 0;        // make-ups this month
    int32_t madeUpOn = 0;  // the `dayNumber` of the last make-up

    SAVED_FIELDS(month, signedDays, boxes, madeUp, madeUpOn)
};

SignInMonth& month(Call& call) {
    SignInMonth& state = call.state<SignInMonth>();
    // Assigning a fresh record clears the signed days, the claimed boxes and the make-up count
    // together. It happens in place, so a reference taken earlier in the same call sees the reset
    // too.
    if (const int32_t now = today(call.server.clock).month; state.month != now) state = {.month = now};
    return state;
}

// Boxes count from 1: box 3 needs 10 signed days, while box 5 needs as many as the month has, 28
// to 31.
int threshold(int box, int days) {
    return box <= std::ssize(kBoxDays) ? kBoxDays[box - 1] : days;
}

// Gives 2 for a claimed box, 1 for one that can be claimed and 0 for one still short of days.
// `claimBox` pays only on 1.
int8_t boxState(Call& call, int box) {
    SignInMonth& state = month(call);
    if (state.boxes.contains(box)) return 2;
    return std::ssize(state.signedDays) >= threshold(box, today(call.server.clock).days) ? 1 : 0;
}

int makeUpQuota(Call& call) {
    return vipCounter(roleOf(call), VIP_ID_FILL_SIGN).payCount;
}

/// A prize as one daily kind: its first item, else its premium currency, stamina or copper.
PrizeSignItem recordOf(const Prize& prize, int32_t dayCount) {
    PrizeSignItem record{.dayCount = dayCount,
                         .resources = {int32_t(prize.copper), int32_t(prize.premium), int32_t(prize.prestige)}};
    using enum PlayerPrize::Type;
    // Two or more currencies together have no single count, so such a prize is shown by
    // `resources` alone. An item goes before any currency.
    const int kinds = (prize.copper > 0) + (prize.premium > 0) + (prize.prestige > 0);
    if (!prize.items.empty()) {
        record.prizeType = PRIZE_EVERYDAY_TYPE_ITEM;
        record.prizeId = prize.items.front().id;
        record.prizeCount = prize.items.front().count;
        record.item = showItem(prize.items.front());
    } else if (kinds > 1) {
        record.prizeType = PRIZE_EVERYDAY_TYPE_RESOURCE;
    } else if (prize.premium > 0) {
        record.prizeType = PRIZE_EVERYDAY_TYPE_CURRENCY;
        record.prizeCount = int32_t(prize.premium);
    } else if (prize.prestige > 0) {
        record.prizeType = PRIZE_EVERYDAY_TYPE_CREDIT;
        record.prizeCount = int32_t(prize.prestige);
    } else {
        // A prize with nothing from the branches above also lands here, as 0 copper if it has
        // none.
        record.prizeType = PRIZE_EVERYDAY_TYPE_COIN;
        record.prizeCount = int32_t(prize.copper);
    }
    return record;
}

void pushMonth(Call& call) {
    const Today now = today(call.server.clock);
    SignInMonth& state = month(call);
    const bool signedToday = state.signedDays.contains(now.day);
    // Signs carry the state: on the 14th `today` is 14 before signing and -14 after, and `buQian`
    // is -1 once today's make-up is used. The cost is that of the next make-up, so with two made
    // it is the third one's price.
    USER_SyncPrizeSignin sync{.days = int8_t(now.days),
                              .today = int8_t(signedToday ? -now.day : now.day),
                              .siginCount = int8_t(state.signedDays.size()),
                              .buQian = int8_t(state.madeUpOn == dayNumber(call.server.clock) ? -1 : 0),
                              .buQianConst = int8_t(std::max(0, makeUpQuota(call) - state.madeUp)),
                              .buQianCost = vipPrice(VIP_ID_FILL_SIGN, state.madeUp + 1)};
    for (const int day : state.signedDays) sync.signinDays.push_back(int8_t(day));
    for (int box = 1; box <= std::ssize(table().signIn.boxes); ++box) {
        // The client names a box by this value when it claims, so the mapping must match the one
        // in `claimBox`. `prizes` and `prizeGotDays` run in parallel, one entry a box.
        const int32_t value = box <= std::ssize(kBoxDays) ? kBoxDays[box - 1] : kMonthBox;
        sync.prizes.push_back(recordOf(table().signIn.boxes[size_t(box - 1)], value));
        sync.prizeGotDays.push_back(boxState(call, box));
    }
    call.reply(sync);
}

/// Signs a day, and answers with its prize.
void signDay(Call& call, int day, std::string message) {
    // A list shorter than the month starts again: with 28 prizes, day 30 takes index 29 % 28 = 1,
    // the second prize.
    const Prize& prize = table().signIn.days[size_t(day - 1) % table().signIn.days.size()];
    // The set would ignore a day signed twice, but the grant below would pay again, so callers
    // must pass an unsigned day.
    month(call).signedDays.insert(day);
    grant(call, prize);
    const PrizeSignItem shown = recordOf(prize, day);
    // The month first, so that the answer finds the day counted.
    pushMonth(call);
    call.reply(USER_PrizeSigninResponse{.code = 0,
                                        .message = std::move(message),
                                        .prizeType = int8_t(shown.prizeType),
                                        .amount = shown.prizeCount,
                                        .item = shown.item});
}

void sign(Call& call, const USER_PrizeSigninRequest& /*request*/) {
    const int day = today(call.server.clock).day;
    if (month(call).signedDays.contains(day)) {
        return call.reply(USER_PrizeSigninResponse{.code = 1, .message = "今天已经签到过了"});
    }
    // Checked before anything is recorded, so a full bag leaves the day unsigned and the player
    // can try again today.
    if (!hasRoomFor(roleOf(call), table().signIn.days[size_t(day - 1) % table().signIn.days.size()])) {
        return call.reply(USER_PrizeSigninResponse{.code = 1, .message = kBagFull});
    }
    signDay(call, day, "签到成功");
}

void makeUp(Call& call, const USER_PrizeFillSigninRequestIos& /*request*/) {
    SignInMonth& state = month(call);
    const Today now = today(call.server.clock);
    const auto refuse = [&](std::string text) {
        call.reply(USER_PrizeSigninResponse{.code = 1, .message = std::move(text)});
    };
    if (state.madeUp >= makeUpQuota(call)) return refuse("本月补签次数已用完");
    if (state.madeUpOn == dayNumber(call.server.clock)) return refuse("今日已补签");
    int missed = 0;
    // Finds the earliest missed day and leaves out today, which is for `sign`. With days 1, 2 and
    // 4 signed, a make-up on the 6th fills day 3.
    for (int day = 1; day < now.day && missed == 0; ++day) {
        if (!state.signedDays.contains(day)) missed = day;
    }
    if (missed == 0) return refuse("没有漏签的日子");
    // Payment comes after the other checks, so a refusal above costs nothing.
    if (!payOrRefuse(call, {.premium = vipPrice(VIP_ID_FILL_SIGN, state.madeUp + 1)})) return;
    // Both fields must change before `signDay`, whose push tells the client the make-ups left and
    // the next price.
    ++state.madeUp;
    state.madeUpOn = dayNumber(call.server.clock);
    signDay(call, missed, "补签成功");
}

void claimBox(Call& call, const USER_GetSigninPrizeRequest& request) {
    const std::vector<Prize>& boxes = table().signIn.boxes;
    int box = 0;
    // Turns the client's day value back into a box number: 20 gives box 4 and kMonthBox gives box
    // 5. An unknown value leaves 0, which is refused.
    for (int each = 1; each <= std::ssize(boxes); ++each) {
        const int32_t value = each <= std::ssize(kBoxDays) ? kBoxDays[each - 1] : kMonthBox;
        if (value == request.dayCount) box = each;
    }
    if (box == 0 || boxState(call, box) != 1) {
        return call.reply(USER_GetSigninPrizeResponse{.code = 1, .message = "签到天数不足，还不能领取"});
    }
    const Prize& prize = boxes[size_t(box - 1)];
    if (!hasRoomFor(roleOf(call), prize)) {
        return call.reply(USER_GetSigninPrizeResponse{.code = 1, .message = kBagFull});
    }
    // Marked before the push at the end, which then shows the box as claimed.
    month(call).boxes.insert(box);
    grant(call, prize);
    call.reply(USER_GetSigninPrizeResponse{.code = 0});
    pushMonth(call);
}

/// Which of today's online gifts is next, and when it is due.
struct OnlineGifts {
    static constexpr auto section = "online_gifts";
    int32_t day = 0;
    int32_t next = 0;   // from 0
    int64_t dueAt = 0;  // seconds of the server's clock

    SAVED_FIELDS(day, next, dueAt)
};

OnlineGifts& gifts(Call& call) {
    OnlineGifts& state = call.state<OnlineGifts>();
    const int32_t day = dayNumber(call.server.clock);
    if (state.day != day) state = {.day = day};
    // A `dueAt` of 0 means that the wait for the next gift has not begun. It starts here, so a
    // 5-minute gift first seen at second 1000 is due at 1300. After the last gift it stays 0.
    if (state.dueAt == 0 && state.next < std::ssize(table().online)) {
        state.dueAt = call.server.clock.now() + int64_t(table().online[size_t(state.next)].minutes) * 60;
    }
    return state;
}

void pushGift(Call& call) {
    const OnlineGifts& state = gifts(call);
    if (state.next >= std::ssize(table().online)) {
        return call.reply(USER_SyncPrizeEveryday{.prizeType = 0, .prizeCount = 0, .remainingMs = kNoGiftLeftMs});
    }
    const Prize& prize = table().online[size_t(state.next)].prize;
    using enum PlayerPrize::Type;
    USER_SyncPrizeEveryday sync{.remainingMs =
                                    int32_t(std::max<int64_t>(state.dueAt - call.server.clock.now(), 0) * 1000)};
    // The message has space for one kind, so the first match is shown, while `claimGift` grants
    // the whole prize.
    if (!prize.items.empty()) {
        sync.prizeType = PRIZE_EVERYDAY_TYPE_ITEM;
        sync.prizeCount = prize.items.front().count;
        sync.item = showItem(prize.items.front());
    } else if (!prize.fates.empty()) {
        sync.prizeType = PRIZE_EVERYDAY_TYPE_FATE;
        sync.prizeCount = 1;
        sync.fate = showFate(prize.fates.front());
    } else if (prize.premium > 0) {
        sync.prizeType = PRIZE_EVERYDAY_TYPE_CURRENCY;
        sync.prizeCount = int32_t(prize.premium);
    } else if (prize.stamina > 0) {
        sync.prizeType = PRIZE_EVERYDAY_TYPE_PHYSICALPOWER;
        sync.prizeCount = int32_t(prize.stamina);
    } else {
        sync.prizeType = PRIZE_EVERYDAY_TYPE_COIN;
        sync.prizeCount = int32_t(prize.copper);
    }
    call.reply(sync);
}

void claimGift(Call& call, const USER_PrizeEverydayGetRequest& /*request*/) {
    OnlineGifts& state = gifts(call);
    if (state.next >= std::ssize(table().online)) return call.refuse("今天的在线奖励已经领完了");
    if (call.server.clock.now() < state.dueAt) return call.refuse("还没到领取的时间");
    const Prize& prize = table().online[size_t(state.next)].prize;
    if (!roomOrRefuse(call, prize)) return;
    grant(call, prize);
    ++state.next;
    // Clearing this makes `gifts`, called by `pushGift` below, start the next wait from the moment
    // of the claim, so a late claim also delays the gifts after it.
    state.dueAt = 0;
    call.reply(USER_PrizeEverydayGetResponse{});
    pushGift(call);
}

void pushBoth(Call& call) {
    pushMonth(call);
    pushGift(call);
}

}  // namespace

void signToday(Server& server, int32_t roleId) {
    const Today now = today(server.clock);
    SignInMonth& state = server.store.role<SignInMonth>(roleId);
    // There is no `Call` here, so the reset that `month` does is repeated on the stored record.
    // Without it, today would be added to another month's days.
    if (state.month != now.month) state = {.month = now.month};
    // The day counts towards the boxes, but no prize is granted here and nothing is sent. A later
    // `sign` today is answered as already done.
    state.signedDays.insert(now.day);
}

void addDailyPrizes(Server& server) {
    server.on<USER_PrizeSigninRequest>(sign);
    server.on<USER_PrizeFillSigninRequestIos>(makeUp);
    server.on<USER_GetSigninPrizeRequest>(claimBox);
    server.on<USER_PrizeEverydayGetRequest>(claimGift);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { pushBoth(call); });
    server.hooks.on<DayBegun>([](Call& call, DayBegun&) { pushBoth(call); });
}

}  // namespace velmoran::server

/*
 * Compares a role's count of login days with the set of days it has claimed to decide which prizes
 * it may take. The prize table sets how many days there are. claim tests the day, its state and
 * the room for the prize before it changes anything, then pushes the whole list again. The same
 * list goes out at login and when a day begins.
 */
#include <set>

#include "protocol/campaign.h"
#include "server/login_days.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"

// The gift of the first seven days of play: one prize group a day, claimed once the role has played that many days.
namespace velmoran::server {
namespace {

struct SevenDaysTable {
    std::vector<Prize> days;

    SAVED_FIELDS(days)
};

const SevenDaysTable& table() {
    // Loaded on the first call and shared by the later ones.
    static const SevenDaysTable rows = loadData<SevenDaysTable>("seven_days");
    return rows;
}

struct SevenDaysClaimed {
    static constexpr auto section = "seven_days";
    std::set<int32_t> days;  // from 1

    SAVED_FIELDS(days)
};

SevenLoginDay::State stateOf(Call& call, int32_t day) {
    if (call.state<SevenDaysClaimed>().days.contains(day)) return SevenLoginDay::Claimed;
    // A day that was reached but not claimed stays claimable: with a count of 3, days 1 to 3 can
    // be taken in any order.
    return day <= loginDays(call).count ? SevenLoginDay::Claimable : SevenLoginDay::Waiting;
}

void pushDays(Call& call) {
    // The field has 8 bits, so the count stops at 127; a count of 200 would turn negative.
    Campaign_sevenLoginList list{.currentDay = int8_t(std::min<int32_t>(loginDays(call).count, 127)),
                                 .functionOpen = 1};
    for (int32_t day = 1; day <= std::ssize(table().days); ++day) {
        const SevenLoginDay::State state = stateOf(call, day);
        list.lingQu += state == SevenLoginDay::Claimable;
        list.days.push_back(
            {.prizes = showPrize<int8_t>(table().days[size_t(day - 1)]), .day = int8_t(day), .state = state});
    }
    call.reply(list);
}

void claim(Call& call, const Campaign_sevenLoginRequest& request) {
    const int32_t day = request.day;
    // Tested before stateOf, which would call day 0 claimable, and before the table is indexed by
    // `day - 1`.
    if (day < 1 || day > std::ssize(table().days)) return call.refuse("没有这一天的奖励");
    if (stateOf(call, day) != SevenLoginDay::Claimable) return call.reply(Campaign_sevenLoginResponse{.code = 1});
    const Prize& prize = table().days[size_t(day - 1)];
    // Without room the day stays unmarked, so the role can claim it later.
    if (!roomOrRefuse(call, prize)) return;
    call.state<SevenDaysClaimed>().days.insert(day);
    grant(call, prize);
    call.reply(Campaign_sevenLoginResponse{.code = 0});
    pushDays(call);
}

}  // namespace

void addSevenDays(Server& server) {
    server.on<Campaign_sevenLoginRequest>(claim);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { pushDays(call); });
    server.hooks.on<DayBegun>([](Call& call, DayBegun&) { pushDays(call); });
}

}  // namespace velmoran::server

/*
 * Counts the days a role plays and runs DayBegun at each midnight that passes while it stays. A
 * login counts the day and starts a timer, which sets itself again whenever it fires.
 */
#include "server/login_days.h"

#include "server/calendar.h"
#include "server/role/player_login.h"
#include "server/server.h"

namespace velmoran::server {
namespace {

/// Waits for the next local midnight while the role stays.
struct MidnightTimer {
    Subscription next;
};

Seconds untilMidnight(const Clock& clock) {
    // Exactly at midnight this is a whole day and not 0, so a timer that has just fired does not
    // fire again at once.
    return Seconds(kSecondsPerDay - localSeconds(clock) % kSecondsPerDay);
}

void waitForMidnight(Call& call) {
    call.connection.scratch<MidnightTimer>().next = call.after(untilMidnight(call.server.clock), [](Call& later) {
        // Counted before the hook runs, so its handlers find today included.
        loginDays(later);
        later.server.hooks.run(later, DayBegun{});
        waitForMidnight(later);
    });
}

}  // namespace

LoginDays& loginDays(Call& call) {
    LoginDays& days = call.state<LoginDays>();
    if (const int32_t today = dayNumber(call.server.clock); days.lastDay != today) {
        days.lastDay = today;
        ++days.count;
    }
    return days;
}

void addLoginDays(Server& server) {
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        loginDays(call);
        waitForMidnight(call);
    });
}

}  // namespace velmoran::server

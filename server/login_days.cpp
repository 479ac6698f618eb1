#include "server/login_days.h"

#include <ctime>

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
    const std::time_t now = clock.now();
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return Seconds(24 * 3600 - seconds);
}

void waitForMidnight(Call& call) {
    call.connection.scratch<MidnightTimer>().next = call.after(untilMidnight(call.server.clock), [](Call& later) {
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

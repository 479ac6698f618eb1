#include "server/story/dragon_ball.h"

#include <algorithm>

#include "protocol/player_login.h"
#include "protocol/player_sync.h"
#include "protocol/user_dragon_ball.h"
#include "server/role/gains.h"
#include "server/role/privileges.h"

namespace velmoran::server {
namespace {

constexpr int64_t kExpPerLevelMinute = 2;
constexpr int64_t kSecondsPerMinute = 60;

/// What the kettle holds, and since when the role has been away.
struct Kettle {
    static constexpr auto section = "dragon_ball";
    int32_t minutes = 0;
    int64_t exp = 0;
    int64_t lastSeen = 0;  // seconds since 1970; 0 before the first login

    SAVED_FIELDS(minutes, exp, lastSeen)
};

int32_t capacity(const Role& role) {
    return std::max(1, vipCounter(role, VIP_ID_DRAGON_BALL_TOTAL).payCount);
}

void fill(Call& call, int32_t minutes) {
    Kettle& kettle = call.state<Kettle>();
    const Role& role = roleOf(call);
    const int32_t added = std::clamp(minutes, 0, capacity(role) - std::min(kettle.minutes, capacity(role)));
    kettle.minutes += added;
    kettle.exp += added * role.level * kExpPerLevelMinute;
}

/// VIP 4 and 5 earn half as much again, VIP 6 and above twice as much.
int64_t withVipRate(const Role& role, int64_t exp) {
    if (role.vipLevel() >= 6) return exp * 2;
    if (role.vipLevel() >= 4) return exp * 3 / 2;
    return exp;
}

void claim(Call& call, const USER_DragonBallExpRequest& /*request*/) {
    Kettle& kettle = call.state<Kettle>();
    if (kettle.exp <= 0) return call.refuse("龙珠里还没有经验");
    const int64_t exp = withVipRate(roleOf(call), kettle.exp);
    kettle.minutes = 0;
    kettle.exp = 0;
    grant(call, {.exp = exp});
    call.reply(USER_DragonBallExpResponse{});
}

}  // namespace

void restOffline(Call& call, int32_t minutes) {
    fill(call, minutes);
    const Kettle& kettle = call.state<Kettle>();
    call.reply(USER_SyncDragonBallExp{kettle.minutes, static_cast<int32_t>(kettle.exp)});
}

void addDragonBall(Server& server) {
    server.on<USER_DragonBallExpRequest>(claim);
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        Kettle& kettle = call.state<Kettle>();
        const int64_t now = call.server.clock.now();
        if (kettle.lastSeen > 0) fill(call, static_cast<int32_t>((now - kettle.lastSeen) / kSecondsPerMinute));
        kettle.lastSeen = now;
        login.stats.offlineExpTime = kettle.minutes;
        login.stats.offlineExp = static_cast<int32_t>(kettle.exp);
    });
    // Each change shows the role at play, so time away counts from the last one.
    server.hooks.on<RoleChanged>(
        [](Call& call, RoleChanged&) { call.state<Kettle>().lastSeen = call.server.clock.now(); });
}

}  // namespace velmoran::server

#include "protocol/money_tree.h"

#include <string>
#include <variant>

#include "server/daily_tasks.h"
#include "server/guides.h"
#include "server/role/gains.h"
#include "server/role/ledger.h"
#include "server/role/privileges.h"

// The money tree: each shake is one of the day's uses of its VIP privilege, at that use's price, and brings copper by
// the role's level and a luck that the server draws.
namespace velmoran::server {
namespace {

constexpr Cost kShake{.use = VIP_ID_MONEYTREE};
constexpr int32_t kBaseCopper = 2000;
constexpr int32_t kCopperPerLevel = 150;
constexpr int kLeastLuck = 60;
constexpr int kMostLuck = 130;

/// What that many shakes would cost, or why they cannot be had.
std::variant<int64_t, std::string> priceOf(const Role& role, int32_t count) {
    if (count < 1) return std::string("摇钱次数不对");
    if (count > vipCounter(role, VIP_ID_MONEYTREE).payCount) return std::string("今日摇钱次数不够了");
    Role trial = role;
    for (int32_t shake = 0; shake < count; ++shake) {
        if (auto lacking = shortfall(trial, kShake)) return *lacking;
        spend(trial, kShake);
    }
    return role.premium - trial.premium;
}

void quote(Call& call, const USER_RockMoreTimeRequest& request) {
    const auto price = priceOf(roleOf(call), request.count);
    if (const auto* why = std::get_if<std::string>(&price)) return call.refuse(*why);
    call.reply(USER_RockNotifyMsg{.count = request.count, .cost = int32_t(std::get<int64_t>(price))});
}

void shake(Call& call, const USER_RockRequest& request) {
    if (request.mark != kRockMark) return call.refuse("摇钱树不认得这一下");
    const auto price = priceOf(roleOf(call), request.count);
    if (const auto* why = std::get_if<std::string>(&price)) return call.refuse(*why);

    const int32_t perShake = kBaseCopper + kCopperPerLevel * roleOf(call).level;
    int64_t copper = 0;
    int luckTotal = 0;
    for (int32_t done = 0; done < request.count; ++done) {
        const int luck = call.server.random.between(kLeastLuck, kMostLuck);
        luckTotal += luck;
        copper += int64_t(perShake) * luck / 100;
    }
    changeRole(call, [&](Role& role) {
        for (int32_t done = 0; done < request.count; ++done) spend(role, kShake);
        role.copper += copper;
    });
    for (int32_t done = 0; done < request.count; ++done) advanceDailyTask(call, chore::kMoneyTree);
    call.reply(USER_RockResponse{.copper = int32_t(copper), .luck = int8_t(luckTotal / request.count)});
    leadOnFromUse(call, FUNCTION_YAOQIANSHU);
}

}  // namespace

void addMoneyTree(Server& server) {
    server.on<USER_RockMoreTimeRequest>(quote);
    server.on<USER_RockRequest>(shake);
}

}  // namespace velmoran::server

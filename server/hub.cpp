#include "server/hub.h"

#include "protocol/player_login.h"
#include "protocol/trade.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"

// What the hub asks of the server: stamina that grows back and can be restored, and the notice after the login.
namespace velmoran::server {
namespace {

/// One point of stamina comes back in this time, up to the level's cap.
constexpr int64_t kRecoverySeconds = 6 * 60;

struct NoticeRow {
    std::string state;
    std::string name;
    std::string title;
    std::string picture;
    std::string link;
    std::string text;

    SAVED_FIELDS(state, name, title, picture, link, text)
};

struct NoticeTable {
    std::vector<NoticeRow> notices;
    SAVED_FIELDS(notices)
};

/// The day on which the role last saw the notice.
struct NoticeSeen {
    static constexpr auto section = "notice_seen";
    int32_t day = 0;
    SAVED_FIELDS(day)
};

/// Since when the role's stamina has been growing back.
struct StaminaClock {
    static constexpr auto section = "stamina_clock";
    int64_t since = 0;  // seconds on the server's clock
    SAVED_FIELDS(since)
};

/// Keeps the recovery going while the role is logged in.
struct RecoveryTimer {
    Subscription next;
};

/// Every field ends with "|", and the text begins with one.
std::string noticeText() {
    static const NoticeTable table = loadData<NoticeTable>("notices");
    std::string text = "|";
    int id = 0;
    for (const NoticeRow& row : table.notices) {
        for (const std::string& field :
             {std::to_string(++id), row.state, row.name, row.title, row.picture, row.link, row.text}) {
            text += field + "|";
        }
    }
    return text;
}

void recoverStamina(Call& call) {
    int64_t& since = call.state<StaminaClock>().since;
    const int64_t now = call.server.clock.now();
    const Role& role = roleOf(call);
    const int64_t cap = gameData().level(role.level).staminaCap;
    if (since == 0 || role.stamina >= cap) {
        since = now;
        return;
    }
    const int64_t points = std::min((now - since) / kRecoverySeconds, cap - role.stamina);
    since = role.stamina + points >= cap ? now : since + points * kRecoverySeconds;
    if (points > 0) grant(call, {.stamina = points});
}

void keepRecovering(Call& call) {
    call.connection.scratch<RecoveryTimer>().next = call.after(kRecoverySeconds, [](Call& later) {
        recoverStamina(later);
        keepRecovering(later);
    });
}

void restoreStamina(Call& call, const TRADE_PhsicalPowerRequest& /*request*/) {
    const Role& role = roleOf(call);
    const VIPInfo counter = vipCounter(role, VIP_ID_PHYSICAL_POWER_BUY);
    if (counter.freeCount <= 0 && counter.payCount <= 0) return call.refuse("今日恢复体力的次数已经用完了。");
    if (counter.freeCount <= 0 && role.premium < counter.payCost) return call.reply(TRADE_NotEnoughCurrency{});
    // The server decides how much one restoration gives, whatever the request says.
    const int64_t amount = vipCounter(role, VIP_ID_POWER_BUY).freeCount;
    if (!payOrRefuse(call, {.use = VIP_ID_PHYSICAL_POWER_BUY}, {.stamina = amount})) return;
    call.reply(TRADE_PhsicalPowerResponse{});
    advanceDailyTask(call, chore::kStamina);
}

}  // namespace

void addHub(Server& server) {
    server.on<TRADE_PhsicalPowerRequest>(restoreStamina);
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        const int32_t today = dayNumber(call.server.clock);
        if (std::exchange(call.state<NoticeSeen>().day, today) != today) login.stats.systemMsg = noticeText();
    });
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        recoverStamina(call);
        keepRecovering(call);
    });
}

void skipNotice(Server& server, int32_t roleId) {
    server.store.role<NoticeSeen>(roleId).day = dayNumber(server.clock);
}

}  // namespace velmoran::server

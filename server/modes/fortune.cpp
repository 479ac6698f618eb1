/*
 * Keeps two saved states: the world's Stall, shared by all roles, and the role's own Today, which
 * starts afresh when the day number changes. drawSign charges the role and writes to both; share
 * and smash need a sign drawn the same day and work once each. A draw is saved as indices into the
 * table's sticks and signs, so its texts and prestige are looked up whenever it is shown. share
 * stores the draw that describeSign later reads for the chat's link.
 */
#include "protocol/fortune.h"

#include <deque>

#include <fmt/format.h>

#include "protocol/item_detail.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/social/chat.h"

// The fortune teller's stall: a sign a day from one of three sticks, the latest draws of the world, and the teller's
// notoriety, which every smashed stall raises.
namespace velmoran::server {
namespace {

struct StickRow {
    std::string name;
    int32_t cost = 0;
    int32_t prestige = 0;
    SAVED_FIELDS(name, cost, prestige)
};

struct SignRow {
    std::string kind;
    std::string colour;  // of its name in the history
    int32_t type = 0;
    std::string title;
    std::vector<std::string> good;
    std::vector<std::string> bad;
    SAVED_FIELDS(kind, colour, type, title, good, bad)
};

// The sign and stick are positions in the table's lists, and saved draws keep them. Reordering or
// shortening those lists changes what old draws show, or makes the lookup with at() throw.
struct Draw {
    std::string name;
    int32_t sign = 0;
    int32_t stick = 0;
    SAVED_FIELDS(name, sign, stick)
};

struct FortuneTable {
    std::vector<StickRow> sticks;
    int32_t maximum = 0;
    int32_t notoriety = 0;  // at the world's start
    int32_t smash = 0;      // what a smashed stall adds to it
    int32_t kept = 0;       // draws in the history
    std::vector<SignRow> signs;
    std::vector<Draw> history;
    SAVED_FIELDS(sticks, maximum, notoriety, smash, kept, signs, history)
};

const FortuneTable& table() {
    static const FortuneTable rows = loadData<FortuneTable>("fortune");
    return rows;
}

// The optionals tell a world that has no stall yet from one whose values happen to be zero or
// empty; only the former takes the table's starting values.
struct Stall {
    static constexpr auto section = "fortune_stall";
    std::optional<int32_t> notoriety;
    std::optional<std::deque<Draw>> history;
    std::map<int32_t, Draw> published;  // by role, the last sign that each published
    SAVED_FIELDS(notoriety, history, published)
};

// Fills both optionals before returning, which is why callers dereference them without a check.
Stall& stall(Call& call) {
    Stall& stall = call.server.store.world<Stall>();
    if (!stall.notoriety) stall.notoriety = table().notoriety;
    if (!stall.history) stall.history = std::deque<Draw>(table().history.begin(), table().history.end());
    return stall;
}

/// The role's sign of the day.
struct Today {
    static constexpr auto section = "fortune";
    int32_t day = 0;
    std::optional<int32_t> sign;
    int32_t stick = 0;
    bool shared = false;
    bool smashed = false;
    SAVED_FIELDS(day, sign, stick, shared, smashed)
};

// Assigning a state with only the day set also clears the sign and both flags. Handlers must come
// through here, or yesterday's draw would still count.
Today& today(Call& call) {
    Today& state = call.state<Today>();
    if (const int32_t day = dayNumber(call.server.clock); state.day != day) state = {.day = day};
    return state;
}

// The two history lists run in parallel, one entry each per draw, with the newest first.
FORTUNE_InitResponse stallOf(Call& call) {
    FORTUNE_InitResponse reply{
        .count = *stall(call).notoriety, .maximum = table().maximum, .drawnToday = today(call).sign.has_value()};
    for (const Draw& draw : *stall(call).history) {
        const SignRow& sign = table().signs.at(size_t(draw.sign));
        reply.history.push_back(fmt::format("<c00ff00>{}</c>求得<c{}>{}</c>", draw.name, sign.colour, sign.kind));
        reply.historyRight.push_back(fmt::format("声望+{}", table().sticks.at(size_t(draw.stick)).prestige));
    }
    for (const StickRow& stick : table().sticks) reply.costs.push_back(stick.cost);
    return reply;
}

// A failed draw is an ordinary reply with kFailedDraw in place of the credit and the reason in
// place of the title.
FORTUNE_SignResponse failed(std::string why) {
    return {.credit = kFailedDraw, .title = std::move(why)};
}

void drawSign(Call& call, const FORTUNE_SignRequest& request) {
    // A negative type turns into a huge unsigned number, so the one comparison below rejects it as
    // well.
    const auto stick = size_t(request.type);
    if (stick >= table().sticks.size()) return call.reply(failed("没有这种签"));
    Today& state = today(call);
    if (state.sign) return call.reply(failed("今日已经求过签了，明日再来吧"));
    const StickRow& row = table().sticks[stick];
    // The cost and the prestige go through in one call, and nothing is recorded before it
    // succeeds, so a role short of money can still draw later that day.
    if (!pay(call, {.premium = row.cost}, {.prestige = row.prestige})) return call.reply(failed("天币不足"));

    // The stick has no part in this: it decides the price and the prestige, not the sign. The
    // table must hold at least one sign for the range to be valid.
    const int32_t sign = call.server.random.between(0, int(table().signs.size()) - 1);
    state.sign = sign;
    state.stick = int32_t(stick);
    std::deque<Draw>& history = *stall(call).history;
    history.push_front({.name = roleOf(call).name, .sign = sign, .stick = int32_t(stick)});
    while (history.size() > size_t(table().kept)) history.pop_back();

    const SignRow& drawn = table().signs[size_t(sign)];
    call.reply(FORTUNE_SignResponse{.credit = row.prestige,
                                    .title = drawn.title,
                                    .goodLines = drawn.good,
                                    .badLines = drawn.bad,
                                    .signType = drawn.type});
}

/// The picture of a sign in the chat's links: 551 for the lowest.
constexpr int32_t kSignIcons = 550;

// Builds the full sign from a stored draw, for the chat line and for the link alike, so both show
// the same. A type of 3 gives icon 553.
FortuneSign signOf(int32_t roleId, const Draw& draw) {
    const SignRow& sign = table().signs.at(size_t(draw.sign));
    return {.playerId = roleId,
            .quality = int8_t(sign.type),
            .name = sign.title,
            .goodStr = sign.good,
            .badStr = sign.bad,
            .iconId = kSignIcons + sign.type,
            .creditPrize = table().sticks.at(size_t(draw.stick)).prestige};
}

/// Publishes the day's sign in the world channel, once.
void share(Call& call, const FORTUNE_ShareRequest& /*request*/) {
    Today& state = today(call);
    // Ends without a reply when there is no sign or it has been shared already.
    if (!state.sign || state.shared) return;
    state.shared = true;
    const Draw draw{.name = roleOf(call).name, .sign = *state.sign, .stick = state.stick};
    // Replaces the role's earlier entry, so an old link shows the sign published last.
    stall(call).published[call.roleId()] = draw;
    const FortuneSign sign = signOf(call.roleId(), draw);
    sayInWorld(call,
               fmt::format("大仙为我解得一签<s{}:{}:{}>[{}]</s>", sign.quality, sign.playerId, sign.iconId, sign.name));
}

void smash(Call& call, const FORTUNE_SmashRequest& /*request*/) {
    Today& state = today(call);
    if (!state.sign) return call.refuse("还没有求签，大仙的卦摊砸不得");
    if (state.smashed) return call.refuse("卦摊已经砸过了，大仙正在收拾");
    state.smashed = true;
    int32_t& notoriety = *stall(call).notoriety;
    // Capped at the maximum: at 95 of 100, a smash worth 10 leaves 100.
    notoriety = std::min(table().maximum, notoriety + table().smash);
    call.reply(FORTUNE_SmashResponse{.code = 0, .message = "哗啦一声，大仙的卦摊被砸了个稀烂！"});
}

/// A published sign, as the chat's link shows it.
void describeSign(Call& call, GAMEITEM_ItemBytesResponse& reply) {
    if (reply.kind != ChatLinkKind::FortuneSign) return;
    const std::map<int32_t, Draw>& published = stall(call).published;
    if (const auto found = published.find(reply.playerId); found != published.end()) {
        reply.sign = signOf(reply.playerId, found->second);
    }
}

}  // namespace

void addFortune(Server& server) {
    server.on<FORTUNE_InitRequest>([](Call& call, const FORTUNE_InitRequest&) { call.reply(stallOf(call)); });
    server.on<FORTUNE_SignRequest>(drawSign);
    server.on<FORTUNE_ShareRequest>(share);
    server.on<FORTUNE_SmashRequest>(smash);
    // Leaving changes nothing, but the request still has a handler.
    server.on<FORTUNE_LeaveRequest>([](Call&, const FORTUNE_LeaveRequest&) {});
    server.hooks.on<GAMEITEM_ItemBytesResponse>(describeSign);
}

}  // namespace velmoran::server

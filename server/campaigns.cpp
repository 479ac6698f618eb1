/*
 * Offers the events that the data file lists and keeps, for each role, how often every reward was
 * taken. A request names an event by its id, and its kind decides which requests it answers.
 * Whether a tier can be claimed is never stored: it is worked out on each call from the role's
 * level, login days, top-ups or board place, set against the stored count of claims. Claims and
 * exchanges check state and room before they change anything, then send the fresh state back.
 */
#include <set>

#include "protocol/campaign.h"
#include "protocol/lottery.h"
#include "server/calendar.h"
#include "server/login_days.h"
#include "server/rankings.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"
#include "server/social/mail.h"

// The running events of the events window: reward tiers that real play earns, exchanges, gift codes that come by
// mail, a board's description and the wheel of prizes.
namespace velmoran::server {
namespace {

// The LL keeps the product in 64 bits, as the lengths built from it run far past 32.
constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;
/// An event without days of its own runs for ever, which the client shows as such.
constexpr int64_t kForeverDays = 20000;

// One reward of an event. Its key is both the goal to reach and the name under which claims are
// counted, so changing it in the data starts the count again.
struct TierRow {
    int32_t key = 0;     // the level, login day or top-up that earns it; a board's tab
    int32_t times = 1;   // how often it may be claimed
    int32_t places = 0;  // on a board, the lowest place that earns it
    Prize prize;

    SAVED_FIELDS(key, times, places, prize)
};

// All the costs are paid together for one reward. Exchanges are counted by their position in the
// list, so new ones belong at the end, or old counts would pass to other rows.
struct ExchangeRow {
    std::vector<ItemCount> costs;
    ItemCount reward;
    int32_t times = 1;

    SAVED_FIELDS(costs, reward, times)
};

// Weights are relative: with weights 1 and 3 the prizes come up in a quarter and three quarters of
// the turns.
struct WheelPrize {
    ItemCount item;
    int32_t weight = 1;

    SAVED_FIELDS(item, weight)
};

// An event of any kind. The kind decides which of the lists and numbers below are read, and the
// code compares it as plain text, so a new kind needs its own branches here.
struct CampaignRow {
    int32_t id = 0;
    std::string kind;  // level, login, single_top_up, total_top_up, exchange, gift_code, wheel, board
    std::string name;
    std::string content;
    int32_t picture = 1;
    // Left out for an event without an end. It must be above 0 otherwise, because the length
    // divides the time that has passed.
    std::optional<int64_t> days;
    std::vector<TierRow> tiers;
    std::vector<ExchangeRow> exchanges;
    std::vector<WheelPrize> prizes;
    int32_t price = 0;  // of a turn of the wheel
    int32_t board = 0;
    int32_t poster = 4;

    SAVED_FIELDS(id, kind, name, content, picture, days, tiers, exchanges, prizes, price, board, poster)
};

// A code works once for each role, and any event of the gift code kind accepts it.
struct GiftCode {
    std::string code;
    std::string title;
    std::string text;
    Prize prize;

    SAVED_FIELDS(code, title, text, prize)
};

struct CampaignTable {
    std::vector<CampaignRow> campaigns;
    std::vector<GiftCode> codes;

    SAVED_FIELDS(campaigns, codes)
};

// Read from disk at the first call only. Rows are handed out as pointers and references into this
// table, which lives as long as the program.
const CampaignTable& table() {
    static const CampaignTable rows = loadData<CampaignTable>("campaigns");
    return rows;
}

// Null for an unknown id, which callers answer with a refusal, as a client may still show an event
// that the data no longer has.
const CampaignRow* findCampaign(int32_t id) {
    return findBy(table().campaigns, id, &CampaignRow::id);
}

/// When the events began, for all roles.
struct CampaignClock {
    static constexpr auto section = "campaign_clock";
    // 0 until the first list is built, which then sets it.
    int64_t since = 0;  // milliseconds of the server's clock

    SAVED_FIELDS(since)
};

/// What a role has claimed, exchanged and typed.
struct CampaignClaims {
    static constexpr auto section = "campaigns";
    std::map<int32_t, std::map<int32_t, int32_t>> claimed;  // times, by tier key or exchange index, by event
    // Kept one by one, because a total could not tell one top-up of 100 from two of 50. Claims do
    // not use them up, so one top-up can count towards several tiers.
    std::vector<int64_t> topUps;                            // each top-up on its own
    std::set<std::string> usedCodes;

    SAVED_FIELDS(claimed, topUps, usedCodes)
};

// Kinds without a page of tiers of their own give None, and for them progress is 0.
CampaignPage pageOf(const CampaignRow& row) {
    using enum CampaignPage;
    if (row.kind == "single_top_up") return SingleTopUp;
    if (row.kind == "login") return LoginDays;
    if (row.kind == "level") return Level;
    if (row.kind == "total_top_up") return TotalTopUp;
    return None;
}

/// How far the role has come towards a tier of that kind, and for a single top-up how often.
int64_t progress(Call& call, CampaignPage page) {
    const Role& role = roleOf(call);
    switch (page) {
        case CampaignPage::Level: return role.level;
        case CampaignPage::LoginDays: return loginDays(call).count;
        case CampaignPage::TotalTopUp: return role.totalCharge;
        default: return 0;
    }
}

// Reading creates a count of 0 where there is none, so callers can compare it or raise it without
// a check. Tiers and exchanges share this map, each with its own kind of key.
int32_t& claimedTimes(Call& call, int32_t campaign, int32_t key) {
    return call.state<CampaignClaims>().claimed[campaign][key];
}

// Compares how often a tier was earned with how often it was claimed. For a single top-up tier of
// 100 that allows 3 claims, top-ups of 50, 120 and 300 earn it twice: the state is Claimable at
// first, ClaimableAgain after one claim and NotEarned after two.
PrizeState tierState(Call& call, const CampaignRow& row, const TierRow& tier) {
    using enum PrizeState;
    const int32_t claimed = claimedTimes(call, row.id, tier.key);
    // Comes first, so that a used-up tier stays Claimed whatever the role has earned since.
    if (claimed >= tier.times) return Claimed;
    // Once or not at all. Single top-ups and boards replace this value below.
    int64_t earned = progress(call, pageOf(row)) >= tier.key ? 1 : 0;
    if (pageOf(row) == CampaignPage::SingleTopUp) {
        const std::vector<int64_t>& topUps = call.state<CampaignClaims>().topUps;
        earned = std::ranges::count_if(topUps, [&](int64_t amount) { return amount >= tier.key; });
    }
    if (row.kind == "board") {
        const int32_t place = boardPlace(call, row.board);
        // A place of 0 or less earns nothing. With places at 10, the 1st to the 10th place earn
        // the tier.
        earned = place > 0 && place <= tier.places ? 1 : 0;
    }
    if (earned > claimed) return claimed == 0 ? Claimable : ClaimableAgain;
    return NotEarned;
}

// The index counts from 1 and has to be checked by the caller, since it is used on the list
// without a test.
PrizeState exchangeState(Call& call, const CampaignRow& row, int32_t index) {
    using enum PrizeState;
    const ExchangeRow& exchange = row.exchanges[size_t(index - 1)];
    const int32_t done = claimedTimes(call, row.id, index);
    if (done >= exchange.times) return Claimed;
    const bool affordable = std::ranges::all_of(
        exchange.costs, [&](const ItemCount& cost) { return roleOf(call).countOf(cost.id) >= cost.count; });
    // Here NotEarned means that the role lacks some of the costs.
    if (!affordable) return NotEarned;
    return done == 0 ? Claimable : ClaimableAgain;
}

// Counts tiers, not claims: a tier that could be claimed twice adds 1. Exchanges are left out.
int32_t claimable(Call& call, const CampaignRow& row) {
    int32_t count = 0;
    for (const TierRow& tier : row.tiers) {
        const PrizeState state = tierState(call, row, tier);
        count += state == PrizeState::Claimable || state == PrizeState::ClaimableAgain;
    }
    return count;
}

/// The claim of a board's event, which has one tier: that of its board.
int32_t boardClaim(Call& call, const CampaignRow& row) {
    // Other kinds, and a board without a tier, report NotEarned, so the field can be filled for
    // every event.
    if (row.kind != "board" || row.tiers.empty()) return int32_t(PrizeState::NotEarned);
    return int32_t(tierState(call, row, row.tiers.front()));
}

// Builds an event's line in the list, with the run it is in now and what the role can claim from
// it.
ActivityMainData entryOf(Call& call, const CampaignRow& row) {
    int64_t& since = call.server.store.world<CampaignClock>().since;
    const int64_t now = call.server.clock.nowMs();
    // The first list built for anyone starts the clock for everyone, and later calls keep that
    // moment.
    if (since == 0) since = now;
    // An event that has run its days begins again.
    const int64_t length = row.days.value_or(kForeverDays) * kDayMs;
    // Whole-number division drops the unfinished run. With 7 days and 17 days gone by, 17 / 7 = 2
    // runs are over, so this one started on day 14 and ends on day 21.
    const int64_t start = since + (now - since) / length * length;
    return {.id = row.id,
            .activityType = row.kind == "level" ? ActivityMainData::kNewServerType : 0,
            .activityName = row.name,
            .activityContent = row.content,
            .startTime = start,
            .endTime = start + length,
            .serverTime = now,
            .activityImg = row.picture,
            .activitySoleIdentify = row.board,
            .activityBtn = boardClaim(call, row),
            .lingQu = claimable(call, row),
            .isLuckBox = row.kind == "wheel" ? ActivityMainData::LUCK_BOX_INDEX : int8_t(0),
            .activityXuanImg = row.poster};
}

// Sends every event, not just the changed ones, so it can follow any change that may alter a
// claim.
void pushList(Call& call) {
    Campaign_ListResponse list;
    for (const CampaignRow& row : table().campaigns) list.entries.push_back(entryOf(call, row));
    call.reply(list);
}

// Sends the tiers with the role's own counts and states. An event without tiers gets an empty
// page.
void sendPage(Call& call, const CampaignRow& row) {
    Campaign_OpenUIResponse page{.campaignId = row.id};
    // A board's reward is claimed on its board, and its page only describes it.
    if (row.kind == "board") return call.reply(page);
    for (const TierRow& tier : row.tiers) {
        const int32_t claimed = claimedTimes(call, row.id, tier.key);
        page.tiers.push_back({.kind = pageOf(row),
                              .key = tier.key,
                              .prizes = showPrize<int8_t>(tier.prize),
                              .times = claimed,
                              .allTimes = tier.times,
                              .state = tierState(call, row, tier)});
    }
    call.reply(page);
}

void sendExchanges(Call& call, const CampaignRow& row) {
    Campaign_OpenExchangeUIResponse page{.campaignId = row.id};
    // Starts at 1 because the client sends this index back to name its exchange.
    for (int32_t index = 1; index <= std::ssize(row.exchanges); ++index) {
        const ExchangeRow& exchange = row.exchanges[size_t(index - 1)];
        CampaignExchange entry{.index = index,
                               .rewardKind = CampaignExchange::Item,
                               .times = claimedTimes(call, row.id, index),
                               .allTimes = exchange.times,
                               .state = exchangeState(call, row, index)};
        for (const ItemCount& cost : exchange.costs) entry.costs.items.push_back(showItem(cost));
        entry.rewards.items.push_back(showItem(exchange.reward));
        page.exchanges.push_back(std::move(entry));
    }
    call.reply(page);
}

// An exchange event gets two replies, its page first and then its list of exchanges.
void open(Call& call, const Campaign_OpenUIRequest& request) {
    const CampaignRow* row = findCampaign(request.campaignId);
    if (!row) return call.refuse("活动已结束");
    sendPage(call, *row);
    if (row->kind == "exchange") sendExchanges(call, *row);
}

// Hands out one claim of a tier. Nothing is changed until the tier is known to be claimable and
// its prize to fit.
void award(Call& call, const Campaign_AwardRequest& request) {
    const CampaignRow* row = findCampaign(request.campaignId);
    if (!row) return call.refuse("活动已结束");
    const TierRow* tier = findBy(row->tiers, request.tierKey, &TierRow::key);
    if (!tier) return call.refuse("没有这档奖励");
    const PrizeState state = tierState(call, *row, *tier);
    // A repeated claim gets a normal reply with result 1 and not a refusal, so that the client
    // learns the tier's state.
    if (state == PrizeState::Claimed) return call.reply(Campaign_AwardResponse{.result = 1, .state = state});
    if (state == PrizeState::NotEarned) return call.refuse("尚未达到领取条件");
    if (!roomOrRefuse(call, tier->prize)) return;
    // Counted before the grant, and copied for the reply. The state in the reply is worked out
    // afterwards, so it may read ClaimableAgain if another claim is open.
    const int32_t times = ++claimedTimes(call, row->id, tier->key);
    grant(call, tier->prize);
    call.reply(Campaign_AwardResponse{.result = 0, .times = times, .state = tierState(call, *row, *tier)});
    // The list carries the number of open claims, so it has to be sent again along with the page.
    pushList(call);
    sendPage(call, *row);
}

// Trades items for a reward. It is counted only once the payment has gone through, so a refused
// one costs no attempt.
void exchange(Call& call, const Campaign_ExchangeRequest& request) {
    const CampaignRow* row = findCampaign(request.campaignId);
    if (!row || row->kind != "exchange") return call.refuse("活动已结束");
    // Guards the direct use of the index on the list, here and in the state check below.
    if (request.index < 1 || request.index > std::ssize(row->exchanges)) return call.refuse("没有这项兑换");
    const ExchangeRow& rule = row->exchanges[size_t(request.index - 1)];
    // Only a used-up exchange stops here. A role that lacks the items goes on to the payment,
    // which refuses it.
    if (exchangeState(call, *row, request.index) == PrizeState::Claimed) {
        return call.reply(Campaign_ExchangeResponse{.result = 1});
    }
    const Prize reward{.items = {rule.reward}};
    if (!roomOrRefuse(call, reward)) return;
    if (!payOrRefuse(call, {.items = rule.costs}, reward)) return;
    ++claimedTimes(call, row->id, request.index);
    call.reply(Campaign_ExchangeResponse{.result = 0});
    sendExchanges(call, *row);
}

// Sends the gift by mail, so no room in the bag is asked for.
void redeem(Call& call, const Campaign_SerialAwardRequest& request) {
    const CampaignRow* row = findCampaign(request.campaignId);
    if (!row || row->kind != "gift_code") return call.refuse("活动已结束");
    const GiftCode* code = findBy(table().codes, request.code, &GiftCode::code);
    if (!code) return call.refuse("礼包序列号无效，请核对后重新输入");
    // Inserting both tests and marks the code: a second try finds it in the set and is refused
    // before any mail goes out.
    if (!call.state<CampaignClaims>().usedCodes.insert(code->code).second) {
        return call.refuse("这个礼包序列号已经领取过了");
    }
    sendPrizeMail(call, code->title, code->text, code->prize);
    call.reply(Campaign_SerialAwardResponse{.result = Campaign_SerialAwardResponse::kGranted});
}

// Refuses the call itself when it returns null, so callers just return. A wheel it does return has
// at least one prize, which the code for showing and turning it relies on.
const CampaignRow* wheelOf(Call& call, int32_t id) {
    const CampaignRow* row = findCampaign(id);
    if (!row || row->kind != "wheel" || row->prizes.empty()) {
        call.refuse("活动已结束");
        return nullptr;
    }
    return row;
}

void showWheel(Call& call, const SLOT_ItemsRequest& request) {
    const CampaignRow* row = wheelOf(call, request.campaignId);
    if (!row) return;
    // The code only tells the client whether a turn is affordable now. The turn itself checks the
    // payment again.
    SLOT_ItemsResponse reply{.code = roleOf(call).premium >= row->price ? 0 : 1,
                             .message = "每次转动消耗" + std::to_string(row->price) + "天币",
                             .price = row->price};
    for (const WheelPrize& prize : row->prizes) reply.entries.push_back({showItem(prize.item)});
    reply.count = int16_t(reply.entries.size() - 1);
    call.reply(reply);
}

// Draws the prize before payment, because the room check and the payment both need to know it.
void spin(Call& call, const SLOT_StartRequest& request) {
    const CampaignRow* row = wheelOf(call, request.campaignId);
    if (!row) return;
    int32_t total = 0;
    for (const WheelPrize& prize : row->prizes) total += prize.weight;
    // With weights 1, 3 and 6 the roll runs from 1 to 10. A roll of 5 passes the first cell and
    // becomes 4, passes the second and becomes 1, and stops at the third, index 2.
    int32_t roll = call.server.random.between(1, total);
    size_t cell = 0;
    while (roll > row->prizes[cell].weight) roll -= row->prizes[cell++].weight;
    const Prize prize{.items = {row->prizes[cell].item}};
    if (!roomOrRefuse(call, prize)) return;
    // A failed payment gets code -1 in place of a refusal, and the prize drawn is dropped.
    if (!pay(call, {.premium = row->price}, prize)) return call.reply(SLOT_StopResponse{.code = -1});
    // The client counts cells from 1, so index 2 is sent as 3.
    call.reply(SLOT_StopResponse{.code = 0, .cell = int32_t(cell + 1)});
}

}  // namespace

// Ties the requests to their handlers and keeps the list current: it is pushed at login and when a
// day begins, since both can change what is claimable.
void addCampaigns(Server& server) {
    server.hooks.on<DayBegun>([](Call& call, DayBegun&) { pushList(call); });
    server.on<Campaign_OpenUIRequest>(open);
    server.on<Campaign_AwardRequest>(award);
    server.on<Campaign_ExchangeRequest>(exchange);
    server.on<Campaign_SerialAwardRequest>(redeem);
    server.on<SLOT_ItemsRequest>(showWheel);
    server.on<SLOT_StartRequest>(spin);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { pushList(call); });
    server.hooks.on<RoleChanged>([](Call& call, RoleChanged& change) {
        // A top-up is noticed as growth of the role's total: from 100 to 160 it is one of 60.
        // Changes that leave the total alone give 0 and are not recorded.
        const int64_t topUp = change.after.totalCharge - change.before.totalCharge;
        if (topUp > 0) call.state<CampaignClaims>().topUps.push_back(topUp);
    });
}

}  // namespace velmoran::server

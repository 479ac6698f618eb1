/*
 * Serves the escort requests from two saved states: the world's Highway, which holds the bots'
 * runs, and each role's Escort, which holds its offer, its own run and its cool-down. No timer
 * moves the bots; highwayOf brings their runs up to date whenever a handler reads the road. A
 * role's run goes from askOffer, through refresh if wanted, to setOut, and ends in settle, which a
 * timer, the board or the next try to set out may call. Robbing starts in rob, which makes the
 * checks, and ends in fightForRun, which changes the run. Handlers that charge do so after their
 * refusals.
 */
#include "protocol/escort.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "protocol/battle.h"
#include "server/battle/battle.h"
#include "server/battle/team.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "server/social/guilds.h"

// The treasure escort: bots carry treasures across the board all day, each for twenty minutes, and a role sets out
// with its own, rolled and refreshed by quality, guarded by a guild member when it is 喜 or 财. Any carrier but one's
// own and one's guard's may be robbed, five minutes apart; the VIP table counts the day's runs and robberies.
namespace velmoran::server {
namespace {

using Quality = TreasureQuality;

// The two arrays are indexed by quality, 0 to 4. The god of wealth stands outside both, with its
// own reward and its own chance, so a roll by qualityOdds cannot produce it.
struct EscortTable {
    int32_t crossing = 1200;  // seconds
    std::array<int32_t, 5> rewardPerLevel{};
    int32_t godOfWealthPerLevel = 0;
    // Weights rather than percentages: rollQuality adds them up, so they need not make 100.
    std::array<int32_t, 5> qualityOdds{};
    int32_t raiseChance = 0;  // per cent, of a paid refresh
    // Taken from the whole reward, not from what earlier robbers left.
    int32_t robShare = 0;     // per cent of the reward that a robbery takes
    int32_t robCredit = 0;
    int32_t robbedAtMost = 0;
    int32_t coolDown = 0;  // seconds between robberies
    // Applies in both directions to the bots on the board, but only upwards to the guards: a guild
    // member far below the role still qualifies.
    int32_t levelRange = 0;
    int32_t carriers = 0;
    int32_t godOfWealthChance = 0;  // per cent, of a bot's carrier
    int32_t guardsADay = 0;
    SAVED_FIELDS(crossing, rewardPerLevel, godOfWealthPerLevel, qualityOdds, raiseChance, robShare, robCredit,
                 robbedAtMost, coolDown, levelRange, carriers, godOfWealthChance, guardsADay)
};

// The first call loads the data and later calls return the same object, so references into it stay
// good while the process runs.
const EscortTable& table() {
    static const EscortTable rows = loadData<EscortTable>("escort");
    return rows;
}

/// A treasure under way.
struct Run {
    int32_t owner = 0;
    int8_t quality = 0;
    int64_t startedAt = 0;  // server seconds
    int32_t guard = 0;
    // Fixed at set-out from the owner's level at that moment; levels gained on the way do not
    // change it.
    int32_t reward = 0;
    int32_t robbedOf = 0;           // copper taken so far
    // Only robbers who won are entered. The size counts towards robbedAtMost, and a role found
    // here cannot rob the same run again.
    std::vector<int32_t> robbedBy;  // roles
    SAVED_FIELDS(owner, quality, startedAt, guard, reward, robbedOf, robbedBy)
};

/// The bots' runs, shared by the game server, with the news of those that arrived.
struct Highway {
    static constexpr auto section = "escort_highway";
    static constexpr size_t kNewsKept = 8;
    // Filled once and afterwards only overwritten slot by slot. Code that holds a reference to a
    // run across another highwayOf call, as fightForRun does, depends on the vector not growing or
    // shrinking.
    std::vector<Run> runs;
    std::map<int32_t, std::array<int32_t, 2>> guarded;  // by guard: day, runs guarded that day
    std::vector<std::string> news;                      // the newest last
    // Goes on counting when old lines drop out of news, so a connection finds what it missed by
    // subtracting what it has heard.
    int64_t newsTold = 0;                               // lines ever added
    SAVED_FIELDS(runs, guarded, news, newsTold)
};

/// How much of the road's news this connection has been told.
struct NewsHeard {
    int64_t lines = 0;
};

/// A role's escort.
struct Escort {
    static constexpr auto section = "escort";
    // Stays until setOut uses it up, so asking again shows the same quality and is no free reroll.
    std::optional<int8_t> offer;  // the quality for the next run, once asked for
    std::optional<Run> run;
    int64_t coolUntil = 0;
    SAVED_FIELDS(offer, run, coolUntil)
};

Escort& escortOf(Call& call) {
    return call.state<Escort>();
}

int64_t now(const Call& call) {
    return call.server.clock.now();
}

// Zero or negative once the run has arrived; callers treat both as arrived.
int64_t secondsLeft(const Call& call, const Run& run) {
    return run.startedAt + table().crossing - now(call);
}

// The god of wealth is tested first because it has no place in the array; the clamp would
// otherwise pay it as quality 4.
int32_t rewardOf(int32_t level, int8_t quality) {
    if (quality == int8_t(Quality::GodOfWealth)) return table().godOfWealthPerLevel * level;
    return table().rewardPerLevel.at(size_t(std::clamp<int8_t>(quality, 0, 4))) * level;
}

// Walks the weights until the roll is used up. With odds of 50, 30, 15, 4 and 1 a roll of 85
// leaves 35, then 5, then -10, which gives quality 2. If all the odds are zero, the sum is raised
// to 1 to keep the range valid, no weight uses up the roll, and the result is 0.
int8_t rollQuality(Random& random) {
    const std::array<int32_t, 5>& odds = table().qualityOdds;
    int32_t roll = random.between(1, std::max(1, std::accumulate(odds.begin(), odds.end(), 0)));
    for (size_t quality = 0; quality < odds.size(); ++quality) {
        roll -= odds[quality];
        if (roll <= 0) return int8_t(quality);
    }
    return 0;
}

std::string qualityName(int8_t quality) {
    static const char* const names[] = {"福", "禄", "寿", "喜", "财", "财神"};
    return names[std::clamp<int8_t>(quality, 0, 5)];
}

// One line is added per call, so dropping a single old line is enough to hold the limit. The
// counter rises even then, which tellNews needs.
void addNews(Highway& highway, std::string line) {
    highway.news.push_back(std::move(line));
    if (highway.news.size() > Highway::kNewsKept) highway.news.erase(highway.news.begin());
    ++highway.newsTold;
}

void addArrival(Highway& highway, const Role& bot, int8_t quality, int32_t paid) {
    addNews(highway, fmt::format("<cffd200>{}</c>的{}宝已平安送达，获得{}铜钱", bot.name, qualityName(quality), paid));
}

// The god of wealth gets its own roll first, and the quality odds are rolled only when that fails.
// The guard stays 0, so a bot defends its own run.
Run botRun(Call& call, const Role& bot, int64_t startedAt) {
    Random& random = call.server.random;
    const bool god = random.between(1, 100) <= table().godOfWealthChance;
    const int8_t quality = god ? int8_t(Quality::GodOfWealth) : rollQuality(random);
    return {.owner = bot.id, .quality = quality, .startedAt = startedAt, .reward = rewardOf(bot.level, quality)};
}

/// Keeps as many bots on the road as the table says, each somewhere on its way. A bot sets out again as soon as its
/// run arrives, so the road opens with the news of the runs that arrived just before.
Highway& highwayOf(Call& call) {
    Highway& highway = call.server.store.world<Highway>();
    const std::vector<Role>& all = bots();
    if (highway.runs.empty()) {
        for (size_t n = 0; n < all.size() && n < size_t(table().carriers); ++n) {
            // Less than a full crossing, so a new run still has at least one second to go and is
            // not reported as arrived straight away.
            const int64_t gone = call.server.random.between(0, table().crossing - 1);
            highway.runs.push_back(botRun(call, all[n], now(call) - gone));
        }
        // Sorts a copy, so the runs themselves keep their order. A bot sets out the moment its
        // last run arrives, so the latest starts are also the latest arrivals, and ascending order
        // puts the newest news last.
        std::vector<Run> latest = highway.runs;
        std::ranges::sort(latest, {}, &Run::startedAt);
        // Takes the last four, or all when there are fewer: with 20 runs it begins at index 16.
        for (size_t n = latest.size() > Highway::kNewsKept / 2 ? latest.size() - Highway::kNewsKept / 2 : 0;
             n < latest.size(); ++n) {
            if (const Role* bot = findAnyRole(call.server, latest[n].owner)) {
                // The arrived run was never stored, so its quality is rolled afresh instead of
                // copied from the run now on the road, whose treasure must not show up as
                // delivered.
                const int8_t quality = rollQuality(call.server.random);
                addArrival(highway, *bot, quality, rewardOf(bot->level, quality));
            }
        }
    }
    // Each overdue run gives one line of news, even when several crossings went by since the last
    // look. A run whose bot cannot be found stays overdue, and rob turns it down.
    for (Run& run : highway.runs) {
        if (secondsLeft(call, run) > 0) continue;
        const Role* bot = findAnyRole(call.server, run.owner);
        if (!bot) continue;
        addArrival(highway, *bot, run.quality, std::max(0, run.reward - run.robbedOf));
        // It set out again on arrival, and after every crossing since: the bots keep their places along the road
        // however long nobody looked.
        const int64_t arrived = run.startedAt + table().crossing;
        // The division drops the unfinished crossing. With a crossing of 1200, a run begun at 1000
        // arrived at 2200; at 5000 two more whole crossings have passed, so the new start is 4600
        // and 800 seconds remain.
        run = botRun(call, *bot, arrived + (now(call) - arrived) / table().crossing * table().crossing);
    }
    return highway;
}

// The stored count holds only for its own day. An entry from an earlier day reads as 0, so nothing
// has to clear the map at midnight.
int32_t guardsUsed(Call& call, int32_t guard) {
    const auto found = highwayOf(call).guarded.find(guard);
    const int32_t day = dayNumber(call.server.clock);
    return found != highwayOf(call).guarded.end() && found->second[0] == day ? found->second[1] : 0;
}

// Goes to this connection alone and leaves the shared news and its counter untouched.
void news(Call& call, std::string line) {
    call.reply(CHARGEDART_MsgResponse{{std::move(line)}});
}

/// Tells the board the road's news that it has not heard yet.
void tellNews(Call& call) {
    const Highway& highway = highwayOf(call);
    int64_t& heard = call.connection.scratch<NewsHeard>().lines;
    // With 20 lines ever told and 15 heard, five are sent. A new connection has heard 0 and gets
    // just the lines still kept, at most eight.
    const auto unheard = size_t(std::min<int64_t>(highway.newsTold - heard, int64_t(highway.news.size())));
    heard = highway.newsTold;
    if (unheard == 0) return;
    call.reply(CHARGEDART_MsgResponse{{highway.news.end() - std::ptrdiff_t(unheard), highway.news.end()}});
}

/// Pays a run that has arrived.
void settle(Call& call) {
    Escort& escort = escortOf(call);
    if (!escort.run || secondsLeft(call, *escort.run) > 0) return;
    // The run is taken out before it is paid, so when the timer and the board both call settle,
    // the second call finds nothing and pays nothing.
    const Run run = *std::exchange(escort.run, std::nullopt);
    const int32_t paid = std::max(0, run.reward - run.robbedOf);
    grant(call, {.copper = paid});
    news(call, fmt::format("<c00ff00>你的{}宝已平安送达，获得{}铜钱</c>", qualityName(run.quality), paid));
}

// Describes a run as the calling role sees it: who owns and guards it, what it still holds, and
// whether this caller has robbed it. A missing guild, member or guard gives empty names and zeros.
CarrierRecord recordOf(Call& call, const Run& run, const Role& owner) {
    Server& server = call.server;
    const GuildRecord* guild = findGuild(server, guildOf(server, owner.id));
    const GuildMember* member = guild ? guild->find(owner.id) : nullptr;
    const Role* guard = run.guard ? findAnyRole(server, run.guard) : nullptr;
    const bool mine = std::ranges::find(run.robbedBy, call.roleId()) != run.robbedBy.end();
    // The count goes out negative when the caller is among the robbers. With four robberies
    // allowed and one made, by the caller, left is 3 and canrobberytimes is -3, while the message
    // still speaks of 3.
    const int32_t left = std::max(0, table().robbedAtMost - int32_t(run.robbedBy.size()));
    const int32_t take = run.reward * table().robShare / 100;
    CarrierRecord record{
        .myselfID = owner.id,
        .myselfName = owner.name,
        .myselfLevel = owner.level,
        .guildName = guild ? guild->name : std::string(),
        .guildJob = member ? member->post : std::string(),
        .friendID = guard ? guard->id : 0,
        .friendName = guard ? guard->name : std::string(),
        .friendLevel = guard ? guard->level : 0,
        .canrobberytimes = mine ? -left : left,
        .maxprestige = table().robCredit,
        .maxmoney = run.reward,
        .curprestige = table().robCredit,
        .curmoney = run.reward - run.robbedOf,
        .getMoney = take,
        .getPrestige = table().robCredit,
        .qualityValue = Quality(run.quality),
        .getMsg = left > 0 ? fmt::format("还可被打劫{}次", left) : std::string("已被打劫多次，放过他吧"),
        .surplusSeconds = int32_t(secondsLeft(call, run)),
        .nameCol = 0};
    if (record.qualityValue == Quality::GodOfWealth) {
        record.godTime = table().crossing;
        record.bangzhu = member && member->post == kGuildLeaderPost ? 1 : 0;
    }
    return record;
}

int32_t cooling(Call& call) {
    return int32_t(std::max<int64_t>(0, escortOf(call).coolUntil - now(call)));
}

CHARGEDART_InitResponse board(Call& call) {
    // Comes first so that an arrived run is paid and gone before the counters and carriers are
    // read.
    settle(call);
    const Role& role = roleOf(call);
    CHARGEDART_InitResponse reply{.carrycout = vipCounter(role, VIP_ID_TREASURE_SEND).freeCount,
                                  .lootedcout = vipCounter(role, VIP_ID_TREASURE_LOOT).freeCount,
                                  .time = cooling(call)};
    if (const std::optional<Run>& own = escortOf(call).run) reply.carriers.push_back(recordOf(call, *own, role));
    for (const Run& run : highwayOf(call).runs) {
        const Role* bot = findAnyRole(call.server, run.owner);
        // The role's own run was added above without this test; it is shown whatever the table's
        // range.
        if (!bot || std::abs(bot->level - role.level) > table().levelRange) continue;
        reply.carriers.push_back(recordOf(call, run, *bot));
    }
    return reply;
}

// Needs an offer to be set, since it is read without a check; askOffer makes sure of that. The
// values listed are those of the five ordinary qualities at the role's present level.
XunBaoData offerOf(Call& call, bool rolled) {
    const Role& role = roleOf(call);
    XunBaoData offer{.quality = Quality(*escortOf(call).offer),
                     .chargedarttime = table().crossing,
                     .refresh = int8_t(rolled ? 1 : 0),
                     .remainTime = int8_t(vipCounter(role, VIP_ID_TREASURE_SEND).freeCount)};
    for (int8_t quality = 0; quality < 5; ++quality) offer.value.push_back(rewardOf(role.level, quality));
    return offer;
}

/// Why the role cannot set out now, if it cannot.
std::optional<std::string> cannotSetOut(Call& call) {
    // A run that has arrived but was not yet paid would otherwise block the next one. This makes
    // the check more than a query: it can pay copper and send news.
    settle(call);
    if (escortOf(call).run) return "您正在运宝，不能重复运宝哟！";
    if (vipCounter(roleOf(call), VIP_ID_TREASURE_SEND).freeCount <= 0) return "今日运宝次数已经用完啦！";
    return std::nullopt;
}

void askOffer(Call& call, const CHARGEDART_GetChargeDartQualityRequest& /*request*/) {
    if (const auto why = cannotSetOut(call)) return call.refuse(*why);
    Escort& escort = escortOf(call);
    // A fresh offer is rolled for the player to watch.
    const bool rolled = !escort.offer;
    if (rolled) escort.offer = rollQuality(call.server.random);
    call.reply(CHARGEDART_GetChargeDartQualityResponse{offerOf(call, rolled)});
}

void refresh(Call& call, const CHARGEDART_RefreshQualityRequest& request) {
    if (const auto why = cannotSetOut(call)) return call.refuse(*why);
    Escort& escort = escortOf(call);
    if (!escort.offer) return call.refuse("请先开始寻宝");
    // Stands before both kinds of refresh, so nobody pays to raise a treasure already at the top,
    // and the single step further down cannot pass Cai.
    if (*escort.offer >= int8_t(Quality::Cai)) return call.refuse("品质已经最高，快运宝吧!");
    const Role& role = roleOf(call);
    if (request.toBest) {
        if (stepAt(gameData().privileges.get(VIP_ID_TREASURE_REFRESH_DIRECTLY).paid, role.vipLevel()) != 1) {
            return call.refuse("VIP等级不足，不能一键刷满");
        }
        if (!payOrRefuse(call, {.premium = vipPrice(VIP_ID_TREASURE_REFRESH_DIRECTLY, 1)})) return;
        escort.offer = int8_t(Quality::Cai);
        return call.reply(
            CHARGEDART_RefreshQualityResponse{.result = 1, .quality = Quality::Cai, .message = "宝物品质刷满为财！"});
    }
    if (!payOrRefuse(call, {.use = VIP_ID_TREASURE_REFRESH})) return;
    // The price is already paid here and is not given back. With a chance of 30, rolls of 1 to 30
    // raise the quality by one step and 31 to 100 leave it as it is.
    if (call.server.random.between(1, 100) > table().raiseChance) {
        return call.reply(CHARGEDART_RefreshQualityResponse{
            .result = 0, .quality = Quality(*escort.offer), .message = "运气不佳，品质没有变化"});
    }
    ++*escort.offer;
    call.reply(CHARGEDART_RefreshQualityResponse{.result = 1,
                                                 .quality = Quality(*escort.offer),
                                                 .message = "宝物品质提升为" + qualityName(*escort.offer) + "！"});
}

/// The guild members who may still guard the role today.
std::vector<EscortCandidate> candidatesOf(Call& call) {
    const Role& role = roleOf(call);
    std::vector<EscortCandidate> rows;
    const GuildRecord* guild = findGuild(call.server, guildOf(call.server, role.id));
    if (!guild) return rows;
    for (const GuildMember& member : guild->members) {
        const Role* other = findAnyRole(call.server, member.id);
        // The role itself is in the member list too and has to be skipped. Members with no guard
        // runs left stay in the rows with their count, and setOut refuses them.
        if (!other || other->id == role.id || other->level > role.level + table().levelRange) continue;
        rows.push_back({.id = other->id,
                        .name = other->name,
                        .level = other->level,
                        .vipLevel = other->vipLevel(),
                        .power = fightPowerOf(*other),
                        .guardsLeft = table().guardsADay - guardsUsed(call, other->id)});
    }
    return rows;
}

void guards(Call& call, const ChartgeDartGetProtecterListRequest& /*request*/) {
    call.reply(ChartgeDartGetProtecterListResponse{candidatesOf(call)});
}

void setOut(Call& call, const CHARGEDART_StartRequest& request) {
    if (const auto why = cannotSetOut(call)) return call.refuse(*why);
    Escort& escort = escortOf(call);
    if (!escort.offer) return call.refuse("请先开始寻宝");
    if (request.guardId != 0) {
        if (*escort.offer < int8_t(Quality::Xi)) return call.refuse("只有喜和财能用帮派护送！");
        // The guard's id comes from the client, so the list is built again here; it must name a
        // guild member within the level range, with a guard run left today.
        const std::vector<EscortCandidate> rows = candidatesOf(call);
        const auto guard = std::ranges::find(rows, request.guardId, &EscortCandidate::id);
        if (guard == rows.end()) return call.refuse("这位帮派成员不能护送你");
        if (guard->guardsLeft <= 0) return call.refuse("护送次数已经用完啦！");
    }
    // The last thing that can refuse. Until it succeeds the offer is kept and no guard run is
    // counted.
    if (!payOrRefuse(call, {.use = VIP_ID_TREASURE_SEND})) return;
    const Role& role = roleOf(call);
    const int8_t quality = *std::exchange(escort.offer, std::nullopt);
    escort.run = Run{.owner = role.id,
                     .quality = quality,
                     .startedAt = now(call),
                     .guard = request.guardId,
                     .reward = rewardOf(role.level, quality)};
    // The first run of the day writes a count of 1 over any older day's entry, the second writes
    // 2.
    if (request.guardId != 0) {
        highwayOf(call).guarded[request.guardId] = {dayNumber(call.server.clock),
                                                    guardsUsed(call, request.guardId) + 1};
    }
    call.reply(CHARGEDART_StartResponse{.message = "宝物已出发，二十分钟后送达！"});
    // Paid on arrival while the role plays, else at its next visit.
    call.connection.scratch<Subscription>() = call.after(Seconds(table().crossing), settle);
}

/// The robber's fight with the run's guard, or its owner when it has none: its share, the reply and the news.
void fightForRun(Call& call, Run& run, const Role& defender, const Role& owner) {
    const Role& role = roleOf(call);
    // Starts before the outcome is known, so a lost fight costs the same wait as a won one.
    escortOf(call).coolUntil = now(call) + table().coolDown;
    const Outcome outcome = simulate(teamOf(role), teamOf(defender), call.server.random);
    // Each winner gets the same amount, rounded down: a reward of 1255 at a share of 10 gives 125
    // to the first robber and to the next. On a defeat the run is unchanged and the role may try
    // it again after the wait.
    const int32_t copper = outcome.won ? run.reward * table().robShare / 100 : 0;
    const int32_t credit = outcome.won ? table().robCredit : 0;
    const Prize prize{.copper = copper, .prestige = credit};
    if (outcome.won) {
        run.robbedBy.push_back(role.id);
        run.robbedOf += copper;
        grant(call, prize);
    }
    const std::string treasure = qualityName(run.quality) + "宝";
    call.reply(CHARGEDART_LootResponse{
        .result = int8_t(outcome.won ? 1 : 0),
        .copper = copper,
        .credit = credit,
        .robbedCount = int32_t(run.robbedBy.size()),
        .message = outcome.won ? fmt::format("成功劫走{}的{}，获得{}铜钱", owner.name, treasure, copper)
                               : fmt::format("{}的{}守得滴水不漏，打劫失败", owner.name, treasure)});
    // The board is left for the fight: the news waits for the next one.
    addNews(highwayOf(call),
            outcome.won ? fmt::format("<cffd200>{}</c>劫走了<cffd200>{}</c>的{}，抢得{}铜钱", role.name, owner.name,
                                      treasure, copper)
                        : fmt::format("<cffd200>{}</c>打劫<cffd200>{}</c>的{}失败了", role.name, owner.name, treasure));
    sendBattle(call, outcome, {.type = BattleType::TYPE_ROB, .battlefield = kHighwayField, .prize = prize});
}

void rob(Call& call, const CHARGEDART_LootRequest& request) {
    const Role& role = roleOf(call);
    if (vipCounter(role, VIP_ID_TREASURE_LOOT).freeCount <= 0) return call.refuse("今日打劫次数已经用完啦！");
    if (cooling(call) > 0) return call.refuse("打劫太频繁了，请稍后再来");
    // Holds only the bots' runs. Roles' own runs live in their Escort and cannot be found here.
    std::vector<Run>& runs = highwayOf(call).runs;
    const auto target = std::ranges::find(runs, request.ownerId, &Run::owner);
    if (target == runs.end() || secondsLeft(call, *target) <= 0) return call.refuse("这支运宝队伍已经走远了");
    Run& run = *target;
    // A bot that arrived meanwhile is on the road again with a newly rolled treasure. If the
    // client's picture of it no longer matches, the robbery is refused instead of hitting another
    // kind of run.
    if ((run.quality == int8_t(Quality::GodOfWealth)) != (request.godOfWealth == 1)) {
        return call.refuse("这支运宝队伍已经走远了");
    }
    if (run.guard == role.id) return call.refuse("不能打劫自己护送的宝物");
    if (std::ranges::find(run.robbedBy, role.id) != run.robbedBy.end()) return call.refuse("你已经打劫过这支队伍了");
    if (int32_t(run.robbedBy.size()) >= table().robbedAtMost) return call.refuse("这支队伍已经被打劫多次，放过他吧");
    const Role* defender = findAnyRole(call.server, run.guard ? run.guard : run.owner);
    const Role* owner = findAnyRole(call.server, run.owner);
    if (!defender || !owner) return call.refuse("这支运宝队伍已经走远了");
    // Charged after every check, including the search for both roles, so a refusal never uses up
    // one of the day's robberies.
    if (!payOrRefuse(call, {.use = VIP_ID_TREASURE_LOOT})) return;
    fightForRun(call, run, *defender, *owner);
}

}  // namespace

void addEscort(Server& server) {
    server.on<CHARGEDART_InitRequest>([](Call& call, const CHARGEDART_InitRequest&) {
        call.reply(board(call));
        tellNews(call);
    });
    server.on<CHARGEDART_GetChargeDartQualityRequest>(askOffer);
    server.on<CHARGEDART_RefreshQualityRequest>(refresh);
    server.on<ChartgeDartGetProtecterListRequest>(guards);
    server.on<CHARGEDART_StartRequest>(setOut);
    server.on<CHARGEDART_LootRequest>(rob);
    // Sets the payment timer again for a run still under way at login. One that arrived while the
    // role was away gets no timer; opening the board or trying to set out pays it.
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        if (const std::optional<Run>& run = escortOf(call).run; run && secondsLeft(call, *run) > 0) {
            call.connection.scratch<Subscription>() = call.after(Seconds(secondsLeft(call, *run)), settle);
        }
    });
}

}  // namespace velmoran::server

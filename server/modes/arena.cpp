#include "server/modes/arena.h"

#include <algorithm>

#include "protocol/arena.h"
#include "protocol/gain.h"
#include "server/battle/battle.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"
#include "server/role/roster.h"
#include "server/role/strength.h"

// The arena: a ladder of the bots with the role among them. The role challenges one of the five just above it; a win
// takes that place. Every challenge uses one of the day's arena uses and, below VIP 4, starts a cool-down, which
// premium currency ends at once.
namespace velmoran::server {
namespace {

constexpr int32_t kLadderSize = 300;
constexpr int kOpponents = 5;
constexpr int64_t kCoolDown = 5 * 60;
/// The arena shows a cool-down only below this VIP level, so from it on there is none to wait out or pay for.
constexpr int32_t kNoCoolDownFromVip = 4;
constexpr int32_t kTopList = 10;
constexpr int64_t kPricePerFiveMinutes = 5;
const Prize kWinPrize{.copper = 3000, .prestige = 20};
const Prize kLossPrize{.copper = 1000, .prestige = 5};

/// The daily rewards, by the last rank of each band; the first band's are not told.
struct Band {
    int32_t last;
    int32_t copper;
    int32_t prestige;
};
constexpr Band kBands[] = {{50, 200000, 2000},   {100, 150000, 1500},   {200, 100000, 1200}, {500, 80000, 1000},
                           {1000, 60000, 800},   {5000, 40000, 600},    {10000, 30000, 400}, {50000, 20000, 300},
                           {100000, 10000, 200}, {INT32_MAX, 5000, 100}};

struct ArenaRecord {
    static constexpr auto section = "arena";
    /// Who holds each rank, best first: bots, and the role's own id.
    std::vector<int32_t> ladder;
    /// How each holder last moved: above 0 up, below 0 down.
    std::map<int32_t, int32_t> moves;
    int32_t wins = 0;
    int32_t losses = 0;
    int64_t coolUntil = 0;  // on the server's clock

    SAVED_FIELDS(ladder, moves, wins, losses, coolUntil)
};

/// Fights that have been decided and wait for their replay.
struct PendingFights {
    int32_t lastId = 0;
    std::map<int32_t, std::pair<Outcome, Prize>> fights;
};

/// Which of the bots, strongest first, holds a rank of a new ladder. The ranks just above the role's own climb from
/// the weakest bot to the strongest, so that a newcomer meets its equals first; those above go round the bots from
/// the strongest down, with the strongest at the top.
size_t botAt(int32_t rank, size_t count) {
    const auto fromBottom = static_cast<size_t>(kLadderSize - rank);
    return fromBottom <= count ? count - fromBottom : static_cast<size_t>(rank - 1) % count;
}

ArenaRecord& arenaOf(Call& call) {
    ArenaRecord& record = call.state<ArenaRecord>();
    if (record.ladder.empty()) {
        const std::vector<Role>& all = bots();
        for (int32_t rank = 1; rank < kLadderSize; ++rank) record.ladder.push_back(all[botAt(rank, all.size())].id);
        record.ladder.push_back(roleOf(call).id);
    }
    return record;
}

int32_t rankOf(const ArenaRecord& record, int32_t id) {
    const auto found = std::ranges::find(record.ladder, id);
    return found == record.ladder.end() ? 0 : int32_t(found - record.ladder.begin() + 1);
}

/// The ranks of the five opponents, best first.
std::vector<int32_t> opponentRanks(int32_t rank) {
    std::vector<int32_t> ranks;
    const int32_t first = std::max(1, rank - kOpponents);
    for (int32_t r = first; ranks.size() < size_t(kOpponents) && r <= kLadderSize; ++r) {
        if (r != rank) ranks.push_back(r);
    }
    return ranks;
}

const Role& holder(Call& call, const ArenaRecord& record, int32_t rank) {
    const int32_t id = record.ladder[size_t(rank - 1)];
    return id == roleOf(call).id ? roleOf(call) : *findAnyRole(call.server, id);
}

int32_t winRateOf(const Role& role, const ArenaRecord& record, bool isSelf) {
    if (isSelf) return record.wins + record.losses == 0 ? 0 : record.wins * 100 / (record.wins + record.losses);
    return 50 + role.id % 37;
}

const Band& bandOf(int32_t rank) {
    return *std::ranges::find_if(kBands, [rank](const Band& band) { return rank <= band.last; });
}

int32_t usesLeft(const Role& role) {
    const VIPInfo counter = vipCounter(role, VIP_ID_ARENA_TIME);
    return counter.freeCount + counter.payCount;
}

/// The daily rewards are handed out at nine in the evening, local time; the hours begun until then.
int32_t hoursToReward(Call& call) {
    constexpr int64_t kRewardAt = 21 * kSecondsPerHour;
    const int64_t ofDay = localSeconds(call.server.clock) % kSecondsPerDay;
    const int64_t left = (kRewardAt - ofDay + kSecondsPerDay) % kSecondsPerDay;
    return int32_t(left / kSecondsPerHour + 1);
}

void sendArena(Call& call) {
    ArenaRecord& record = arenaOf(call);
    const Role& self = roleOf(call);
    const int32_t rank = rankOf(record, self.id);
    const int64_t cool = std::max<int64_t>(0, record.coolUntil - call.server.clock.now());
    const Band& band = bandOf(rank);
    BATTLE_RankListArenaResponse reply{.rewardPop = band.prestige,
                                       .rewardCoin = band.copper,
                                       .remainingTime = hoursToReward(call),
                                       .pvpTimes = usesLeft(self),
                                       .cdTimes = int32_t(cool)};
    for (const int32_t r : opponentRanks(rank)) {
        const Role& other = holder(call, record, r);
        reply.ids.push_back(other.id);
        reply.sex.push_back(uint8_t(other.sex));
        reply.level.push_back(other.level);
        reply.jobId.push_back(other.job);
        reply.rank.push_back(r);
        reply.winRate.push_back(winRateOf(other, record, false));
        reply.name.push_back(other.name);
        reply.nameColor.push_back(other.vipLevel() >= 7 ? 1 : 0);
    }
    for (size_t b = 1; b < std::size(kBands); ++b) {
        reply.prizeCoin.push_back(kBands[b].copper);
        reply.prizeCredit.push_back(kBands[b].prestige);
    }
    const Role& first = holder(call, record, 1);
    reply.firstPlayer = {.id = first.id,
                         .sex = first.sex,
                         .level = first.level,
                         .jobId = first.job,
                         .rank = 1,
                         .winRate = winRateOf(first, record, first.id == self.id),
                         .name = first.name,
                         .power = fightPowerOf(first)};
    call.reply(reply);
}

/// The arena's figures of the role, as the gain push carries them.
USER_GetItem standing(Call& call) {
    ArenaRecord& record = arenaOf(call);
    const Role& self = roleOf(call);
    GainEntry entry{.kind = GainEntry::TYPE_PROPERTY};
    entry.properties = {{PRO_PLAYER_ARENARANK, rankOf(record, self.id)},
                        {PRO_PLAYER_ARENAWIN, record.wins},
                        {PRO_PLAYER_ARENALOSE, record.losses},
                        {PRO_PLAYER_ARENA_WINRATE, winRateOf(self, record, true)}};
    return USER_GetItem{.entries = {entry}};
}

void challenge(Call& call, const BATTLE_RankListChallengeRequest& request) {
    ArenaRecord& record = arenaOf(call);
    const Role& self = roleOf(call);
    const int32_t rank = rankOf(record, self.id);
    const std::vector<int32_t> ranks = opponentRanks(rank);
    const auto target =
        std::ranges::find_if(ranks, [&](int32_t r) { return record.ladder[size_t(r - 1)] == request.playerId; });
    if (target == ranks.end()) return call.refuse("对手的排名已经变了，请重新进入斗神殿");
    if (record.coolUntil > call.server.clock.now()) return call.refuse("挑战冷却中，请稍后再来");
    if (usesLeft(self) <= 0) return call.refuse("今天的挑战次数已用完");
    if (!payOrRefuse(call, {.use = VIP_ID_ARENA_TIME})) return;

    const Outcome outcome = simulate(teamOf(roleOf(call)), teamOf(holder(call, record, *target)), call.server.random);
    if (outcome.won) {
        ++record.wins;
        if (*target < rank) {
            std::swap(record.ladder[size_t(*target - 1)], record.ladder[size_t(rank - 1)]);
            record.moves[self.id] = 1;
            record.moves[request.playerId] = -1;
        }
    } else {
        ++record.losses;
    }
    if (self.vipLevel() < kNoCoolDownFromVip) record.coolUntil = call.server.clock.now() + kCoolDown;
    advanceDailyTask(call, chore::kArena);
    PendingFights& pending = call.connection.scratch<PendingFights>();
    pending.fights[++pending.lastId] = {outcome, outcome.won ? kWinPrize : kLossPrize};
    call.reply(BATTLE_RankListChallengeResponse{pending.lastId});
}

void replay(Call& call, const BATTLE_RankListReplayRequest& request) {
    PendingFights& pending = call.connection.scratch<PendingFights>();
    const auto fight = pending.fights.find(request.battleId);
    if (fight == pending.fights.end()) return call.refuse("这场战斗已经结束了");
    const auto [outcome, prize] = fight->second;
    pending.fights.erase(fight);
    sendBattle(call, outcome, {.type = BattleType::TYPE_PK, .battlefield = kArenaField, .prize = prize});
    grant(call, prize);
    // The arena shows the new rank as soon as the player is back.
    call.reply(standing(call));
}

void clearCoolDown(Call& call, const BATTLE_ClearArenaCDRequest& /*request*/) {
    ArenaRecord& record = arenaOf(call);
    const int64_t left = record.coolUntil - call.server.clock.now();
    if (left <= 0) return call.reply(BATTLE_ClearArenaCDResponse{.result = 0});
    const int64_t price = (left / 60 + 1) * kPricePerFiveMinutes;
    if (roleOf(call).premium < price)
        return call.reply(BATTLE_ClearArenaCDResponse{.result = 1, .message = "天币不足"});
    if (!payOrRefuse(call, {.premium = price})) return;
    record.coolUntil = 0;
    call.reply(BATTLE_ClearArenaCDResponse{.result = 0});
}

void topList(Call& call, const BATTLE_RankListTopTenRequest& /*request*/) {
    ArenaRecord& record = arenaOf(call);
    BATTLE_RankListTopTenResponse reply;
    for (int32_t rank = 1; rank <= kTopList; ++rank) {
        const Role& other = holder(call, record, rank);
        const bool isSelf = other.id == roleOf(call).id;
        reply.ids.push_back(other.id);
        reply.ranks.push_back(rank);
        reply.names.push_back(other.name);
        reply.levels.push_back(other.level);
        const auto move = record.moves.find(other.id);
        reply.trends.push_back(uint8_t(int8_t(move == record.moves.end() ? 0 : move->second)));
        reply.winRates.push_back(winRateOf(other, record, isSelf));
        reply.vipLevels.push_back(other.vipLevel());
    }
    call.reply(reply);
}

}  // namespace

int32_t arenaWinRate(Call& call, const Role& role) {
    return winRateOf(role, call.state<ArenaRecord>(), role.id == roleOf(call).id);
}

void addArena(Server& server) {
    server.on<BATTLE_RankListArenaRequest>([](Call& call, const BATTLE_RankListArenaRequest&) { sendArena(call); });
    server.on<BATTLE_RankListChallengeRequest>(challenge);
    server.on<BATTLE_RankListReplayRequest>(replay);
    server.on<BATTLE_ClearArenaCDRequest>(clearCoolDown);
    server.on<BATTLE_RankListTopTenRequest>(topList);
    server.hooks.on<USER_PlayerLoginResponse>([](Call& call, USER_PlayerLoginResponse& login) {
        ArenaRecord& record = arenaOf(call);
        login.stats.arenaRank = rankOf(record, roleOf(call).id);
        login.stats.arenaWin = record.wins;
        login.stats.arenaLose = record.losses;
        login.stats.arenaWinRate = winRateOf(roleOf(call), record, true);
    });
}

}  // namespace velmoran::server

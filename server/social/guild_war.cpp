/*
 * Answers the client's guild war requests, working out the state of the war anew for each. warNow
 * joins the saved draw from weekOf, the clock's phase and the matches that roundsOf plays through;
 * draws, prizes and bets are stored, match results are not. foughtAt ties rounds to phases, and
 * betting, showing winners and paying out all follow it. Nothing here runs on a timer: settle pays
 * when a player opens the bracket or the bet records. prizesOf works on the war that lastDecided
 * finds, and handOut marks who received what.
 */
#include "protocol/guild_war.h"

#include <ctime>
#include <list>
#include <tuple>

#include <fmt/format.h>

#include "core/random.h"
#include "protocol/guild.h"
#include "server/battle/battle.h"
#include "server/battle/simulator.h"
#include "server/battle/team.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/records.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "server/social/guilds.h"

// The weekly guild war: the sixteen guilds of most standing are drawn into a knockout on Friday at noon, and its four
// rounds are bet on and fought on Saturday evening, each decided by the guilds' worth and a seeded chance. Bets pay
// double or give half back; the champion's and the runner-up's masters hand out the war's prizes.

namespace velmoran::server {
namespace {

// Has to be a power of two, as weekOf halves it; roundsOf has no lines for slots above 16.
constexpr int kMaxGuilds = 16;
constexpr int32_t kMinLevel = 2;
constexpr int32_t kStake = 10;  // in ten thousands of copper
constexpr int64_t kStakeCopper = kStake * 10'000;
constexpr int kBattlesAMatch = 3;
constexpr int kFighters = 5;
// Lines must differ within a week and stay below 100, since a team id is the week times 100 plus
// the line.
constexpr int32_t kFinal = 30;
// The order here is the one handOut's index counts by.
constexpr std::array<int32_t, 3> kChampionPrizes{403, 402, 411};
constexpr std::array<int32_t, 2> kRunnerUpPrizes{402, 411};

/// A match of the week: the line it stands on and who met there.
struct Match {
    int32_t line = 0;
    int32_t first = 0;  // guild ids
    int32_t second = 0;
    int32_t winner = 0;
    int32_t teamId = 0;
};

// A stake on one match of the current week: the line finds the match, and guildId is the side
// backed.
struct Bet {
    int32_t line = 0;
    int32_t guildId = 0;
    int64_t placedMs = 0;
    bool settled = false;
    bool won = false;
    int64_t settledMs = 0;

    SAVED_FIELDS(line, guildId, placedMs, settled, won, settledMs)
};

struct WarPrize {
    int32_t guildId = 0;
    int32_t itemId = 0;
    int32_t receiver = 0;

    SAVED_FIELDS(guildId, itemId, receiver)
};

/// The draw of one week, fixed when it is first needed.
struct WarWeek {
    int32_t week = 0;
    // Slot 1 is at index 0. Empty when fewer than two guilds could enter.
    std::vector<int32_t> guilds;  // by slot
    std::vector<WarPrize> prizes;

    SAVED_FIELDS(week, guilds, prizes)
};

struct GuildWars {
    static constexpr auto section = "guild_war";
    std::list<WarWeek> weeks;  // a draw keeps its place while others come and go

    SAVED_FIELDS(weeks)
};

struct MyBets {
    static constexpr auto section = "guild_bets";
    int32_t week = 0;
    std::vector<Bet> bets;

    SAVED_FIELDS(week, bets)
};

/// Weeks start on Monday; day 0 was a Thursday.
int32_t weekNumber(const Clock& clock) {
    // Adding 3 moves the change of week to Monday: day 3, a Sunday, gives 6 / 7 = 0, and day 4
    // gives 7 / 7 = 1.
    return (dayNumber(clock) + 3) / 7;
}

/// The phase of this week's war, 0 to 10, by the server's clock.
int32_t phaseNow(const Clock& clock) {
    const std::tm time = localTime(clock);
    constexpr int kFriday = 5;
    constexpr int kSaturday = 6;
    constexpr int kSunday = 0;
    if (time.tm_wday == kSunday) return 10;
    if (time.tm_wday == kFriday) return time.tm_hour >= 12 ? 1 : 0;
    if (time.tm_wday != kSaturday) return 0;
    // Half-hour steps from 18:00: at 19:10 this is 70, so the phase is 2 + 70 / 30 = 4. Phase 10
    // comes at 22:00 and the min holds it there until midnight.
    const int minutes = time.tm_hour * 60 + time.tm_min - 18 * 60;
    // Must come before the division, which rounds toward zero: 17:45 gives -15 / 30 = 0 and would
    // start phase 2 early.
    if (minutes < 0) return 1;
    return std::min(2 + minutes / 30, 10);
}

// Sets the odds of a match, not the order of the draw. Level 3 with 10 members and 500 experience
// is worth 4,500,000 + 1,200,000 + 50,000 = 5,750,000.
int64_t worthOf(const GuildRecord& guild) {
    return guild.level * int64_t(1'500'000) + std::ssize(guild.members) * int64_t(120'000) + guild.exp * 100;
}

// Finds the draw of a week, or makes and saves it from the guilds as they stand at this call. The
// reference points into the saved list and holds until that draw is erased.
WarWeek& weekOf(Server& server, int32_t week) {
    GuildWars& wars = server.store.world<GuildWars>();
    if (WarWeek* found = findBy(wars.weeks, week, &WarWeek::week)) return *found;
    std::vector<const GuildRecord*> standing;
    for (const GuildRecord& guild : guilds(server).list) {
        if (guild.level >= kMinLevel) standing.push_back(&guild);
    }
    std::ranges::sort(standing, [](const GuildRecord* a, const GuildRecord* b) {
        // Higher level first, then more experience. The ids are crossed the other way, so that on
        // a tie the lower id leads.
        return std::tuple(b->level, b->exp, a->id) < std::tuple(a->level, a->exp, b->id);
    });
    // A draw of 16, 8, 4 or 2, so that every round is whole.
    size_t size = kMaxGuilds;
    while (size > standing.size() && size > 1) size /= 2;
    WarWeek drawn{.week = week};
    // With 11 guilds size has gone from 16 to 8, and the last three stay out. With one or none it
    // ends at 1, and an empty draw is saved, so that later calls find it instead of drawing again.
    if (size >= 2) {
        for (size_t slot = 0; slot < size; ++slot) drawn.guilds.push_back(standing[slot]->id);
    }
    wars.weeks.push_back(std::move(drawn));
    // Drops the draw added longest ago; being a list, it leaves references to the others valid.
    if (wars.weeks.size() > 3) wars.weeks.erase(wars.weeks.begin());
    return wars.weeks.back();
}

/// The rounds of a draw, the final last, each in the order of its lines.
std::vector<std::vector<Match>> roundsOf(Server& server, const WarWeek& week) {
    // Nothing here is saved: each call plays the draw through again from the seeds and the guilds'
    // present worth.
    const int n = static_cast<int>(week.guilds.size());
    const auto guildIn = [&](int slot) { return slot <= n ? week.guilds[slot - 1] : 0; };
    std::map<int32_t, Match> byLine;
    const auto decide = [&](int32_t line, int32_t first, int32_t second) {
        const GuildRecord* a = findGuild(server, first);
        const GuildRecord* b = findGuild(server, second);
        // A guild that has gone counts as 1, which leaves it next to no chance and keeps the
        // divisor below above 0.
        const double worthA = a ? double(worthOf(*a)) : 1;
        const double worthB = b ? double(worthOf(*b)) : 1;
        // Seeded by week and line, so that a match starts from the same seed at every call and
        // shares it with no other. Worths of 6 and 4 million give the first guild a chance of 0.6.
        Random chance(uint64_t(week.week) * 1000 + uint64_t(line));
        const int32_t winner = chance.chance(worthA / (worthA + worthB)) ? first : second;
        Match match{line, first, second, winner, week.week * 100 + line};
        byLine[line] = match;
        return match;
    };
    std::vector<std::vector<Match>> rounds;
    std::vector<Match> round;
    // Line n pairs slots n and n + 2: 1 with 3, 2 with 4, 5 with 7. Lines whose second slot is
    // beyond the draw are left out, so a draw of 8 uses 1, 2, 5 and 6, and a draw of 2 uses none.
    for (const int32_t line : {1, 2, 5, 6, 9, 10, 13, 14}) {
        if (guildIn(line + 2) != 0) round.push_back(decide(line, guildIn(line), guildIn(line + 2)));
    }
    if (!round.empty()) rounds.push_back(round);
    for (const auto& pairs : {std::vector<std::array<int32_t, 3>>{{17, 1, 5}, {18, 2, 6}, {21, 9, 13}, {22, 10, 14}},
                              std::vector<std::array<int32_t, 3>>{{25, 17, 21}, {26, 18, 22}}}) {
        round.clear();
        // A line and the two lines whose winners meet on it. Smaller draws lack some of these and
        // skip the match: a draw of 8 plays only 17 and 18, and their winners go on to the final.
        for (const auto& [line, a, b] : pairs) {
            if (byLine.contains(a) && byLine.contains(b))
                round.push_back(decide(line, byLine[a].winner, byLine[b].winner));
        }
        if (!round.empty()) rounds.push_back(round);
    }
    // The final is between the last two still standing.
    std::vector<int32_t> standing;
    if (rounds.empty()) {
        // A draw of 2 has played no round yet, so its guilds meet in the final at once.
        if (n == 2) standing = {guildIn(1), guildIn(2)};
    } else if (rounds.back().size() == 2) {
        standing = {rounds.back()[0].winner, rounds.back()[1].winner};
    }
    // If there are rounds at all, the last is now the final alone, which lets callers read
    // rounds.back().front().
    if (standing.size() == 2) rounds.push_back({decide(kFinal, standing[0], standing[1])});
    return rounds;
}

/// The phase at which a round, counted back from the final, is fought: 9 for the final, 7 before it, and so on.
int32_t foughtAt(size_t round, size_t rounds) {
    // Four rounds are fought at 3, 5, 7 and 9; a draw of 8 has three and starts at 9 - 2 * 2 = 5.
    // Bets are open one phase earlier and paid one phase later.
    return 9 - 2 * static_cast<int32_t>(rounds - 1 - round);
}

// The week points into the store, while the rounds are this struct's own; matches found in them
// must not outlive it.
struct WarNow {
    WarWeek* week;
    int32_t phase;
    std::vector<std::vector<Match>> rounds;
};

WarNow warNow(Server& server) {
    WarWeek& week = weekOf(server, weekNumber(server.clock));
    return {&week, phaseNow(server.clock), roundsOf(server, week)};
}

const Match* findMatch(const WarNow& war, const std::function<bool(const Match&)>& fits) {
    for (const auto& round : war.rounds) {
        for (const Match& match : round) {
            if (fits(match)) return &match;
        }
    }
    return nullptr;
}

/// The war whose champion is known last: this week's from its end on, else the week before's.
std::optional<WarNow> lastDecided(Server& server) {
    WarNow war = warNow(server);
    // At phase 9 the final is still being fought, so the week before counts. It is drawn now if
    // nobody asked for it in time, and gets phase 10 because it is over.
    if (war.phase < 10) {
        WarWeek& before = weekOf(server, war.week->week - 1);
        war = {&before, 10, roundsOf(server, before)};
    }
    // Too few guilds entered. Callers can therefore rely on a final in any war they get.
    if (war.rounds.empty()) return std::nullopt;
    return war;
}

GuildWarEntry entryOf(Server& server, int32_t guildId, int slot) {
    const GuildRecord* guild = findGuild(server, guildId);
    return {.guildId = guildId,
            .guildPosIndex = slot,
            .guildName = guild ? guild->name : std::string(),
            .guildValue = guild ? worthOf(*guild) : 0,
            .serverName = "天界一区"};
}

// Strongest first, which guildDetail and sideOf rely on when they cut the list short. Members
// whose role is not found are left out.
std::vector<GuildWarFighter> fightersOf(Server& server, const GuildRecord& guild) {
    std::vector<GuildWarFighter> fighters;
    for (const GuildMember& member : guild.members) {
        const Role* role = findAnyRole(server, member.id);
        if (!role) continue;
        fighters.push_back({.playerid = member.id,
                            .name = role->name,
                            .vipLevel = role->vipLevel(),
                            .level = role->level,
                            .totalPower = fightPowerOf(*role),
                            .duties = member.post == kGuildLeaderPost ? 0 : 1});
    }
    std::ranges::sort(fighters, std::greater{}, &GuildWarFighter::totalPower);
    return fighters;
}

// The first use in a new week discards the earlier bets, settled or not, so a line can only mean a
// match of this week.
MyBets& betsOf(Call& call) {
    MyBets& mine = call.state<MyBets>();
    if (const int32_t week = weekNumber(call.server.clock); mine.week != week) mine = {.week = week};
    return mine;
}

/// Pays out the bets whose matches have been decided.
void settle(Call& call, const WarNow& war) {
    MyBets& mine = betsOf(call);
    for (Bet& bet : mine.bets) {
        // Settled bets stay listed for betRecords; this flag keeps them from being paid again.
        if (bet.settled) continue;
        for (size_t round = 0; round < war.rounds.size(); ++round) {
            // A round pays from the phase after its fight: the final, fought at 9, pays at 10.
            if (war.phase < foughtAt(round, war.rounds.size()) + 1) continue;
            const auto match = std::ranges::find(war.rounds[round], bet.line, &Match::line);
            if (match == war.rounds[round].end()) continue;
            bet.settled = true;
            bet.won = match->winner == bet.guildId;
            bet.settledMs = call.server.clock.nowMs();
            // The stake of 100,000 was taken when the bet was placed, so a win leaves the player
            // 100,000 up and a loss 50,000 down.
            grant(call, {.copper = bet.won ? kStakeCopper * 2 : kStakeCopper / 2});
        }
    }
}

void bracket(Call& call, const guildBattle_InterfaceRequest& /*request*/) {
    WarNow war = warNow(call.server);
    settle(call, war);
    guildBattle_InterfaceResponse reply{.servertime = call.server.clock.nowMs(), .timeInterval = war.phase};
    for (int slot = 0; slot < std::ssize(war.week->guilds); ++slot) {
        reply.guilds.push_back(entryOf(call.server, war.week->guilds[slot], slot));
    }
    // The rounds are told from the final back: the last four lists, whatever the size of the draw.
    std::array<std::vector<GuildWarWinner>*, 4> lists{&reply.eight, &reply.four, &reply.two, &reply.champion};
    const size_t count = war.rounds.size();
    for (size_t round = 0; round < count; ++round) {
        // Winners show as soon as their round is fought, a phase before its bets pay.
        if (war.phase < foughtAt(round, count)) continue;
        for (const Match& match : war.rounds[round]) {
            // Four rounds fill the lists from index 0; a final alone goes to 4 - 1 + 0 = 3, the
            // champion's. More than four rounds would index outside the array.
            lists[4 - count + round]->push_back({match.winner, match.teamId});
        }
    }
    // Unlike the lists above, this may come from last week's war. It is left out when the guild or
    // its master is not found.
    if (const auto decided = lastDecided(call.server)) {
        const Match& final = decided->rounds.back().front();
        const GuildRecord* champion = findGuild(call.server, final.winner);
        const Role* master = champion ? findAnyRole(call.server, champion->leader().id) : nullptr;
        if (champion && master) {
            reply.reigning = GuildWarChampion{.currentID = champion->id,
                                              .currentGuildName = champion->name,
                                              .currentGuildMasterId = master->id,
                                              .currentMasterName = master->name,
                                              .currentGuildMasterSex = master->sex,
                                              .currentGuildMasterJob = master->job,
                                              .serverId = 1,
                                              .servername = "天界一区"};
        }
    }
    call.reply(reply);
}

void guildDetail(Call& call, const guildBattle_GuildInfoRequest& request) {
    const GuildRecord* guild = findGuild(call.server, request.guildId);
    if (!guild) return call.refuse("该帮派不存在");
    const Role* master = findAnyRole(call.server, guild->leader().id);
    std::vector<GuildWarFighter> fighters = fightersOf(call.server, *guild);
    if (fighters.size() > 20) fighters.resize(20);
    call.reply(guildBattle_GuildInfoResponse{.guildId = guild->id,
                                             .level = guild->level,
                                             .name = guild->name,
                                             .masterName = master ? "帮主：" + master->name : std::string(),
                                             .fighters = std::move(fighters),
                                             .stake = kStake});
}

/// The match of the round that is open to bets in which a guild stands.
const Match* openMatchOf(const WarNow& war, int32_t guildId) {
    for (size_t round = 0; round < war.rounds.size(); ++round) {
        // Bets open only at even phases from 2 to 8: at phase 4 for the round fought at 5. No two
        // rounds share a phase, so one match at most is found.
        if (war.phase != foughtAt(round, war.rounds.size()) - 1) continue;
        for (const Match& match : war.rounds[round]) {
            if (match.first == guildId || match.second == guildId) return &match;
        }
    }
    return nullptr;
}

std::vector<GuildWarSideMember> sideOf(Server& server, int32_t guildId) {
    std::vector<GuildWarSideMember> side;
    const GuildRecord* guild = findGuild(server, guildId);
    if (!guild) return side;
    for (const GuildWarFighter& fighter : fightersOf(server, *guild)) {
        if (std::ssize(side) == kFighters) break;
        side.push_back(
            {fighter.playerid, fighter.level, static_cast<int8_t>(fighter.vipLevel), fighter.totalPower, fighter.name});
    }
    return side;
}

void betInfo(Call& call, const Guild_InfoRequest& request) {
    const WarNow war = warNow(call.server);
    const Match* match = openMatchOf(war, request.leftGuildId);
    // Both guilds must stand in the same open match, and the caller must not have bet on it yet;
    // betState is 0 when a bet can be placed.
    const bool open = match && (match->first == request.rightGuildId || match->second == request.rightGuildId) &&
                      !findBy(betsOf(call).bets, match->line, &Bet::line);
    call.reply(Guild_InfoResponse{.stake = kStake,
                                  .betState = open ? 0 : 1,
                                  .left = sideOf(call.server, request.leftGuildId),
                                  .right = sideOf(call.server, request.rightGuildId)});
}

void placeBet(Call& call, const guildBattle_GuildWarGambleResquest& request) {
    const WarNow war = warNow(call.server);
    const Match* match = openMatchOf(war, request.guildId);
    if (!match) return call.refuse("现在不能为这个帮派下注");
    MyBets& mine = betsOf(call);
    // One bet a match, whichever side it backs, so nobody can back both guilds.
    if (findBy(mine.bets, match->line, &Bet::line)) return call.refuse("这场比赛您已经下过注了");
    // Paying comes after the other checks and before the bet is recorded, so a refused bet costs
    // nothing and an unpaid one leaves no trace.
    if (!payOrRefuse(call, {.copper = kStakeCopper})) return;
    mine.bets.push_back({.line = match->line, .guildId = request.guildId, .placedMs = call.server.clock.nowMs()});
}

void battleList(Call& call, const guildBattle_BattleInfoListRequest& request) {
    const WarNow war = warNow(call.server);
    const Match* match = findMatch(war, [&](const Match& m) { return m.teamId == request.battleTeamId; });
    guildBattle_BattleInfoListResponse reply;
    // An unknown team or an earlier phase gets an empty list, not a refusal.
    if (match && war.phase >= 3) {
        const GuildRecord* first = findGuild(call.server, match->first);
        const GuildRecord* second = findGuild(call.server, match->second);
        const std::string a = first ? first->name : std::string();
        const std::string b = second ? second->name : std::string();
        const std::string& loser = match->winner == match->first ? b : a;
        const std::string& winner = match->winner == match->first ? a : b;
        // The battles are derived from the match's result, not fought here. The last value of each
        // names the guild beaten in it, hence the winner's name on battle 2.
        for (int battle = 1; battle <= kBattlesAMatch; ++battle) {
            // The winner takes the first and the last.
            reply.battles.push_back(
                {match->teamId * 10 + battle, fmt::format("{} 对 {}", a, b), battle == 2 ? winner : loser});
        }
    }
    call.reply(reply);
}

void replay(Call& call, const guildBattle_BattleInfoRequest& request) {
    const WarNow war = warNow(call.server);
    const int32_t teamId = request.battleId / 10;
    const int battle = request.battleId % 10;
    const Match* match = findMatch(war, [&](const Match& m) { return m.teamId == teamId; });
    if (!match || battle < 1 || battle > kBattlesAMatch || war.phase < 3) return call.refuse("该战斗不存在");
    // The match winner loses battle 2 only. If the first guild won the match, battle 2 gives true
    // != true, and the second guild takes it.
    const bool firstWins = (match->winner == match->first) != (battle == 2);
    const GuildRecord* winner = findGuild(call.server, firstWins ? match->first : match->second);
    const GuildRecord* loser = findGuild(call.server, firstWins ? match->second : match->first);
    const Role* left = winner ? findAnyRole(call.server, winner->leader().id) : nullptr;
    const Role* right = loser ? findAnyRole(call.server, loser->leader().id) : nullptr;
    if (!left || !right) return call.refuse("该战斗不存在");
    // A battle has the same seed for every viewer, but the teams are built from the leaders as
    // they are now.
    Random chance(uint64_t(request.battleId));
    Outcome outcome = simulate(teamOf(*left), teamOf(*right), chance);
    // The team meant to win stands on the left. If it fails, the fight is run with the sides
    // swapped and taken when the other team fails on the left too; if neither run fits, the first
    // is sent.
    if (!outcome.won) {
        // Told from the loser's side, the same battle ends the other way.
        Outcome turned = simulate(teamOf(*right), teamOf(*left), chance);
        if (!turned.won) outcome = std::move(turned);
    }
    sendBattle(call, outcome, {.type = BattleType::TYPE_GUILD_WAR});
}

void betRecords(Call& call, const guildBattle_BetRecordRequest& /*request*/) {
    const WarNow war = warNow(call.server);
    // Settling first lets a bet decided since the last visit appear with its result.
    settle(call, war);
    guildBattle_BetRecordResponse reply;
    for (const Bet& bet : betsOf(call).bets) {
        const GuildRecord* guild = findGuild(call.server, bet.guildId);
        const std::string name = guild ? guild->name : std::string("已解散的帮派");
        reply.records.push_back({fmt::format("支持{}，下注{}万铜钱", name, kStake), bet.placedMs});
        if (bet.settled) {
            reply.records.push_back({bet.won ? fmt::format("{}获胜，赢得{}万铜钱", name, kStake * 2)
                                             : fmt::format("{}落败，返还{}万铜钱", name, kStake / 2),
                                     bet.settledMs});
        }
    }
    call.reply(reply);
}

/// The prizes of the player's guild from the last war it finished first or second in, handed out or not.
std::vector<WarPrize>* prizesOf(Server& server, int32_t guildId) {
    const auto decided = lastDecided(server);
    if (!decided || guildId == 0) return nullptr;
    const Match& final = decided->rounds.back().front();
    const int32_t runnerUp = final.winner == final.first ? final.second : final.first;
    if (guildId != final.winner && guildId != runnerUp) return nullptr;
    WarWeek& week = *decided->week;
    // Prizes are entered on the first request for a guild and only once; a second entry would let
    // its master hand them out twice.
    if (std::ranges::none_of(week.prizes, [&](const WarPrize& p) { return p.guildId == guildId; })) {
        for (const int32_t item : guildId == final.winner ? std::span<const int32_t>(kChampionPrizes)
                                                          : std::span<const int32_t>(kRunnerUpPrizes)) {
            week.prizes.push_back({guildId, item, 0});
        }
    }
    // Holds the prizes of both finalists once each has asked, so callers must pick out their own
    // guild's.
    return &week.prizes;
}

void prizes(Call& call, const guildBattle_GuildWarPrizeRequest& /*request*/) {
    const int32_t guildId = guildOf(call.server, call.roleId());
    std::vector<WarPrize>* all = prizesOf(call.server, guildId);
    if (!all) return call.refuse("本帮派没有帮战奖励");
    const GuildRecord* guild = findGuild(call.server, guildId);
    guildBattle_GuildWarPrizeResponse reply{
        .number = 0, .isMaster = static_cast<int8_t>(guild && guild->leader().id == call.roleId())};
    // Prizes already handed out stay listed with the receiver's name, which keeps the places that
    // handOut counts unchanged.
    for (const WarPrize& prize : *all) {
        if (prize.guildId != guildId) continue;
        const Role* receiver = prize.receiver ? findAnyRole(call.server, prize.receiver) : nullptr;
        reply.prizes.push_back({showItem({prize.itemId, 1}), receiver ? receiver->name : std::string()});
        ++reply.number;
    }
    call.reply(reply);
}

void prizeMembers(Call& call, const guildBattle_GuildWarPrizeListRequest& /*request*/) {
    const GuildRecord* guild = findGuild(call.server, guildOf(call.server, call.roleId()));
    if (!guild || guild->leader().id != call.roleId()) return call.refuse("只有帮主才能发放奖励");
    guildBattle_GuildWarPrizeListResponse reply;
    for (const GuildMember& member : guild->members) {
        if (const Role* role = findAnyRole(call.server, member.id)) {
            reply.members.push_back({member.id, role->name, role->vipLevel(), role->level});
        }
    }
    call.reply(reply);
}

void handOut(Call& call, const guildBattle_GuildWarSendPrizeResponse& request) {
    const int32_t guildId = guildOf(call.server, call.roleId());
    const GuildRecord* guild = findGuild(call.server, guildId);
    if (!guild || guild->leader().id != call.roleId()) return call.refuse("只有帮主才能发放奖励");
    if (!guild->find(request.playerId)) return call.refuse("该玩家不是本帮帮众");
    std::vector<WarPrize>* all = prizesOf(call.server, guildId);
    if (!all) return call.refuse("本帮派没有帮战奖励");
    int place = 0;
    for (WarPrize& prize : *all) {
        // place counts the caller's guild only, as the second test runs just for its prizes. With
        // three champion's prizes listed before the runner-up's two, index 1 from the runner-up's
        // master means the fifth entry.
        if (prize.guildId != guildId || place++ != request.prizeIndex) continue;
        if (prize.receiver != 0) return call.refuse("奖励已发放");
        // Marked before the item is given, so the prize is spent whoever receives it, a bot
        // included.
        prize.receiver = request.playerId;
        if (request.playerId == call.roleId()) return grant(call, {.items = {{prize.itemId, 1}}});
        // Another player finds it on the next change that makes room; a bot has no use for it.
        if (isBot(request.playerId)) return;
        call.server.store.role<Role>(request.playerId).waitingItems.push_back({prize.itemId, 1});
        return;
    }
    // Reached when the index is negative or past the guild's last prize.
    call.refuse("没有这件奖励");
}

}  // namespace

std::string championName(Server& server) {
    const auto decided = lastDecided(server);
    if (!decided) return {};
    const GuildRecord* champion = findGuild(server, decided->rounds.back().front().winner);
    return champion ? champion->name : std::string();
}

// More than a query: the first call for a finalist enters its prizes in the saved week. It stays
// true after they are all handed out.
bool hasWarPrizes(Server& server, int32_t guildId) {
    return prizesOf(server, guildId) != nullptr;
}

void addGuildWar(Server& server) {
    server.on<guildBattle_InterfaceRequest>(bracket);
    server.on<guildBattle_GuildInfoRequest>(guildDetail);
    server.on<Guild_InfoRequest>(betInfo);
    server.on<guildBattle_GuildWarGambleResquest>(placeBet);
    server.on<guildBattle_BattleInfoListRequest>(battleList);
    server.on<guildBattle_BattleInfoRequest>(replay);
    server.on<guildBattle_BetRecordRequest>(betRecords);
    server.on<guildBattle_GuildWarPrizeRequest>(prizes);
    server.on<guildBattle_GuildWarPrizeListRequest>(prizeMembers);
    server.on<guildBattle_GuildWarSendPrizeResponse>(handOut);
}

}  // namespace velmoran::server

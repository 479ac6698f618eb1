/*
 * Answers the client's ranking requests from boards that a data table describes. `answer` picks
 * the board and `rowsOf` turns it into reply rows; for a board of roles, `standingsOf` collects
 * the figures that `figureOf` gives, sorts them and cuts the list. `boardPlace` goes through the
 * same `rowsOf`, so the place it reports agrees with the list that the client sees. The player's
 * own spending is summed up in `Spending` by the hook on role changes, and the spending boards
 * read it from there.
 */
#include "server/rankings.h"

#include <algorithm>

#include "protocol/ranklist.h"
#include "server/modes/arena.h"
#include "server/role/gains.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "server/social/guilds.h"

// The ranking boards: the bots and the player by level, fight power, winning streak, prestige, win rate and what they
// have spent, and the guilds by level.
namespace velmoran::server {
namespace {

// The rows must ascend by `last`, since `rewardOf` takes the first one that reaches the place.
struct RewardRow {
    int32_t last = 0;  // the lowest place that it rewards
    std::string text;

    SAVED_FIELDS(last, text)
};

struct BoardRow {
    int32_t id = 0;
    std::string tab;
    std::string rank;  // level, power, streak, prestige, win_rate, premium_spent, copper_spent, guilds
    std::vector<RewardRow> rewards;

    SAVED_FIELDS(id, tab, rank, rewards)
};

struct BoardTable {
    // The cut comes after the sorting and bounds `boardPlace` too. Places go out as int8_t, so
    // this has to stay within 127.
    int32_t shown = 20;  // places a board lists
    std::vector<BoardRow> boards;

    SAVED_FIELDS(shown, boards)
};

const BoardTable& table() {
    static const BoardTable rows = loadData<BoardTable>("rankings");
    return rows;
}

/// What a role has spent since it began; the bots' spending is made up from their VIP level.
struct Spending {
    static constexpr auto section = "spending";
    int64_t premium = 0;
    int64_t copper = 0;

    SAVED_FIELDS(premium, copper)
};

struct Standing {
    const Role* role = nullptr;
    int64_t value = 0;
    int64_t tieBreak = 0;
};

/// A role's figure on a board; none for a figure that the server does not keep for it.
std::optional<int64_t> figureOf(Call& call, const Role& role, const std::string& rank) {
    const bool isSelf = role.id == roleOf(call).id;
    // A bot's made-up figures hang on its id and levels alone, so they do not jump between
    // requests. Id 200 gives a seed of 6, and at level 30 a prestige of 30 * 300 + 6 * 11 = 9066.
    const int64_t seed = role.id % 97;
    if (rank == "level") return role.totalExp();
    if (rank == "power") return fightPowerOf(role);
    // Without a figure the player stays off this board. The bots get from 2 to 24: id 10 gives 2 +
    // 70 % 23 = 3.
    if (rank == "streak") return isSelf ? std::nullopt : std::optional<int64_t>(2 + (role.id * 7) % 23);
    if (rank == "prestige") return isSelf ? role.prestige : role.level * 300 + seed * 11;
    if (rank == "win_rate") return arenaWinRate(call, role);
    const int64_t charge = gameData().vipLevels.at(size_t(role.vipLevel())).charge;
    if (rank == "premium_spent") return isSelf ? call.state<Spending>().premium : charge * 3 / 2 + seed * 10;
    if (rank == "copper_spent") {
        return isSelf ? call.state<Spending>().copper : int64_t(role.level) * role.level * 2000 + seed * 10000;
    }
    return std::nullopt;
}

std::vector<Standing> standingsOf(Call& call, const BoardRow& board) {
    std::vector<Standing> standings;
    const auto enter = [&](const Role& role) {
        // A role without a figure is left out, not ranked with 0.
        if (const std::optional<int64_t> value = figureOf(call, role, board.rank)) {
            standings.push_back({&role, *value, role.level});
        }
    };
    enter(roleOf(call));
    for (const Role& bot : bots()) enter(bot);
    // The player stands before a bot of the same figures, since it was entered first.
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) {
        // The higher value comes first, and among equals the higher level: (500, 30) stands before
        // (500, 28).
        return std::tie(a.value, a.tieBreak) > std::tie(b.value, b.tieBreak);
    });
    if (std::ssize(standings) > table().shown) standings.resize(size_t(table().shown));
    return standings;
}

// With rows that end at places 1, 3 and 10, place 2 gets the text of the second row and place 11
// an empty one.
std::string rewardOf(const BoardRow& board, int32_t place) {
    const auto found = std::ranges::find_if(board.rewards, [place](const RewardRow& row) { return place <= row.last; });
    return found == board.rewards.end() ? "" : found->text;
}

std::vector<MyReadData> rowsOf(Call& call, const BoardRow& board) {
    std::vector<MyReadData> rows;
    if (board.rank == "guilds") {
        std::vector<const GuildRecord*> ranked;
        for (const GuildRecord& guild : guilds(call.server).list) ranked.push_back(&guild);
        std::ranges::stable_sort(ranked, [](const GuildRecord* a, const GuildRecord* b) {
            return std::tie(a->level, a->exp) > std::tie(b->level, b->exp);
        });
        for (const GuildRecord* guild : ranked) {
            if (std::ssize(rows) == table().shown) break;
            const Role* leader = findAnyRole(call.server, guild->leader().id);
            // The id and VIP level are the leader's, the name and level the guild's own, and the
            // value is its number of members. So `boardPlace` finds a caller here only as a
            // leader. A leader who is not found shows VIP level 0.
            rows.push_back({.playerID = guild->leader().id,
                            .ranking = int8_t(rows.size() + 1),
                            .viplevel = leader ? leader->vipLevel() : 0,
                            .playername = guild->name,
                            .playerlevel = int16_t(guild->level),
                            .value = int32_t(guild->members.size())});
        }
        return rows;
    }
    // The values are cut to 32 bits only here, after the sorting in 64: 4,000,000,000 and
    // 3,000,000,000 both show as 2,147,483,647 but keep their order.
    for (const Standing& standing : standingsOf(call, board)) {
        const auto place = int32_t(rows.size() + 1);
        rows.push_back({.playerID = standing.role->id,
                        .ranking = int8_t(place),
                        .viplevel = standing.role->vipLevel(),
                        .playername = standing.role->name,
                        .playerlevel = int16_t(standing.role->level),
                        .value = int32_t(std::min<int64_t>(standing.value, INT32_MAX)),
                        .awardDes = rewardOf(board, place)});
    }
    return rows;
}

void answer(Call& call, const RANKLIST_RanklistRequest& request) {
    const std::vector<BoardRow>& boards = table().boards;
    RANKLIST_RanklistResponse reply;
    if (request.boardId == RANKLIST_RanklistRequest::kTabList) {
        for (const BoardRow& board : boards) {
            reply.ranknames.push_back(board.tab);
            reply.rankids.push_back(board.id);
        }
        reply.rows = rowsOf(call, boards.front());
        return call.reply(reply);
    }
    const BoardRow* board = findBy(boards, request.boardId, &BoardRow::id);
    if (!board) return call.refuse("没有这个排行榜");
    reply.type = board->id;
    reply.rows = rowsOf(call, *board);
    call.reply(reply);
}

}  // namespace

// `tab` is a position in the table, counted from 1, whereas a client's request names a board by
// its id.
int32_t boardPlace(Call& call, int32_t tab) {
    const std::vector<BoardRow>& boards = table().boards;
    if (tab < 1 || tab > std::ssize(boards)) return 0;
    const std::vector<MyReadData> rows = rowsOf(call, boards[size_t(tab - 1)]);
    const auto found = std::ranges::find(rows, roleOf(call).id, &MyReadData::playerID);
    return found == rows.end() ? 0 : int32_t(found - rows.begin()) + 1;
}

void addRankings(Server& server) {
    server.on<RANKLIST_RanklistRequest>(answer);
    server.hooks.on<RoleChanged>([](Call& call, RoleChanged& change) {
        Spending& spent = call.state<Spending>();
        // Only the net fall of one change counts. A payment of 300 that gives back 100 in the same
        // change adds 200, and a gain adds 0 instead of undoing what was spent before.
        spent.premium += std::max<int64_t>(0, change.before.premium - change.after.premium);
        spent.copper += std::max<int64_t>(0, change.before.copper - change.after.copper);
    });
}

}  // namespace velmoran::server

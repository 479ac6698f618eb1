/*
 * Runs a daily board of missions whose points add up to tiers with prizes. A role takes on one
 * offered mission at a time, ChoreDone events count towards it, and once it is done its points
 * wait to be claimed, which frees its place for another. The state lies in BountyBoard and is
 * reached through boardOf, which replaces a board of an earlier day before anything reads it. Each
 * request that is not refused ends with pushBoard, so the client gets the whole board and not
 * single changes.
 */
#include <set>

#include "protocol/reward_task.h"
#include "server/calendar.h"
#include "server/daily_tasks.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"

namespace velmoran::server {
namespace {

/// The board starts afresh at noon.
constexpr int kNewDayHour = 12;

// `points` reach the score only when they are claimed, while `quality` and `link` are merely
// passed on to the client.
struct MissionRow {
    int32_t id = 0;
    std::string name;
    std::string explain;
    std::string kind;  // the chore that counts towards it
    int16_t times = 1;
    int32_t points = 0;
    int8_t quality = 0;
    int8_t link = 0;

    SAVED_FIELDS(id, name, explain, kind, times, points, quality, link)
};

// The score is the tier's threshold and its identity too: claims are stored by it and requests
// name it, so no two tiers may share one.
struct TierRow {
    int32_t score = 0;
    Prize prize;

    SAVED_FIELDS(score, prize)
};

struct BountyTable {
    std::vector<MissionRow> missions;
    int32_t shown = 0;  // missions on the board at a time
    int32_t daily = 0;  // missions that may be taken on a day
    int32_t price = 0;  // of a new set
    // Role level from which the board is open. The refusal texts spell the level out, so they have
    // to change along with the data.
    int32_t level = 0;
    std::vector<TierRow> tiers;

    SAVED_FIELDS(missions, shown, daily, price, level, tiers)
};

const BountyTable& table() {
    static const BountyTable rows = loadData<BountyTable>("bounties");
    return rows;
}

// Gives nullptr for an id that the table lacks, which a saved board can hold once the data has
// changed. Callers skip or refuse such a mission.
const MissionRow* missionRow(int32_t id) {
    const auto row = std::ranges::find(table().missions, id, &MissionRow::id);
    return row == table().missions.end() ? nullptr : &*row;
}

/// The role's board of the day.
struct BountyBoard {
    static constexpr auto section = "bounties";
    int32_t day = 0;
    std::vector<int32_t> offered;  // missions on the board, in order
    // At most one at a time. It stays in `offered` meanwhile, so draw can't offer it twice.
    std::optional<int32_t> accepted;
    int32_t progress = 0;    // of the accepted mission
    std::set<int32_t> done;  // missions whose points wait
    int32_t taken = 0;       // missions taken on today
    // Points claimed today, against which the tiers are measured.
    int32_t score = 0;
    std::set<int32_t> claimedTiers;
    // The one field that boardOf carries over into a new day.
    std::optional<int32_t> lastDoneDay;

    SAVED_FIELDS(day, offered, accepted, progress, done, taken, score, claimedTiers, lastDoneDay)
};

/// Fills the board's empty places with missions that it does not show.
void draw(Call& call, BountyBoard& board) {
    std::vector<int32_t> pool;
    for (const MissionRow& row : table().missions) {
        if (std::ranges::find(board.offered, row.id) == board.offered.end()) pool.push_back(row.id);
    }
    call.server.random.shuffle(pool);
    // Places already taken are kept: with `shown` 4 and 1 mission on the board, 3 are drawn. A
    // pool that runs out first leaves the board shorter.
    while (std::ssize(board.offered) < table().shown && !pool.empty()) {
        board.offered.push_back(pool.back());
        pool.pop_back();
    }
}

BountyBoard& boardOf(Call& call) {
    BountyBoard& board = call.state<BountyBoard>();
    // The day turns at kNewDayHour, so a request at 11:00 still finds the board that began at noon
    // the day before.
    if (const int32_t day = dayNumber(call.server.clock, kNewDayHour); board.day != day) {
        // Fields not named here fall back to their defaults, so an accepted mission, unclaimed
        // points and the score all end with the day.
        board = {.day = day, .lastDoneDay = board.lastDoneDay};
        draw(call, board);
    }
    return board;
}

// The order of the tests matters. A finished mission is Done even while another is accepted, and
// an accepted one makes the rest Idle. The day's limit counts only when none is accepted: with
// `daily` 5 and 5 taken, the rest are Unavailable.
BountyMission::State stateOf(const BountyBoard& board, int32_t mission) {
    using enum BountyMission::State;
    if (board.done.contains(mission)) return Done;
    if (board.accepted == mission) return Accepted;
    if (board.accepted) return Idle;
    return board.taken >= table().daily ? Unavailable : Acceptable;
}

BountyTier::State stateOf(const BountyBoard& board, const TierRow& tier) {
    using enum BountyTier::State;
    // Tested first, because the score stays above the threshold after the claim. With a score of
    // 30, an unclaimed tier of 10 is Claimable and one of 50 is Pending.
    if (board.claimedTiers.contains(tier.score)) return Claimed;
    return board.score >= tier.score ? Claimable : Pending;
}

std::vector<BountyMission> missionsOf(const BountyBoard& board) {
    std::vector<BountyMission> missions;
    for (const int32_t id : board.offered) {
        const MissionRow* row = missionRow(id);
        if (!row) continue;
        // `progress` belongs to the accepted mission alone. A done one shows its full count
        // instead, since advance has set the progress back to 0 by then.
        const bool counting = board.accepted == id;
        missions.push_back({.id = id,
                            .name = row->name,
                            .explain = row->explain,
                            .needCount = row->times,
                            .overCount = board.done.contains(id) ? row->times : int16_t(counting ? board.progress : 0),
                            .addScore = row->points,
                            .missonState = stateOf(board, id),
                            .quality = row->quality,
                            .funcId = row->link});
    }
    return missions;
}

// Everything that waits for a claim: 2 finished missions and 1 reached tier give 3.
int16_t claimable(const BountyBoard& board) {
    auto count = int16_t(board.done.size());
    for (const TierRow& tier : table().tiers) count += stateOf(board, tier) == BountyTier::State::Claimable;
    return count;
}

void pushBoard(Call& call) {
    BountyBoard& board = boardOf(call);
    // currentFightCount is what the day has left: `daily` 5 with 2 taken gives 3, and it stops at
    // 0 should the table's limit drop below what was taken. anSuccessCount is the number of days
    // since points were last claimed, and 0 when that was today or never.
    REWARD_TASK_OpenResponse reply{.missions = missionsOf(board),
                                   .allFightCount = table().daily,
                                   .currentFightCount = std::max(0, table().daily - board.taken),
                                   .needTianbi = table().price,
                                   .anSuccessCount = board.lastDoneDay ? board.day - *board.lastDoneDay : 0,
                                   .nowScore = board.score};
    for (const TierRow& tier : table().tiers) {
        reply.tiers.push_back(
            {.score = tier.score, .state = stateOf(board, tier), .prizes = showPrize<int8_t>(tier.prize)});
    }
    call.reply(reply);
}

void pushStatus(Call& call) {
    call.reply(REWARD_TASK_ReceiveStatus_Sync{claimable(boardOf(call))});
}

bool isOpenTo(Call& call) {
    return roleOf(call).level >= table().level;
}

void open(Call& call, const REWARD_TASK_OpenRequest& /*request*/) {
    if (!isOpenTo(call)) return call.refuse("34级开放悬赏任务功能，加油升级吧");
    pushBoard(call);
}

void accept(Call& call, const REWARD_TASK_ReceiveTaskRequest& request) {
    BountyBoard& board = boardOf(call);
    const bool offered = std::ranges::find(board.offered, request.missionId) != board.offered.end();
    // The test for `offered` can't be left out: stateOf doesn't look at the offers and would call
    // an unknown id Acceptable as long as nothing is accepted.
    const bool can = isOpenTo(call) && offered && stateOf(board, request.missionId) == BountyMission::State::Acceptable;
    if (can) {
        board.accepted = request.missionId;
        board.progress = 0;
        ++board.taken;
    }
    // A failed try is answered with result 1 and not refused, and the board follows in both cases,
    // so a client with an old board catches up.
    call.reply(REWARD_TASK_ReceiveTaskResponse{.result = int8_t(can ? 0 : 1)});
    pushBoard(call);
}

void giveUp(Call& call, const REWARD_TASK_GiveUpTaskRequest& /*request*/) {
    BountyBoard& board = boardOf(call);
    if (!board.accepted) return call.refuse("没有进行中的悬赏任务");
    // The day's count stays spent.
    board.accepted.reset();
    // The mission stays on the board and can be taken on again, but then starts from 0 and uses up
    // another of the day's missions.
    board.progress = 0;
    pushBoard(call);
}

void refresh(Call& call, const REWARD_TASK_refTaskRequest& /*request*/) {
    BountyBoard& board = boardOf(call);
    if (!isOpenTo(call)) return call.refuse("34级开放悬赏任务功能，加油升级吧");
    // The erase below would take an accepted mission off the board while it still counted chores.
    // The test also has to come before the payment.
    if (board.accepted) return call.refuse("请先放弃进行中的任务");
    if (!payOrRefuse(call, {.premium = table().price})) return;
    // Only missions whose points wait stay on the board.
    std::erase_if(board.offered, [&](int32_t id) { return !board.done.contains(id); });
    // The missions just removed are in the pool again, so some of them may come back.
    draw(call, board);
    call.reply(REWARD_TASK_refTaskResponse{missionsOf(board)});
    pushBoard(call);
}

void claimPoints(Call& call, const REWARD_TASK_ReceiveIntegralRequest& request) {
    BountyBoard& board = boardOf(call);
    const MissionRow* row = missionRow(request.missionId);
    // The erase tests and removes in one step, so a repeated request finds nothing and scores no
    // second time. The row is looked at first, so an id without one keeps its place in `done`.
    if (!row || !board.done.erase(request.missionId)) return call.refuse("这个悬赏任务还没有完成");
    board.score += row->points;
    board.lastDoneDay = board.day;
    std::erase(board.offered, request.missionId);
    // Runs after the mission has left `offered`, so its place is free and it may itself be drawn
    // again.
    draw(call, board);
    call.reply(REWARD_TASK_ReceiveIntegralResponse{.missionId = row->id, .score = row->points});
    // Sent after the score has grown, so a tier that these points have just reached is already
    // counted.
    pushStatus(call);
    pushBoard(call);
}

void claimTier(Call& call, const REWARD_TASK_ReceiveRewardRequest& request) {
    BountyBoard& board = boardOf(call);
    const auto tier = std::ranges::find(table().tiers, request.tier, &TierRow::score);
    // A role without room gets result 1 and the tier stays claimable, so it can try again later.
    const bool can = tier != table().tiers.end() && stateOf(board, *tier) == BountyTier::State::Claimable &&
                     hasRoomFor(roleOf(call), tier->prize);
    if (can) {
        board.claimedTiers.insert(tier->score);
        grant(call, tier->prize);
    }
    call.reply(REWARD_TASK_ReceiveRewardResponse{.tier = request.tier, .result = int8_t(can ? 0 : 1)});
    if (can) pushStatus(call);
    pushBoard(call);
}

/// A chore that the accepted mission counts; its last time leaves the points to claim.
void advance(Call& call, std::string_view kind) {
    if (!isOpenTo(call)) return;
    BountyBoard& board = boardOf(call);
    if (!board.accepted) return;
    const MissionRow* row = missionRow(*board.accepted);
    if (!row || row->kind != kind) return;
    // With `times` 3, the first two chores stop here at 1 and 2, and the third goes on. Nothing is
    // sent for the steps between; the client sees them with the next board.
    if (++board.progress < row->times) return;
    // The id is read from `accepted`, so this has to come before the reset. The reset then lets
    // the role take on another mission while these points wait.
    board.done.insert(*board.accepted);
    board.accepted.reset();
    board.progress = 0;
    pushStatus(call);
    // Unasked, so that the hub can call attention to its icon.
    pushBoard(call);
}

}  // namespace

void addBounties(Server& server) {
    server.on<REWARD_TASK_OpenRequest>(open);
    server.on<REWARD_TASK_ReceiveTaskRequest>(accept);
    server.on<REWARD_TASK_GiveUpTaskRequest>(giveUp);
    server.on<REWARD_TASK_refTaskRequest>(refresh);
    server.on<REWARD_TASK_ReceiveIntegralRequest>(claimPoints);
    server.on<REWARD_TASK_ReceiveRewardRequest>(claimTier);
    server.hooks.on<ChoreDone>([](Call& call, ChoreDone& chore) { advance(call, chore.kind); });
    // At login the count goes out to each role that the board is open to, but the whole board only
    // when something can be claimed.
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        if (!isOpenTo(call)) return;
        pushStatus(call);
        if (claimable(boardOf(call)) > 0) pushBoard(call);
    });
}

}  // namespace velmoran::server

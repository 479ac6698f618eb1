/*
 * Keeps the list of daily chores, the activity points they earn and the boxes those points open. A
 * chore reported through advanceDailyTask raises a counter; at the row's count its points can be
 * claimed, and their sum unlocks boxes. The state of a to-do or box is worked out from the
 * counters on each request and is not stored. Handlers reach the saved progress through today,
 * which starts a new day when needed. After a claim the badge count is sent again.
 */
#include "server/daily_tasks.h"

#include <set>

#include <fmt/format.h>

#include "protocol/daily_task.h"
#include "server/battle/stage_fight.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/records.h"

namespace velmoran::server {
namespace {

// One chore of the list. The kind is matched against the names in the chore namespace, while the
// id is the key under which progress is saved.
struct TodoRow {
    int32_t id = 0;
    std::string name;
    std::string kind;
    int16_t times = 1;
    int32_t points = 0;
    int8_t link = 0;                     // where the client sends the player to do it
    std::optional<FunctionId> function;  // which must be open first

    SAVED_FIELDS(id, name, kind, times, points, link, function)
};

struct BoxRow {
    int32_t points = 0;
    Prize prize;

    SAVED_FIELDS(points, prize)
};

// A box has no id of its own: its place in boxes, counted from 1, is what the client sends and
// what gets saved, so reordering the boxes changes what a claim made earlier the same day refers
// to.
struct DailyTable {
    std::vector<TodoRow> todos;
    int32_t scale = 0;  // the points at the bar's end
    std::vector<BoxRow> boxes;

    SAVED_FIELDS(todos, scale, boxes)
};

const DailyTable& table() {
    // Loaded at the first call and shared by all later ones, so references and iterators into it
    // stay good.
    static const DailyTable rows = loadData<DailyTable>("daily_tasks");
    return rows;
}

/// What the role has done today.
struct DailyTasksToday {
    static constexpr auto section = "daily_tasks";
    int32_t day = 0;
    // A chore that was not done yet may have no entry, which reads as zero times.
    std::map<int32_t, int32_t> done;  // times, by to-do
    std::set<int32_t> claimed;        // to-dos whose points are taken
    std::set<int32_t> boxes;          // by number, from 1
    int32_t points = 0;

    SAVED_FIELDS(day, done, claimed, boxes, points)
};

// There is no timer at midnight: the first access on another day replaces the whole record, so
// counts, claims and points all return to empty together. Read the state through here, or
// yesterday's progress may still be in it.
DailyTasksToday& today(Call& call) {
    DailyTasksToday& state = call.state<DailyTasksToday>();
    if (const int32_t day = dayNumber(call.server.clock); state.day != day) state = {.day = day};
    return state;
}

// The checks run in order of precedence: a closed function hides any progress, and a claim hides
// the count. With times at 3, two done gives InProgress and the third gives Claimable.
DailyTodo::State stateOf(Call& call, const TodoRow& row) {
    using enum DailyTodo::State;
    DailyTasksToday& state = today(call);
    if (row.function && !roleOf(call).hasOpened(*row.function)) return NotOpen;
    if (state.claimed.contains(row.id)) return Claimed;
    return valueIn(state.done, row.id) >= row.times ? Claimable : InProgress;
}

// Takes the index from 0, while the saved set holds numbers from 1. Points are compared and not
// spent, so one total can unlock several boxes.
DailyBox::State stateOf(Call& call, size_t box) {
    using enum DailyBox::State;
    DailyTasksToday& state = today(call);
    if (state.boxes.contains(int32_t(box + 1))) return Claimed;
    return state.points >= table().boxes[box].points ? Claimable : Locked;
}

// Empty for a to-do that needs no function. The text is given even when the function is open
// already; the state tells the client which it is.
std::string openCondition(const TodoRow& row) {
    if (!row.function) return {};
    const FunctionRow& function = gameData().functions.get(*row.function);
    return fmt::format("主角{}级开放{}后开启。", function.level, function.title);
}

/// The prize as one record: its first item, or else its first currency.
ItemRecord shownPrize(const Prize& prize) {
    // Needs a prize that shows at least one record, since front and back of an empty list are
    // undefined.
    const std::vector<ItemRecord> records = showItems(prize);
    return prize.items.empty() ? records.front() : records.back();
}

// The badge number: to-dos whose points wait plus boxes that wait.
int32_t claimable(Call& call) {
    int32_t count = 0;
    for (const TodoRow& row : table().todos) count += stateOf(call, row) == DailyTodo::State::Claimable;
    for (size_t box = 0; box < table().boxes.size(); ++box) count += stateOf(call, box) == DailyBox::State::Claimable;
    return count;
}

void pushStatus(Call& call) {
    call.reply(DAILY_TODO_ReceiveStatus_Sync{claimable(call)});
}

void open(Call& call, const DAILY_TODO_OpenRequest& /*request*/) {
    DAILY_TODO_OpenRespose reply{.currAct = today(call).points, .totleActive = table().scale};
    for (const TodoRow& row : table().todos) {
        // The count is cut to the row's times, so progress never reads as more than complete and
        // fits the narrower field.
        reply.dailyTaskItems.push_back(
            {.taskId = row.id,
             .taskName = row.name,
             .totalTimes = row.times,
             .currTimes = int16_t(std::min<int32_t>(valueIn(today(call).done, row.id), row.times)),
             .active = row.points,
             .taskState = stateOf(call, row),
             .activityId = row.link,
             .openCondition = openCondition(row)});
    }
    for (size_t box = 0; box < table().boxes.size(); ++box) {
        const BoxRow& row = table().boxes[box];
        reply.dailyTaskTreasure.push_back({.progressId = int32_t(box + 1),
                                           .nextActive = row.points,
                                           .state = stateOf(call, box),
                                           .items = shownPrize(row.prize)});
    }
    call.reply(reply);
}

// The claimed mark goes in along with the points, so a second request finds the state Claimed and
// is refused. The new total may unlock boxes, which is why the badge is counted again afterwards.
void claimPoints(Call& call, const DAILY_TODO_ReceiveVitalityRequest& request) {
    const auto row = std::ranges::find(table().todos, request.taskId, &TodoRow::id);
    if (row == table().todos.end()) return call.refuse("没有这个任务");
    if (stateOf(call, *row) != DailyTodo::State::Claimable) return call.refuse("这个任务还不能领取活跃度");
    DailyTasksToday& state = today(call);
    state.claimed.insert(row->id);
    state.points += row->points;
    call.reply(DAILY_TODO_ReceiveVitalityResponse{.taskId = row->id, .gained = row->points});
    pushStatus(call);
}

void claimBox(Call& call, const DAILY_TODO_ReceiveRewardRequest& request) {
    // A progressId of 0 wraps to a huge index here; it is used only after the range check below
    // has passed.
    const auto box = size_t(request.progressId - 1);
    if (request.progressId < 1 || box >= table().boxes.size()) return call.refuse("没有这个宝箱");
    if (stateOf(call, box) != DailyBox::State::Claimable) return call.refuse("活跃度不足，还不能领取");
    // Checked before the box is marked, so a role without room keeps the box and can claim it
    // later.
    if (!roomOrRefuse(call, table().boxes[box].prize)) return;
    today(call).boxes.insert(request.progressId);
    grant(call, table().boxes[box].prize);
    call.reply(DAILY_TODO_ReceiveRewardResponse{.progressId = request.progressId, .result = 0});
    pushStatus(call);
}

}  // namespace

void advanceDailyTask(Call& call, std::string_view kind) {
    // Runs before the list is consulted, so listeners also hear of chores that are absent, closed
    // or already complete.
    call.server.hooks.run(call, ChoreDone{kind});
    const auto row = std::ranges::find(table().todos, kind, &TodoRow::kind);
    if (row == table().todos.end() || stateOf(call, *row) != DailyTodo::State::InProgress) return;
    // Only a to-do in progress gets this far, so the badge is sent once, when the count arrives at
    // times: with 3, the third call pushes and a fourth returns above.
    if (++today(call).done[row->id] >= row->times) pushStatus(call);
}

void addDailyTasks(Server& server) {
    server.on<DAILY_TODO_OpenRequest>(open);
    server.on<DAILY_TODO_ReceiveVitalityRequest>(claimPoints);
    server.on<DAILY_TODO_ReceiveRewardRequest>(claimBox);
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) { pushStatus(call); });
    // Lost fights count for nothing, and an elite win counts as the elite chore alone, not as a
    // stage too.
    server.hooks.on<StageFought>([](Call& call, StageFought& fight) {
        if (!fight.won) return;
        advanceDailyTask(call, fight.type == StageType::TYPE_ELITE ? chore::kElite : chore::kStage);
    });
}

}  // namespace velmoran::server

/*
 * Connects the daily task board to its route and to the server's messages. The lists go into the
 * shared data first, and then to the board if one is up. Answers to claims go straight to the
 * board and are dropped when it has closed; it asks for the lists anew each time it opens. The
 * badge count is kept apart from the board.
 */
#include "features/hub/daily_tasks/daily_task.h"
#include "model/badges.h"
#include "model/signals.h"
#include "shell/shell.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

void takeLists(DAILY_TODO_OpenRespose reply) {
    DailyTasksData& data = dailyTasksData();
    // A reply without to-dos keeps those shown; its boxes replace the old ones, beside which they would stand twice
    // on the bar under the same numbers.
    if (!reply.dailyTaskItems.empty()) data.todos = std::move(reply.dailyTaskItems);
    data.boxes = std::move(reply.dailyTaskTreasure);
    if (data.boxes.size() > DailyTasksData::kMostBoxes) data.boxes.resize(DailyTasksData::kMostBoxes);
    if (DailyTask* board = DailyTask::inst.get()) {
        // Both calls read the data stored above, so the order matters. The points and the scale
        // are used by the first answer alone.
        board->laidOut() ? board->refreshLoadItems() : board->init(reply.currAct, reply.totleActive);
    }
    Dialog::close();
}

void showClaimable(DAILY_TODO_ReceiveStatus_Sync sync) {
    badges().dailyTaskTime = sync.claimable;
    signals().badges.emit();
}

void takePoints(DAILY_TODO_ReceiveVitalityResponse reply) {
    if (DailyTask* board = DailyTask::inst.get()) {
        board->refreshItems(reply.taskId, reply.gained);
        Dialog::close();
    }
}

void takeBox(DAILY_TODO_ReceiveRewardResponse reply) {
    if (DailyTask* board = DailyTask::inst.get()) {
        // A result of 0 means that the prize was granted; any other value counts as a refusal.
        board->answerBox(reply.progressId, reply.result == 0);
        Dialog::close();
    }
}

}  // namespace

void addDailyTasks(Shell& shell) {
    shell.routes.add<route::DailyTasks>([] { return make<DailyTask>(); });
    shell.replies.answer<DAILY_TODO_OpenRequest, DAILY_TODO_OpenRespose>(takeLists);
    shell.replies.on<DAILY_TODO_ReceiveStatus_Sync>(showClaimable);
    shell.replies.answer<DAILY_TODO_ReceiveVitalityRequest, DAILY_TODO_ReceiveVitalityResponse>(takePoints);
    shell.replies.answer<DAILY_TODO_ReceiveRewardRequest, DAILY_TODO_ReceiveRewardResponse>(takeBox);
}

}  // namespace velmoran

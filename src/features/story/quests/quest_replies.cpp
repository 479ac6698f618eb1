#include "features/story/quests/quest_replies.h"

#include "features/story/chapter_map/stage_ui.h"
#include "features/story/quests/task_ui.h"
#include "features/story/stage_window/stage_tao_fa.h"
#include "model/player.h"
#include "protocol/quest.h"
#include "shell/replies.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "ui/dialog.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

void refreshWindow() {
    if (TaskUI* window = TaskUI::inst.get()) window->refresh();
}

void takeHandIn(const TASK_FinishResponse& reply, const Sent<TASK_FinishRequest>& sent) {
    reportUses(sent);
    player().removeTask(reply.taskId);
    notifyCenter().playTaskFinish();
    // The hand-in's wait would otherwise run out into the time-out message after the quest was paid.
    Dialog::close();
    refreshWindow();
    // No finished quest is left to catch the eye.
    if (!player().hasFinishedTask()) notifyCenter().notifyNoFinishedTask();
}

void takeNewQuests(const TASK_SendNewTasks& push) {
    Player& self = player();
    for (const TaskRecord& record : push.tasks) {
        Task task(record);
        task.isNew = true;
        self.addTask(std::move(task));
        notifyCenter().notifyNewTask();
    }
    Guide* lastOfQuests = nullptr;
    for (const TaskGuideRecord& record : push.guides) {
        Guide guide(record);
        if (guide.fireType == Guide::FIRE_TYPE_TASK) {
            if (Guide* queued = guideManager().addGuide(std::move(guide))) lastOfQuests = queued;
        } else if (guide.fireType == Guide::FIRE_TYPE_TASK_LINK) {
            Task* quest = self.findTask(guide.progressId);
            // No more than the tutorial's queue takes, however many a server links to one quest.
            if (quest && quest->linkedGuide.size() < GuideManager::kMostGuides) {
                quest->linkedGuide.push_back(std::move(guide));
            }
        }
    }
    // The tutorial of new quests ends in the quest window.
    if (lastOfQuests) lastOfQuests->openTaskOnEnd = true;
    constexpr Seconds kSettle = 0.1;
    if (TaskUI* window = TaskUI::inst.get()) window->runCallFunc([window] { window->refresh(); }, kSettle);
}

void takeProgress(const TASK_SyncProgress& sync) {
    Task* task = player().findTask(sync.taskId);
    if (!task) return;
    if (TaskCondition* condition = task->findCondition(sync.conditionId)) {
        condition->finished = sync.conditionDone;
        condition->haveCount = sync.haveCount;
    }
    if (sync.taskDone) {
        task->taskState = TaskRecord::TASK_STATE_FINISH;
        player().orderTasks();
        notifyCenter().notifyFinishTask();
        const bool mapAtRest = StageUI::inst && !isUp<route::Battle>() && !StageTaoFa::inst;
        // A window already up stays where it is: one screen cannot stand in two places.
        if (mapAtRest && !TaskUI::inst) {
            if (Owned<Node> window = Routes::current().create(route::Tasks{})) pushUI(std::move(window));
        }
    }
    refreshWindow();
}

}  // namespace

void addQuestReplies(Replies& replies) {
    // The mask of a hand-in stays until its celebration has played.
    notifyCenter().taskFinishShown = [] {
        if (TaskUI* window = TaskUI::inst.get()) window->deleteMask();
    };
    replies.answer<TASK_FinishRequest, TASK_FinishResponse>(takeHandIn);
    replies.on<TASK_SendNewTasks>(takeNewQuests);
    replies.on<TASK_SyncProgress>(takeProgress);
}

}  // namespace velmoran

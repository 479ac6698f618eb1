#include "shell/tutorial/notify_center.h"

#include "model/signals.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"

namespace velmoran {

NotifyCenter::NotifyCenter() {
    listen(signals().roleChanged, [this] { queue_.clear(); });
}

void NotifyCenter::playTaskFinish() {
    queue_.emplace_back(TaskFinished{});
    guideManager().setState(GuideManager::STATE_NOTIFICATION);
}

void NotifyCenter::popFront() {
    if (!queue_.empty()) queue_.pop_front();
}

void NotifyCenter::notifyNewTask() {
    using enum Badges::TaskState;
    markTaskIcon(TASKICON_STATE_NEW);
    badges().taskState = badges().taskState == Finished ? Both : New;
    signals().badges.emit();
    checkGuideManagerState();
}

void NotifyCenter::notifyFinishTask() {
    using enum Badges::TaskState;
    markTaskIcon(TASKICON_STATE_FINISH);
    badges().taskState = badges().taskState == New ? Both : Finished;
    signals().badges.emit();
    checkGuideManagerState();
}

void NotifyCenter::notifyOpenTaskUI() {
    if (badges().taskState == Badges::TaskState::New) badges().taskState = Badges::TaskState::None;
    if (badges().taskIcon == TASKICON_STATE_NEW) badges().taskIcon = TASKICON_STATE_CLEAR;
    signals().badges.emit();
}

void NotifyCenter::clearNotifyNewTask() {
    badges().taskIcon = TASKICON_STATE_CLEAR;
    badges().taskState = Badges::TaskState::None;
    signals().badges.emit();
}

void NotifyCenter::markTaskIcon(TaskIconState state) {
    // The hub sets its mark of a finished quest again when it is entered; news of a new one it misses.
    if (isUp<route::Home>()) badges().taskIcon = state;
}

void NotifyCenter::queue(Celebration celebration) {
    queue_.push_back(std::move(celebration));
    checkGuideManagerState();
}

void NotifyCenter::checkGuideManagerState() {
    using enum GuideManager::State;
    const GuideManager::State state = guideManager().getState();
    if (state == STATE_NOP || state == STATE_SHOW_AUTO_TASK) guideManager().setState(STATE_NOTIFICATION);
}

}  // namespace velmoran

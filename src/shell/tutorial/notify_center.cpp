#include "shell/tutorial/notify_center.h"

#include "model/signals.h"
#include "shell/tutorial/guide_manager.h"

namespace velmoran {

NotifyCenter::NotifyCenter() {
    listen(signals().roleChanged, [this] { queue_.clear(); });
}

void NotifyCenter::playTaskFinish() {
    queue_.emplace_back(TaskFinished{});
    guideManager().setState(GuideManager::STATE_NOTIFICATION);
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

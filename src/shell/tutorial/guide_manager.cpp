#include "shell/tutorial/guide_manager.h"

#include "core/log.h"
#include "model/signals.h"

namespace velmoran {

GuideManager::GuideManager() {
    listen(signals().roleChanged, [this] {
        guides_.clear();
        state_ = nextState_ = STATE_NOP;
    });
}

void GuideManager::setState(State state) {
    if (state == state_) return;
    log::info("guide state {} -> {}", int(state_), int(state));
    state_ = state;
}

}  // namespace velmoran

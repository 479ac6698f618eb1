#pragma once

#include <deque>

#include "core/current.h"
#include "engine/object.h"
#include "model/guide.h"

namespace velmoran {

/// The tutorial: a queue of guides, and the state that scenes, battles and replies move it by.
class GuideManager : public Current<GuideManager>, QObject {
public:
    enum State : int8_t {
        STATE_NOP,
        STATE_TALK,
        STATE_USER_OPT,
        STATE_CHANGE_SCENE,  // the scene entered next sets the state
        STATE_SELECT_STAGE,
        STATE_BATTLE_TALK1,
        STATE_BATTLE_DOING,
        STATE_BATTLE_TALK2,
        STATE_BATTLE_END,
        STATE_NOTIFICATION,  // the celebration popups show, one at a time
        STATE_SHOW_TASK,
        STATE_SHOW_GUIDE,
        STATE_SHOW_AUTO_TASK,  // a finished quest may open the quest window; then the queued guides
        STATE_SHOW_SEIZE,
    };

    GuideManager();

    State getState() const { return state_; }
    void setState(State state);
    /// Left for the next scene to apply when it is entered.
    State getNextState() const { return nextState_; }
    void setNextState(State state) { nextState_ = state; }

    void addGuide(Guide guide) { guides_.push_back(std::move(guide)); }
    bool hasGuide() const { return !guides_.empty(); }
    Guide* getTopGuide() { return hasGuide() ? &guides_.front() : nullptr; }

private:
    std::deque<Guide> guides_;
    State state_ = STATE_NOP;
    State nextState_ = STATE_NOP;
};

inline GuideManager& guideManager() {
    return GuideManager::current();
}

}  // namespace velmoran

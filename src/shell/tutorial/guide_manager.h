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
        STATE_NOP = 0,
        STATE_TALK = 1,
        STATE_USER_OPT = 2,
        STATE_CHANGE_SCENE = 4,  // the scene entered next sets the state
        STATE_SELECT_STAGE = 5,
        STATE_BATTLE_TALK1 = 6,
        STATE_BATTLE_DOING = 7,
        STATE_BATTLE_TALK2 = 8,
        STATE_BATTLE_END = 9,
        STATE_NOTIFICATION = 10,  // the celebration popups show, one at a time
        STATE_SHOW_TASK = 11,
        STATE_SHOW_GUIDE = 13,
        STATE_FINISH_GUIDE = 14,
        STATE_SHOW_AUTO_TASK = 15,  // a finished quest may open the quest window; then the queued guides
        STATE_SHOW_SEIZE = 16,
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

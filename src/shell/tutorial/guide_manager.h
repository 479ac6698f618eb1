#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/current.h"
#include "engine/object.h"
#include "model/guide.h"
#include "protocol/progress_id.h"
#include "ui/widget.h"

namespace velmoran {

class GuideTouchDelegate;
class QGuide;
class SceneManager;

/// The tutorial: a queue of guides that it plays on a tick of its own, talk lines in the talk overlay and each control
/// to press under a highlight, with every touch led to that control. Between guides it shows the celebrations, one at
/// a time. Scenes, battles and replies move it by its state.
class GuideManager : public Current<GuideManager>, public QObject {
public:
    enum State : int8_t {
        STATE_NOP = 0,
        STATE_TALK = 1,
        STATE_USER_OPT = 2,  // a highlight waits for the player's press
        STATE_AFTER_USER_OPT = 3,
        STATE_CHANGE_SCENE = 4,  // the scene entered next sets the state
        STATE_SELECT_STAGE = 5,
        STATE_BATTLE_TALK1 = 6,
        STATE_BATTLE_DOING = 7,
        STATE_BATTLE_TALK2 = 8,
        STATE_BATTLE_END = 9,
        STATE_NOTIFICATION = 10,  // the celebration popups show, one at a time
        STATE_SHOW_TASK = 11,
        STATE_CLOSE_TASK = 12,
        STATE_SHOW_GUIDE = 13,
        STATE_FINISH_GUIDE = 14,
        STATE_SHOW_AUTO_TASK = 15,  // a finished quest may open the quest window; then the queued guides
        STATE_SHOW_SEIZE = 16,
    };

    static constexpr Seconds kTick = 0.15;
    /// Counted misses of one control after which its guide is given up: about two seconds.
    static constexpr int kMostMisses = 15;
    /// A control that is on its way, or a highlighted one that refuses presses, is awaited half a minute at most; a
    /// tap while the highlighted one refuses ends the wait.
    static constexpr int kMostWaits = 200;
    /// The function id whose jump goes to the hub and then shows a finished quest.
    static constexpr int32_t kHubThenTasks = 99;

    explicit GuideManager(SceneManager& scenes);
    ~GuideManager() override;

    State getState() const { return state_; }
    void setState(State state);
    /// Left for the next scene to apply when it is entered.
    State getNextState() const { return nextState_; }
    void setNextState(State state) { nextState_ = state; }

    /// The guides that may wait, far more than the game has: those that come beyond them are let go.
    static constexpr size_t kMostGuides = 32;

    /// A guide that would lead the player to use what they lack yet is preceded by one that gets it. Gives the guide
    /// queued, or null when the queue is full.
    Guide* addGuide(Guide guide);
    bool hasGuide() const { return !guides_.empty(); }
    size_t guideCount() const { return guides_.size(); }
    Guide* getTopGuide() { return hasGuide() ? &guides_.front() : nullptr; }
    /// The guide that is queued last, which is shown after all the others.
    Guide* getLastGuide() { return hasGuide() ? &guides_.back() : nullptr; }
    /// Ends the head guide, and goes where it asks.
    void removeTopGuide();
    void goToFunction(int32_t functionId);
    /// Where a quest last led: the stage map that the end of a guide opens goes there, once.
    void setOpenStageId(PackedProgress stage) { openStageId_ = stage; }
    void showGuide(Guide& guide);

    /// The voice file of a step's voice field, for the player's sex; empty for none.
    static std::string sound(const GuideContent& step);

    void addTouchDelegate();
    void removeTouchDelegate();
    void setGuideWidget(QWidget* control);
    /// The control that touches go to, while the touch router is up.
    QWidget* guideWidget() const;
    bool hasTouchDelegate() const;

    /// The live control that a widget id names, or null; misses are counted, and end the guide.
    QWidget* findWidgetById(const std::string& id);

    void goHome();

private:
    /// Drops what was queued for the role that has gone.
    void forget();
    void tick();
    void procNotification();
    void procAutoTask();
    /// A queued guide is shown, from the hub; without one, `otherwise`.
    void showQueuedGuideOr(State otherwise);
    void showTalk(Guide& guide);
    void showOperation(Guide& guide);
    void onOperationDone();
    /// Mends what a vanished talk or control would leave: a router that swallows every touch.
    void checkLostControl();

    std::deque<Guide> guides_;
    std::optional<PackedProgress> openStageId_;
    State state_ = STATE_NOP;
    State lastState_ = STATE_NOP;
    State nextState_ = STATE_NOP;
    int tick_ = 0;
    bool optFinish_ = false;
    int optFinishTick_ = 0;

    Handle<GuideTouchDelegate> guide_delegate;
    /// The highlight of the step that waits for its press; others, as the chapter map's, are not the tutorial's.
    Handle<QGuide> highlight_;
    std::string currWidgetId;
    int currWidgetNullCount = 0;
    int currWidgetWaitCount_ = 0;
    /// Ticks for which the highlighted control has refused presses.
    int refusedTicks_ = 0;
};

inline GuideManager& guideManager() {
    return GuideManager::current();
}

}  // namespace velmoran

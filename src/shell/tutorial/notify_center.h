#pragma once

#include <deque>
#include <string>
#include <variant>

#include "core/current.h"
#include "engine/object.h"
#include "model/badges.h"
#include "protocol/game_function.h"

namespace velmoran {

/// The celebrations that wait their turn, and the badges of the quest buttons. The tutorial shows the celebrations.
class NotifyCenter : public Current<NotifyCenter>, QObject {
public:
    struct LevelUp {};
    struct TaskFinished {};
    struct NewFunction {
        FunctionId id{};
    };
    struct StageClear {
        int32_t exp = 0;
        int32_t copper = 0;
        int32_t yueli = 0;
        int32_t prestige = 0;
        /// False when the amounts are only shown, not claimed.
        bool isCon = true;
    };
    struct NewPet {
        int32_t portraitId = 0;
        std::string name;
    };
    using Celebration = std::variant<LevelUp, TaskFinished, NewFunction, StageClear, NewPet>;

    NotifyCenter();

    void notifyLevelUp() { queue(LevelUp{}); }
    void notifyNewFunction(FunctionId id) { queue(NewFunction{id}); }
    void notifyStageClear(const StageClear& amounts) { queue(amounts); }
    void notifyNewPet(NewPet companion) { queue(std::move(companion)); }
    /// The one celebration that cuts into a running guide.
    void playTaskFinish();
    bool hasNotify() const { return !queue_.empty(); }
    /// The celebration that is up or next.
    const Celebration* front() const { return queue_.empty() ? nullptr : &queue_.front(); }
    /// Takes the celebration that is up off the queue.
    void popFront();
    /// Drops every celebration that waits, as following a quest's stage does.
    void clear() { queue_.clear(); }

    // The badges of the quest buttons: `badges().taskState` for the stage map's, `taskIcon` for the hub's.
    void notifyNewTask();
    void notifyFinishTask();
    /// The quest window has opened: news of a quest is no longer news.
    void notifyOpenTaskUI();
    void clearNotifyNewTask();

private:
    void queue(Celebration celebration);
    static void checkGuideManagerState();
    static void markTaskIcon(TaskIconState state);

    std::deque<Celebration> queue_;
};

inline NotifyCenter& notifyCenter() {
    return NotifyCenter::current();
}

}  // namespace velmoran

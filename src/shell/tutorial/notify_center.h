#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/current.h"
#include "engine/object.h"
#include "model/badges.h"
#include "protocol/game_function.h"
#include "shell/tutorial/celebrations.h"

namespace velmoran {

struct Animation;

/// The celebrations that wait their turn, and the badges of the quest buttons. The tutorial shows the celebrations,
/// one at a time, between guides.
class NotifyCenter : public Current<NotifyCenter>, QObject {
public:
    struct LevelUp {};
    struct TaskFinished {};
    struct NewFunction {
        FunctionId id{};
    };
    using StageClear = PassStageUI::Amounts;
    struct NewPet {
        int32_t companionId = 0;
        int32_t portraitId = 0;
        std::string name;
    };
    using Kind = std::variant<LevelUp, TaskFinished, NewFunction, StageClear, NewPet>;

    /// A celebration in the queue.
    struct Notice {
        Kind kind;
        bool hadShow = false;
        bool isFinish = false;
        Handle<Celebration> popup;

        /// Whether it ends by a button, which it must then be free to take.
        bool hasButton() const;
    };

    /// Each celebration waits for a tap or two seconds: of more than these, the oldest that wait give way.
    static constexpr size_t kMostWaiting = 20;

    NotifyCenter();

    void notifyLevelUp() { queue(LevelUp{}); }
    /// A function or companion that already waits its turn is not celebrated twice: news told again would only crowd
    /// out the others.
    void notifyNewFunction(FunctionId id) { queue(NewFunction{id}); }
    void notifyStageClear(const StageClear& amounts) { queue(amounts); }
    void notifyNewPet(NewPet companion) { queue(std::move(companion)); }
    /// The one celebration that cuts into a running guide.
    void playTaskFinish();
    bool hasNotify() const { return !queue_.empty(); }
    /// The celebration that is up or next.
    Notice* front() { return queue_.empty() ? nullptr : queue_.front().get(); }
    /// Puts the first celebration on screen.
    void showFront();
    /// Takes the celebration that is up off the screen and the queue.
    void popFront();
    /// Drops every celebration that waits, and takes the one that is up off the screen.
    void clear();
    /// A celebration with a button is on screen.
    bool isButtonPopupUp() const;

    // The badges of the quest buttons: `badges().taskState` for the stage map's, `taskIcon` for the hub's. The centre
    // alone writes them.
    void notifyNewTask();
    void notifyFinishTask();
    /// The last finished quest has been handed in: news of a new one stays.
    void notifyNoFinishedTask();
    /// The quest window has opened: news of a quest is no longer news.
    void notifyOpenTaskUI();
    void clearNotifyNewTask();

    /// The picture of a function's hub icon; the hub tells.
    std::function<std::string(FunctionId)> functionIcon;
    /// The quest-finish celebration has played, or went unseen; the quest window waits for it.
    std::function<void()> taskFinishShown;

private:
    void queue(Kind kind);
    /// A celebration left the queue unplayed.
    void gone(const Notice& notice) const;
    void enqueue(Kind kind);
    Owned<Celebration> makePopup(const Kind& kind) const;
    static void checkGuideManagerState();
    static void markTaskIcon(TaskIconState state);

    std::deque<std::shared_ptr<Notice>> queue_;
    /// Held for the run, so that no first celebration of a kind waits for its animation to load.
    std::vector<std::shared_ptr<const Animation>> arms_;
};

inline NotifyCenter& notifyCenter() {
    return NotifyCenter::current();
}

}  // namespace velmoran

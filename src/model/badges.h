#pragma once

#include <cstdint>
#include <optional>

#include "model/model.h"

namespace velmoran {

enum TaskIconState : int8_t { TASKICON_STATE_CLEAR = 0, TASKICON_STATE_NEW = 1, TASKICON_STATE_FINISH = 2 };

/// What the hub's icons show of other features. Whoever changes it emits `signals().badges`.
struct Badges {
    enum class TaskState : int8_t { None = 0, New = 1, Finished = 2, Both = 3 };

    // The quest buttons; `NotifyCenter` keeps both.
    TaskState taskState = TaskState::None;
    TaskIconState taskIcon = TASKICON_STATE_CLEAR;  // the latest news

    int dailyTaskTime = 0;         // daily rewards that can be claimed
    int showFriendCount = 0;       // friend requests and waiting gifts of stamina
    bool gemComposeState = false;  // a gem synthesis is possible

    int prizeCount = 0;     // prize mails
    int messageCount = 0;   // other messages
    bool neverLook = true;  // the messages have not been looked at

    std::optional<int> curVipGiftState;  // the VIP level whose gift pack can be claimed
    bool chargeStateForHome = true;      // the first-recharge icon stands
    bool firstShown = true;              // the first-recharge gift has been claimed

    /// The number on the message icon.
    int infomationNumber() const { return prizeCount + (neverLook ? messageCount : 0); }
};

inline Badges& badges() {
    return roleState<Badges>();
}

}  // namespace velmoran

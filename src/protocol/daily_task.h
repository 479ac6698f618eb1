#pragma once

#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// Something to do today, worth activity points.
struct DailyTodo {
    enum class State : int8_t { NotOpen = 0, InProgress = 1, Claimable = 2, Claimed = 3 };

    int32_t taskId = 0;
    std::string taskName;
    int16_t totalTimes = 0;
    int16_t currTimes = 0;
    int32_t active = 0;  // the points that it gives
    State taskState{};
    int8_t activityId = 0;  // the link id of where it is done, and the number of its icon
    std::string openCondition;

    void fields(auto& io) {
        io(taskId, utf(taskName), totalTimes, currTimes, active, taskState, activityId, utf(openCondition));
    }
};

/// A prize that opens at a number of the day's points.
struct DailyBox {
    enum class State : int8_t { Locked = 0, Claimable = 1, Claimed = 2 };

    int32_t progressId = 0;  // its place in the list, from 1
    int32_t nextActive = 0;
    State state{};
    ItemRecord items;

    void fields(auto& io) { io(progressId, nextActive, state, items); }
};

struct DAILY_TODO_OpenRequest {
    static constexpr MessageId id = Protocol::DAILY_TODO_OpenRequest;
};

struct DAILY_TODO_OpenRespose {
    static constexpr MessageId id = Protocol::DAILY_TODO_OpenRespose;
    std::vector<DailyTodo> dailyTaskItems;
    int32_t currAct = 0;      // the day's points
    int32_t totleActive = 0;  // the points at the bar's end
    std::vector<DailyBox> dailyTaskTreasure;

    void fields(auto& io) {
        io(blobs<int16_t>(dailyTaskItems), currAct, unused<int32_t>(), unused<std::string>(), totleActive,
           blobs<int16_t>(dailyTaskTreasure));
    }
};

struct DAILY_TODO_ReceiveVitalityRequest {
    static constexpr MessageId id = Protocol::DAILY_TODO_ReceiveVitalityRequest;
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

struct DAILY_TODO_ReceiveVitalityResponse {
    static constexpr MessageId id = Protocol::DAILY_TODO_ReceiveVitalityResponse;
    int32_t taskId = 0;
    int32_t gained = 0;

    void fields(auto& io) { io(taskId, gained); }
};

struct DAILY_TODO_ReceiveRewardRequest {
    static constexpr MessageId id = Protocol::DAILY_TODO_ReceiveRewardRequest;
    int32_t progressId = 0;

    void fields(auto& io) { io(progressId); }
};

struct DAILY_TODO_ReceiveRewardResponse {
    static constexpr MessageId id = Protocol::DAILY_TODO_ReceiveRewardResponse;
    int32_t progressId = 0;
    int8_t result = 0;  // 0 is success

    void fields(auto& io) { io(progressId, result, unused<int32_t>()); }
};

struct DAILY_TODO_ReceiveStatus_Sync {
    static constexpr MessageId id = Protocol::DAILY_TODO_ReceiveStatus_Sync;
    int32_t claimable = 0;

    void fields(auto& io) { io(claimable); }
};

}  // namespace velmoran

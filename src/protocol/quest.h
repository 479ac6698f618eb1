#pragma once

#include <vector>

#include "protocol/guide.h"
#include "protocol/message.h"
#include "protocol/task.h"

namespace velmoran {

/// Hands in a finished quest.
struct TASK_FinishRequest {
    static constexpr MessageId id = Protocol::TASK_FinishRequest;
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

/// The quest is handed in and gone.
struct TASK_FinishResponse {
    static constexpr MessageId id = Protocol::TASK_FinishResponse;
    int32_t taskId = 0;

    void fields(auto& io) { io(taskId); }
};

/// Quests newly offered, and the tutorials that go with them.
struct TASK_SendNewTasks {
    static constexpr MessageId id = Protocol::TASK_SendNewTasks;
    std::vector<TaskRecord> tasks;
    std::vector<TaskGuideRecord> guides;

    void fields(auto& io) { io(blobs<int16_t>(tasks), blobs<int16_t>(guides)); }
};

/// One condition of a quest has moved on.
struct TASK_SyncProgress {
    static constexpr MessageId id = Protocol::TASK_SyncProgress;
    int32_t taskId = 0;
    int32_t conditionId = 0;
    int32_t haveCount = 0;
    bool conditionDone = false;
    bool taskDone = false;

    void fields(auto& io) { io(taskId, conditionId, haveCount, conditionDone, taskDone); }
};

}  // namespace velmoran

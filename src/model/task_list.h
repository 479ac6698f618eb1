#pragma once

#include <cstdint>
#include <vector>

#include "model/guide.h"
#include "protocol/task.h"

namespace velmoran {

struct Task : TaskRecord {
    explicit Task(TaskRecord record) : TaskRecord(std::move(record)) {}

    bool isNew = false;              // it has arrived since the login
    std::vector<Guide> linkedGuide;  // played when the player follows the quest
};

/// The player's quests in display order: finished ones first; within a state, new before old, then main before branch.
struct TaskList {
    std::vector<Task> tasks;

    /// Null for none; valid until the list changes.
    Task* findTask(int32_t id);
    bool hasFinishedTask() const;

    /// Replaces a quest with the same id.
    void addTask(Task task);
    /// Removing a quest also ends the stage map's guidance.
    void removeTask(int32_t id);
    void orderTasks();
};

}  // namespace velmoran

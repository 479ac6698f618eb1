#pragma once

#include <cstdint>
#include <optional>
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
    /// Far more than the game gives at a time: a new quest beyond them is not kept, for the window lists them all.
    static constexpr size_t kMostTasks = 100;

    std::vector<Task> tasks;

    /// Null for none; valid until the list changes.
    Task* findTask(int32_t id);
    bool hasFinishedTask() const;

    /// Replaces a quest with the same id; a new one while `kMostTasks` are held is let go.
    void addTask(Task task);
    /// Removing a quest also ends the stage map's guidance.
    void removeTask(int32_t id);
    void orderTasks();

    /// The quest whose stage the chapter map's arrow follows, from the quest window's go button until it is removed.
    std::optional<int32_t> guidTask() const { return guidTask_; }
    void setGuidTask(int32_t id) { guidTask_ = id; }

private:
    std::optional<int32_t> guidTask_;
};

}  // namespace velmoran

#include "model/task_list.h"

#include <algorithm>

#include "core/lookup.h"

namespace velmoran {
namespace {

bool goesBefore(const Task& a, const Task& b) {
    if (a.taskState != b.taskState) return a.isFinished();
    if (a.isNew != b.isNew) return a.isNew;
    return a.taskType < b.taskType;
}

}  // namespace

Task* TaskList::findTask(int32_t id) {
    return findBy(tasks, id, &Task::id);
}

bool TaskList::hasFinishedTask() const {
    return std::ranges::any_of(tasks, &Task::isFinished);
}

void TaskList::addTask(Task task) {
    if (!findTask(task.id) && tasks.size() >= kMostTasks) return;
    removeTask(task.id);
    tasks.push_back(std::move(task));
    orderTasks();
}

void TaskList::removeTask(int32_t id) {
    if (std::erase_if(tasks, [id](const Task& task) { return task.id == id; }) == 0) return;
    orderTasks();
    guidTask_.reset();
}

// Offered and running quests are not ordered against each other, so `goesBefore` is no ordering that std::sort may use.
void TaskList::orderTasks() {
    for (size_t i = 0; i < tasks.size(); ++i) {
        for (size_t j = i + 1; j < tasks.size(); ++j) {
            if (goesBefore(tasks[j], tasks[i])) std::swap(tasks[i], tasks[j]);
        }
    }
}

}  // namespace velmoran

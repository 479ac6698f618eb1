#pragma once

#include <cstdint>
#include <vector>

#include "ui/window.h"

namespace velmoran {

class QList;
class QLayer;
class TaskPanel;
struct Task;

/// The quest window: the player's quests on the left, the one selected in detail on the right. It is built once and
/// kept; each opening refreshes it.
class TaskUI : public QWindow {
public:
    static inline Handle<TaskUI> inst;
    static constexpr float ITEM_HEIGHT = 80;

    TaskUI();

    /// Lists the quests anew and shows the first.
    void refresh();
    /// Blocks the window while a hand-in is under way.
    void addMask();
    void deleteMask();
    bool isMasked() const { return bool(mark_); }

    TaskPanel& panel() { return *taskPanel_; }

private:
    void act();
    void handIn(const Task& task);
    void sendFinish(const Task& task);
    void follow(const Task& task);
    void followStage(Task& task, int32_t stage);
    void closeOnMap();

    /// The quest of each row, by id.
    std::vector<int32_t> rowTasks_;
    Handle<QList> list_;
    Handle<TaskPanel> taskPanel_;
    Handle<QLayer> mark_;
};

}  // namespace velmoran

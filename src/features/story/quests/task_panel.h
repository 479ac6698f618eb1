#pragma once

#include <optional>

#include "model/task_list.h"
#include "ui/widget.h"

namespace velmoran {

class QButtonGreen;
class QImage;
class QLabel;
class QText;

/// One quest in detail: who gives it, what it asks, what it pays, and the button that acts on it.
class TaskPanel : public QWidget {
public:
    explicit TaskPanel(Size size);

    void setTask(const Task& task);
    /// The quest shown, if any.
    std::optional<int32_t> taskId() const { return taskId_; }

    Handle<QButtonGreen> button;

private:
    void addConditions(const Task& task);

    std::optional<int32_t> taskId_;
    Handle<QImage> head_;
    Handle<QLabel> name_;
    Handle<QLabel> title_;
    Handle<QText> desc_;
    Handle<QWidget> targets_;
    Handle<QWidget> bonuses_;
    Handle<QLabel> expValue_;
    Handle<QLabel> moneyValue_;
};

}  // namespace velmoran

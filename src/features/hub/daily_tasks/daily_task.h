#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/model.h"
#include "protocol/daily_task.h"
#include "ui/layer.h"

namespace velmoran {

class QButton;
class QImage;
class QLabel;
class QList;
class QListItem;
class QProgressBar;

/// The day's to-dos and prize boxes, as the server last sent them.
struct DailyTasksData {
    /// The bar has a chest for each of five boxes; the boxes past them are not kept.
    static constexpr size_t kMostBoxes = 5;

    std::vector<DailyTodo> todos;
    std::vector<DailyBox> boxes;
};

inline DailyTasksData& dailyTasksData() {
    return roleState<DailyTasksData>();
}

/// The daily task board: the day's to-dos, two to a line, and a bar of activity points with prize boxes along it.
/// It asks for the lists as it opens, and is laid out by the first answer.
class DailyTask : public QLayer {
public:
    static inline Handle<DailyTask> inst;

    DailyTask();

    /// The first answer: the day's points and the points at the bar's end.
    void init(int32_t points, int32_t scale);
    bool laidOut() const { return laidOut_; }
    /// A later answer renews the rows; the bar and the boxes stay.
    void refreshLoadItems();
    /// A to-do's points have been taken.
    void refreshItems(int32_t taskId, int32_t gained);
    /// The server's answer to a box's claim. One that failed leaves the box as it was, no longer to be claimed.
    void answerBox(int32_t box, bool granted);

private:
    struct Box {
        Handle<QButton> button;
        Handle<QLabel> label;
        bool isOpen = false;
    };

    void listItems();
    /// A row on its line: the even places at its left, the odd ones at its right.
    void addRow(QListItem& line, const DailyTodo& todo, int place);
    void touchRow(const DailyTodo& todo);
    void progressBarGoods(const DailyBox& record);
    void makeClaimable(Box& box, int32_t number);
    void touchBox(int32_t number);
    void showPoints();
    void refreshTreasure(int32_t box);

    Handle<QImage> bg_;
    Handle<QList> list_;
    /// The to-dos shown, in the order of their rows.
    std::vector<DailyTodo> rows_;
    Handle<QProgressBar> progress_;
    Handle<QLabel> dayActive_;
    std::map<int32_t, Box> box_;
    /// To-dos whose claim is under way.
    std::set<int32_t> claiming_;
    int32_t currAct_ = 0;
    int32_t fullActivity_ = 0;
    bool laidOut_ = false;
};

}  // namespace velmoran

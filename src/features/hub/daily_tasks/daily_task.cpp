/*
 * Shows the day's to-dos and prize boxes and sends the claims for both. The constructor builds
 * just the frame and asks for the lists; the bar, rows and boxes come with init, which reads the
 * lists from the shared daily task data. A claimed to-do adds its points, which may open a box,
 * and its row is then redrawn as claimed. A box goes from locked to claimable to claimed, and its
 * one button shows the prize or sends the claim depending on whether the box is open at the touch.
 */
#include "features/hub/daily_tasks/daily_task.h"

#include "engine/actions.h"
#include "shell/jump_interface.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kList{610, 284};
/// The shades over the list's edges reach a little past its sides.
constexpr float kShadeWidth = 640;
constexpr Size kLine{610, 65};
// Two rows of 300 on a line of 610 leave a gap of 10 between them.
constexpr Size kRow{300, 65};
constexpr float kBarWidth = 550;
constexpr float kBarHeight = 50;
constexpr float kPointsHeight = 130;
constexpr float kBoxFoot = 75;
constexpr float kBoxScale = 0.8f;
constexpr int kDarkening = 100;
constexpr auto kNotOpenYet = "主角25级左右通关<cfafe00>第四章-茅庐</c>后开启。";

/// Claimable first, then those under way, those claimed, and those not open.
int rank(DailyTodo::State state) {
    using enum DailyTodo::State;
    switch (state) {
        case Claimable: return 0;
        case InProgress: return 1;
        case Claimed: return 2;
        case NotOpen: return 3;
    }
    // A state outside the enum gets a negative rank, by which listItems leaves the to-do out.
    return -1;
}

Action shaking() {
    // It never ends by itself and may be cut off at a slant, so whoever stops it must also set the
    // rotation back.
    return act::forever(
        act::sequence({act::rotateTo(0.05, 10), act::rotateTo(0.05, -10), act::delay(0.05), act::rotateTo(0.05, 10)}));
}

}  // namespace

DailyTask::DailyTask() {
    publishAs(inst);
    setEnableTouch(true, true);
    bg_ = add<QImage>(Resource::RES_DAILYTASK_BACK).centered();
    auto& close = bg_->add<QButton>(Resource::RES_DAILYTASK_CLOSE).at(bg_->w() - 10, bg_->h() - 20, ANCHOR_TOPRIGHT);
    close.onClicked = [this] { popClose(); };
    // A refused claim leaves things as they were before the touch.
    whenUnanswered<DAILY_TODO_ReceiveVitalityRequest>(*this, [this] { claiming_.clear(); });
    sendAndWait(DAILY_TODO_OpenRequest{});
}

// Expects the lists to be stored already. The points start from 0 here, because refreshItems adds
// nothing before the board is laid out.
void DailyTask::init(int32_t points, int32_t scale) {
    currAct_ += points;
    // A scale of 0 would leave the bar empty and pile the boxes at its left end.
    int32_t farthest = 1;
    // With boxes at 20, 60 and 100 and no scale sent, the bar ends at 100. Starting from 1 keeps
    // the divisor above zero even without boxes.
    for (const DailyBox& box : dailyTasksData().boxes) farthest = std::max(farthest, box.nextActive);
    fullActivity_ = scale > 0 ? scale : farthest;

    QImage& bg = *bg_;
    const Point middle = bg.middle();
    list_ = bg.add<QList>(kList).at(middle + Point{0, 40});
    list_->setMargin(8);
    for (const float rotation : {0.0f, 180.0f}) {
        const float edge = rotation == 0 ? list_->bottom() : list_->top();
        bg.add<QImage>(Resource::RES_DAILYTASK_ZHEDANG)
            .scale(kShadeWidth / pictureSize(Resource::RES_DAILYTASK_ZHEDANG).width, 1)
            .rotation(rotation)
            .z(5)
            .at(middle.x, edge + (rotation == 0 ? 6 : -6));
    }
    const float barLeft = middle.x - kBarWidth / 2;
    progress_ = bg.add<QProgressBar>(Resource::RES_EXP_RENWU, Resource::RES_EXP_RENWU_BG, kBarWidth, 4)
                    .at(middle.x, kBarHeight);
    auto& title = bg.add<QLabel>("今日活跃度:", plain(20).shadowed()).at(barLeft, kPointsHeight, ANCHOR_LEFTCENTER);
    dayActive_ =
        bg.add<QLabel>("", plain(20, COLOR_GREEN).shadowed()).at(title.right() + 4, kPointsHeight, ANCHOR_LEFTCENTER);
    showPoints();
    // Set once the list, bar and label exist, since from then on refreshItems may use them.
    laidOut_ = true;
    listItems();
    // The boxes need fullActivity_, which fixes their places along the bar.
    for (const DailyBox& box : dailyTasksData().boxes) progressBarGoods(box);
}

void DailyTask::showPoints() {
    // The cast keeps the fraction that whole-number division would lose, and the cap holds the bar
    // at full when the points pass its end: 120 of 100 still gives 1.
    progress_->setPercent(std::min(1.0, double(currAct_) / fullActivity_));
    dayActive_->setString(std::to_string(currAct_) + "点");
}

void DailyTask::refreshLoadItems() {
    // The old lines must go first, or the new ones would be added after them.
    list_->clear();
    listItems();
}

void DailyTask::listItems() {
    // The rows stay in this member because the lazy lines below read them long after this method
    // has returned.
    rows_.clear();
    for (const DailyTodo& todo : dailyTasksData().todos) {
        if (rank(todo.taskState) >= 0) rows_.push_back(todo);
    }
    // A stable sort keeps the server's order among to-dos of the same rank.
    std::ranges::stable_sort(rows_, {}, [](const DailyTodo& todo) { return rank(todo.taskState); });
    // The server may send any number of to-dos: a line is made only as it comes into view.
    const int lines = int((rows_.size() + 1) / 2);
    list_->addLazy(lines, kLine, [this](int position) {
        auto line = make<QListItem>(kLine);
        for (const size_t place : {size_t(position - 1) * 2, size_t(position - 1) * 2 + 1}) {
            if (place < rows_.size()) addRow(*line, rows_[place], int(place));
        }
        return line;
    });
}

void DailyTask::addRow(QListItem& line, const DailyTodo& todo, int place) {
    using enum DailyTodo::State;
    auto& row =
        line.add<QButton>(Resource::RES_BUZHEN_DOWN, "", ButtonOptions{.faceSize = kRow})
            .at(place % 2 == 0 ? 0 : line.w(), line.h() / 2, place % 2 == 0 ? ANCHOR_LEFTCENTER : ANCHOR_RIGHTCENTER);
    row.setClickedEffect(ClickEffect::None);
    auto& icon = row.add<QImage>(Resource::RES_DAILYTASK_ICON(todo.activityId)).at(8, row.h() / 2, ANCHOR_LEFTCENTER);
    // Fits the icon to the row's height less 10, whatever the picture's own size: in a row of 65,
    // an icon 110 high is scaled by 0.5.
    icon.setScale((row.h() - 10) / icon.h());
    row.add<QLabel>(todo.taskName, plain(20).shadowed()).at(70, row.h() * 0.72, ANCHOR_LEFTCENTER);
    row.add<QLabel>("活跃度+" + std::to_string(todo.active), plain(18, COLOR_ORANGE).shadowed())
        .at(70, row.h() * 0.28, ANCHOR_LEFTCENTER);
    const Point right{row.w() - 12, row.h() / 2};
    switch (todo.taskState) {
        case NotOpen: row.add<QLabel>("未开放", plain(20).shadowed()).at(right, ANCHOR_RIGHTCENTER); break;
        case InProgress: {
            const std::string count = std::to_string(todo.currTimes) + "/" + std::to_string(todo.totalTimes);
            row.add<QLabel>(count, plain(20, COLOR_GREEN).shadowed()).at(right, ANCHOR_RIGHTCENTER);
            break;
        }
        case Claimable: {
            auto& call = row.add<QArmature>(Resource::RES_DAILYTASK_LINGQUANI).get();
            call.setPos(right.x - call.w() / 2, right.y);
            call.play();
            break;
        }
        case Claimed: row.add<QImage>(Resource::RES_DAILYTASK_ZYILINGQU).at(right, ANCHOR_RIGHTCENTER); break;
    }
    // Darkens rows that have nothing to do or claim. The layer lies above the row's icon and
    // words, and the row still has its touch handler, which gives the reason.
    if (todo.taskState == NotOpen || todo.taskState == Claimed) {
        row.add<QLayer>(Color{0, 0, 0, kDarkening}, row.size()).z(50).at({});
    }
    // Holds its own copy of the to-do, as rows_ is refilled on each refresh. The copy keeps the
    // state it was made with, so a change of state needs new rows.
    row.onClicked = [this, todo] { touchRow(todo); };
}

void DailyTask::touchRow(const DailyTodo& todo) {
    using enum DailyTodo::State;
    switch (todo.taskState) {
        case NotOpen: Dialog::openErrorMessage(todo.openCondition.empty() ? kNotOpenYet : todo.openCondition); break;
        case InProgress: JumpInterface::getFunc(todo.activityId); break;
        case Claimable:
            // One claim at a time, until the server answers.
            if (!claiming_.insert(todo.taskId).second) return;
            send(DAILY_TODO_ReceiveVitalityRequest{todo.taskId});
            AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
            break;
        case Claimed: Dialog::openErrorMessage("已领取"); break;
    }
}

void DailyTask::refreshItems(int32_t taskId, int32_t gained) {
    // Comes before the check below, so that the to-do is released even when the answer is
    // otherwise dropped.
    claiming_.erase(taskId);
    // A claim of an earlier board may answer before this one's lists, whose points already count it.
    if (!laidOut_) return;
    const int32_t before = currAct_;
    currAct_ += gained;
    // The first box in the list's order whose threshold the gain has reached; a further one waits for the next lists.
    for (const DailyBox& record : dailyTasksData().boxes) {
        // A gain of 30 on 40 points makes 70. A box at 20 was reached before and is passed over,
        // one at 50 opens, and one at 60 behind it stays shut because the loop ends at the first
        // match.
        if (record.nextActive <= before || record.nextActive > currAct_) continue;
        if (const auto found = box_.find(record.progressId); found != box_.end())
            makeClaimable(found->second, found->first);
        break;
    }
    showPoints();
    Dialog::showFlyString("+" + std::to_string(gained) + "点活跃度", COLOR_GREEN);
    // The stored to-do is marked before the list is rebuilt, because the new rows take their state
    // from there.
    for (DailyTodo& todo : dailyTasksData().todos) {
        if (todo.taskId == taskId) todo.taskState = DailyTodo::State::Claimed;
    }
    refreshLoadItems();
}

void DailyTask::progressBarGoods(const DailyBox& record) {
    using enum DailyBox::State;
    const int32_t number = record.progressId;
    const bool claimed = record.state == Claimed;
    auto& button =
        bg_->add<QButton>(claimed ? Resource::RES_SIGN_BOX_OPENHUISE(number) : Resource::RES_SIGN_BOX_CLOSE(number))
            .scale(kBoxScale)
            .get();
    // Measured from the bar's left end: with the end at 100 points, a box at 40 stands 0.4 * 550 =
    // 220 along.
    const float x = bg_->middle().x - kBarWidth / 2 + float(record.nextActive) / fullActivity_ * kBarWidth;
    const Point foot{x, kBoxFoot - button.h() / 2};
    button.setPos(foot + Point{0, button.h() * kBoxScale / 2});
    // Starts as not open; makeClaimable below opens it when the server already calls it claimable.
    // References into the map stay valid as further boxes are added.
    Box& box = box_[number] = {.button = button};
    if (claimed) button.setImageButtonGray();
    const std::string words =
        record.state == Locked ? "活跃度:" + std::to_string(record.nextActive) : (claimed ? "已领取" : "可领取");
    const Color colour = record.state == Locked ? COLOR_YELLOW : (claimed ? COLOR_RED : COLOR_GREEN);
    box.label = bg_->add<QLabel>(words, plain(18, colour).outlined(kBlack, 1)).z(10).at(foot);
    if (record.state == Claimable) makeClaimable(box, number);
    const ItemRecord prize = record.items;
    // The prize is copied, since later lists replace the stored boxes while these buttons stay.
    // Whether the box is open is looked up at each touch, so a box that opens later needs no new
    // handler.
    button.onClicked = [this, number, prize] {
        box_[number].isOpen ? touchBox(number) : ItemTips::showTips(prize, *this, {}, {});
    };
}

void DailyTask::makeClaimable(Box& box, int32_t number) {
    box.isOpen = true;
    box.label->setString("可领取");
    box.label->setTint(COLOR_GREEN);
    // The box's number is also the tag of its shaking. Stopping that tag first keeps two shakings
    // from running on one button.
    box.button->stopActionsByTag(number);
    box.button->runAction(shaking(), number);
}

void DailyTask::touchBox(int32_t number) {
    Box& box = box_[number];
    send(DAILY_TODO_ReceiveRewardRequest{number});
    AudioManager::playEffect(Resource::RES_SOUND_ENHANCE3);
    box.button->stopActionsByTag(number);
    box.button->setRotation(0);
    // Closed at once, before any answer, so a second touch shows the prize and does not send the
    // claim again.
    box.isOpen = false;
}

void DailyTask::answerBox(int32_t number, bool granted) {
    if (granted) refreshTreasure(number);
}

void DailyTask::refreshTreasure(int32_t number) {
    const auto found = box_.find(number);
    // The answer may name a box that this board does not hold, for one because it has not been
    // laid out yet.
    if (found == box_.end()) return;
    Box& box = found->second;
    box.button->setPushUpImage(Resource::RES_SIGN_BOX_OPENHUISE(number));
    box.button->setImageButtonGray();
    box.label->setString("已领取");
    box.label->setTint(COLOR_RED);
    box.isOpen = false;
}

}  // namespace velmoran

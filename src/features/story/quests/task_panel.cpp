/*
 * Lays out one quest's details and refills them whenever another quest is chosen. The constructor
 * builds the fixed frame, the headings and the empty fields, each block placed under the one
 * before. setTask then writes a quest into those fields, swaps the portrait and has addConditions
 * build the condition rows anew. The panel keeps only the quest's id, and the button's action is
 * set from outside, so the owner looks the quest up again when it is pressed.
 */
#include "features/story/quests/task_panel.h"

#include "ui/line.h"
#include "ui/text.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kTargetsHeight = 80;
constexpr float kRowHeight = 35;
constexpr float kRowStep = 36;
constexpr float kEdge = 20;
/// A condition's mark stands this far right of its row's middle, its text stops this short of the mark.
constexpr float kMarkShift = 50;
constexpr float kMarkGap = 6;
/// Each prize's picture fills as much of its cell as the others do.
constexpr float kBonusIcon = 52;
// A level quest is known only by these opening words of its title, so they must match the quest
// texts exactly.
constexpr std::string_view kLevelQuest = "升级到";

/// "title [have/need]": the part in brackets in green once met, red until then.
std::string conditionMarkup(const TaskCondition& condition) {
    std::string desc = condition.getDesc();
    // An unmet "Kill [3/5]" becomes "Kill [<cfd4d4f>3/5</c>]". The text's last character is taken
    // for the closing bracket. A text without "[", or with it as the last character, is returned
    // as it is, which also keeps the length computed below from going under zero.
    const size_t open = desc.find('[');
    if (open == std::string::npos || desc.size() < open + 2) return desc;
    const std::string_view colour = condition.finished ? "<c70e970>" : "<cfd4d4f>";
    return desc.substr(0, open + 1) + std::string(colour) + desc.substr(open + 1, desc.size() - open - 2) + "</c>" +
           desc.substr(desc.size() - 1);
}

}  // namespace

TaskPanel::TaskPanel(Size size) : QWidget(size) {
    const float top = h();
    auto& frame = add<QImage>(Resource::RES_TASK_HEAD_BG).at(10, top - 6, ANCHOR_TOPLEFT);
    head_ = add<QImage>(Resource::RES_TASK_HEAD_BG).z(1).at(frame.center());
    name_ =
        add<QLabel>("", plain(18, COLOR_YELLOW).shadowed()).at(frame.centerX(), frame.bottom() - 4, ANCHOR_TOPCENTER);
    title_ = add<QLabel>("", heading(24, COLOR_YELLOW).shadowed()).at(frame.right() + 14, top - 24, ANCHOR_LEFTCENTER);
    add<QLine>(w() - frame.right() - 24).at(frame.right() + 14, top - 44, ANCHOR_LEFTCENTER);
    desc_ = add<QText>(Size{w() - frame.right() - 24, 64}, plain(18)).at(frame.right() + 14, top - 52, ANCHOR_TOPLEFT);

    const float conditions = name_->bottom() - 14;
    add<QLabel>("完成条件：", heading(20, COLOR_GOLD).shadowed()).at(10, conditions, ANCHOR_LEFTCENTER);
    targets_ = add<QWidget>(Size{w() - 20, kTargetsHeight}).at(10, conditions - 14, ANCHOR_TOPLEFT);

    const float rewards = targets_->bottom() - 16;
    add<QLabel>("获得奖励：", heading(20, COLOR_GOLD).shadowed()).at(10, rewards, ANCHOR_LEFTCENTER);
    // The box starts at the panel's bottom and is as high as the heading's line, so heights inside
    // it are the same as in the panel.
    bonuses_ = add<QWidget>(Size{w() - 20, rewards}).at(10, 0, ANCHOR_BOTTOMLEFT);
    QWidget& bonuses = *bonuses_;
    const auto box = [&](std::string_view picture, float x) -> Handle<QLabel> {
        auto& cell = bonuses.add<QImage>(Resource::RES_BAG_UNLOCK).at(x, rewards - 56);
        QImage& icon = cell.add<QImage>(picture).centered();
        // The longer side decides: a picture of 104 by 80 is halved to 52 by 40 and keeps its
        // shape.
        icon.setScale(kBonusIcon / std::max(icon.w(), icon.h()));
        return bonuses.add<QLabel>("0", plain(18).shadowed()).at(x, cell.bottom() - 4, ANCHOR_TOPCENTER);
    };
    expValue_ = box(Resource::RES_TASK_BONUS_NEWEXP, 50);
    moneyValue_ = box(Resource::RES_TASK_BONUS_NEWMONEY, 150);
    button = add<QButtonGreen>(strings::task_leaveFor).at(w() - kEdge, kEdge, ANCHOR_BOTTOMRIGHT);
    // Hidden until a quest is set, as there is nothing yet to act on.
    button->setVisible(false);
}

void TaskPanel::setTask(const Task& task) {
    taskId_ = task.id;
    title_->setString(task.title);
    // The old portrait's place is read before it is removed, and the new one is put there above
    // the frame.
    const Point place = head_->pos();
    head_->removeFromParent();
    head_ = add<QImage>(Figure(task.headId).head()).z(1).at(place);
    name_->setString(task.headName);
    desc_->setText(trim(task.taskDesc));

    using enum TaskRecord::State;
    // The wording for a quest under way; the two states below replace it with accepting or with
    // claiming the reward.
    std::string action{std::string_view(strings::task_leaveFor)};
    if (task.taskState == TASK_STATE_ASSIGN) action = "接 受";
    if (task.taskState == TASK_STATE_FINISH) action = "领取奖励";
    button->setTitle(action);
    // A level quest shows neither the button nor the rewards. The amounts are still written below,
    // into labels inside the hidden box.
    const bool levelQuest = task.title.starts_with(kLevelQuest);
    button->setVisible(!levelQuest);
    bonuses_->setVisible(!levelQuest);
    addConditions(task);
    moneyValue_->setString(std::to_string(task.getMoneyBonus()));
    expValue_->setString(std::to_string(task.getExpBonus()));
}

void TaskPanel::addConditions(const Task& task) {
    // Without this the rows of the quest shown before would stay under the new ones.
    targets_->removeAllChildren();
    float y = targets_->h() - 20;
    bool first = true;
    for (const TaskCondition& condition : task.conditions) {
        // A line goes above each row but the first. In a box 80 high the rows stand at 60 and 24,
        // and the line at 41.5, between them.
        if (!first) targets_->add<QLine>(targets_->w()).at(targets_->w() / 2, y + kRowHeight / 2);
        first = false;
        const auto mark = condition.finished ? Resource::RES_TASK_FINISH : Resource::RES_TASK_TARGET_DOING;
        QImage& sign = targets_->add<QImage>(mark).at(targets_->w() / 2 + kMarkShift, y);
        // The text starts at 0, so the mark's left edge less the gap is also the width it may
        // take.
        targets_->add<QText>(conditionMarkup(condition), sign.left() - kMarkGap, plain(18)).at(0, y, ANCHOR_LEFTCENTER);
        y -= kRowStep;
    }
}

}  // namespace velmoran

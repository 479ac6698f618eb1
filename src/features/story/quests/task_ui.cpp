/*
 * Lists the player's quests and acts on the one selected, either handing it in or leading the
 * player to where it is done. Selecting a row passes its quest to the panel, whose button calls
 * act. A finished quest goes to handIn, which masks the window and sends the request; any other
 * goes to follow, which opens a screen or steers to a stage through followStage. Rows and panel
 * hold ids only, and the quest itself is looked up in the player's data at each use. The
 * tutorial's state is shared with the guide manager, so the order of calls to it matters.
 */
#include "features/story/quests/task_ui.h"

#include "features/story/chapter_map/stage_icon_node.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/quests/task_panel.h"
#include "model/player.h"
#include "protocol/quest.h"
#include "shell/hub_functions.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/list.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr Size kSize{QWindow::STD_SIZE.width, QWindow::STD_SIZE.height - 30};
constexpr float kBorder = 20;
/// Between the frame's border and the list and the panel.
constexpr float kContentBorder = 15;
constexpr float kListWidth = 320;
constexpr float kGap = 10;
// High enough to lie over the list and the panel, so that the mask takes the touches.
constexpr int kMaskZ = 99999;

/// The screens that a quest's condition may open, by code.
void openScreen(int32_t code) {
    // A code without a case, such as 3 or 6, opens nothing.
    switch (code) {
        case 0: open(route::Recruit{}); break;
        case 1: open(route::PeachGarden{}); break;
        case 2: open(route::FatePalace{}); break;
        case 4: open(route::RoleInfo{}); break;
        case 5: open(route::Enhance{}); break;
        case 7: open(route::Arena{}); break;
        default: break;
    }
}

// The mark on the right tells a quest not yet accepted from a finished one; a quest under way has
// none.
void addRow(QList& list, const Task& task) {
    auto& row = list.add<QListItem>(Size{list.w(), TaskUI::ITEM_HEIGHT}, Resource::RES_BUZHEN_SELECTED,
                                    Resource::RES_BUZHEN_DOWN);
    const bool main = task.taskType == TaskRecord::TYPE_MAIN;
    auto& badge = row.add<QImage>(main ? Resource::RES_TASK_MAIN : Resource::RES_TASK_BRANCH)
                      .at(10, row.h() / 2, ANCHOR_LEFTCENTER);
    badge.add<QLabel>(main ? strings::task_meanLine : strings::task_subLine, heading(18, COLOR_YELLOW).outlined())
        .centered();
    row.add<QLabel>(task.title, plain(20).shadowed()).at(badge.right() + 10, row.h() / 2, ANCHOR_LEFTCENTER);
    if (task.taskState == TaskRecord::TASK_STATE_ASSIGN) {
        row.add<QImage>(Resource::RES_TASK_NEW).at(row.w() - 8, row.h() / 2, ANCHOR_RIGHTCENTER);
    } else if (task.isFinished()) {
        row.add<QImage>(Resource::RES_TASK_TARGET_FINISH).at(row.w() - 8, row.h() / 2, ANCHOR_RIGHTCENTER);
    }
}

}  // namespace

TaskUI::TaskUI() : QWindow(strings::task_title, kSize) {
    publishAs(inst);
    setBorder(Borders::all(kBorder));
    const Rect content = contentBox();
    const float height = content.size.height - 2 * kContentBorder;
    list_ = add<QList>(Size{kListWidth, height})
                .at(inner(ANCHOR_TOPLEFT) + Point{kContentBorder, -kContentBorder}, ANCHOR_TOPLEFT);
    list_->setMargin(5);
    auto& line = add<QImage>(Resource::RES_SEPERATOR).at(list_->right() + kGap / 2, list_->centerY());
    line.setRotation(90);
    // The picture is turned by 90 degrees, so stretching its width makes the line taller.
    line.setScaleX(height / line.w());
    const float panelWidth = content.right() - kContentBorder - (list_->right() + kGap);
    taskPanel_ = add<TaskPanel>(Size{panelWidth, height}).at(list_->right() + kGap, list_->top(), ANCHOR_TOPLEFT);
    list_->onSelected = [this](int position) {
        // Positions count from 1. Position 0 would wrap round to a huge number and fail the check
        // against the list's size, so it selects nothing.
        const auto place = size_t(position - 1);
        const Task* task = place < rowTasks_.size() ? player().findTask(rowTasks_[place]) : nullptr;
        if (task) taskPanel_->setTask(*task);
    };
    taskPanel_->button->onClicked = [this] { act(); };
    onClosed = [this] { closeOnMap(); };
    // The mask has several ways out: this one, the wait in sendFinish running out, the
    // celebration's end and the window's exit. deleteMask therefore has to bear being called when
    // there is no mask.
    whenUnanswered<TASK_FinishRequest>(*this, [this] { deleteMask(); });
    whenEntering([] { notifyCenter().notifyOpenTaskUI(); });
    // The celebration that would lift the mask may go with the scene, and no one would lift it then.
    whenExiting([this] { deleteMask(); });
    refresh();
}

void TaskUI::refresh() {
    list_->clear();
    rowTasks_.clear();
    // Rows and ids are added in the same loop, so that a row's position finds its quest in
    // rowTasks_.
    for (const Task& task : player().tasks) {
        addRow(*list_, task);
        rowTasks_.push_back(task.id);
    }
    // Set before the first row is selected, because setTask may hide the button again for a level
    // quest.
    taskPanel_->button->setVisible(!player().tasks.empty());
    if (!player().tasks.empty()) list_->setFocusIndex(1);
}

void TaskUI::addMask() {
    if (mark_) return;
    // The mask's corner goes to the point {0, 0} outside the window, translated into the window's
    // own coordinates.
    mark_ = add<QLayer>().z(kMaskZ).at(toLocal({0, 0}), ANCHOR_BOTTOMLEFT);
    mark_->setEnableTouch(true, true);
}

void TaskUI::deleteMask() {
    if (!mark_) return;
    // It goes at the end of the frame, but takes no touch from now on.
    mark_->setEnableTouch(false);
    mark_->setVisible(false);
    mark_->removeFromParent();
}

void TaskUI::closeOnMap() {
    popClose();
    if (StageUI* map = StageUI::inst.get()) map->showGuide();
}

// The panel may still show a quest that has since been removed, so its id is looked up anew.
void TaskUI::act() {
    const std::optional<int32_t> shown = taskPanel_->taskId();
    Task* task = shown ? player().findTask(*shown) : nullptr;
    // With no quest there is nothing to act on.
    if (!task) return;
    if (task->isFinished()) return handIn(*task);
    follow(*task);
}

void TaskUI::handIn(const Task& task) {
    // The mask goes up before the request is sent, so a second tap cannot hand in the same quest
    // twice.
    addMask();
    sendFinish(task);
    notifyCenter().clearNotifyNewTask();
    guideManager().setState(GuideManager::STATE_NOTIFICATION);
}

void TaskUI::sendFinish(const Task& task) {
    // The copper is told to the analytics as the reply comes.
    send(TASK_FinishRequest{task.id},
         {gained(task.getMoneyBonus(), "铜钱", "完成任务", "任务ID" + std::to_string(task.id))});
    // A reply that never comes must not leave the mask over the window for good.
    Dialog::openWaiting(*this, "请稍候...", [this] { deleteMask(); });
}

void TaskUI::follow(const Task& task) {
    // Takes the first condition that is unmet and has somewhere to lead. If there is none, nothing
    // happens and the notices stay as they are.
    const auto target = std::ranges::find_if(task.conditions, [](const TaskCondition& condition) {
        return !condition.finished && condition.conductType >= TaskCondition::TYPE_STAGE_GUIDE;
    });
    if (target == task.conditions.end()) return;
    notifyCenter().clear();
    switch (target->conductType) {
        case TaskCondition::TYPE_STAGE_GUIDE:
            // followStage empties the quest's linked guides, so it needs the player's own
            // changeable record, not the const reference given here.
            if (Task* held = player().findTask(task.id)) followStage(*held, target->conductParam);
            break;
        case TaskCondition::TYPE_OPEN_UI: openScreen(target->conductParam); break;
        default: break;
    }
}

// Sends the player to a stage in one of two ways. A quest with linked guides starts them from the
// home screen and returns early; any other opens or reuses a chapter map directly. In both, the
// last guide is told which function to lead to, the elite one or the common one.
void TaskUI::followStage(Task& task, int32_t stage) {
    StageUI::setOpenStage(stage);
    notifyCenter().clearNotifyNewTask();
    const bool elite = player().eliteStageInfo.findStage(getStageId(stage)) != nullptr;
    GuideManager& guides = guideManager();
    guides.setOpenStageId(stage);
    if (!task.linkedGuide.empty()) {
        task.linkedGuide.back().toFunctionId = elite ? FUNCTION_SHILIAN : FUNCTION_XIAJIE;
        // The guides are moved into the queue and the list is emptied, so they play once;
        // following the same quest again takes the second way.
        for (Guide& guide : task.linkedGuide) guides.addGuide(std::move(guide));
        task.linkedGuide.clear();
        if (isUp<route::Home>()) {
            guides.setState(GuideManager::STATE_SHOW_GUIDE);
        } else {
            guides.setState(GuideManager::STATE_CHANGE_SCENE);
            // Away from home, the guide can only show after the change of scene, so the state to
            // follow is stored before the switch starts.
            guides.setNextState(GuideManager::STATE_SHOW_GUIDE);
            switchToSceneById(SCENE_ID_HOME);
        }
        return popClose();
    }
    if (Guide* waiting = guides.getLastGuide()) waiting->toFunctionId = elite ? FUNCTION_SHILIAN : FUNCTION_XIAJIE;
    player().setGuidTask(task.id);
    StageUI* map = StageUI::inst.get();
    if (elite) {
        if (map) popClose();
        open(route::EliteMap{.openStage = stage});
    } else if (map && map->type() == StageType::TYPE_COMMON) {
        // The elite and activity maps number their chapters apart: the one shown is never a common stage's.
        popClose();
        map->keepOpenStage();
        QGuide::close();
        const velmoran::Stage* shown = map->nowstage();
        // If the common map already shows the wanted stage, it is kept and the guide points at the
        // fight's icon; otherwise the map is opened at that stage.
        if (shown && shown->stageId == getStageId(stage)) {
            if (StageIconNode* icon = map->iconOf(getInstanceId(stage))) map->guideNode = *icon;
            map->showGuide();
        } else {
            gotoXiajie({.openStage = stage});
        }
    } else {
        // Reached when no map is up, or when the one that is up is neither wanted as elite nor a
        // common one.
        popClose();
        gotoXiajie({.openStage = stage});
    }
    // Only the ways without linked guides come here, each after its map has been opened or reused.
    guides.setState(GuideManager::STATE_CHANGE_SCENE);
}

}  // namespace velmoran

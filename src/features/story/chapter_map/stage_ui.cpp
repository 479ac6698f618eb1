/*
 * Runs the chapter map: it draws a page of stage icons, turns between pages and takes a tapped
 * stage through a request into its window. A turn needs two calls in order: drawStage adds the new
 * page and keeps the old one as previousPage_, then turnPage animates the pair, and finishTurn
 * drops the old page and moves shownChapter_. A tap records ids and sends a request; the window
 * opens when processDungeons or processEliteDungeons gets the reply. The guide arrow is fed
 * through guideNode, which showGuide uses up, and can follow a tap into the window.
 */
#include "features/story/chapter_map/stage_ui.h"

#include <cmath>

#include "engine/actions.h"
#include "features/story/chapter_map/material_boxes.h"
#include "features/story/chapter_map/stage_icon_node.h"
#include "features/story/stage_rewards/pass_stage_ui2.h"
#include "features/story/stage_window/elite_ectype.h"
#include "features/story/stage_window/stage_inst_ui.h"
#include "features/story/story_data.h"
#include "model/badges.h"
#include "model/map_open_stage.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/requests.h"
#include "shell/routes.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/widgets/home_icon.h"
#include "ui/audio_manager.h"
#include "ui/background.h"
#include "ui/cloud.h"
#include "ui/dialog.h"
#include "ui/gives_way.h"
#include "ui/guide_highlight.h"
#include "ui/progress_bar.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// A finger must travel more than this sideways to turn a page; exactly 100 does not count.
constexpr float kSwipe = 100;
constexpr Seconds kTurnTime = 0.5;
constexpr int kTurnColumns = 15;
constexpr int kTurnRows = 10;
constexpr int kFirstPageZ = 99;
constexpr int kControlsZ = 50;
constexpr float kArrowMargin = 5;
constexpr float kHalfIcon = 50;
/// The same scene, darker, in the bands that a chapter fitted to a narrow screen's width leaves.
constexpr Color kBandTint{110, 110, 120, 255};
constexpr auto kWaitingForStage = "请稍后... ...";
constexpr auto kGuideText = "点击关卡";
constexpr auto kFightGuideText = "点击讨伐";
constexpr auto kEliteFightGuideText = "点击挑战";
constexpr auto kBoardButton = "调整技能";
constexpr float kBoardGap = 70;

/// The step between two dots of a path, of length `spacing`, from `from` towards `to`.
Point pathStep(Point from, Point to, float spacing) {
    // A vertical path has no slope to divide by, so it is handled apart. Two equal points give a
    // zero step, which drawPath uses to stop.
    if (from.x == to.x) return {0, to.y > from.y ? spacing : (to.y < from.y ? -spacing : 0)};
    if (from.y == to.y) return {to.x > from.x ? spacing : -spacing, 0};
    const float slope = (to.y - from.y) / (to.x - from.x);
    // From dx² + (dx · slope)² = spacing². Towards (30, 40) from the origin with a spacing of 10,
    // the slope is 4/3, dx is 6 and dy is 8; copysign then gives each part the direction of its
    // axis.
    const float dx = std::sqrt(spacing * spacing / (1 + slope * slope));
    return {std::copysign(dx, to.x - from.x), std::copysign(std::abs(dx * slope), to.y - from.y)};
}

bool reached(float value, float start, float end) {
    // A rising axis must pass the end, while a falling one need only touch it. An axis on which
    // the path does not move counts as reached at once, so a level or upright path is ended by its
    // other axis alone.
    return start < end ? value > end : value <= end;
}

}  // namespace

StageUI::StageUI(StageType type, std::optional<PackedProgress> openStage, bool isComeFromXiaJie, bool needShow)
    : type_(type), stageInfo_(player().stagesOf(type)) {
    publishAs(inst);
    announceHost(PopupHost::StageMap, *this);
    setEnableTouch(true);
    // A given stage is stored first and then read back, so both ways of opening the map share one
    // path. openStage_ must be set before the first drawStage, because the icons ask isHighlighted
    // while they are built.
    if (openStage) setOpenStage(*openStage);
    openStage_ = mapOpenStage().stage;
    scrollLayer_ = add<QWidget>(winSize()).at(0, 0, ANCHOR_BOTTOMLEFT);

    const StageMapMemory& memory = stageMapMemory();
    // The remembered pages count only while xiajienowstageid holds a value, for the other stage
    // type too. They then take precedence over the chapter of the stage to open on.
    const bool fromHub = isComeFromXiaJie && memory.xiajienowstageid;
    int first = entryChapter();
    if (fromHub) first = type == StageType::TYPE_COMMON ? *memory.xiajienowstageid : memory.shiliannowstageid;
    // A remembered page that has closed since, or a chapter that is not open, would leave the map without a page.
    if (first < 1 || first > std::ssize(stageInfo_.allstages) || !stageInfo_.allstages[first - 1].isOpen()) {
        first = stageInfo_.getCurrentStageIndex();
    }
    // shownChapter_ keeps its initial 1 if no page could be drawn.
    if (drawStage(first, nowstageDir)) shownChapter_ = first;

    expBar_ = add<QProgressBar>(Resource::RES_HOME_EXP_FILL, Resource::RES_HOME_EXP_BG, sw() - 4, 1, 0.01)
                  .z(kControlsZ)
                  .at(sw() / 2, 0, ANCHOR_BOTTOMCENTER);
    expBar_->setCurve(Resource::RES_HOME_EXP_CURVE, 10);
    refreshExp();
    listen(signals().gains, [this](const GainReport&) { refreshExp(); });
    listen(signals().level, [this](int32_t) { refreshExp(); });
    // The buttons must exist before refresh, which greys the arrows, and the experience bar before
    // showComInfomation, which measures from its top.
    drawButton();
    refresh();
    if (needShow) showComInfomation();
    listen(signals().bag, [this] {
        if (materialHint().items.empty()) clearMaterial();
    });

    whenEntering([this] {
        GuideManager& guides = guideManager();
        guides.setState(GuideManager::STATE_SELECT_STAGE);
        AudioManager::playBgMusic(type_ == StageType::TYPE_COMMON ? Resource::RES_MUSIC_BG_STAGE
                                                                  : Resource::RES_MUSIC_BG_ELITE);
        // guideNode was set while the first page was drawn, if the highlighted stage is on it. The
        // arrow waits for the map to enter.
        if (guideNode) showGuide();
        const GuideManager::State next = guides.getNextState();
        if (next == GuideManager::STATE_SHOW_AUTO_TASK || next == GuideManager::STATE_NOTIFICATION) {
            // The pending state is cleared before it is applied, so that it is taken up once.
            guides.setNextState(GuideManager::STATE_NOP);
            guides.setState(next);
        } else {
            guides.setState(GuideManager::STATE_NOP);
        }
        gc();
    });
    whenExiting([this] { leave(); });
    whenCleanedUp([] { gc(); });
}

int StageUI::entryChapter() const {
    if (openStage_ == kNoProgress) return stageInfo_.getCurrentStageIndex();
    // The result may name a chapter that cannot be shown; the constructor checks it before
    // drawing.
    return stageInfo_.getStageIndex(getStageId(openStage_));
}

void StageUI::setOpenStage(PackedProgress stage) {
    mapOpenStage().stage = stage;
}

void StageUI::leave() {
    // The stored stage is for one visit: unless keepOpenStage was called, leaving clears it and
    // the next map opens on its current chapter.
    if (needSetInstToNil_) setOpenStage(kNoProgress);
    QGuide::close();
}

const velmoran::Stage* StageUI::nowstage() const {
    // A shownChapter_ of 0 wraps to a huge unsigned index, so the one comparison catches both
    // ends.
    const auto index = size_t(shownChapter_ - 1);
    return index < stageInfo_.allstages.size() ? &stageInfo_.allstages[index] : nullptr;
}

const StageItems* StageUI::passItem() const {
    // Looked up afresh from the ids that tapStage kept, so a reply sees the stage's progress as it
    // is now.
    const velmoran::Stage* chapter = stageInfo_.findStage(passChapterId_);
    return chapter ? chapter->getInstance(passItemId_) : nullptr;
}

bool StageUI::isHighlighted(const StageItems& stage) const {
    // The fight within the stage is left out of the comparison: whichever fight openStage_ names,
    // its stage is lit.
    return openStage_ > 0 && getStageId(openStage_) == stage.stageId && getInstanceId(openStage_) == stage.itemId;
}

StageIconNode* StageUI::iconOf(int itemId) const {
    // The list belongs to the page last drawn. Its handles do not keep icons alive, so each is
    // tested first.
    for (const Handle<StageIconNode>& icon : nodeItems_) {
        if (icon && icon->itemId() == itemId) return icon.get();
    }
    return nullptr;
}

StagePage* StageUI::drawStage(int index, Direction direction) {
    // While a turn runs, another page would push the one being turned out of previousPage_, and
    // finishTurn would remove the wrong one.
    if (turning_ || index < 1 || index > std::ssize(stageInfo_.allstages)) return nullptr;
    const velmoran::Stage& chapter = stageInfo_.allstages[size_t(index - 1)];
    if (!chapter.isOpen()) return nullptr;
    stageId_ = chapter.stageId;

    // Going forward, the new page lies under the old, which curls away from it: 99, then 97, then
    // 95. Going back, it takes the old page's z and is laid over it. These values order pages
    // inside scrollLayer_ only, so they do not compete with the controls' 50.
    const int z = !currentPage_ ? kFirstPageZ : (direction == nextstageDir ? currentPage_->z() - 2 : currentPage_->z());
    StagePage& page = scrollLayer_->add<StagePage>().z(z).at(0, 0, ANCHOR_BOTTOMLEFT);
    previousPage_ = currentPage_;
    currentPage_ = page;

    const std::string picture = getBgResName(chapter.imageId);
    const Size art = pictureSize(picture);
    // The larger of the two ratios, so that the picture leaves no gap. Art of 1136 x 640 on a 960
    // x 640 screen gets scale 1 and loses 88 at each side.
    const float cover = sw() / sh() > art.width / art.height ? sw() / art.width : sh() / art.height;
    // A screen of 4:3, such as 960 x 720, sees the whole width of the chapter, so that no stage lies off it or
    // under the arrows; the screen's edge strips close the bands above and below.
    const bool fitWidth = sw() * 3 <= sh() * 4;
    // The same art on 960 x 720 is scaled by 960 / 1136, about 0.845, and stands about 541 high,
    // with a band of nearly 90 above and below. The darker copy behind it is scaled by 1.125 to
    // fill them.
    const float scale = fitWidth ? sw() / art.width : cover;
    page.add<QImage>(picture).scale(scale).z(10).at(sw() / 2, sh() / 2, ANCHOR_CENTER);
    if (fitWidth) {
        page.add<QImage>(picture).scale(cover).z(9).at(sw() / 2, sh() / 2, ANCHOR_CENTER).setTint(kBandTint);
        page.add<QBackgroundEdge>().z(11);
    }

    // The old page's icons leave the list here, though they stay on screen until the turn ends.
    nodeItems_.clear();
    std::optional<Point> previous;
    for (const StageItems& stage : chapter.stageitems) {
        // Stage positions are in picture pixels from the top left, with y downwards. Half of what
        // the scaled picture has beyond the screen is taken off: at scale 1 with 1136 on 960, x
        // 568 becomes 480, the middle. Where the picture is smaller than the screen the difference
        // is negative and adds the band instead.
        const Point place{float(stage.x) * scale - (art.width * scale - sw()) / 2,
                          sh() - (float(stage.y) * scale - (art.height * scale - sh()) / 2)};
        auto& icon = page.add<StageIconNode>(*this, stage, scale).z(30).at(place);
        nodeItems_.emplace_back(icon);
        // A page without the highlighted stage leaves guideNode as it was.
        if (isHighlighted(stage)) guideNode = icon;
        // Icons stand on their bottom centre, so the path is raised by half the 100 high box to
        // join their middles. It links stages in list order.
        if (previous) drawPath(page, *previous + Point{0, kHalfIcon}, place + Point{0, kHalfIcon});
        previous = place;
    }
    return &page;
}

void StageUI::drawPath(StagePage& page, Point from, Point to) {
    // One dot's width of gap is left between neighbouring dots.
    const float spacing = 2 * pictureSize(Resource::RES_STAGE_POINT).width;
    const Point step = pathStep(from, to, spacing);
    Point dot = from;
    // The first dot is placed before any test, so even a path of no length gets one. Going right
    // from 0 to 100 by 50 gives dots at 0, 50 and 100; going left from 100 to 0 gives 100 and 50.
    // Both axes must arrive, since rounding can bring one there a step early.
    do {
        page.add<QImage>(Resource::RES_STAGE_POINT).z(20).at(dot);
        dot += step;
        // A dot picture of no width would step nowhere for ever.
    } while (!(reached(dot.x, from.x, to.x) && reached(dot.y, from.y, to.y)) && step != Point{});
}

void StageUI::turnPage(Direction direction, std::optional<int> target) {
    if ((direction == nextstageDir ? !canScrollnext_ : !canScrollpre_) || turning_) return;
    // The arrow points at an icon of the page that is about to go.
    QGuide::close();
    turning_ = true;
    AudioManager::playEffect(Resource::RES_SOUND_BOOK);
    // previousPage_ is the page being left in either direction. Forwards it lies on top and curls
    // off; backwards the new page lies on top, and the same curl played in reverse lays it down.
    if (direction == nextstageDir) {
        if (previousPage_) previousPage_->runAction(act::pageTurn(kTurnTime, kTurnColumns, kTurnRows));
    } else {
        currentPage_->runAction(act::pageTurn(kTurnTime, kTurnColumns, kTurnRows, act::Run::Backwards));
    }
    // The map itself waits out the turn and finishes it, whichever page was animated.
    runAction(act::sequence(
        {act::delay(kTurnTime), act::call([this, direction, target] { finishTurn(direction, target); })}));
}

void StageUI::finishTurn(Direction direction, std::optional<int> target) {
    // The scroll flags still describe the chapter being left, so they must be read before refresh
    // works them out for the new one.
    if (previousPage_) {
        previousPage_->removeFromParent();
        currentPage_->clearWarp();
        currentPage_->setPos(0, 0);
        if (target) {
            shownChapter_ = *target;
        } else if (direction == prestageDir && canScrollpre_) {
            --shownChapter_;
        } else if (direction == nextstageDir && canScrollnext_) {
            ++shownChapter_;
        }
        refresh();
    }
    // From here drawStage accepts a page again.
    turning_ = false;
    showGuide();
}

void StageUI::refresh() {
    const int count = static_cast<int>(stageInfo_.allstages.size());
    const auto isOpen = [&](int index) { return index <= count && stageInfo_.allstages[size_t(index - 1)].isOpen(); };
    canScrollpre_ = shownChapter_ > 1;
    // The next chapter must also be open, so the last open chapter greys the right arrow even when
    // more follow.
    canScrollnext_ = shownChapter_ < count && isOpen(shownChapter_ + 1);
    backArrowL_->pushup->setGrey(!canScrollpre_);
    backArrowR_->pushup->setGrey(!canScrollnext_);
}

void StageUI::refreshExp() {
    const Player& self = player();
    // A levelUpExp of 0 would divide by zero and shows an empty bar. The bar takes a fraction: 50
    // of 200 gives 0.25.
    expBar_->setPercent(self.levelUpExp > 0 ? double(self.exp) / double(self.levelUpExp) : 0);
}

void StageUI::drawButton() {
    add<QButtonBackToSky>().z(kControlsZ).get().onClicked = [] { switchToSceneById(SCENE_ID_HOME); };

    const Size arrow = pictureSize(Resource::RES_STAGE_ARROW);
    backArrowR_ =
        add<QButton>(Resource::RES_STAGE_ARROW).z(kControlsZ).at(sw() - arrow.width / 2 - kArrowMargin, sh() / 2);
    backArrowL_ = add<QButton>(Resource::RES_STAGE_ARROW).z(kControlsZ).at(arrow.width / 2 + kArrowMargin, sh() / 2);
    backArrowL_->pushup->setFlippedX(true);
    backArrowR_->onClicked = [this] {
        // The page is drawn first because turnPage animates what drawStage left in the two page
        // handles; a refused drawing starts no turn.
        if (drawStage(shownChapter_ + 1, nextstageDir)) turnPage(nextstageDir);
    };
    backArrowL_->onClicked = [this] {
        if (drawStage(shownChapter_ - 1, prestageDir)) turnPage(prestageDir);
    };

    taskBtn_ = add<QHomeIcon>(Resource::RES_HOME_TASK, FUNCTION_TASK,
                              [](QHomeIcon&) {
                                  if (Owned<Node> quests = Routes::current().create(route::Tasks{}))
                                      pop(std::move(quests), *inst);
                              })
                   .z(kControlsZ)
                   .at(10, sh() - 10, ANCHOR_TOPLEFT);
    // The corner's buttons step aside for the windows that they open, whose frames would cut them.
    taskBtn_->add<GivesWayToWindows>();
    refreshTaskBadge();
    listen(signals().badges, [this] { refreshTaskBadge(); });
    auto& message = add<QButton>(Resource::RES_HOME_MESSAGE)
                        .z(kControlsZ)
                        .at(taskBtn_->right() + 20, taskBtn_->top(), ANCHOR_TOPLEFT);
    message.onClicked = [] { open(route::Messages{}); };
    message.add<GivesWayToWindows>();
    if (route::SkillBoard::show) {
        auto& board = add<QButtonGreen>(kBoardButton)
                          .z(kControlsZ)
                          .at(message.right() + kBoardGap, (message.top() + message.bottom()) / 2, ANCHOR_LEFTCENTER);
        board.onClicked = [] { open(route::SkillBoard{}); };
        board.add<GivesWayToWindows>();
    }
    add<Cloud>(60, 50).at(0, 0);
}

void StageUI::refreshTaskBadge() {
    using enum Badges::TaskState;
    const Badges::TaskState news = badges().taskState;
    // With both kinds of news, the one that asks to be acted on.
    const bool finished = news == Finished || news == Both;
    if (news == None) {
        taskBtn_->num->setNumber(0);
    } else {
        taskBtn_->num->setMark(finished ? Resource::RES_TASK_TARGET_FINISH : Resource::RES_TASK_NEW);
    }
    if (!finished) return taskBtn_->stopRunEffect();
    // The badge signal can come again while the icon bounces, and the running effect is then left
    // alone.
    if (!taskBtn_->bouncing()) taskBtn_->runEffect();
}

void StageUI::showComInfomation() {
    if (!materialHint().material()) return;
    // Clear of the experience bar and of the right arrow.
    materialBoxes_ =
        add<MaterialBoxes>().z(kControlsZ).at(sw() - kArrowMargin, expBar_->top() + kArrowMargin, ANCHOR_BOTTOMRIGHT);
}

void StageUI::refreshMaterial() {
    if (materialBoxes_) materialBoxes_->refreshMaterial();
}

void StageUI::clearMaterial() {
    if (materialBoxes_) materialBoxes_->removeFromParent();
}

void StageUI::showGuide() {
    // guideNode is cleared at the end, so the arrow is shown once for each time it is set. Its id
    // stays in guidedItemId_ for tapStage to compare.
    if (!guideNode) return;
    QGuide& arrow = QGuide::show(*guideNode, GuideContent::ARROW_DIR_DOWN, kGuideText, QGuide::Mask::Off);
    if (const auto quest = player().guidTask()) {
        const Task* task = player().findTask(*quest);
        if (task && task->isFinished()) {
            // With the quest already finished there is nowhere to lead. The hidden arrow also
            // keeps pointIntoWindow from showing one in the window.
            arrow.setVisible(false);
            guideNode->stopOpenAnimation();
        }
    }
    arrow.setZ(100);
    guideArrow_ = arrow;
    guidedItemId_ = guideNode->itemId();
    guideNode = {};
}

void StageUI::pointIntoWindow(QWidget& window, const QWidget& fightButton, std::string_view words) {
    // The flag is taken down even when no arrow follows, so one guided tap counts for one window.
    if (!std::exchange(guidedTap_, false) || !guideArrow_ || !guideArrow_->isVisible()) return;
    // Behind the window the arrow would point where no tap can reach: it moves to the window's fight button, and
    // comes back to the stage if the window closes without a fight.
    guideArrow_->setVisible(false);
    // The words go under the button, beyond the window's frame and clear of the fights' marks above it.
    windowArrow_ = QGuide::show(fightButton, GuideContent::ARROW_DIR_UP, words, QGuide::Mask::Off);
    // The window may close after the map has gone, so the callback holds a handle rather than the
    // map itself.
    window.whenExiting([map = Handle<StageUI>(*this)] {
        if (!map) return;
        if (map->windowArrow_) map->windowArrow_->removeFromParent();
        if (!map->guideArrow_) return;
        map->guideArrow_->setVisible(true);
        // It is the highlight on screen again, so that a page turn closes it with its page.
        QGuide::inst = map->guideArrow_;
    });
}

bool StageUI::onTouchBegan(const Touch& touch) {
    const bool hit = QLayer::onTouchBegan(touch);
    if (hit) swipeStart_ = touch.point;
    return hit;
}

void StageUI::onTouchEnded(const Touch& touch) {
    QLayer::onTouchEnded(touch);
    if (!swipeStart_) return;
    // Taking the start out ends the swipe, and a lift without a start is ignored. From 700 to 560,
    // dx is -140 and the next chapter comes; from 700 to 650 nothing turns.
    const float dx = touch.point.x - std::exchange(swipeStart_, std::nullopt)->x;
    if (std::abs(dx) <= kSwipe) return;
    // Cleared before the drawing, which sets it again if the new page holds the highlighted stage.
    guideNode = {};
    if (dx > 0 && canScrollpre_) {
        if (drawStage(shownChapter_ - 1, prestageDir) && previousPage_) turnPage(prestageDir);
    } else if (dx < 0 && canScrollnext_) {
        if (drawStage(shownChapter_ + 1, nextstageDir) && previousPage_) turnPage(nextstageDir);
    }
}

void StageUI::tapStage(const StageItems& stage) {
    const PackedProgress id = stage.getCurrentGlobalId();
    // A stage without fights has nothing to ask about.
    if (id == kNoProgress) return;
    passChapterId_ = stage.stageId;
    passItemId_ = stage.itemId;
    // Whether this tap follows the arrow is settled now, as the window comes only with the reply.
    guidedTap_ = guideArrow_ && stage.itemId == guidedItemId_;
    // The tapped stage loses its highlight, so drawing its page again does not light it. The stage
    // stored for the next map is untouched.
    if (isSameStage(id, openStage_)) openStage_ = kNoProgress;
    passid_ = id;
    type_ == StageType::TYPE_ELITE ? send(BATTLE_OpenEliteInstUIRequest{{id}}) : send(BATTLE_OpenInstanceUIRequest{id});
    Dialog::openWaiting(kWaitingForStage);
}

void StageUI::tapLockedStage(const StageItems& stage) {
    const PackedProgress current = stage.getCurrentGlobalId();
    // A stage without fights has no final fight to ask about.
    if (current == kNoProgress) return;
    // Nothing of a locked stage is won, so its current fight is its first, two before its last.
    const PackedProgress finalFight = current + 2;
    // A null result means the unlocks are not known yet and must be asked for; an empty list is a
    // known answer with nothing to show.
    if (const auto* unlocks = stageUnlocks().getOpenItemsFunOrPets(finalFight)) {
        if (!unlocks->empty()) PassStageUI2::showUnlocks(*unlocks);
        return;
    }
    Dialog::openWaiting(findGuideParent(), strings::sys_pleaseWaiting);
    send(BATTLE_LookPassedInstenceRewardRequest{finalFight});
}

void StageUI::processDungeons(const BATTLE_OpenInstanceUIResponse& reply) {
    const StageItems* stage = passItem();
    const bool passed = stage && stage->isPass;
    (passed ? stageReplies().fuBen2 : stageReplies().fuBen1) = reply;
    // The window's own request after a stamina gain went without a wait, so its answer leaves the modal slot alone.
    if (StageInstUI* window = StageInstUI::inst.get()) return window->refreshBtn();
    if (!stage) return Dialog::close();
    auto& window = pop(make<StageInstUI>(*this, *stage), *this);
    pointIntoWindow(window, window.fightButton(), kFightGuideText);
    Dialog::close();
}

void StageUI::processEliteDungeons(const BATTLE_OpenEliteInstUIResponse& reply) {
    Dialog::close();
    // The reply is stored before the window is built.
    stageReplies().elite = reply;
    // The window is of the stage that the answer names; one that the progress lacks stands for the stage tapped.
    const StageItems* stage = stageInfo_.findInstance(reply.globalStageId);
    if (!stage) stage = passItem();
    if (!stage) return;
    auto& window = pop(make<EliteEctype>(*stage), *this);
    pointIntoWindow(window, window.fightButton(), kEliteFightGuideText);
}

}  // namespace velmoran

#include "shell/tutorial/guide_manager.h"

#include "core/log.h"
#include "model/player.h"
#include "model/signals.h"
#include "shell/holds.h"
#include "shell/hub_functions.h"
#include "shell/loading_scene.h"
#include "shell/routes.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "shell/tutorial/builtin_guides.h"
#include "shell/tutorial/guide_touch_delegate.h"
#include "shell/tutorial/notify_center.h"
#include "shell/tutorial/widget_ids.h"
#include "ui/guide_highlight.h"
#include "ui/screen_stack.h"
#include "ui/talk.h"
#include "ui/toolkit.h"
#include "ui/window.h"

namespace velmoran {
namespace {

/// The tick counts that the popups and the auto-task state wait before going on: 1.5 s.
constexpr int kStateWait = 10;
/// Ticks between an operation and the talk that follows it.
constexpr int kOptFinishTicks = 3;

bool isLoading() {
    return static_cast<bool>(Loading::inst);
}

bool isBattleShowing() {
    return isUp<route::Battle>();
}

/// Whether the player wears something in a slot, counted from 1; an empty slot holds a placeholder.
bool wears(int slot) {
    const ItemPtr& piece = player().items.at(size_t(slot - 1));
    return piece && piece->isHave;
}

/// The client guide that gets the player what a step takes for granted, if one is needed.
std::optional<Guide> preparatoryGuide(const Guide& guide) {
    for (const GuideContent& step : guide.guideContents) {
        const std::string id = step.getWidgetId();
        if (id == WIDGET_ID_35 && !wears(2)) return Guide1::create();
        if (id == WIDGET_ID_74 && player().pets.empty()) return Guide2::create();
    }
    return std::nullopt;
}

TalkItem talkOf(const GuideContent& step) {
    const bool isPlayer = step.getPortraitResId() == -1;
    return {.name = isPlayer ? player().name : step.photoName,
            .iconId = step.getPortraitResId(),
            .content = step.guideContent,
            .position = step.photoPosition,
            .voice = GuideManager::sound(step)};
}

}  // namespace

GuideManager::GuideManager(SceneManager& scenes) {
    scheduleFunc(&GuideManager::tick, kTick);
    listen(scenes.switching, [this] { removeTouchDelegate(); });
    // A guide or a popup queued for one role is nothing to the next, nor to the login that an account's leaving
    // brings back.
    listen(signals().roleChanged, [this] { forget(); });
    listen(sdkBridge().loggedOut, [this] { forget(); });
}

void GuideManager::forget() {
    guides_.clear();
    openStageId_.reset();
    removeTouchDelegate();
    state_ = lastState_ = nextState_ = STATE_NOP;
    optFinish_ = false;
}

GuideManager::~GuideManager() {
    removeTouchDelegate();
}

void GuideManager::setState(State state) {
    if (state == state_) return;
    log::info("guide state {} -> {}", int(state_), int(state));
    lastState_ = std::exchange(state_, state);
    tick_ = 0;
}

Guide* GuideManager::addGuide(Guide guide) {
    std::optional<Guide> first = preparatoryGuide(guide);
    if (guides_.size() + (first ? 2 : 1) > kMostGuides) {
        log::info("[Guide]a guide beyond the {} that wait is let go", kMostGuides);
        return nullptr;
    }
    if (first) guides_.push_back(std::move(*first));
    return &guides_.emplace_back(std::move(guide));
}

void GuideManager::tick() {
    if (isLoading() || shell().holds.isHeld(Hold::Tutorial)) return;
    if (guides_.empty()) removeTouchDelegate();
    if (optFinish_ && ++optFinishTick_ >= kOptFinishTicks) {
        optFinish_ = false;
        if (state_ != STATE_CHANGE_SCENE && state_ != STATE_TALK && state_ != STATE_NOTIFICATION) {
            setState(STATE_SHOW_GUIDE);
        }
    }
    checkLostControl();
    // Celebrations that came while the tutorial was busy show once it is free, and do not wait for news to come.
    if (notifyCenter().hasNotify() &&
        (state_ == STATE_NOP || state_ == STATE_SHOW_AUTO_TASK || (state_ == STATE_SHOW_GUIDE && guides_.empty()))) {
        setState(STATE_NOTIFICATION);
    }
    switch (state_) {
        case STATE_SHOW_GUIDE:
            if (Guide* guide = getTopGuide()) showGuide(*guide);
            break;
        case STATE_FINISH_GUIDE: removeTopGuide(); break;
        case STATE_NOTIFICATION: procNotification(); break;
        case STATE_SHOW_TASK:
            open(route::Tasks{});
            setState(STATE_NOP);
            break;
        case STATE_SHOW_AUTO_TASK: procAutoTask(); break;
        default: break;
    }
    ++tick_;
}

void GuideManager::checkLostControl() {
    // A talk that went with its screen, or a control that a gain rebuilt, is looked up again.
    if (state_ == STATE_TALK && !QTalk::inst) {
        setGuideWidget(nullptr);
        setState(STATE_SHOW_GUIDE);
    } else if (state_ == STATE_USER_OPT) {
        const QWidget* control = guideWidget();
        if (!control) {
            if (highlight_) highlight_->removeFromParent();
            setState(STATE_SHOW_GUIDE);
        } else if (control->takesPresses()) {
            refusedTicks_ = 0;
        } else if (++refusedTicks_ >= kMostWaits) {
            // A disabled or hidden control under the highlight would hold every touch for ever.
            log::info("[Guide]gave up on a control that takes no presses: {}", currWidgetId);
            removeTopGuide();
        }
    }
}

void GuideManager::showGuide(Guide& guide) {
    addTouchDelegate();
    if (!guide.needTaskUI()) {
        // Closed as by its close button, which also points the map's arrow again.
        if (auto* tasks = dynamic_cast<QWindow*>(Routes::current().findUI<route::Tasks>())) tasks->onClosed();
    }
    if (guide.isDone()) return removeTopGuide();
    if (!guide.getCurrentContent()->isOperation()) return showTalk(guide);
    showOperation(guide);
}

void GuideManager::showTalk(Guide& guide) {
    std::vector<TalkItem> lines;
    while (!guide.isDone() && !guide.getCurrentContent()->isOperation()) {
        lines.push_back(talkOf(*guide.getCurrentContent()));
        guide.removeCurrentContent();
    }
    setState(STATE_TALK);
    QTalk& talk = QTalk::show(findGuideParent(), std::move(lines));
    talk.onFinished = [this] {
        const Guide* head = getTopGuide();
        if (!head || head->isDone()) {
            removeTopGuide();
        } else if (state_ != STATE_CHANGE_SCENE) {
            setState(STATE_SHOW_GUIDE);
        }
        setGuideWidget(nullptr);
    };
    setGuideWidget(&talk);
}

void GuideManager::showOperation(Guide& guide) {
    setState(STATE_USER_OPT);
    const GuideContent step = *guide.getCurrentContent();
    QWidget* control = findWidgetById(step.getWidgetId());
    if (!control) {
        setGuideWidget(nullptr);
        setState(STATE_SHOW_GUIDE);
        return;
    }
    setGuideWidget(control);
    QGuide& highlight = QGuide::show(*control, step.arrowDir, step.guideTip);
    highlight.onFinished = [this] { onOperationDone(); };
    highlight_ = highlight;
}

void GuideManager::onOperationDone() {
    Guide* guide = getTopGuide();
    if (!guide) return;
    guide->removeCurrentContent();
    if (guide->isDone()) {
        removeTopGuide();
    } else if (!guide->getCurrentContent()->isOperation()) {
        optFinishTick_ = 0;
        optFinish_ = true;
    } else {
        setState(STATE_SHOW_GUIDE);
    }
    setGuideWidget(nullptr);
}

void GuideManager::removeTopGuide() {
    if (guides_.empty()) return;
    const Guide& guide = guides_.front();
    if (guide.openTaskOnEnd) {
        setState(STATE_SHOW_TASK);
    } else if (guide.toFunctionId) {
        if (!isLoading()) {
            setState(STATE_CHANGE_SCENE);
            goToFunction(*guide.toFunctionId);
        } else {
            setState(STATE_CHANGE_SCENE);
            setState(STATE_SHOW_GUIDE);
        }
    } else {
        setState(STATE_SHOW_AUTO_TASK);
    }
    guides_.pop_front();
    // The pause after the guide's last press was for a line of this guide's; run out, it would turn the state of the
    // end into showing a guide, and a finished quest would wait in vain to come up.
    optFinish_ = false;
    // Its own highlight, left up by a guide given up; a pointer of the screen's own is not the tutorial's to take.
    if (highlight_) highlight_->removeFromParent();
    removeTouchDelegate();
}

void GuideManager::goToFunction(int32_t functionId) {
    if (functionId == FUNCTION_XIAJIE) {
        setState(STATE_CHANGE_SCENE);
        setNextState(STATE_NOP);
        if (isUp<route::StageMap>()) return;
        gotoXiajie({.openStage = std::exchange(openStageId_, std::nullopt)});
    } else if (functionId == kHubThenTasks) {
        goHome();
        setState(STATE_CHANGE_SCENE);
        setNextState(STATE_SHOW_AUTO_TASK);
    } else {
        // The elite map among them: the guides that lead there start from the hub.
        goHome();
    }
}

void GuideManager::goHome() {
    switchToSceneById(SCENE_ID_HOME);
}

std::string GuideManager::sound(const GuideContent& step) {
    if (step.sound.empty()) return {};
    return step.voiceFile(player().sex);
}

void GuideManager::showQueuedGuideOr(State otherwise) {
    if (guides_.empty()) return setState(otherwise);
    if (isUp<route::Home>() && !isLoading()) return setState(STATE_SHOW_GUIDE);
    setState(STATE_CHANGE_SCENE);
    setNextState(STATE_SHOW_GUIDE);
    goHome();
}

void GuideManager::procNotification() {
    NotifyCenter& notices = notifyCenter();
    if (NotifyCenter::Notice* notice = notices.front()) {
        if (isLoading() || isBattleShowing()) return;
        if (!notice->hadShow) {
            // A guide's highlight would darken the celebration and point past it; it comes again when the guide goes
            // on.
            if (highlight_) {
                highlight_->removeFromParent();
                setGuideWidget(nullptr);
            }
            return notices.showFront();
        }
        // A popup that went with its screen is over too.
        if (notice->isFinish || !notice->popup) {
            notices.popFront();
            // A green button whose press the celebration cut short must not lock the others.
            toolkit().heldGreenButton = {};
            if (!notices.hasNotify()) showQueuedGuideOr(STATE_SHOW_AUTO_TASK);
        }
        return;
    }
    if (tick_ >= kStateWait) showQueuedGuideOr(STATE_SHOW_AUTO_TASK);
}

void GuideManager::procAutoTask() {
    if (tick_ == kStateWait) return showQueuedGuideOr(STATE_NOP);
    if (isBattleShowing()) return;
    for (Task& task : player().tasks) {
        if (!task.autoPop || !task.isFinished()) continue;
        task.autoPop = false;
        open(route::Tasks{});
        setState(STATE_NOP);
    }
}

void GuideManager::addTouchDelegate() {
    if (guide_delegate) return;
    guide_delegate = findGuideParent().add<GuideTouchDelegate>().z(GuideTouchDelegate::kZOrder);
    // A tap that a disabled control refuses gives the guide up on the next tick, not after the half minute.
    guide_delegate->onRefused = [this] { refusedTicks_ = kMostWaits; };
}

void GuideManager::removeTouchDelegate() {
    if (guide_delegate) guide_delegate->removeFromParent();
    guide_delegate = {};
}

void GuideManager::setGuideWidget(QWidget* control) {
    refusedTicks_ = 0;
    if (guide_delegate) guide_delegate->button = control ? Handle<QWidget>(*control) : Handle<QWidget>();
}

QWidget* GuideManager::guideWidget() const {
    return guide_delegate ? guide_delegate->button.get() : nullptr;
}

bool GuideManager::hasTouchDelegate() const {
    return static_cast<bool>(guide_delegate);
}

QWidget* GuideManager::findWidgetById(const std::string& id) {
    if (id != currWidgetId) {
        currWidgetId = id;
        currWidgetNullCount = 0;
        currWidgetWaitCount_ = 0;
    }
    const Sighting sighting = shell().anchors.resolve(id);
    if (sighting.control) return sighting.control;
    if (sighting.isComing) {
        // A control on its way is awaited, but not for ever: the guide swallows every touch meanwhile.
        if (++currWidgetWaitCount_ >= kMostWaits) {
            log::info("[Guide]gave up waiting for guide widget: {}", id);
            currWidgetWaitCount_ = 0;
            removeTopGuide();
        }
        return nullptr;
    }
    log::info("[Guide]find guide widget:{}", id);
    if (++currWidgetNullCount >= kMostMisses) {
        currWidgetNullCount = 0;
        removeTopGuide();
    }
    return nullptr;
}

}  // namespace velmoran

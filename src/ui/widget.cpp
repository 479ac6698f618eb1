/*
 * Gives nodes touch handling and stock effects, along with a few helpers for the running scene. A
 * touch that lands arms `enable_`, straying or cancelling disarms it, and `click` spends it, so a
 * press clicks at most once. The effects run as actions on the node, and their handles keep a
 * shake or a jump from being started twice.
 */
#include "ui/widget.h"

#include <array>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr float kShakeReach = 15;
constexpr Seconds kSwingTime = 0.03;
constexpr Seconds kJoltTime = 0.02;
// The shares add up to zero, so a shake ends where it began: 15 right, 30 left in two moves, 15
// right.
constexpr std::array kSwings{1.0f, -1.0f, -1.0f, 1.0f};
constexpr std::array kJolts{1 / 9.0f,  -1 / 9.0f, 1 / 7.0f,  -2 / 3.0f, 8 / 9.0f,   -1.0f,     5 / 9.0f,
                            -1 / 3.0f, 2 / 9.0f,  -1 / 6.0f, 1 / 9.0f,  -4 / 45.0f, 2 / 45.0f, -2 / 45.0f};

constexpr Seconds kJumpTime = 1;
constexpr Seconds kJumpPause = 2;

/// Out by each share of `reach` in turn, and back.
Action outAndBack(std::span<const float> shares, Point reach, Seconds time) {
    // Each move is followed by its opposite, so the node ends where it started whatever the shares
    // are.
    std::vector<Action> moves;
    for (const float share : shares) {
        moves.push_back(act::eased(ease::sineOut, act::moveBy(time, reach * share)));
        moves.push_back(act::eased(ease::sineIn, act::moveBy(time, reach * -share)));
    }
    return act::sequence(std::move(moves));
}

}  // namespace

QWidget::QWidget(Size size) {
    setAnchor(ANCHOR_CENTER);
    setSize(size);
}

void QWidget::setBorder(const Borders& border) {
    border_ = border;
    // A 510 by 390 box with a top margin of 30 and 20 elsewhere gets a content box of 470 by 340,
    // starting 20 in from the left and bottom.
    contentBox_ = Rect{bounds().origin + Point{border.left, border.bottom},
                       {w() - border.left - border.right, h() - border.top - border.bottom}};
}

void QWidget::setEnableTouch(bool enable, bool swallow) {
    // The listener is about to be replaced or removed, so a press under way is disarmed first and
    // cannot click later.
    if (hasTouchListener()) onTouchCancelled();
    if (!enable) return removeTouchListener();
    setTouchListener({
        .began =
            [this](const Touch& touch) {
                // Within a hidden parent it is out of sight too, and a tap on nothing seen would act.
                if (!isShown() || !isTouchInNode(touch)) return false;
                // The sound comes before `onTouchBegan`, so it is heard even if an override then
                // declines the touch.
                AudioManager::playEffect(touchSound_);
                return onTouchBegan(touch);
            },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this] { onTouchCancelled(); },
        .swallows = swallow,
        .covers = [this](Point at) { return isShown() && isHit(at); },
    });
}

bool QWidget::isHit(Point world) const {
    return isVisible() && containsWorldPoint(world) && !isClippedAt(world);
}

bool QWidget::isTouchInNode(const Touch& touch) {
    if (!isHit(touch.point)) return false;
    // A miss leaves the last landing point as it was.
    initpos_ = touch.point;
    return true;
}

bool QWidget::isCancelClickEvent(const Touch& touch) {
    const Point strayed = touch.point - touch.start;
    // The larger of the two axes counts, not the distance: 9 across and 9 up is still a click, 10
    // across is not.
    if (std::max(std::abs(strayed.x), std::abs(strayed.y)) < TOUCH_MOVE_CANCELED_DIS) return false;
    enable_ = false;
    return true;
}

bool QWidget::onTouchBegan(const Touch& /*touch*/) {
    return enable_ = true;
}

void QWidget::onTouchMoved(const Touch& touch) {
    // `enable_` is already false here, so the default end of the touch does not click; overrides
    // still get to see it end.
    if (isCancelClickEvent(touch)) onTouchEnded(touch);
}

void QWidget::onTouchEnded(const Touch& /*touch*/) {
    click();
}

void QWidget::click() {
    // The flag is cleared before the callback runs, so a `click` from within it does nothing.
    if (std::exchange(enable_, false)) onClicked();
}

ActionHandle QWidget::runCallFunc(const Callback<>& function, Seconds delay, Seconds interval) {
    const Action call = act::call(function);
    if (interval <= 0) return runAction(act::sequence({act::delay(delay), call}));
    // With a delay of 0.5 and an interval of 2, the calls come at 0.5, 2.5, 4.5 and so on.
    return runAction(
        act::sequence({act::delay(delay), call, act::forever(act::sequence({act::delay(interval), call}))}));
}

void QWidget::shake() {
    if (isShaking()) return;
    std::vector<Action> moves;
    moves.reserve(kSwings.size());
    for (const float swing : kSwings) moves.push_back(act::moveBy(kSwingTime, {swing * kShakeReach, 0}));
    shaking_ = runAction(act::repeat(2, act::sequence(std::move(moves))));
}

void QWidget::crit2(float amplitude) {
    if (isShaking()) return;
    // The upward part is scaled by the screen's proportions: an amplitude of 30 on a 960 by 640
    // screen gives 20. It lasts 14 x 2 x 0.02 = 0.56 seconds, the sideways part 4 x 2 x 0.03 =
    // 0.24.
    shaking_ = runAction(act::spawn({outAndBack(kJolts, {0, amplitude * sh() / sw()}, kJoltTime),
                                     outAndBack(kSwings, {amplitude, 0}, kSwingTime)}));
}

void QWidget::jump(bool on) {
    if (on && jumping()) return;
    jumping_.stop();
    // A bounce may be cut off in mid-air, so the widget goes back to where it stood. A position
    // set during the jump is lost by this.
    if (const auto start = std::exchange(jumpStart_, std::nullopt)) setPos(*start);
    if (!on) return;
    jumpStart_ = pos();
    const Action bounce = act::eased(ease::bounceOut, act::jumpBy(kJumpTime, {}, h() / 2));
    jumping_ = runAction(act::forever(act::sequence({bounce, act::delay(kJumpPause)})));
}

void QWidget::scaleTo(Seconds duration, float scale, bool fire) {
    // This goes before `stopAllActions`, which would end the bounce without putting the widget
    // back.
    jump(false);
    stopAllActions();
    // A mirrored control stays mirrored.
    const Point target{std::copysign(scale, scaleX()), std::copysign(scale, scaleY())};
    // Only the way back to `oldScale` is seen as a spring; for other scales the action starts at
    // its target.
    if (oldScale && scale != *oldScale) setScale(target.x, target.y);
    runAction(act::eased(ease::elasticOut, act::scaleTo(duration, target.x, target.y)));
    if (fire) scheduleFuncOnce([this] { click(); }, 0);
}

Timer startFunc(Callback<> function, Seconds delay, Node& owner) {
    // The step function has to stop its own timer, which exists only once `scheduleUpdate`
    // returns; both therefore share it through a pointer.
    const auto timer = std::make_shared<Timer>();
    return *timer = owner.scheduleUpdate([timer, function = std::move(function), delay](Seconds elapsed) mutable {
        delay -= elapsed;
        if (delay > kTimeSlack) return;
        timer->stop();
        function();
    });
}

Node& getDefaultContainer() {
    Scene& scene = runningScene();
    return scene.children().empty() ? scene : *scene.children().front();
}

void gc() {
    engine().animations.dropUnused();
    engine().textures.dropUnused();
}

}  // namespace velmoran

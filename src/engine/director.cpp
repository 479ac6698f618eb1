/*
 * Changes scenes in two stages: a request only notes the change, and `step` carries it out, at
 * once or when a fade has reached full darkness. Darkness rises while a change waits and falls
 * afterwards, and the new scene settles once it is gone.
 */
#include "engine/director.h"

#include "engine/canvas.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

namespace velmoran {

Scene& runningScene() {
    return engine().director.runningScene();
}

void Director::replaceScene(Owned<Scene> scene, Seconds fade) {
    request(Change::Replace, std::move(scene), fade);
}

void Director::pushScene(Owned<Scene> scene) {
    request(Change::Push, std::move(scene), 0);
}

void Director::popScene() {
    if (stack_.size() > 1) request(Change::Pop, nullptr, 0);
}

void Director::request(Change change, Owned<Scene> scene, Seconds fade) {
    change_ = change;
    fade_ = fade;
    next_ = std::move(scene);
}

// An empty stack gets a blank scene, so there is always one to return.
Scene& Director::runningScene() {
    if (stack_.empty()) {
        Node& blank = *stack_.emplace_back(make<Scene>());
        blank.enterStage();
        blank.settle();
    }
    return *stack_.back();
}

void Director::step(Seconds elapsed) {
    if (!isChanging() && !isFading()) return;
    // A fade of 1 second adds 0.2 per step of 0.1. Without a fade, the shade of 1 darkens and
    // brightens within one step.
    const double shade = isFading() ? elapsed / (fade_ / 2) : 1;
    if (isChanging()) {
        engine().touches.cancelAll();
        runningScene().beginLeaving();
        darkness_ = std::min(darkness_ + shade, 1.0);
        if (darkness_ + kTimeSlack < 1) return;
        applyChange();
        if (isFading()) return;
    }
    darkness_ -= shade;
    if (darkness_ > kTimeSlack) return;
    darkness_ = fade_ = 0;
    runningScene().settle();
}

void Director::applyChange() {
    // The hooks below may ask for the next change.
    const Change change = std::exchange(change_, Change::None);
    Owned<Scene> next = std::move(next_);
    runningScene().exitStage();
    if (change != Change::Push) {
        runningScene().cleanUp();
        stack_.pop_back();
        ended_ = true;
        // A hook may have asked to pop what is now the last scene.
        if (change_ == Change::Pop && stack_.size() == 1 && !next) change_ = Change::None;
    }
    // A pop brings no scene, so the one beneath enters the stage again.
    if (next) stack_.push_back(std::move(next));
    runningScene().enterStage();
}

void Director::draw(Canvas& canvas, const Brush& brush) {
    runningScene().render(canvas, brush);
    if (darkness_ > 0) canvas.fill({brush.transform, kBlack.withAlpha(uint8_t(darkness_ * 255))}, {{}, winSize()});
}

void Director::clear() {
    while (!isEmpty()) {
        // Drops any waiting scene, including one that the last `cleanUp` requested, or the loop
        // would not end.
        request(Change::None, nullptr, 0);
        runningScene().cleanUp();
        stack_.pop_back();
    }
    darkness_ = 0;
}

}  // namespace velmoran

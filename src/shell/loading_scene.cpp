/*
 * Shows a picture and a moving bar while the next scene is built and makes ready. On entry the
 * scene waits a moment, builds the target, and later starts polling it; once the target is
 * prepared, it is handed to the callback that shows it. Cancelling can happen at any of these
 * steps, so each one checks the flag before going on.
 */
#include "shell/loading_scene.h"

#include "content/resource.h"
#include "core/runtime.h"
#include "engine/actions.h"
#include "ui/background.h"
#include "ui/progress_bar.h"
#include "ui/screen_stack.h"

namespace velmoran {
namespace {

/// The loading screen gets a frame before the target's building holds one up.
constexpr Seconds kBuildDelay = 0.03;
constexpr Seconds kFirstPoll = 0.6;
constexpr Seconds kTick = 0.03;

constexpr float kBarWidth = 360;
constexpr float kBarRow = 35;

/// The bar creeps, hesitates, and then runs to its end.
float drivenFraction(int ticks) {
    // Four ticks bring the bar to 0.2, where it stays through tick 9. Each later tick adds 0.1, so
    // tick 10 gives 0.3 and tick 17 reaches 1.
    constexpr int kCreepingTicks = 4;
    constexpr int kTicksBeforeRun = 9;
    return std::min(0.05f * std::min(ticks, kCreepingTicks) + 0.1f * std::max(ticks - kTicksBeforeRun, 0), 1.0f);
}

std::string_view randomBackground() {
    using namespace Resource;
    const std::array<std::string_view, 6> imgBg{RES_LOADING_BG_ALL,   RES_LOADING_BG_DAQIAO,   RES_LOADING_BG_ZHAOYUN,
                                                RES_LOADING_BG_ZHUGE, RES_LOADING_BG_DIAOCHAN, RES_LOADING_BG_XIAOQIAO};
    return runtime().random.pick(imgBg);
}

}  // namespace

Loading::Loading() : QLayer(kBlack) {
    publishAs(inst);
    announceHost(PopupHost::Loading, *this);
    add<QBackground>(randomBackground());
    bar_ =
        add<QProgressBar>(Resource::RES_LOADING_BAR_FILL, Resource::RES_LOADING_BAR_BG, kBarWidth).at(w() / 2, kBarRow);
    scheduleFunc(&Loading::drive, kTick);
}

void Loading::setPercent(float fraction) {
    if (!inst) return;
    // A full bar stops its own climb, whether that climb or a caller's report filled it.
    if (fraction >= 1) inst->unscheduleFunc(&Loading::drive);
    inst->bar_->setPercent(fraction);
}

void Loading::drive() {
    setPercent(drivenFraction(++ticks_));
}

void Loading::onCleanup() {
    gc();
}

LoadingScene::LoadingScene(std::function<Owned<GameScene>()> build, std::function<void(Owned<GameScene>)> show)
    : build_(std::move(build)), show_(std::move(show)) {
    add<Loading>().z(1);
}

void LoadingScene::onEnter() {
    if (cancelled_) return;
    const auto build = [this] {
        Owned<GameScene> scene = build_();
        // Building may itself lead to a cancel; the new scene is then dropped here instead of
        // being kept.
        if (!cancelled_) toScene_ = std::move(scene);
    };
    // Polling starts 0.6 seconds after entry in all: 0.03 before the build and 0.57 after it, plus
    // whatever time the build takes.
    runAction(act::sequence({act::delay(kBuildDelay), act::call(build), act::delay(kFirstPoll - kBuildDelay),
                             act::call([this] { scheduleFunc(&LoadingScene::poll, kTick); })}));
}

void LoadingScene::poll() {
    // Making ready may itself ask for another scene.
    if (!toScene_ || !toScene_->isPrepared() || cancelled_) return;
    // Moved out first, because cancelling resets the member and would destroy the finished scene.
    Owned<GameScene> ready = std::move(toScene_);
    cancel();
    show_(std::move(ready));
}

void LoadingScene::cancel() {
    cancelled_ = true;
    stopAllActions();
    unscheduleFunc(&LoadingScene::poll);
    toScene_.reset();
}

}  // namespace velmoran

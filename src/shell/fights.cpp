/*
 * Takes the player into the battle scene and keeps a timed way back out. Beginning a fight records
 * where to return to, the request awaited and the uses to report, and arms a timer that gives up;
 * the fight's start reports the uses, and a refusal can swap the timer for an earlier departure. A
 * scene switch or arrival forgets the request and stops the timer, so a pending departure does not
 * pull the player off a later screen.
 */
#include "shell/fights.h"

#include "content/strings.h"
#include "shell/server_errors.h"

namespace velmoran {
namespace {

constexpr Seconds kLongestWait = 30;

}  // namespace

Fights::Fights(SceneManager& scenes) : scenes_(scenes) {
    const auto stopWatching = [this] {
        request_.reset();
        wayOut_.stop();
    };
    listen(scenes.switching, stopWatching);
    listen(scenes.arriving, stopWatching);
}

bool Fights::begin(BattleContext context, MessageId request, CurrencyUses uses, std::optional<SceneTarget> back) {
    if (!Routes::current().has<route::Battle>()) {
        showNotOpenYet();
        return false;
    }
    if (back) {
        origin_ = std::move(*back);
    } else if (isUp<route::Home>()) {
        // The hub that a fight returns to opens on nothing that its last entry was asked to show: that has been shown.
        origin_ = Routes::current().targetOf(route::Home{});
    } else if (!isUp<route::Battle>()) {
        origin_ = scenes_.target();
    }
    battleContext() = std::move(context);
    open(route::Battle{});
    // Set after the battle scene is opened, so that a switching signal raised on the way does not
    // wipe the request and the timer.
    request_ = request;
    uses_ = std::move(uses);
    wayOut_ = scheduleFuncOnce([this] { giveUp(); }, kLongestWait);
    return true;
}

void Fights::started() {
    // The list is emptied before it is walked, so a second call reports nothing again.
    for (const CurrencyUse& use : std::exchange(uses_, {})) TALKING_GAME::onUse(use);
}

void Fights::giveUp() {
    leaveAfter(showServerText(strings::sys_waitingOutTime));
}

void Fights::leaveAfter(Seconds delay, std::optional<SceneId> scene, std::function<void()> first) {
    uses_.clear();
    wayOut_.stop();
    wayOut_ = scheduleFuncOnce(
        [=, this, first = std::move(first)] {
            battleContext() = {};
            if (first) first();
            // Home is the fallback when no scene is named and the origin has no way to make its
            // screen.
            scene || !origin_.makeScreen ? switchToSceneById(scene.value_or(SCENE_ID_HOME)) : scenes_.switchTo(origin_);
        },
        delay);
}

void requestBattle(PackedProgress fight, FunctionId returnTo, StageType type) {
    const BattleContext context = BattleContext::forStage(type, fight, returnTo);
    switch (type) {
        case StageType::TYPE_ELITE: return startFight(context, BATTLE_EliteRequest{{fight}});
        case StageType::TYPE_ACTIVITY: return startFight(context, BATTLE_ActivityStageRequest{{fight}});
        default: return startFight(context, BATTLE_Request{fight});
    }
}

}  // namespace velmoran

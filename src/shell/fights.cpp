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

bool Fights::begin(BattleContext context, MessageId request) {
    if (!Routes::current().has<route::Battle>()) {
        showNotOpenYet();
        return false;
    }
    if (!isUp<route::Battle>()) origin_ = scenes_.target();
    battleContext() = std::move(context);
    open(route::Battle{});
    request_ = request;
    wayOut_ = scheduleFuncOnce([this] { giveUp(); }, kLongestWait);
    return true;
}

void Fights::giveUp() {
    leaveAfter(showServerText(strings::sys_waitingOutTime));
}

void Fights::leaveAfter(Seconds delay, std::optional<SceneId> scene, BattleResultType resultType) {
    wayOut_.stop();
    wayOut_ = scheduleFuncOnce(
        [=, this] {
            battleContext() = {.battleResultType = resultType};
            scene || !origin_.makeScreen ? switchToSceneById(scene.value_or(SCENE_ID_HOME)) : scenes_.switchTo(origin_);
        },
        delay);
}

}  // namespace velmoran

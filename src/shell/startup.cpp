/*
 * Leads the game from launch to its first usable screen. On Android the splash comes first and
 * calls `chooseRoad` when done; elsewhere that is called directly. From there the road goes to the
 * prologue, the update or the login screen, and the first two must call back into this object to
 * go further. Entrances either bypass this road or follow it to the hub.
 */
#include "shell/startup.h"

#include <ranges>

#include "content/resource.h"
#include "core/runtime.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "model/battle_context.h"
#include "native/base_layer.h"
#include "native/meta_info.h"
#include "native/platform.h"
#include "shell/logo_splash.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr std::string_view kFirstRunSetting = "isFirstRun";

}  // namespace

void Startup::prepareSound() {
    AudioManager::preloadEffect(Resource::RES_SOUND_BUTTON);
    AudioManager::setBV(kMusicVolume);
    AudioManager::setEV(1);
}

void Startup::run() {
    prepareSound();
    if (runtime().platform != Platform::Android) return chooseRoad();
    engine().director.replaceScene(make<SplashScene>([this] { chooseRoad(); }));
}

void Startup::chooseRoad() {
    Settings& settings = runtime().settings;
    // A missing setting counts as a first run. Without a battle route the setting stays untouched,
    // so the prologue is still due at a later launch.
    if (!settings.getBool(kFirstRunSetting, true) || !routes_.has<route::Battle>()) return showUpdateOrLogin();

    // Noted now, so that a prologue that is cut short does not play again.
    settings.setBool(kFirstRunSetting, false);
    // Replaces the whole context, so fields not named here return to their defaults. It has to be
    // set before the battle scene is shown.
    battleContext() = {.requestBattleType = BattleRequestType::TYPE_MOVIE};
    scenes_.showAtOnce(routes_.targetOf(route::Battle{}));
}

void Startup::showUpdateOrLogin() {
    if (metaInfo().OPEN_UPDATE == true && routes_.has<route::Update>()) {
        return scenes_.showAtOnce(routes_.targetOf(route::Update{}));
    }
    // Reached only when no update screen is shown; that branch returns without connecting.
    start();
    if (routes_.has<route::Login>()) scenes_.showAtOnce(routes_.targetOf(route::Login{}));
}

void Startup::reloadFiles() {
    engine().animations.clear();
    engine().textures.clear();
    // Every sound read so far, the prologue's among them, is read again from where the update put it.
    AudioManager::unloadEffects();
    // Must follow the unloading, or the button sound preloaded here would be dropped again.
    prepareSound();
}

void Startup::start() {
    // An older native layer connects by itself.
    if (Util::getAPILevel() < 1 || baseLayer().socket().isConnected()) return;
    baseLayer().connect();
    connecting.emit();
}

void Startup::addEntrance(std::string name, Needs needs, Callback<> open) {
    entrances_[std::move(name)] = {needs, std::move(open)};
}

std::vector<std::string> Startup::entranceNames() const {
    const auto names = std::views::keys(entrances_);
    return {names.begin(), names.end()};
}

// True means that the name is known, not that the screen is open already: with `Needs::Login` it
// opens only once the player has reached the hub.
bool Startup::runFrom(const std::string& entrance) {
    const auto found = entrances_.find(entrance);
    if (found == entrances_.end()) return false;
    const Callback<> open = found->second.open;
    if (found->second.needs == Needs::Nothing) {
        // This way skips `run`, so the sound has to be prepared here.
        prepareSound();
        open();
        return true;
    }
    run();
    awaitingHub_ = scheduleFunc(
        [this, open] {
            // Being up is not enough: the hub must also have finished loading before another
            // screen opens over it.
            if (!isUp<route::Home>() || scenes_.isLoading()) return;
            awaitingHub_.stop();
            open();
        },
        0);
    return true;
}

}  // namespace velmoran

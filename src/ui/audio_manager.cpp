/*
 * Routes sound requests to the engine through static calls on the current instance, which holds
 * the switch, the last music and the latest id for each effect file.
 */
#include "ui/audio_manager.h"

#include "content/resource.h"
#include "core/log.h"
#include "core/runtime.h"

namespace velmoran {

AudioManager::AudioManager(Audio& audio) : audio_(audio), open_(runtime().settings.getBool(kSwitchSetting, true)) {}

void AudioManager::open() {
    // Must come before `playBgMusic`, which returns at once while the switch is off.
    current().open_ = true;
    playBgMusic(Resource::RES_MUSIC_BG_FACE);
}

void AudioManager::close() {
    current().open_ = false;
    stopBgMusic();
}

void AudioManager::playBgMusic(std::string_view path, bool loop) {
    if (!isOpen()) return;
    audio().playMusic(path, loop);
    current().resName_ = path;
}

void AudioManager::playEffect(std::string_view path, bool loop) {
    if (!isOpen() || path.empty()) return;
    // A repeat overwrites the earlier id, so `stopEffect` reaches just the newest play of a path.
    current().effects_[std::string(path)] = audio().playEffect(path, loop);
}

void AudioManager::stopEffect(std::string_view path) {
    // `extract` also forgets the id, so a second stop does nothing.
    if (const auto latest = current().effects_.extract(std::string(path))) audio().stopEffect(latest.mapped());
}

void AudioManager::preloadEffect(std::string_view path) {
    if (path.empty()) return;
    log::info("[audio] preload:{}", path);
    audio().preloadEffect(path);
}

}  // namespace velmoran

/*
 * Plays one piece of music at a time and overlapping effects through SDL_mixer. Playing a sound
 * first loads it, logs a failure and only then starts it. Without a device `mixer_` stays null:
 * files are still looked up, the music state is still kept and effects still get ids, but nothing
 * sounds.
 */
#include "engine/audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log.h"
#include "core/runtime.h"

namespace velmoran {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kFreeChannel = -1;
constexpr int kForever = -1;
constexpr size_t kRecentEffects = 256;

struct FreeSound {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Undoes the initialisation above, as no `Mixer` will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    return true;
}

/// The mixer is handed a stream, since it would judge a path by its ending.
SDL_RWops* openStream(const Path& file) {
    return SDL_RWFromFile(file.c_str(), "rb");
}

// Maps 0 to 1 onto the mixer's whole steps, so 0.5 becomes 64 of 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

/// The open device and the sounds that are loaded for it.
struct Audio::Mixer {
    ~Mixer() {
        // The sounds must be freed while the device is still open. Left to the members' own
        // destructors, they would go after this body has closed it.
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A channel remembers just its latest effect, so the id of an effect whose channel has been
    // reused is no longer found, and stopping it cannot cut off the newer sound.
    std::optional<int> channelOf(EffectId effect) const {
        const auto found = std::ranges::find(channels, effect);
        if (effect == EffectId::None || found == channels.end()) return std::nullopt;
        return static_cast<int>(found - channels.begin());
    }

    std::unique_ptr<Mix_Music, FreeSound> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeSound>, std::less<>> effects;
    std::array<EffectId, kEffectChannels> channels{};  ///< The latest play of each.
};

Audio::Audio() {
    if (!openDevice()) {
        log::info("[audio] no device, so no sound: {}", SDL_GetError());
        return;
    }
    mixer_ = std::make_unique<Mixer>();
    setMusicVolume(1);
    setEffectsVolume(1);
}

Audio::~Audio() = default;

void Audio::close() {
    // After this the object behaves as if no device had been found.
    stopMusic();
    mixer_.reset();
}

void Audio::playMusic(std::string_view file, bool loop) {
    std::string name(file);  // `file` may view `music_`, which stopping clears.
    stopMusic();
    if (!reportUnless(loadMusic(name), name)) return;
    music_ = std::move(name);
    musicLoops_ = loop;
    rewindMusic();
}

void Audio::stopMusic(bool release) {
    musicState_ = MusicState::Stopped;
    if (mixer_) Mix_HaltMusic();
    // Without `release` the name and the loaded music stay, so that `rewindMusic` can start it
    // again.
    if (!release) return;
    music_.clear();
    if (mixer_) mixer_->music.reset();
}

void Audio::pauseMusic() {
    if (musicState_ != MusicState::Playing) return;
    musicState_ = MusicState::Paused;
    if (mixer_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (musicState_ != MusicState::Paused) return;
    musicState_ = MusicState::Playing;
    if (mixer_) Mix_ResumeMusic();
}

void Audio::rewindMusic() {
    // The name is set only after a successful load, so an empty one means that there is nothing to
    // play.
    if (music_.empty()) return;
    musicState_ = MusicState::Playing;
    if (mixer_) Mix_PlayMusic(mixer_->music.get(), musicLoops_ ? kForever : 0);
}

bool Audio::isMusicPlaying() const {
    // The mixer is asked too, because the state stays at Playing when a piece ends by itself.
    // Without a device, music counts as playing until it is paused or stopped, even if it does not
    // loop.
    return musicState_ == MusicState::Playing && (!mixer_ || Mix_PlayingMusic() != 0);
}

EffectId Audio::playEffect(std::string_view file, bool loop) {
    if (!reportUnless(loadEffect(file), file)) return EffectId::None;

    // The id is given out even if no channel turns out to be free; such an effect simply never
    // counts as playing.
    const EffectId effect{++effectsStarted_};
    if (mixer_) {
        // With a mixer, a successful `loadEffect` has left an entry, so `find` succeeds here.
        const int channel =
            Mix_PlayChannel(kFreeChannel, mixer_->effects.find(file)->second.get(), loop ? kForever : 0);
        if (channel >= 0) mixer_->channels.at(channel) = effect;  // With every channel busy, one more is not missed.
    }
    recentEffects_.emplace_back(file);
    // Keeps the latest 256 names and drops the oldest.
    if (recentEffects_.size() > kRecentEffects) recentEffects_.pop_front();
    return effect;
}

void Audio::stopEffect(EffectId effect) {
    if (!mixer_) return;
    if (const auto channel = mixer_->channelOf(effect)) Mix_HaltChannel(*channel);
}

void Audio::stopAllEffects() {
    if (mixer_) Mix_HaltChannel(kEveryChannel);
}

bool Audio::isEffectPlaying(EffectId effect) const {
    if (!mixer_) return false;
    const auto channel = mixer_->channelOf(effect);
    return channel && Mix_Playing(*channel) != 0;
}

void Audio::preloadEffect(std::string_view file) {
    reportUnless(loadEffect(file), file);
}

// SDL_mixer halts the channels that still play a chunk when it is freed, so unloading cuts the
// effect short.
void Audio::unloadEffect(std::string_view file) {
    if (mixer_) mixer_->effects.erase(std::string(file));
}

void Audio::unloadEffects() {
    if (mixer_) mixer_->effects.clear();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_) Mix_Volume(kEveryChannel, mixerVolume(effectsVolume_));
}

bool Audio::loadMusic(std::string_view file) {
    const auto path = runtime().files.find(file);
    // Without a mixer, finding the file is enough, so missing files are reported on silent
    // machines as well.
    if (!path || !mixer_) return path.has_value();
    // SDL_TRUE hands the stream to the mixer, which closes it even if loading fails.
    mixer_->music.reset(Mix_LoadMUS_RW(openStream(*path), SDL_TRUE));
    return mixer_->music != nullptr;
}

bool Audio::loadEffect(std::string_view file) {
    if (mixer_ && mixer_->effects.contains(file)) return true;
    const auto path = runtime().files.find(file);
    if (!path || !mixer_) return path.has_value();
    Mix_Chunk* samples = Mix_LoadWAV_RW(openStream(*path), SDL_TRUE);
    // A failed load leaves no entry, so the next request tries the file again.
    if (samples != nullptr) mixer_->effects[std::string(file)].reset(samples);
    return samples != nullptr;
}

bool Audio::reportUnless(bool loaded, std::string_view file) {
    // `emplace` reports true just for a name not seen before, so a sound that keeps failing is
    // logged once.
    if (!loaded && reported_.emplace(file).second) log::fault("missing or broken sound: {}", file);
    return loaded;
}

}  // namespace velmoran

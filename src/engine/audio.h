#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace velmoran {

/// One play of an effect.
enum class EffectId { None };

/// One channel of music and many of effects. Files are named as in the package and recognised by their content.
/// Without a sound device everything is accepted and nothing is heard. A missing or broken file logs one fault.
class Audio {
public:
    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Gives the device back; from then on all is silent.
    void close();
    bool hasDevice() const { return mixer_ != nullptr; }

    void playMusic(std::string_view file, bool loop);
    /// Music that is not released can be started again by `rewindMusic`.
    void stopMusic(bool release = true);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;

    EffectId playEffect(std::string_view file, bool loop = false);
    /// Does nothing when that play has ended.
    void stopEffect(EffectId effect);
    void stopAllEffects();
    bool isEffectPlaying(EffectId effect) const;
    void preloadEffect(std::string_view file);
    /// Frees the file's samples, which ends its plays.
    void unloadEffect(std::string_view file);
    /// Frees every file's samples, which ends all plays.
    void unloadEffects();

    /// Volumes run from 0 to 1.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    /// The file in the music channel, with or without a device; empty once it is released.
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoops_; }
    /// The files of the latest effects that were started, oldest first, with or without a device.
    const std::deque<std::string>& recentEffects() const { return recentEffects_; }

private:
    struct Mixer;
    enum class MusicState { Stopped, Playing, Paused };

    bool loadMusic(std::string_view file);
    bool loadEffect(std::string_view file);
    bool reportUnless(bool loaded, std::string_view file);

    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    bool musicLoops_ = false;
    MusicState musicState_ = MusicState::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int effectsStarted_ = 0;
    std::deque<std::string> recentEffects_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace velmoran

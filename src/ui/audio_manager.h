#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/current.h"
#include "engine/audio.h"

namespace velmoran {

/// Plays the game's music and effects, behind the player's sound switch. The switch only keeps sounds from starting.
class AudioManager : public Current<AudioManager> {
public:
    /// The setting that the switch starts from. Whoever offers the switch to the player stores it.
    static constexpr std::string_view kSwitchSetting = "open_sound";

    explicit AudioManager(Audio& audio);

    /// Turns the switch on, and starts the title music.
    static void open();
    /// Turns the switch off, and stops the music. Running effects play to their end.
    static void close();
    static bool isOpen() { return current().open_; }

    static void playBgMusic(std::string_view path, bool loop = true);
    static void stopBgMusic(bool release = true) { audio().stopMusic(release); }
    static void pauseBgMusic() { audio().pauseMusic(); }
    static void resumeBgMusic() { audio().resumeMusic(); }
    static void rewindBgMusic() { audio().rewindMusic(); }
    static bool isPlayingBgMusic() { return audio().isMusicPlaying(); }
    /// The music that was started last; empty before the first.
    static const std::string& resName() { return current().resName_; }

    /// An empty path plays nothing.
    static void playEffect(std::string_view path, bool loop = false);
    /// Stops the latest play of the file.
    static void stopEffect(std::string_view path);
    static void stopAllEffects() { audio().stopAllEffects(); }
    static void preloadEffect(std::string_view path);
    static void unloadEffect(std::string_view path) { audio().unloadEffect(path); }
    static void unloadEffects() { audio().unloadEffects(); }

    /// The volume of effects, 0 to 1.
    static void setEV(float volume) { audio().setEffectsVolume(volume); }
    static float getEV() { return audio().effectsVolume(); }
    /// The volume of music, 0 to 1.
    static void setBV(float volume) { audio().setMusicVolume(volume); }
    static float getBV() { return audio().musicVolume(); }

    /// Gives the sound device back for the rest of the run.
    static void destroy() { audio().close(); }

private:
    static Audio& audio() { return current().audio_; }

    Audio& audio_;
    bool open_;
    std::string resName_;
    std::map<std::string, EffectId, std::less<>> effects_;
};

}  // namespace velmoran

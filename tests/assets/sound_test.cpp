/*
 * Checks the bundled sounds by decoding each file and measuring its samples. The fixture lists the
 * files and opens the audio, `measure` reduces a file to a few levels, and the tests hold these
 * against limits, with stricter ones for music because it loops.
 */
#include <cmath>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "engine/audio.h"
#include "support/audio_driver.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

// The magnitude of the lowest 16-bit sample, so levels run from 0 to 1.
constexpr double kFullScale = 32768;
constexpr size_t kSamplesASecond = 2 * 44100;

/// A file as the device gets it, measured in fractions of full scale.
struct Levels {
    double peak = 0;
    double quietestSecond = 1;  ///< The root mean square, leaving out the last seconds, in which a piece may die away.
    double stepAtTheLoop = 0;
};

Levels measure(const Path& file) {
    // SDL_mixer converts to the format of the opened device, so this needs the fixture's audio to
    // be up.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    // A file that does not load has a peak of 0, which fails the lower limit in both tests.
    if (!sound) return {};
    const auto* samples = reinterpret_cast<const int16_t*>(sound->abuf);
    const size_t count = sound->alen / sizeof(int16_t);

    // Samples of the two channels alternate, so `count - 2` is the last one of the channel that
    // `samples[0]` starts. A jump from 1000 to -1000 gives 2000 / 32768 = 0.061, over the limit of
    // 0.05.
    Levels levels{.stepAtTheLoop = std::abs(samples[count - 2] - samples[0]) / kFullScale};
    double energy = 0;
    for (size_t i = 0; i < count; ++i) {
        const double sample = samples[i] / kFullScale;
        levels.peak = std::max(levels.peak, std::abs(sample));
        energy += sample * sample;
        // Of a piece of exactly 10 seconds, seconds 1 to 7 are measured and the last three left
        // out. One shorter than 4 seconds has none measured and keeps the initial 1.
        if ((i + 1) % kSamplesASecond == 0 && i + 3 * kSamplesASecond < count) {
            levels.quietestSecond = std::min(levels.quietestSecond, std::sqrt(energy / kSamplesASecond));
            energy = 0;
        }
    }
    return levels;
}

class PackageSound : public testing::Test {
protected:
    /// The names of the music files, or of all other sounds.
    std::vector<std::string> files(bool music) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
            const std::string name = entry.path().lexically_relative(package);
            const bool sound = name.ends_with(".mp3") || name.ends_with(".wav");
            // Comparing with the flag picks the music folder when it is true and everything
            // outside it when it is false.
            if (sound && name.starts_with("music/") == music) names.push_back(name);
        }
        // With no files the loops in the tests would pass without checking a thing.
        EXPECT_FALSE(names.empty());
        return names;
    }

    // The order matters, as members are built from top to bottom and destroyed in reverse: `run`
    // takes `package` and `folder`, and `driver` is in place before `audio`.
    LogWatch log;
    TempFolder folder;
    Path package = bundledFolder("package");
    Runtime run{package, folder.path()};
    AudioDriver driver{AudioDriver::kDummy};
    Audio audio;
};

TEST_F(PackageSound, MusicPlaysWithoutGapsClippingOrAClickAtTheLoop) {
    for (const std::string& name : files(true)) {
        SCOPED_TRACE(name);
        audio.playMusic(name, true);
        EXPECT_TRUE(audio.isMusicPlaying());

        const Levels levels = measure(package / name);
        EXPECT_GT(levels.peak, 0.3);
        EXPECT_LT(levels.peak, 0.98);
        EXPECT_GT(levels.quietestSecond, 0.02);
        EXPECT_LT(levels.stepAtTheLoop, 0.05);
    }
}

TEST_F(PackageSound, EveryCueLoadsAndIsAudibleWithoutClipping) {
    for (const std::string& name : files(false)) {
        SCOPED_TRACE(name);
        audio.preloadEffect(name);

        const Levels levels = measure(package / name);
        EXPECT_GT(levels.peak, 0.15);
        EXPECT_LT(levels.peak, 0.98);
    }
}

}  // namespace
}  // namespace velmoran

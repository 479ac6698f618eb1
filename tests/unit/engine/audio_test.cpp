/*
 * Checks effects and music against a dummy sound device, and music also without any device.
 * Effects are addressed by the id that playEffect returns, while there is one piece of music at a
 * time. Sounds are tiny files written to a temporary folder, and bad ones are recognised by the
 * faults they log.
 */
#include <gtest/gtest.h>

#include "core/runtime.h"
#include "engine/audio.h"
#include "support/audio_driver.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

using namespace std::string_literals;

/// A WAVE file of four samples.
const std::string kWave = "RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
                          "data\x08\0\0\0\0\0\0\x10\0\0\0\xF0"s;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // The content is WAVE data despite the ending, and it has to load all the same.
        EXPECT_TRUE(writeFileAtomically(folder / "tone.mp3", kWave));
        EXPECT_TRUE(writeFileAtomically(folder / "broken.mp3", "This is a text and no sound."));
    }

    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // runtime that is given its path, and the log watches from beginning to end.
    LogWatch log;
    TempFolder folder;
    Runtime run{folder.path(), folder.path()};
    AudioDriver driver{AudioDriver::kDummy};
};

TEST_F(AudioTest, AnEndedPlayCannotStopTheOneThatTookItsChannel) {
    Audio audio;
    // Looped, so that the four samples do not run out before the checks.
    const EffectId first = audio.playEffect("tone.mp3", true);
    const EffectId second = audio.playEffect("tone.mp3", true);
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));

    const EffectId third = audio.playEffect("tone.mp3", true);
    // The first id is stale by now; stopping it again must leave the third play alone, even on the
    // same channel.
    audio.stopEffect(first);
    EXPECT_TRUE(audio.isEffectPlaying(second));
    EXPECT_TRUE(audio.isEffectPlaying(third));

    audio.unloadEffect("tone.mp3");
    EXPECT_FALSE(audio.isEffectPlaying(third));
}

TEST_F(AudioTest, AnEffectIsReadOnceUntilAllAreUnloaded) {
    Audio audio;
    ASSERT_NE(audio.playEffect("tone.mp3"), EffectId::None);
    // Replaced on disk, as an update replaces it: the samples read before still play.
    ASSERT_TRUE(writeFileAtomically(folder / "tone.mp3", "This is a text and no sound."));
    EXPECT_NE(audio.playEffect("tone.mp3"), EffectId::None);

    audio.unloadEffects();
    // With the samples unloaded the file is read again, and now it holds only text.
    EXPECT_EQ(audio.playEffect("tone.mp3"), EffectId::None);
    EXPECT_EQ(log.takeFaults("tone.mp3"), 1);
}

TEST_F(AudioTest, MusicBehavesAlikeWithAndWithoutADevice) {
    for (const char* name : {AudioDriver::kDummy, AudioDriver::kNone}) {
        SCOPED_TRACE(name);
        // Selected before the Audio below is made, since that is what opens the device.
        const AudioDriver chosen(name);
        Audio audio;
        ASSERT_EQ(audio.hasDevice(), name == AudioDriver::kDummy);

        audio.playMusic("tone.mp3", true);
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());

        // Stopped this way the music stays loaded: resuming does nothing, but rewinding starts it
        // again. After the plain stop further down, rewinding has nothing to start.
        audio.stopMusic(false);
        audio.resumeMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.rewindMusic();
        EXPECT_TRUE(audio.isMusicPlaying());

        audio.stopMusic();
        audio.rewindMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
    }
}

TEST_F(AudioTest, ABadFileLogsOneFaultAndPlaysNothing) {
    Audio audio;
    for (const char* file : {"absent.mp3", "broken.mp3"}) {
        // Good music plays first, to show that a failed change of music also ends the old one.
        audio.playMusic("tone.mp3", true);
        audio.playMusic(file, true);
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_EQ(audio.playEffect(file), EffectId::None);
        // The file was tried as music and as an effect, yet only one fault is logged for it.
        EXPECT_EQ(log.takeFaults(file), 1);
    }

    audio.close();
    audio.playEffect("tone.mp3");
    audio.playEffect("lost.mp3");
    // Even after closing, an effect that can be found is noted as played; the missing one is only
    // logged.
    EXPECT_EQ(audio.recentEffects(), std::deque{"tone.mp3"s});
    EXPECT_EQ(log.takeFaults("lost.mp3"), 1);
}

}  // namespace
}  // namespace velmoran

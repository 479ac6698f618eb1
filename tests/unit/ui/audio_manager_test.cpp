/*
 * Checks AudioManager's static calls against the mixer on a dummy audio driver. Each test builds a
 * manager over the fixture's Audio, then reads back what plays from the manager, from Audio and
 * from SDL_mixer's own channel count.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "content/resource.h"
#include "core/runtime.h"
#include "support/audio_driver.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"
#include "ui/audio_manager.h"

namespace velmoran {
namespace {

class AudioManagerTest : public testing::Test {
protected:
    // Channel -1 asks SDL_mixer for the number of all playing channels.
    static int runningEffects() { return Mix_Playing(-1); }

    LogWatch log;
    TempFolder folder;
    Runtime run{bundledFolder("package"), folder.path()};
    // Declared before audio, so that the driver is still there when audio is destroyed.
    AudioDriver driver{AudioDriver::kDummy};
    Audio audio;
};

TEST_F(AudioManagerTest, ARunThatStartsMutedIsSilentUntilTheSwitchIsTurnedOn) {
    // Set before the manager is made, as the run has to start muted.
    run.settings.setBool("open_sound", false);
    const AudioManager manager(audio);
    AudioManager::playBgMusic(Resource::RES_MUSIC_BG_HOME);
    AudioManager::playEffect(Resource::RES_SOUND_BUTTON);
    EXPECT_FALSE(AudioManager::isPlayingBgMusic());
    EXPECT_EQ(AudioManager::resName(), "");
    EXPECT_TRUE(audio.recentEffects().empty());

    AudioManager::open();
    EXPECT_TRUE(AudioManager::isPlayingBgMusic());
    EXPECT_TRUE(audio.musicLoops());

    AudioManager::playEffect(Resource::RES_SOUND_MONEYTREE, true);
    AudioManager::close();
    EXPECT_FALSE(AudioManager::isPlayingBgMusic());
    // The name is that of the music which open started, not the RES_MUSIC_BG_HOME asked for while
    // muted. close ends the music but leaves the looping effect running.
    EXPECT_EQ(AudioManager::resName(), Resource::RES_MUSIC_BG_FACE);
    EXPECT_EQ(runningEffects(), 1);
}

TEST_F(AudioManagerTest, StoppingAFileEndsOnlyItsLatestPlay) {
    const AudioManager manager(audio);
    // An empty name starts nothing, as the count of 2 below shows.
    AudioManager::playEffect("");
    AudioManager::playEffect(Resource::RES_SOUND_BOY, true);
    AudioManager::playEffect(Resource::RES_SOUND_BOY, true);

    AudioManager::stopEffect(Resource::RES_SOUND_GIRL);
    EXPECT_EQ(runningEffects(), 2);
    AudioManager::stopEffect(Resource::RES_SOUND_BOY);
    // The file's latest play has already ended, so this second stop does nothing; the earlier play
    // goes on until stopAllEffects.
    AudioManager::stopEffect(Resource::RES_SOUND_BOY);
    EXPECT_EQ(runningEffects(), 1);
    AudioManager::stopAllEffects();
    EXPECT_EQ(runningEffects(), 0);
}

}  // namespace
}  // namespace velmoran

/*
 * Checks the sounds of figures and skills from both sides: one row against its expected values,
 * then the named resources against the rows that use them. The usage tests gather the file names
 * of all rows in a set and look up each resource there, so a resource that no row mentions fails.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/skill_cfg.h"
#include "content/sound_cfg.h"
#include "core/files.h"

namespace velmoran {
namespace {

class Cries : public testing::Test {
protected:
    // Both tables are needed: the first two tests read the figures' rows and the last one the
    // skills' rows.
    static void SetUpTestSuite() {
        SoundCfg::load(readFile(bundledFolder("data") / "figure_sounds.json").value());
        SkillCfg::load(readFile(bundledFolder("data") / "skill_looks.json").value());
    }
};

TEST_F(Cries, TheMalePlayersRowIsTheGivenOne) {
    const SoundCfg* row = SoundCfg::find(SoundCfg::kMalePlayer);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->attackSound, "shaonian_attack.mp3");
    EXPECT_EQ(row->hitSound, "");
    EXPECT_EQ(row->text, "陷阵之志，有死无生！");
    EXPECT_EQ(row->voice, "boy.mp3");
    EXPECT_EQ(row->voicetime, 2);
    // The row holds the voice's file, not its key, hence the lookup.
    EXPECT_EQ(row->skillSound, VoiceRes::find("SND_NANHA")->file);
}

// A named cry that no figure gives out is never heard.
TEST_F(Cries, EveryNamedVoiceIsSomeFiguresCry) {
    std::set<std::string> heard;
    for (int figure = SoundCfg::kFemalePlayer; figure < 1000; ++figure) {
        // Only the skill sound and the voice count as cries; a file used just as attack or hit
        // sound would not be enough.
        if (const SoundCfg* row = SoundCfg::find(figure)) heard.insert({row->skillSound, row->voice});
    }
    // Fixes the size of the voice table, so adding or removing a voice means changing this number
    // too.
    EXPECT_EQ(VoiceRes::all().size(), 43u);
    for (const VoiceRes& voice : VoiceRes::all()) EXPECT_TRUE(heard.contains(std::string(voice.file))) << voice.key;
}

TEST_F(Cries, EverySkillSoundIsTheHitSoundOfSomeSkill) {
    std::set<std::string> heard;
    for (int id = 0; id <= 10000; ++id) {
        // Either place is enough: the sound of the hit or the one of the flight.
        if (const SkillCfg* row = SkillCfg::find(id)) heard.insert({row->sound, row->soundFlying});
    }
    for (const char* key :
         {"SND_HENGSAO",         "SND_BAIGUJING",      "SND_CAOCAO",         "SND_CI",       "SND_COMMON_KNIFE",
          "SND_DANTI",           "SND_DAQIAO",         "SND_DOUHUANG",       "SND_GUANYU",   "SND_HEISHANLAOYAO",
          "SND_HUANGZHONG_EMIT", "SND_HUANGZHONG_HIT", "SND_LIGHTING",       "SND_NEZHA",    "SND_NIUMOWANG",
          "SND_SUNWUKONG",       "SND_TIANSHI",        "SND_TIESHANGONGZHU", "SND_WUSHEN",   "SND_XIAOBAILONG",
          "SND_XIAOLONGNV",      "SND_XIAOQIAO",       "SND_ZHAOYUN",        "SND_DIAOCHAN", "SND_DONGHUANGZHONG",
          "SND_JINGGUZHOU",      "SND_ZHANGFEI"}) {
        const SkillRes* sound = SkillRes::find(key);
        // The path is read next, so an unknown key ends the test here instead of reading through
        // null.
        ASSERT_NE(sound, nullptr) << key;
        EXPECT_TRUE(heard.contains(std::string(sound->path))) << key;
    }
}

}  // namespace
}  // namespace velmoran

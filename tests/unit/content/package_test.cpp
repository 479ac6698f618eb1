/*
 * Loads the pictures, animations, particle files and fonts of the package through the engine, and
 * checks that the files named by the skill and sound tables are there. One helper lists files by
 * ending; the tests hand its names to the engine's caches or to the runtime's files. Most loops
 * would pass silently over nothing, so the helper and the table test also check that they found
 * something.
 */
#include <algorithm>

#include "content/skill_cfg.h"
#include "content/sound_cfg.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/fonts.h"
#include "engine/particle_config.h"
#include "engine/texture_cache.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

/// Whatever the engine cannot load logs a fault, which fails the test.
class PackageTest : public StageTest {
protected:
    /// The package's files with one of the endings, under the names by which the client asks for them.
    static std::vector<Path> filesEndingIn(std::initializer_list<std::string_view> endings) {
        constexpr std::string_view kDense = "@2x";
        const Path& package = runtime().files.packageFolder();
        std::vector<Path> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(package)) {
            std::string name = entry.path().lexically_relative(package).string();
            if (std::ranges::none_of(endings, [&](auto ending) { return name.ends_with(ending); })) continue;
            if (const size_t mark = name.find(kDense); mark != name.npos) name.erase(mark, kDense.size());
            names.emplace_back(name);
        }
        // A mistyped ending would otherwise give the calling test an empty loop that passes.
        EXPECT_FALSE(names.empty());
        return names;
    }
};

TEST_F(PackageTest, EveryPictureLoadsAndFitsATexture) {
    constexpr float kLargestSide = 4096;
    for (const Path& file : filesEndingIn({".png", ".jpg", ".pvr.ccz"})) {
        const Size size = engine().textures.get(file.string())->size();
        EXPECT_LE(std::max(size.width, size.height), kLargestSide) << file;
        // Dropped after each file, so that the cache does not gather the pictures of the whole
        // package.
        engine().textures.dropUnused();
    }
}

TEST_F(PackageTest, EveryAnimationLoadsWithItsSheet) {
    for (const Path& file : filesEndingIn({".ExportJson", ".ctn"})) {
        EXPECT_FALSE(engine().animations.get(file.string())->movements.empty()) << file;
        engine().animations.dropUnused();
        engine().textures.dropUnused();
    }
}

TEST_F(PackageTest, EveryParticleFileEmitsAndHasItsTexture) {
    for (const Path& file : filesEndingIn({".plist"})) {
        // A file that cannot be read has no value, and the exception from value() fails the test.
        const auto config = ParticleConfig::parse(runtime().files.read(file.string()).value());
        ASSERT_TRUE(config) << file;
        // The product is zero as soon as one factor is, so a single comparison covers all three.
        EXPECT_GT(config->maxParticles * config->emissionRate * config->life.value, 0) << file;
        // The texture's name is relative to the folder of the particle file, not to the package.
        EXPECT_TRUE(TextureCache::exists((file.parent_path() / config->textureFileName).string())) << file;
    }
}

/// The skill and cry tables name their effects and sounds by key; each key's file is in the package. A key that the
/// tables do not know logs a fault as the rows are read.
TEST_F(PackageTest, EverySkillAndFigureHasTheEffectsAndCriesItNames) {
    constexpr int kHighestId = 2000;
    // The rows name pictures as well as sounds and animations, so a name counts as packed when
    // either lookup knows it.
    const auto packed = [](const std::string& file) {
        return TextureCache::exists(file) || runtime().files.find(file).has_value();
    };
    int skills = 0;
    for (int id = 0; id <= kHighestId; ++id) {
        const SkillCfg* row = SkillCfg::find(id);
        // Ids have gaps; a missing row is no failure, which is why the rows are counted.
        if (!row) continue;
        ++skills;
        for (const std::string* file : {&row->effectName, &row->explodeName, &row->sound, &row->soundFlying}) {
            EXPECT_TRUE(file->empty() || packed(*file)) << "skill " << id << ": " << *file;
        }
    }
    int figures = 0;
    for (int id = SoundCfg::kFemalePlayer; id <= kHighestId; ++id) {
        const SoundCfg* row = SoundCfg::find(id);
        if (!row) continue;
        ++figures;
        for (const std::string* file : {&row->attackSound, &row->hitSound, &row->voice, &row->skillSound}) {
            // The rows hold bare file names, so the folder is added here. An empty name means that
            // the figure has no such sound.
            EXPECT_TRUE(file->empty() || packed("voices/" + *file)) << "figure " << id << ": " << *file;
        }
    }
    for (const VoiceRes& voice : VoiceRes::all()) EXPECT_TRUE(packed("voices/" + std::string(voice.file))) << voice.key;
    // Tables that came out empty would pass both loops; these lower bounds catch that.
    EXPECT_GT(skills, 10);
    EXPECT_GT(figures, 10);
}

TEST_F(PackageTest, EveryFontHasChineseCharacters) {
    Fonts& fonts = engine().fonts;
    for (const Path& file : filesEndingIn({".ttf", ".TTF"})) {
        // A full-width character should advance by about 1; anything from 0.95 to 1.05 passes.
        EXPECT_NEAR(fonts.advance(fonts.face(file.string()), U'神'), 1, 0.05) << file;
    }
}

}  // namespace
}  // namespace velmoran

/*
 * Checks how skill rows come out of the bundled JSON table: the shape of an effect, the tuning
 * values and the sounds. The table is loaded once into static storage, and the tests only look
 * rows up in it by id. Shapes are also checked directly, from resource path to shape, without a
 * row.
 */
#include <gtest/gtest.h>

#include "content/skill_cfg.h"
#include "core/files.h"

namespace velmoran {
namespace {

using enum EffectType;

class SkillTable : public testing::Test {
protected:
    // Runs once before the first test of the suite. A missing file throws from value(), so no test
    // runs against an empty table.
    static void SetUpTestSuite() { SkillCfg::load(readFile(bundledFolder("data") / "skill_looks.json").value()); }
};

TEST_F(SkillTable, TheShapesOfTheKeysAreTheirGroupWordsButALaterWordWins) {
    // The lookup takes the path, while the shape comes from the key listed for that path. A sound
    // has no shape and gives nullopt.
    const std::pair<std::string_view, std::optional<EffectType>> shapes[] = {
        {"skill_effects/22wushenjineng01.ExportJson", SINGLE},
        {"skill_effects/baozha.ExportJson", ALL},  // SINGLE_FIRE_BALL_EXPLODE holds "ALL_" in "BALL_"
        {"skill_effects/firewall.ExportJson", ROW},
        {"skill_effects/wlgcq.ExportJson", COL},
        {"skill_effects/01dadaofeng.ExportJson", BIGLINE},
        {"skill_effects/crescent moon.ExportJson", LINE},
        {"skill_effects/Bomb.ExportJson", PARABOLA},
        {"projectile/arrow.pvr.ccz", BULLET},
        {"projectile/tianshi_01.png", RAIN},
        {"skill_effects/49dajijineng.ExportJson", SINGLE},
        {"skill_sound/skill_ci.mp3", std::nullopt},
    };
    for (const auto& [path, shape] : shapes) EXPECT_EQ(SkillRes::typeOf(path), shape) << path;
}

TEST_F(SkillTable, RowsTakeTheirTuningAndKeepWhatTheyWriteThemselves) {
    const SkillCfg* zhangfei = SkillCfg::find(4);
    ASSERT_TRUE(zhangfei);
    EXPECT_EQ(zhangfei->sound, "skill_sound/skill_zhangfeijineng.mp3");
    EXPECT_EQ(zhangfei->dir, ForceDir::BACK);
    // Row 5 exists but has no sound, which reads as an empty text.
    EXPECT_EQ(SkillCfg::find(5)->sound, "");

    const SkillCfg* rain = SkillCfg::find(2);
    EXPECT_EQ(rain->effectType, RAIN);
    EXPECT_EQ(rain->count, 5);
    EXPECT_EQ(rain->explodeType, ALL);
    EXPECT_EQ(rain->soundFlying, "skill_sound/skill_huangzhong_emit.mp3");

    const SkillCfg* lightning = SkillCfg::find(8);
    EXPECT_EQ(lightning->effectType, SINGLE);
    EXPECT_EQ(lightning->explodeType, SINGLE);
    EXPECT_FLOAT_EQ(lightning->scale, 1.5f);
    EXPECT_FLOAT_EQ(lightning->speed, 0.4f);
    EXPECT_EQ(lightning->dir, ForceDir::UP);

    EXPECT_EQ(SkillCfg::find(12)->effectType, SINGLE);
    EXPECT_EQ(SkillCfg::find(3)->linespeed, 0.6f);
    EXPECT_TRUE(SkillCfg::find(13)->effectName.empty());
    // An unknown id gives null, so callers have to check before they read a row.
    EXPECT_EQ(SkillCfg::find(99), nullptr);
}

TEST_F(SkillTable, EveryShapeIsUsedBySomeRow) {
    std::set<EffectType> used;
    for (int id = 0; id <= 10000; ++id) {
        // The shape is optional: a row without one is passed over, not counted as a shape of its
        // own.
        if (const SkillCfg* row = SkillCfg::find(id); row && row->effectType) used.insert(*row->effectType);
    }
    // As many as the different shapes expected in the path test above: SINGLE, ALL, ROW, COL,
    // BIGLINE, LINE, PARABOLA, BULLET and RAIN.
    EXPECT_EQ(used.size(), 9u);
}

}  // namespace
}  // namespace velmoran

/*
 * Runs a one-particle emitter through the robot's clock and checks where the particle is by the
 * color on the screen. The fixture writes the texture and property list to disk and loads the
 * system from there, so file reading is exercised too. Tests then change the live config before
 * the first step, while no particle has been born yet. A last test covers writing, parsing and a
 * file that cannot be parsed.
 */
#include "engine/particle_system.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineParticles : public StageTest {
protected:
    /// One red particle of 20 units that lives for two seconds.
    ParticleSystem& addSpark() {
        const ParticleConfig::VariedColor red{{{1}, {0}, {0}, {1}}};
        // The cap of one holds the count down despite the high rate, and the short duration ends
        // emission long before the particle's two seconds are over, so no successor appears.
        const ParticleConfig config{.maxParticles = 1,
                                    .duration = 0.1,
                                    .emissionRate = 600,
                                    .life = {2},
                                    .startSize = {20},
                                    .endSize = {-1},
                                    .startColor = red,
                                    .endColor = red,
                                    .textureFileName = "dot.png"};
        savePicture(folder / "effects/dot.png", {"W"}, 4);
        EXPECT_TRUE(writeFileAtomically(folder / "effects/spark.plist", config.toPropertyList()));
        return scene().add<ParticleSystem>("effects/spark.plist").at(300, 300);
    }
};

TEST_F(EngineParticles, FallUnderGravityStayBehindTheEmitterAndDie) {
    ParticleSystem& spark = addSpark();
    spark.config.speed = {100};
    spark.config.gravityY = -200;
    robot.wait(1);
    spark.moveBy({200, 0});
    EXPECT_EQ(colorsAt({{400, 200}, {600, 200}}), "R.");
    robot.wait(1.1);
    EXPECT_EQ(spark.particleCount(), 0);
    spark.resetSystem();
    robot.step();
    EXPECT_EQ(spark.particleCount(), 1);
}

// Halfway through its life the radius has shrunk from 200 to 100, and a quarter turn has brought
// the particle straight above the emitter, to (300, 400).
TEST_F(EngineParticles, CircleInRadiusMode) {
    ParticleConfig& config = addSpark().config;
    config.mode = ParticleConfig::Mode::Radius;
    config.startRadius = {200};
    config.rotatePerSecond = {90};
    robot.wait(1);
    EXPECT_EQ(colorsAt({{300, 400}}), "R");
}

TEST_F(EngineParticles, EveryParameterIsWrittenBackAndABrokenFileEmitsNothing) {
    ParticleConfig written{
        .mode = ParticleConfig::Mode::Radius, .additive = true, .textureFileName = "a&b.png", .rotationIsDir = true};
    float value = 0;
    // Gives the numbers the distinct values 0.1, 0.2 and so on, so one that is lost or mixed up in
    // parsing changes the second property list. The ampersand in the file name checks XML escaping
    // as well.
    for (const auto& [key, number] : written.numbers()) *number = value += 0.1f;
    const auto read = ParticleConfig::parse(written.toPropertyList());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toPropertyList(), written.toPropertyList());

    ASSERT_TRUE(writeFileAtomically(folder / "broken.plist", "<plist><dict>"));
    // The node is still created when its file cannot be parsed; it stays empty and leaves one
    // fault in the log.
    const ParticleSystem& broken = scene().add<ParticleSystem>("broken.plist").get();
    robot.step();
    EXPECT_EQ(broken.particleCount(), 0);
    EXPECT_EQ(log.takeFaults("broken.plist"), 1);
}

}  // namespace
}  // namespace velmoran

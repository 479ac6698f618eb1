/*
 * Plays every row of each bundled .ctn figure up to its first end and compares the events with a
 * fixed list, then lays out a cast of figures, portraits and heads for a screenshot. Nodes are
 * added to the fixture's scene, and its robot lets time pass. The row test hears a figure through
 * a callback that also stops it, and that stop is what ends the robot's wait.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "content/res_names.h"
#include "engine/color_layer.h"
#include "engine/ctn_node.h"
#include "engine/sprite.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

using enum CtnAnimate;
using enum CtnEventType;
using Events = std::vector<CtnEventType>;

constexpr int kRows = 22;

class Figures : public StageTest {
protected:
    Figures() : StageTest("figures") {}

    // The folder is put back in front of each file name, because CtnNode takes names relative to
    // the package and not paths on disk.
    static std::vector<std::string> builtFigures() {
        const Path folder = Path(getCtnResName(0)).parent_path();
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(bundledFolder("package") / folder)) {
            if (entry.path().extension() == ".ctn") files.push_back(folder / entry.path().filename());
        }
        return files;
    }

    /// What a row sends up to its first end, when the figure is set to loop.
    static Events eventsOf(CtnAnimate row) {
        if (row == LEFT_ATTACK || row == RIGHT_ATTACK) return {START, KEY_FRAME_ATK, LOOP_COMPLETE};
        if (row == LEFT_SKILL || row == RIGHT_SKILL) return {START, KEY_FRAME_SKILL, LOOP_COMPLETE};
        // The failed rows end in COMPLETE even on a looping figure, so the test's callback has to
        // stop at either kind of end.
        if (row == LEFT_FAILED || row == RIGHT_FAILED) return {START, COMPLETE};
        return {START, LOOP_COMPLETE};
    }
};

TEST_F(Figures, EveryRowOfEveryFigureSendsItsKeyFrameAndEnds) {
    const auto files = builtFigures();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        Events events;
        CtnNode& figure = scene().add<CtnNode>(file).at(0, 0);
        ASSERT_EQ(figure.movementCount(), kRows) << file;
        figure.setSpeedScale(10);
        // Without the stop a looping row would play on and the wait below would not finish.
        figure.onCtnEvent = [&](CtnEventType event) {
            events.push_back(event);
            if (event == COMPLETE || event == LOOP_COMPLETE) figure.stop();
        };
        for (int index = 0; index < kRows; ++index) {
            const auto row = static_cast<CtnAnimate>(index);
            // Cleared before the row is set, so that the START of the new row is kept and nothing
            // of the row before it.
            events.clear();
            figure.setAnimateIndex(row);
            robot.waitUntil([&] { return !figure.isPlaying(); });
            EXPECT_EQ(events, eventsOf(row)) << file << " row " << index;
        }
        // The callback refers to the events of this pass, so the figure leaves the scene before
        // they go out of scope.
        figure.removeFromParent();
    }
}

TEST_F(Figures, ThePlayersAndThePrologueAreDrawn) {
    constexpr int kParty[] = {62, 311, 169, 168, 14, 166, 283, 308, 238};
    constexpr int kFoes[] = {5, 58, 211, 326, 234, 16, 183, 288, 220};
    constexpr int kSpeakers[] = {0, 1, 13, 21, 147, 152};
    constexpr CtnAnimate kPartyRows[] = {RIGHT_SKILL, RIGHT_WAIT, RIGHT_ATTACK};
    constexpr CtnAnimate kFoeRows[] = {LEFT_WAIT, LEFT_ATTACKED, LEFT_FAILED};

    scene().add<ColorLayer>(Color{96, 132, 140, 255}).at(0, 0, ANCHOR_BOTTOMLEFT);
    for (int i = 0; i < 9; ++i) {
        const float x = winSize().width * float(i + 1) / 10;
        scene().add<CtnNode>(getCtnResName(kParty[i])).at(x, 160).setAnimateIndex(kPartyRows[i % 3]);
        scene().add<CtnNode>(getCtnResName(kFoes[i])).at(x, 10).setAnimateIndex(kFoeRows[i % 3]);
    }
    for (int i = 0; i < 6; ++i) {
        // Centres of six equal columns: i = 0 gives 1/12 of the width and i = 5 gives 11/12.
        const float x = winSize().width * float(2 * i + 1) / 12;
        // Runs 1, 1, 2, 2, 3, 3 while i % 2 alternates, so each job appears once with 0 and once
        // with 1.
        const int job = i / 2 + 1;
        scene().add<Sprite>(getPortraitResName(kSpeakers[i])).scale(0.66F).at(x, 560);
        scene().add<Sprite>(getHeadResName(job, i % 2)).scale(0.6F).at(x - 46, 440);
        scene().add<CtnNode>(getCtnResName(job, i % 2)).at(x + 20, 325).setAnimateIndex(RIGHT_WAIT);
    }
    // A file that does not load is logged as a fault, which fails the test.
    robot.wait(0.35).screenshot("cast");
}

}  // namespace
}  // namespace velmoran

/*
 * Plays a small animation file written by the fixture and checks movement, drawing and the order
 * of events. Armature and CtnNode read the same file but differ in where they stand and how they
 * are timed. The callbacks of an armature append words to one shared string, which is emptied each
 * time it is read, so each check covers only the time since the last.
 */
#include "engine/armature.h"
#include "engine/ctn_node.h"
#include "support/pixels.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

constexpr const char* kFile = "swing.json";

class EngineAnimation : public StageTest {
protected:
    EngineAnimation() {
        savePicture(folder / "sheet.png", {"RG"}, 20);
        // The first movement lasts one second, with its event halfway. Its green piece hangs on
        // the red one, 10 higher and behind it. The second movement is the first one mirrored, and
        // the third loops every half second with nothing to draw.
        write(kFile, R"({"size": [80, 60], "sheet": "sheet.png",
            "pieces": [{"rect": [0, 0, 20, 20]}, {"rect": [20, 0, 20, 20]}],
            "movements": [
                {"name": "right", "frames": 10, "fps": 10, "events": [{"at": 5, "name": "attack"}], "tracks": [
                    {"piece": 0, "keys": [{"at": 0}, {"at": 10, "x": 200}]},
                    {"piece": 1, "parent": 0, "z": -1, "keys": [{"y": 10}]}]},
                {"name": "left", "like": 0, "mirror": true},
                {"name": "idle", "frames": 5, "fps": 10, "loop": true}]})");
    }

    void write(std::string_view name, std::string_view text) { ASSERT_TRUE(writeFileAtomically(folder / name, text)); }

    Armature& addArmature(std::string_view file) {
        Armature& armature = scene().add<Armature>(file).at(300, 300);
        armature.onMovementEvent = [this](MovementEvent event) {
            // The event's value is the index, so the words must stay in the order of the
            // enumerators.
            heard_ += std::array{"start ", "end ", "loop "}[int(event)];
        };
        armature.onFrameEvent = [this](std::string_view name) { heard_.append(name) += ' '; };
        return armature;
    }
    // The wait comes first, and the exchange then hands over the text and leaves an empty one.
    std::string heardWithin(Seconds time) { return robot.wait(time), std::exchange(heard_, {}); }

private:
    std::string heard_;
};

TEST_F(EngineAnimation, AnArmatureMovesItsTracksAndReportsOnTime) {
    Armature& armature = addArmature(kFile);
    // An armature is centred on its position: 300 - 80/2 = 260 and 300 - 60/2 = 270.
    EXPECT_EQ(armature.worldBounds(), (Rect{{260, 270}, {80, 60}}));
    armature.play("left");
    // The start is not sent by play itself but once time moves on.
    EXPECT_EQ(heardWithin(0), "");
    EXPECT_EQ(heardWithin(0.5), "start attack ");
    // Halfway, the red piece has gone 100 to the left, to x = 200. At y = 305 both pieces overlap
    // and red is in front; at 315 there is only green. At x = 400, where the unmirrored movement
    // would be, there is nothing.
    EXPECT_EQ(colorsAt({{200, 305}, {200, 315}, {400, 305}}), "RG.");
    EXPECT_EQ(heardWithin(2), "end ");

    armature.play(2);
    armature.setSpeedScale(2);
    // Half a second of movement at double speed takes 0.25 s, so two loops fit.
    EXPECT_EQ(heardWithin(0.5), "start loop loop ");
    armature.play();
    armature.setSpeedScale(1000);
    // The whole movement passes in a moment, yet its frame event is still sent, and before the
    // end.
    EXPECT_EQ(heardWithin(0.02), "start attack end ");
}

TEST_F(EngineAnimation, AFigureStandsOnItsOriginAndFollowsTheSharedFrameDelay) {
    CtnNode& figure = scene().add<CtnNode>(kFile).at(300, 300);
    // Unlike the armature, a figure is centred only sideways; its lower edge lies on its position.
    EXPECT_EQ(figure.worldBounds().origin, Point(260, 300));
    using enum CtnEventType;
    std::vector<CtnEventType> events;
    figure.onCtnEvent = [&](CtnEventType event) {
        events.push_back(event);
        // With looping off after the first pass, the second ends in COMPLETE and sends no START of
        // its own.
        if (event == LOOP_COMPLETE) figure.setLoop(false);
    };
    // Shared by all figures and used instead of the file's own rate: ten frames of 50 ms take 0.5
    // s, so two passes fit into the second waited.
    CtnNode::setSpeed(50);
    robot.wait(1);
    EXPECT_EQ(events, (std::vector{START, KEY_FRAME_ATK, LOOP_COMPLETE, KEY_FRAME_ATK, COMPLETE}));
}

TEST_F(EngineAnimation, WhatIsMissingOrBrokenIsLoggedAndStillEnds) {
    write("cut.json", R"({"size": [1,)");
    write("cycle.json", R"({"size": [1, 1], "movements": [{"frames": 1, "tracks": [{"parent": 0}]}]})");
    write("piece.json", R"({"size": [1, 1], "movements": [{"frames": 1, "tracks": [{"piece": 3}]}]})");
    write("timeless.json", R"({"size": [1, 1], "movements": [{"frames": 0, "loop": true}]})");
    // In turn: no file, text cut short, a track that is its own parent, a piece that does not
    // exist, a loop without length, and a good file without the movement asked for. Each still
    // sends start and end, so code waiting for an end is not left hanging.
    for (const char* file : {"absent.json", "cut.json", "cycle.json", "piece.json", "timeless.json", kFile}) {
        addArmature(file).play("unknown");
        EXPECT_EQ(heardWithin(0.2), "start end ") << file;
        EXPECT_EQ(log.takeFaults(file), 1);
    }
}

}  // namespace
}  // namespace velmoran

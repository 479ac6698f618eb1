/*
 * Checks where nodes stand and in which order their life cycle hooks run. Nodes that note each
 * hook in a shared diary make that order a plain string, which a test reads and empties in one go.
 * Scene changes are only requests until a step carries them out, so the tests ask, step the robot
 * and then read the diary. With a fade, the new scene enters halfway and settles at the end.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/parallax_node.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return (arg - Point{x, y}).length() < 0.01f;
}

/// Writes its life into a diary.
template <class Base>
struct Diarist : Base {
    Diarist(std::string& diary, const char* name) : diary(diary), name(name) {}

    void note(const char* event) { diary += fmt::format("{}:{} ", name, event); }
    void onEnter() override { note("enter"); }
    void onEnterTransitionFinish() override { note("settle"); }
    void onExitTransitionStart() override { note("leave"); }
    void onExit() override { note("exit"); }
    void onCleanup() override { note("cleanup"); }

    std::string& diary;
    const char* name;
};

class EngineNodes : public StageTest {
protected:
    Owned<Scene> makeScene(const char* name) { return make<Diarist<Scene>>(diary_, name); }
    Node& addDiarist(Node& parent, const char* name) { return parent.add<Diarist<Node>>(diary_, name).get(); }
    // Empties the diary as it reads it, so each expectation covers only what happened since the
    // one before.
    std::string news() { return std::exchange(diary_, {}); }

    Director& director = engine().director;

private:
    std::string diary_;
};

TEST_F(EngineNodes, PointsFollowAnchorScaleAndClockwiseRotation) {
    Node& parent = scene().add<Node>().scale(2, -1).at(100, 100);
    Node& child = parent.add<Node>().rotation(90).at(10, 20, ANCHOR_CENTER);
    // Traced for the first check: (40, 10) lies 20 to the right of the centre, and the turn makes
    // that 20 down, so (10, 0) in the parent. Scaled by 2 and -1 and moved by 100 it is (120,
    // 100).
    child.setSize(40, 20);
    // The middle of its right edge points down after the turn, and up again in the mirrored parent.
    EXPECT_THAT(child.toWorld({40, 10}), IsAt(120, 100));
    EXPECT_THAT(child.toLocal({120, 100}), IsAt(40, 10));
    EXPECT_TRUE(child.containsWorldPoint({120, 80}));

    child.setRotation3D({20, 50, 0});
    EXPECT_THAT(child.toLocal(child.toWorld({5, 15})), IsAt(5, 15));
    // A scale of zero cannot be undone to find a local point, so the answer has to be no rather
    // than an error.
    child.setScale(0);
    EXPECT_FALSE(child.containsWorldPoint({120, 80}));
}

TEST_F(EngineNodes, ParallaxLayersFollowAtTheirOwnShare) {
    ParallaxNode& parallax = scene().add<ParallaxNode>().get();
    Node& far = parallax.addLayer(make<Node>(), 0, {0.5, 0}, {10, 20});
    parallax.setPos(-100, 40);
    // Across, half of -100 plus the offset 10 gives -40; upwards the share is 0, which leaves the
    // offset 20.
    EXPECT_THAT(far.toWorld({}), IsAt(-40, 20));
}

TEST_F(EngineNodes, AKeptNodeReturnsWithItsListenerAndItsWaitingAction) {
    int taps = 0;
    Node& node = addDiarist(scene(), "n");
    node.setTouchListener({.began = [&](const Touch&) { return ++taps, true; }});
    node.runAction(act::moveBy(1, {60, 0}));
    robot.wait(0.5);
    Owned<Node> kept = node.detach();
    robot.tapAt({1, 1}).wait(1);
    // Half of the move was done before the node was detached. The tap and the whole second that
    // passed without it must leave no trace.
    EXPECT_THAT(node.pos(), IsAt(30, 0));

    scene().addChild(std::move(kept));
    robot.wait(0.5).tapAt({1, 1});
    EXPECT_THAT(node.pos(), IsAt(60, 0));
    EXPECT_EQ(taps, 1);
    // No cleanup is noted: detaching a node keeps it whole for its return.
    EXPECT_EQ(news(), "n:enter n:settle n:leave n:exit n:enter n:settle ");
}

TEST_F(EngineNodes, ScenesChangeAtTheEndOfTheStepAndTheOldOneExitsFirst) {
    Owned<Scene> first = makeScene("a");
    addDiarist(*first, "child");
    director.replaceScene(std::move(first));
    EXPECT_EQ(news(), "");
    robot.step();
    EXPECT_EQ(news(), "child:enter a:enter child:settle a:settle ");

    director.pushScene(makeScene("b"));
    robot.step();
    EXPECT_EQ(news(), "a:leave child:leave a:exit child:exit b:enter b:settle ");

    director.replaceScene(makeScene("overtaken"));
    director.replaceScene(makeScene("c"));
    robot.step();
    // The scene replaced before its turn is cleaned up without ever entering. The scene pushed
    // upon, by contrast, had exited without a cleanup, as it is to come back.
    EXPECT_EQ(news(), "overtaken:cleanup b:leave b:exit b:cleanup c:enter c:settle ");

    // Asks for a second pop from inside the first. Only one scene may go: the diary ends with "a"
    // settled and not leaving again.
    scene().whenExiting([&] { director.popScene(); });
    director.popScene();
    robot.step(2);
    EXPECT_EQ(news(), "c:leave c:exit c:cleanup child:enter a:enter child:settle a:settle ");
}

TEST_F(EngineNodes, AFadeSwapsScenesInTheDarkAndTakesNoTouch) {
    int taps = 0;
    scene().setTouchListener({.began = [&](const Touch&) { return ++taps, true; }});
    director.replaceScene(makeScene("a"), 1);
    robot.tapAt({1, 1}).wait(0.4);
    EXPECT_EQ(news(), "");
    EXPECT_EQ(taps, 0);
    // Shortly before the end the new scene has entered but not settled; that comes with the last
    // tenth of the second.
    EXPECT_EQ((robot.wait(0.5), news()), "a:enter ");
    EXPECT_EQ((robot.wait(0.1), news()), "a:settle ");
}

TEST_F(EngineNodes, AChangeAskedForInAHookOrDuringAFadeStillEndsInTheLight) {
    for (const Seconds firstFade : {0.0, 1.0}) {
        for (const Seconds secondFade : {0.0, 1.0}) {
            // Below zero the change is asked for in the entering hook. With a first fade of one
            // second, 0.2 falls while the old scene darkens and 0.7 while the new one brightens;
            // without a first fade, both come after the swap.
            for (const Seconds after : {-1.0, 0.2, 0.7}) {
                SCOPED_TRACE(fmt::format("{} then {} after {}", firstFade, secondFade, after));
                const auto change = [&] { director.replaceScene(makeScene("last"), secondFade); };
                Owned<Scene> first = make<Scene>();
                if (after < 0) first->whenEntering(change);
                director.replaceScene(std::move(first), firstFade);
                if (after > 0) robot.wait(after), change();
                robot.wait(2);
                EXPECT_THAT(news(), testing::EndsWith("last:enter last:settle "));
                EXPECT_FALSE(director.isFading());
            }
        }
    }
}

}  // namespace
}  // namespace velmoran

/*
 * Checks timers, actions and easing curves against the robot's clock, which advances in steps of a
 * sixtieth of a second. Timers and actions do not run when they are registered but during later
 * steps, so tests register first, then wait or step, then read the result. The fixture gives them
 * one node on the stage and a callback that counts its calls. What is left of a step is carried
 * over, so totals stay exact even where an interval does not fit a whole number of steps.
 */
#include <gmock/gmock.h>

#include "engine/actions.h"
#include "engine/scheduler.h"
#include "support/stage_test.h"

namespace velmoran {
namespace {

class EngineTime : public StageTest {
protected:
    Node& node = scene().add<Node>().get();
    int calls = 0;
    const Callback<> count = [this] { ++calls; };
};

TEST_F(EngineTime, ATimerCarriesItsRemainderButFiresOnceAStepAtMost) {
    // An interval of 0.02 is 1.2 steps, so without the carried remainder it would fire on every
    // second step, 30 times instead of 50. An interval of 0.001 is due 1000 times but gets one
    // call a step, and the elapsed times still add up to the full second.
    for (const auto& [interval, ticks] : {std::pair{0.02, 50}, {0.1, 10}, {0.001, 60}, {0, 60}}) {
        Seconds told = 0;
        calls = 0;
        Timer timer = node.scheduleFunc([&](Seconds elapsed) { ++calls, told += elapsed; }, interval);
        robot.wait(1);
        // The callback refers to `told`, which ends with this pass of the loop.
        timer.stop();
        EXPECT_EQ(calls, ticks) << interval;
        EXPECT_NEAR(told, 1, 1e-6) << interval;
    }
}

TEST_F(EngineTime, AMethodHasOneEntryWhichItMayRemoveItself) {
    struct Service : QObject {
        int ticks = 0;
        void tick() {
            if (++ticks == 3) unscheduleFunc(&Service::tick);
        }
    } service;
    service.scheduleFunc(&Service::tick, 0.1);
    // Replaces the first entry instead of adding another: at 0.5 there are two ticks in a second,
    // where 0.1 would have given ten.
    service.scheduleFunc(&Service::tick, 0.5);
    robot.wait(1);
    EXPECT_EQ(service.ticks, 2);
    robot.wait(2);
    EXPECT_EQ(service.ticks, 3);
}

TEST_F(EngineTime, OffStageAnUpdateWaitsAndATimerDoesNot) {
    // Holding the detached node keeps it alive while it is off the stage.
    const Owned<Node> kept = node.detach();
    node.scheduleUpdate([] { FAIL(); });
    node.scheduleFuncOnce([&] { count(); }, 0.1);
    robot.wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTime, EachActionPassesItsMiddleAndReachesItsEnd) {
    const auto x = [](Node& node) { return node.x(); };
    const auto y = [](Node& node) { return node.y(); };
    // Subjects start at (10, 10). The jump is at 10 + 10 + 50 = 70 halfway, the curve at 70 since
    // its two control points weigh 3/8 each, the turn to 270 takes the short way to -90, and the
    // eased move has done 0.5 squared, a quarter of its 100.
    const struct {
        const char* name;
        Action action;
        float (*read)(Node&);
        float middle, end;
    } rows[] = {
        {"moveTo", act::moveTo(1, {110, 0}), x, 60, 110},
        {"jumpBy", act::jumpBy(1, {0, 20}, 50), y, 70, 30},
        {"bezierTo", act::bezierTo(1, {10, 90}, {10, 90}, {10, 10}), y, 70, 10},
        {"scaleTo", act::scaleTo(1, 3), [](Node& node) { return node.scaleY(); }, 2, 3},
        {"rotateTo", act::rotateTo(1, 270), [](Node& node) { return node.rotation(); }, -45, -90},
        {"fadeTo", act::fadeTo(1, 55), [](Node& node) { return float(node.opacity()); }, 155, 55},
        {"tintTo", act::tintTo(1, {255, 55, 0}), [](Node& node) { return float(node.tint().g); }, 155, 55},
        {"blink", act::blink(1, 2), [](Node& node) { return float(node.isVisible()); }, 0, 1},
        {"eased", act::eased(ease::in(2), act::moveBy(1, {100, 0})), x, 35, 110},
        {"repeat", act::repeat(100, act::moveBy(0.01, {1, 0})), x, 60, 110},
        {"moves add up", act::spawn({act::moveBy(0.5, {40, 0}), act::jumpBy(1, {20, 0}, 9)}), x, 60, 70},
    };
    for (const auto& row : rows) {
        Node& subject = scene().add<Node>().at(10, 10);
        subject.runAction(row.action);
        // The comma operator runs the half second first and reads the value afterwards.
        EXPECT_NEAR((robot.wait(0.5), row.read(subject)), row.middle, 0.01) << row.name;
        EXPECT_NEAR((robot.wait(0.5), row.read(subject)), row.end, 0.01) << row.name;
        EXPECT_FALSE(subject.hasActions()) << row.name;
    }
}

TEST(EngineEases, RunFromZeroToOneWithoutAJump) {
    using namespace ease;
    for (const Curve& curve : std::vector<Curve>{sineIn, sineOut, sineInOut, elasticOut, bounceOut, in(2), out(2)}) {
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float now = curve(step / 1000.0f);
            // The first sample is compared with 0, so this also checks the start of the curve. An
            // overshoot is allowed so long as it comes gradually.
            ASSERT_NEAR(now, std::exchange(last, now), 0.04) << step;
        }
        EXPECT_NEAR(last, 1, 0.002);
    }
}

TEST_F(EngineTime, ASequenceStartsLaterCarriesTimeAndSkipsNoCall) {
    node.runAction(act::forever(act::sequence({act::call(count), act::delay(0.004)})));
    EXPECT_EQ(calls, 0);
    robot.wait(1);
    // One second holds 250 delays of 0.004, and the call before the first delay makes 251. About
    // four rounds fit into a step, so the time left over from one must pass into the next.
    EXPECT_EQ(calls, 251);
    node.stopAllActions();

    calls = 0;
    // A round that takes no time must not loop endlessly within a step; it runs once a step.
    node.runAction(act::forever(act::call(count)));
    robot.step(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(EngineTime, ActionsStopByHandleOrTagEvenFromInside) {
    constexpr int kTag = 7;
    node.runAction(act::call(count)).stop();
    // The first call stops the very sequence it belongs to, so the count after it is not reached.
    // The untagged delay below goes on.
    node.runAction(act::sequence({act::call([&] { node.stopActionsByTag(kTag); }), act::call(count)}), kTag);
    const ActionHandle other = node.runAction(act::delay(1));
    robot.step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(other.running());
}

}  // namespace
}  // namespace velmoran

/*
 * Flies projectiles past tagged nodes and compares the order of hits and finishes. The fixture
 * gathers both in one string, a target's tag for a hit and a full stop for the end, so "123."
 * proves order and count together.
 */
#include "support/toolkit_test.h"
#include "ui/projectile.h"

namespace velmoran {
namespace {

class ProjectileTest : public ToolkitTest {
protected:
    void watch(QProjectile& projectile) {
        projectile.collideTarget = [this](Node& target) { events += std::to_string(target.tag()); };
        projectile.onFinish = [this] { events += "."; };
    }
    Handle<Node> target(int tag, Point place) { return scene().add<Node>().tag(tag).at(place); }

    std::string events;
};

TEST_F(ProjectileTest, HitsEachTargetOnceInTheOrderOfPassingAtAnySpeed) {
    auto& arrow = scene().add<QProjectile>(Resource::RES_ARROW_UP).get();
    watch(arrow);
    // The list is out of order on purpose. The flight runs along y = 100: tag 1 is 20 units off it
    // and is hit, tag 9 is 21 off and is missed.
    const std::vector targets{target(3, {995, 100}), target(1, {300, 120}), target(9, {400, 121}),
                              target(2, {500, 90})};
    // A flight of no length in time must still report each target it passes.
    for (const Seconds duration : {2.0, 0.05, 0.0}) {
        arrow.setPos(0, 100);
        arrow.moveTo(duration, {1000, 100});
        arrow.setMoveToMultiTargets(targets);
        robot.wait(duration + 0.1);
        EXPECT_EQ(std::exchange(events, ""), "123.") << duration;
        EXPECT_FALSE(arrow.isVisible());
    }
    // The way back passes the same nodes, but the targets were dropped with the flight before.
    arrow.moveTo(0.1, {0, 121});
    robot.wait(0.2);
    EXPECT_EQ(events, ".");

    // Its watch on the targets ends with it.
    arrow.setPos(0, 100);
    arrow.moveTo(1, {1000, 100});
    arrow.setMoveToMultiTargets(targets);
    robot.wait(0.2);
    arrow.removeFromParent();
    robot.wait(1);
    EXPECT_EQ(events, ".");
}

TEST_F(ProjectileTest, FacesItsWayUprightAndANewFlightEndsTheOld) {
    auto& bolt = scene().add(QProjectile::createWithArmature(Resource::RES_GUIDE_CIRCLE)).at(500, 100);
    watch(bolt);
    bolt.effectScale = 2;
    // The arc rises 100 over a span of 400, so it starts at a slope of 4 * 100 / 400 = 1, which is
    // 45 degrees.
    bolt.jumpTo(1, {900, 100}, 100);
    robot.step(2);
    EXPECT_NEAR(bolt.rotation(), -45, 2);
    EXPECT_EQ(bolt.scaleY(), 2);

    bolt.moveTo(2, {0, bolt.y()});
    robot.wait(1.5);
    EXPECT_NEAR(std::abs(bolt.rotation()), 180, 0.1);
    // Turned by 180 degrees the picture would be upside down; the negative vertical scale sets it
    // upright.
    EXPECT_EQ(bolt.scaleY(), -2);
    EXPECT_TRUE(bolt.isVisible());
    EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace velmoran

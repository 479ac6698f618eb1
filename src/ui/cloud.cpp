/*
 * Sends six cloud pictures across the screen, each in a lane of its own. drift runs one crossing
 * and a rest, then calls itself with the same start and draws new random times, so the clouds fall
 * out of step.
 */
#include "ui/cloud.h"

#include <array>

#include "core/runtime.h"
#include "engine/actions.h"
#include "ui/image.h"

namespace velmoran {
namespace {

struct Lane {
    /// As a fraction of the screen; a cloud drifts towards the other side.
    Point start;
    bool near = false;
};

constexpr std::array<Lane, 6> kLanes{{{{1, 0.8}}, {{1, 0.7}}, {{0, 0.6}}, {{1, 0.5}}, {{0, 0.4}}, {{1, 0.2}, true}}};
constexpr int kNearOpacity = 200;
constexpr int kFarOpacity = 128;

void drift(Node& cloud, Point start) {
    const bool rightwards = start.x == 0;
    // The cloud starts just outside one edge and has to end just outside the other, hence its own
    // width on top: 1000 for a cloud of 200 on a screen of 800.
    const float way = (sw() + cloud.w()) * (rightwards ? 1 : -1);
    const Seconds crossing = runtime().random.between(10, 15);
    const Seconds rest = runtime().random.between(5, 10);
    Placing(cloud).hidden().at(winSize().at(start), rightwards ? ANCHOR_RIGHTCENTER : ANCHOR_LEFTCENTER);
    cloud.runAction(act::sequence({act::show(), act::moveBy(crossing, {way, 0}), act::hide(), act::delay(rest),
                                   act::call([&cloud, start] { drift(cloud, start); })}));
}

}  // namespace

Cloud::Cloud(int nearZ, int farZ) {
    int picture = 0;
    for (const Lane& lane : kLanes) {
        auto cloud = add<QImage>(Resource::RES_HOME_CLOUD_PRE(picture++)).z(lane.near ? nearZ : farZ);
        drift(cloud.opacity(lane.near ? kNearOpacity : kFarOpacity).get(), lane.start);
    }
}

}  // namespace velmoran

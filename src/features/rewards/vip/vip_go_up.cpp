/*
 * Plays the level-up celebration: three pictures start at a tenth of their size and run the same
 * grow, hold and shrink sequence, after which the layer's own timer removes it.
 */
#include "features/rewards/vip/vip_go_up.h"

#include "engine/actions.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr float kStart = 0.1f;
constexpr Seconds kHold = 1.5;

/// Springs up past its size and settles, holds, and shrinks away.
Action springAndGo(float over, float under, float size, Action holding) {
    return act::sequence({act::scaleTo(0.3, over), act::scaleTo(0.1, under), act::scaleTo(0.1, size),
                          std::move(holding), act::scaleTo(0.1, kStart)});
}

}  // namespace

VipGoUp::VipGoUp() {
    setEnableTouch(true, true);
    const Point centre = middle();
    auto& light = add<QImage>(Resource::RES_NOTIFY_LIGHT).scale(kStart).at(centre);
    light.runAction(springAndGo(2.1f, 1.8f, 2, act::rotateBy(kHold, 180)));
    auto& dancer = add<QImage>(Resource::RES_NOTIFY_DIAOCHAN).z(1).scale(kStart).at(centre, ANCHOR_LEFTCENTER);
    dancer.runAction(springAndGo(1.1f, 0.9f, 1, act::delay(kHold)));
    auto& words = add<QImage>(Resource::RES_NOTIFY_VIPLEVEL_UP).z(2).scale(kStart).at(centre);
    words.runAction(springAndGo(1.1f, 0.9f, 1, act::delay(kHold)));
    // kLife has to match the length of springAndGo: 0.3 + 0.1 + 0.1 + 1.5 + 0.1 = 2.1 s. A change
    // to kHold or to a step needs the same change there.
    runAction(act::sequence({act::delay(kLife), act::remove()}));
}

}  // namespace velmoran

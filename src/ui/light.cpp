/*
 * Sets up a halo that turns and breathes through two endless actions running at once.
 */
#include "ui/light.h"

#include "engine/actions.h"
#include "ui/image.h"

namespace velmoran {

QLight::QLight() {
    constexpr Seconds kHalfTurn = 1.4;
    add<QImage>(Resource::RES_LIGHT_PRE(0));
    setCascadeOpacity(true);
    runAction(act::forever(act::rotateBy(kHalfTurn, 180)));
    // Shrinking and growing take 0.7 seconds each, so a full turn of 2.8 seconds holds two
    // breaths.
    runAction(act::forever(act::sequence({act::scaleTo(kHalfTurn / 2, 0.8f), act::scaleTo(kHalfTurn / 2, 1)})));
}

}  // namespace velmoran

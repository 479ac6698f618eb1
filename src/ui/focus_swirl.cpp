/*
 * Runs one endless animation on a picture, started by the constructor.
 */
#include "ui/focus_swirl.h"

#include "content/resource.h"
#include "engine/actions.h"

namespace velmoran {
namespace {

constexpr Seconds kHalf = 0.5;

}  // namespace

QFocusSwirl::QFocusSwirl() : QImage(Resource::RES_ACTIVE_RORATE) {
    // A cycle lasts a second and turns 320 degrees; the fade out ends halfway through the
    // shrinking.
    runAction(act::forever(act::sequence({
        act::spawn({act::fadeIn(kHalf), act::scaleTo(kHalf, 1.2f), act::rotateBy(kHalf, 160)}),
        act::spawn({act::fadeOut(kHalf / 2), act::scaleTo(kHalf, 1), act::rotateBy(kHalf, 160)}),
    })));
}

}  // namespace velmoran

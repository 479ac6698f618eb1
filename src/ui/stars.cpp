/*
 * Lays animated stars out from left to right, growing the row's own size with each, and builds
 * them all anew on every `setCount`.
 */
#include "ui/stars.h"

#include "ui/frame_animate.h"

namespace velmoran {
namespace {

constexpr int kFrames = 4;
constexpr Seconds kTwinkle = 0.6;
constexpr FrameOptions kRhythm{.interval = 3};

}  // namespace

QStars::QStars(int count, float gap) : gap_(gap) {
    setCascadeOpacity(true);
    setCount(count);
}

void QStars::setCount(int count) {
    removeAllChildren();
    setSize({});
    for (int index = 0; index < count; ++index) {
        // Stars 40 wide with a gap of -15 start at 0, 25 and 50, and the row ends at 90.
        const auto& star = add<QFrameAnimate>(Resource::RES_FENGSHEN_STAR_PREFFIEX, kTwinkle, kFrames, kRhythm)
                               .at(index == 0 ? 0 : w() + gap_, 0, ANCHOR_BOTTOMLEFT);
        setSize(star.right(), star.h());
    }
}

}  // namespace velmoran

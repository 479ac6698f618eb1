/*
 * Lists the picture names once, then plays them as one action whose handle, `run_`, lets a new
 * `play` cut off the old run.
 */
#include "ui/frame_animate.h"

#include "engine/actions.h"

namespace velmoran {

QFrameAnimate::QFrameAnimate(const ResourcePattern& series, Seconds duration, int frameCount,
                             const FrameOptions& options)
    : QImage(series(options.startIndex)), duration_(duration), options_(options) {
    // A start index of 3 and 4 frames give pictures 3 to 6.
    for (int frame = 0; frame < frameCount; ++frame) frames_.push_back(series(options.startIndex + frame));
    setVisible(false);
    if (options.repeat) play();
}

void QFrameAnimate::play() {
    if (run_.running() && !frames_.empty()) setPicture(frames_.front());
    run_.stop();
    setVisible(true);
    const Action frames = act::frames(duration_, frames_);
    // `onFinish` is called before the picture hides.
    run_ = runAction(options_.repeat ? act::forever(act::sequence({frames, act::delay(options_.interval)}))
                                     : act::sequence({frames, act::call([this] { onFinish(); }), act::hide()}));
}

}  // namespace velmoran

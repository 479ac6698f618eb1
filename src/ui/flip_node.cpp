/*
 * Keeps the pictures of a turn in `frames_` by position and shows one at a time; a flip is a timed
 * run of steps through them, with `running_` set until its end.
 */
#include "ui/flip_node.h"

#include "engine/actions.h"

namespace velmoran {
namespace {

bool isFullTurn(Vec3 rotation) {
    return rotation.x == 360 || rotation.y == 360 || rotation.z == 360;
}

}  // namespace

QFlipNode::QFlipNode(FrameBuilder builder, const Turn& turn, Size size)
    : QWidget(size), builder_(std::move(builder)), turn_(turn) {
    // A full turn would only repeat the first frame.
    while (frameCount_ <= turn.steps && !isFullTurn(rotationAt(frameCount_ + 1))) ++frameCount_;
    showFirstFrame();
}

// With 360 degrees in 4 steps from 0, positions 1 to 4 give 0, 90, 180 and 270; position 5 would
// be 360, so there are 4 frames.
Vec3 QFlipNode::rotationAt(int position) const {
    const auto along = [&](float Vec3::*axis) {
        return turn_.initAngle.*axis + turn_.angle.*axis * (position - 1) / turn_.steps;
    };
    return {along(&Vec3::x), along(&Vec3::y), along(&Vec3::z)};
}

void QFlipNode::showFrame(int position) {
    if (position < 1 || position > frameCount_) return;
    currIndex_ = position;
    if (!frames_.contains(position)) frames_[position] = add(getRenderNode(*builder_(rotationAt(position)))).centered();
    for (const auto& [index, frame] : frames_) frame->setVisible(index == position);
}

void QFlipNode::flip(Seconds duration, float angle) {
    if (std::exchange(running_, true)) return;
    int advances = 0;
    for (const float whole : {turn_.angle.x, turn_.angle.y, turn_.angle.z}) {
        // The axis that needs the most steps decides: 180 of 360 degrees in 4 steps is 2, which
        // take half of `duration`.
        if (whole != 0) advances = std::max(advances, static_cast<int>(std::ceil(angle * turn_.steps / whole)));
    }
    const Action advance = act::sequence({act::delay(duration / turn_.steps), act::call([this] { showNextFrame(); })});
    const auto end = [this] {
        // Cleared first so that `onFinish` can start the next flip.
        running_ = false;
        onFinish();
    };
    runAction(act::sequence({act::repeat(advances, advance), act::call(end)}));
}

}  // namespace velmoran

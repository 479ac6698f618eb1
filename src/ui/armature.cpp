/*
 * Plays animated effects, which can remove themselves when done, and turns a lifted finger into a
 * click.
 */
#include "ui/armature.h"

namespace velmoran {

QArmature::QArmature(std::string_view file) : Armature(file) {
    setDefaultEffect();
}

void QArmature::playAndRemove(Callback<> done) {
    onMovementEvent = [this, done = std::move(done)](MovementEvent event) {
        // Any event other than the start counts as the end.
        if (event == MovementEvent::Start) return;
        removeFromParent();
        done();
    };
    play();
}

void QArmature::removeCache(std::string_view file) {
    engine().animations.forget(file);
}

void QArmature::onTouchEnded(const Touch& touch) {
    // Only the point of the lift is tested, as moves are ignored.
    if (!isHit(touch.point)) enable_ = false;
    click();
}

}  // namespace velmoran

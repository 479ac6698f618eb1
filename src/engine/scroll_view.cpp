/*
 * Scrolls by placing a content node behind a clipped view. The offset is the state that counts,
 * and every change of it goes through one setter that moves the node and tells subclasses. While a
 * finger holds the view, drags set the offset and each update measures its speed; after the
 * release, updates let that speed glide out and pull the offset back into range.
 */
#include "engine/scroll_view.h"

namespace velmoran {
namespace {

/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverscrollGive = 0.4f;
// Rates of decay, each a second.
constexpr float kGlideFriction = 3.5f;
constexpr float kOverscrollFriction = 30;
constexpr float kSpring = 12;
constexpr float kSpeedSmoothing = 25;
// In units a second, not a rate of decay. Decay alone would never quite reach 0, so slower glides
// are stopped.
constexpr float kRestingSpeed = 8;
/// The way that a notch of the mouse wheel scrolls.
constexpr float kWheelStep = 60;

float remainingAfter(Seconds elapsed, float rate) {
    return std::exp(-rate * float(elapsed));
}

// Works on one axis. At 10 units beyond the end, a step of 1/60 second leaves about 8.2.
void glide(float& offset, float& velocity, float range, Seconds elapsed) {
    offset += velocity * float(elapsed);
    const float inside = std::clamp(offset, 0.0f, range);
    const float beyond = (offset - inside) * remainingAfter(elapsed, kSpring);
    velocity *= remainingAfter(elapsed, offset == inside ? kGlideFriction : kOverscrollFriction);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // Landing exactly on the end lets the update see that the view is at rest.
    offset = std::abs(beyond) < 0.1f ? inside : inside + beyond;
}

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction) : ClipNode(size), direction_(direction) {
    content_ = add<Node>();
    setContentSize({});
    setDraggable(true);
    scheduleUpdate([this](Seconds elapsed) { update(elapsed); });
    // A hold left over from before would make the view refuse later touches and wheel turns.
    whenExiting([this] { held_ = false; });
}

void ScrollView::onResized() {
    // Starts from the size asked for, not the stretched one: content of 50 in a view of 100 is 100
    // long, and 50 again once the view shrinks to 30.
    if (content_) setContentSize(wantedContentSize_);
}

void ScrollView::setContentSize(Size size) {
    wantedContentSize_ = size;
    // Keeps the range from going below 0, which the clamping relies on.
    content_->setSize(std::max(size.width, w()), std::max(size.height, h()));
    // Under a finger the overscroll is left alone; it springs back after the release.
    setOffset(held_ ? offset_ : clamped(offset_));
}

Point ScrollView::range() const {
    return {direction_ == ScrollDirection::Vertical ? 0 : content_->w() - w(),
            direction_ == ScrollDirection::Horizontal ? 0 : content_->h() - h()};
}

Point ScrollView::clamped(Point offset) const {
    return {std::clamp(offset.x, 0.0f, range().x), std::clamp(offset.y, 0.0f, range().y)};
}

void ScrollView::jumpTo(Point offset) {
    velocity_ = {};
    // The last step's offset moves along, or a jump during a hold would count as speed of the
    // finger.
    setOffset(offsetLastStep_ = clamped(offset));
}

void ScrollView::setOffset(Point offset) {
    offset_ = offset;
    // With y upwards, a view of 100 on content of 300 puts it at -200 for offset 0, where the tops
    // meet, and at 0 for offset 200, where the bottoms meet.
    content_->setPos(-offset.x, h() - content_->h() + offset.y);
    onScrolled();
}

void ScrollView::setDraggable(bool draggable) {
    held_ = false;
    if (!draggable) return removeTouchListener();
    setTouchListener({
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(toLocal(touch.point) - toLocal(touch.previous)); },
        .ended = [this] { release(); },
        .cancelled = [this] { release(); },
        .swallows = true,
        .wheeled = [this](Point at, Point notches) { return wheel(at, notches); },
    });
}

bool ScrollView::wheel(Point at, Point notches) {
    if (held_ || !isShown() || !containsWorldPoint(at) || isClippedAt(at)) return false;
    onWheeled(notches);
    return true;
}

void ScrollView::onWheeled(Point notches) {
    // A view that scrolls only sideways turns with the wheel too: up is to the left.
    const float across = direction_ == ScrollDirection::Horizontal ? notches.x - notches.y : notches.x;
    jumpTo(offset_ + Point{across, -notches.y} * kWheelStep);
}

bool ScrollView::grab(const Touch& touch) {
    if (held_ || !isShown() || !containsWorldPoint(touch.point) || isClippedAt(touch.point)) return false;
    velocity_ = {};
    offsetLastStep_ = offset_;
    return held_ = true;
}

void ScrollView::drag(Point by) {
    const Point wanted{direction_ == ScrollDirection::Vertical ? 0 : -by.x,
                       direction_ == ScrollDirection::Horizontal ? 0 : by.y};
    // Undo the give, follow the finger in full, and apply the give again.
    const Point free = clamped(offset_) + (offset_ - clamped(offset_)) / kOverscrollGive + wanted;
    // With a range of 100, an offset of 120 stands for 150 of finger travel; 10 more make 160,
    // shown as 124.
    setOffset(clamped(free) + (free - clamped(free)) * kOverscrollGive);
}

void ScrollView::release() {
    held_ = false;
    // The speed is cleared before the call, so an override that does not store it leaves no glide.
    onReleased(std::exchange(velocity_, {}));
}

void ScrollView::update(Seconds elapsed) {
    if (held_) {
        const Point speed = (offset_ - std::exchange(offsetLastStep_, offset_)) / float(elapsed);
        // At 60 steps a second about two thirds of the old speed stays, which evens out jerks and
        // lets the speed fade when the finger rests before letting go.
        velocity_ = mix(speed, velocity_, remainingAfter(elapsed, kSpeedSmoothing));
    } else if (velocity_ != Point{} || offset_ != clamped(offset_)) {
        Point offset = offset_;
        glide(offset.x, velocity_.x, range().x, elapsed);
        glide(offset.y, velocity_.y, range().y, elapsed);
        setOffset(offset);
    }
}

}  // namespace velmoran

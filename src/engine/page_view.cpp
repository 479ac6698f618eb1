/*
 * Slides the scroll offset from page to page. A wheel notch or a release picks the target, and
 * `update` eases towards it until the time is up, then lands on it exactly and reports it. While
 * the view is held or no turn is under way, the base class's `update` runs instead.
 */
#include "engine/page_view.h"

#include "engine/ease.h"

namespace velmoran {
namespace {

constexpr Seconds kTurnTime = 0.25;
/// A flick counts as the way that it would cover in this time.
constexpr float kFlickTime = 0.25f;

}  // namespace

Node& PageView::addEmptyPage() {
    Node& page = content().add<Node>().at(w() * pageCount_, 0);
    page.setSize(size());
    setContentSize({w() * ++pageCount_, h()});
    return page;
}

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= pageCount_) return;
    page_ = index;
    // Starting from the present offset lets a new turn take over from one in mid-slide.
    turnStart_ = offset().x;
    turned_ = 0;
}

void PageView::jumpToPage(int index) {
    if (index < 0 || index >= pageCount_) return;
    page_ = index;
    turned_.reset();
    jumpTo({w() * index, 0});
}

void PageView::onWheeled(Point notches) {
    if (const float turn = notches.x - notches.y; turn != 0) scrollToPage(page_ + (turn > 0 ? 1 : -1));
}

void PageView::onReleased(Point velocity) {
    if (offset().x == w() * page_) return;
    const int nearest = int(std::lround(clamped(offset() + velocity * kFlickTime).x / w()));
    // One page at most: from page 2, a flick that would reach 5 turns to 3.
    scrollToPage(std::clamp(nearest, page_ - 1, page_ + 1));
}

void PageView::update(Seconds elapsed) {
    if (isHeld() || !turned_) return ScrollView::update(elapsed);
    *turned_ += elapsed;
    if (*turned_ < kTurnTime) return setOffset({mix(turnStart_, w() * page_, ease::sineOut(*turned_ / kTurnTime)), 0});
    jumpToPage(page_);
    // Called last, with `turned_` already cleared, so the listener may start another turn.
    onPageSettled(page_);
}

}  // namespace velmoran

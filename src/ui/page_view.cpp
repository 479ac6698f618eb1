/*
 * Turns pages by swipe. A listener above the pages starts the turn when a swipe ends, and the
 * inner view reports the page it settles on, which brings the sound and onTurned. The inner view
 * counts pages from 0, so each index passed to or from it shifts by 1.
 */
#include "ui/page_view.h"

#include "ui/audio_manager.h"

namespace velmoran {
namespace {

constexpr float kSwipeDistance = 30;

}  // namespace

QPageView::QPageView(Size size) : QWidget(size) {
    view_ = add<PageView>(size).centered();
    view_->setDraggable(false);
    view_->onPageSettled = [this](int index) { settleOn(index + 1); };

    // In front of the pages, so that no control on them can keep a swipe to itself.
    add<Node>().z(1)->setTouchListener({
        .began = [this](const Touch& touch) { return beginSwipe(touch); },
        .moved =
            [this](const Touch& touch) {
                if (const auto page = neighbour(touch.delta().x); page && !announced_) announce(*page);
            },
        .ended = [this](const Touch& touch) { endSwipe(touch); },
    });
}

void QPageView::QScrollToPage(int index) {
    if (index != getCurPageIndex()) view_->scrollToPage(index - 1);
}

bool QPageView::beginSwipe(const Touch& touch) {
    // During a turn the current page is already the one being turned to, so a swipe begun then
    // would count from a page not yet in place.
    if (scrolling() || !isShown() || !isTouchInNode(touch)) return false;
    announced_.reset();
    return true;
}

void QPageView::endSwipe(const Touch& touch) {
    const float dx = touch.point.x - touch.start.x;
    const auto page = neighbour(dx);
    if (!page || std::abs(dx) < kSwipeDistance) return;
    // A finger that reversed had the other neighbour filled, or none if no move came; the target
    // is filled before it scrolls in.
    if (announced_ != page) announce(*page);
    QScrollToPage(*page);
}

std::optional<int> QPageView::neighbour(float dx) const {
    const int page = getCurPageIndex() + (dx < 0 ? 1 : -1);
    return page >= 1 && page <= getPageCount() ? std::optional(page) : std::nullopt;
}

void QPageView::announce(int page) {
    announced_ = page;
    onInitNextPage(page);
}

void QPageView::settleOn(int page) {
    // Settling on the same page again is no turn: no sound, no call.
    if (std::exchange(focusIndex_, page) == page) return;
    AudioManager::playEffect(Resource::RES_SOUND_BOOK);
    onTurned(page);
}

}  // namespace velmoran

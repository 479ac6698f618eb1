/*
 * Spreads tiles over pages with a row of dots beneath, and links the two both ways: choosing a dot
 * scrolls the pager, and a finished turn moves the focused dot. The constructor builds every tile
 * up front, in index order, so that tiles_ can be looked up by index.
 */
#include "ui/paged_grid.h"

namespace velmoran {
namespace {

constexpr float kDotPitch = 35;
constexpr float kDotsGap = 10;

}  // namespace

// The page count is read once, here, so the pages must be added before this call.
QRadioButtonGroup& addPageDots(QWidget& owner, QPageView& pages) {
    auto& dots = owner.add<QRadioButtonGroup>(pages.getPageCount(), kDotPitch).get();
    owner.setSize(pages.w(), pages.h() + kDotsGap + dots.h());
    Placing(pages).at(owner.w() / 2, owner.h(), ANCHOR_TOPCENTER);
    Placing(dots).at(owner.w() / 2, dots.h(), ANCHOR_TOPCENTER);
    dots.onSelected = [pages = Handle<QPageView>(pages)](int page) {
        if (pages) pages->QScrollToPage(page);
    };
    // Takes the pager's one onTurned slot: assigning another handler later would stop the dots
    // from following swipes.
    pages.onTurned = [dots = Handle<QRadioButtonGroup>(dots)](int page) {
        if (dots) dots->setFocusIndex(page);
    };
    dots.setFocusIndex(1);
    return dots;
}

QPagedGrid::QPagedGrid(const Layout& layout, int count, const std::function<Owned<QWidget>(int index)>& make)
    : layout_(layout) {
    // At least 1 each, or perPage would be 0 and the divisions here and in pageOf() would fail.
    layout_.columns = std::max(layout_.columns, 1);
    layout_.rows = std::max(layout_.rows, 1);
    const int perPage = layout_.columns * layout_.rows;
    const Size step{layout_.tile.width + layout_.gap.width, layout_.tile.height + layout_.gap.height};
    // The last tile has no gap after it: 4 columns of 50 with gaps of 10 take 4 * 60 - 10 = 230.
    pageview = add<QPageView>(step.width * layout_.columns - layout_.gap.width,
                              step.height * layout_.rows - layout_.gap.height);
    // Rounded up: 17 tiles at 16 a page give 32 / 16 = 2. No tiles still give one empty page.
    const int pages = std::max((count + perPage - 1) / perPage, 1);
    for (int page = 0; page < pages; ++page) {
        auto& sheet = pageview->addPage<QWidget>(pageview->size());
        for (int place = 0; place < perPage && page * perPage + place < count; ++place) {
            const int column = place % layout_.columns;
            const int row = place / layout_.columns;
            const Point middle{column * step.width + layout_.tile.width / 2,
                               sheet.h() - row * step.height - layout_.tile.height / 2};
            tiles_.emplace_back(sheet.add(make(page * perPage + place + 1)).at(middle, ANCHOR_CENTER));
        }
    }

    pagenum = addPageDots(*this, *pageview);
}

QWidget* QPagedGrid::tile(int index) const {
    return index >= 1 && index <= std::ssize(tiles_) ? tiles_[static_cast<size_t>(index - 1)].get() : nullptr;
}

int QPagedGrid::pageOf(int index) const {
    // At 16 a page, tile 16 gives 15 / 16 + 1 = 1 and tile 17 gives 2.
    return (index - 1) / (layout_.columns * layout_.rows) + 1;
}

}  // namespace velmoran

#pragma once

#include <functional>
#include <vector>

#include "ui/page_view.h"
#include "ui/radio_button.h"

namespace velmoran {

/// Puts one dot a page under `pages`, makes `owner` just large enough for both, and keeps the focused dot and the page
/// shown together, starting on the first.
QRadioButtonGroup& addPageDots(QWidget& owner, QPageView& pages);

/// Tiles of one size, `columns` by `rows` to a page, on pages that a swipe turns, above one dot for each page.
/// There are as many pages as the tiles need. Shops lay out their goods with it.
class QPagedGrid : public QWidget {
public:
    struct Layout {
        int columns = 4;
        int rows = 4;
        Size tile;
        /// Between tiles, across and down.
        Size gap;
    };

    /// `make` builds the tile of each index, from 1.
    QPagedGrid(const Layout& layout, int count, const std::function<Owned<QWidget>(int index)>& make);

    /// Null outside the tiles.
    QWidget* tile(int index) const;
    int getPageCount() const { return pageview->getPageCount(); }
    /// The page on which a tile stands, from 1.
    int pageOf(int index) const;

    Handle<QPageView> pageview;
    Handle<QRadioButtonGroup> pagenum;

private:
    Layout layout_;
    std::vector<Handle<QWidget>> tiles_;
};

}  // namespace velmoran

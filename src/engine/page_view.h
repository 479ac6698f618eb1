#pragma once

#include <optional>

#include "engine/scroll_view.h"

namespace velmoran {

/// Pages of its own size side by side, of which it comes to rest on one. They count from 0.
class PageView : public ScrollView {
public:
    explicit PageView(Size size) : ScrollView(size, ScrollDirection::Horizontal) {}

    /// Appends an empty page to put things on.
    Node& addEmptyPage();
    int pageCount() const { return pageCount_; }

    /// The page shown, or the one that it is turning to.
    int currentPage() const { return page_; }
    bool isTurning() const { return turned_.has_value(); }
    /// An index outside the pages does nothing.
    void scrollToPage(int index);
    void jumpToPage(int index);

    /// A turn has ended, on that page.
    Callback<int> onPageSettled;

protected:
    void onReleased(Point velocity) override;
    /// A notch turns a page: up or left to the one before.
    void onWheeled(Point notches) override;
    void update(Seconds elapsed) override;

private:
    int pageCount_ = 0;
    int page_ = 0;
    float turnStart_ = 0;
    /// The time since the turn began.
    std::optional<Seconds> turned_;
};

}  // namespace velmoran

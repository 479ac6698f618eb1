#pragma once

#include "engine/page_view.h"
#include "ui/widget.h"

namespace velmoran {

/// Pages, counted from 1, that turn when a swipe ends. They do not follow the finger, and what is on them hears the
/// same touch.
class QPageView : public QWidget {
public:
    explicit QPageView(Size size);
    QPageView(float width, float height) : QPageView(Size{width, height}) {}

    /// Appends a page, with its top left corner at the pager's.
    template <std::derived_from<Node> T, class... Args>
    T& addPage(Args&&... args) {
        return addPage(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& addPage(Owned<T> page) {
        T& added = view_->addEmptyPage().add(std::move(page)).at(0, h(), ANCHOR_TOPLEFT);
        pages_.emplace_back(added);
        return added;
    }
    /// Null outside the pages, and for a page of another class.
    template <class T = Node>
    T* getPage(int index) const {
        return index >= 1 && index <= getPageCount() ? dynamic_cast<T*>(pages_[index - 1].get()) : nullptr;
    }
    int getPageCount() const { return view_->pageCount(); }

    /// The page shown, or the one being turned to.
    int getCurPageIndex() const { return view_->currentPage() + 1; }
    /// The page on which the last turn ended.
    int focusIndex() const { return focusIndex_; }
    bool scrolling() const { return view_->isTurning(); }
    /// An index outside the pages does nothing.
    void QScrollToPage(int index);
    void setClippingEnabled(bool clips) { view_->setClipping(clips); }

    /// A turn has ended on another page.
    Callback<int> onTurned;
    /// A swipe is heading for that page: the time to fill it.
    Callback<int> onInitNextPage;

private:
    bool beginSwipe(const Touch& touch);
    void endSwipe(const Touch& touch);
    /// The page that a swipe of `dx` brings into view.
    std::optional<int> neighbour(float dx) const;
    void announce(int page);
    void settleOn(int page);

    Handle<PageView> view_;
    std::vector<Handle<Node>> pages_;
    int focusIndex_ = 1;
    /// The page that the present swipe has had filled.
    std::optional<int> announced_;
};

}  // namespace velmoran

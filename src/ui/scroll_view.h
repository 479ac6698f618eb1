#pragma once

#include "engine/scroll_view.h"
#include "ui/widget.h"

namespace velmoran {

/// A scrolling view on freely placed nodes.
class QScrollView : public QWidget, public ScrollView {
public:
    using ScrollView::ScrollView;

    /// Adds a node that has its place already, and lets the view scroll far enough to show it.
    template <class T>
    T& add(Owned<T> node) {
        T& added = content().add(std::move(node)).get();
        setContentSize({std::max(content().w(), added.right()), std::max(content().h(), added.top())});
        return added;
    }

private:
    using QWidget::setEnableTouch;
};

}  // namespace velmoran

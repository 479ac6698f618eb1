#pragma once

#include <vector>

#include "ui/image.h"

namespace velmoran {

/// A page dot, with a touch area much larger than itself.
class QRadioButton : public QWidget {
public:
    QRadioButton();

    bool getState() const { return state_; }
    void setState(bool state);

private:
    bool state_ = false;
    Handle<QImage> dot_;
};

/// A row of dots, counted from 1, of which one is lit; none is until `setFocusIndex`.
class QRadioButtonGroup : public QWidget {
public:
    /// The dots are never closer than their own width.
    explicit QRadioButtonGroup(int count, float pitch = 0);

    int focusIndex() const { return focusIndex_; }
    /// An index outside the row puts every dot out.
    void setFocusIndex(int index);

    /// A dot that was out has been lit.
    Callback<int> onSelected;
    std::vector<Handle<QRadioButton>> buttons;

private:
    int focusIndex_ = 1;
};

}  // namespace velmoran

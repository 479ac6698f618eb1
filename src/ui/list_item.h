#pragma once

#include "ui/panel.h"

namespace velmoran {

class QList;

/// A row of a `QList`. A tap selects it, unless its `onClicked` is replaced; a drag only scrolls the list.
class QListItem : public QWidget {
public:
    /// Either skin may be left out.
    explicit QListItem(Size size, std::string_view focusSkin = {}, std::string_view unfocusSkin = {});
    QListItem(float width, float height) : QListItem(Size{width, height}) {}

    /// Its position in its list, from 1; 0 outside a list.
    int id() const;

    bool isFocused() const { return focused_; }
    /// Changes only the look; the list's `setFocusIndex` selects.
    virtual void setFocus(bool focused);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Callback<> onGotFocus;
    Callback<> onLostFocus;

    /// What is shown with the focus, and without it.
    Handle<Node> focus;
    Handle<Node> sel;
    Handle<Node> unfocus;

protected:
    static constexpr int kFocusZ = -100;
    static constexpr int kUnfocusZ = -200;

    bool isHit(Point world) const override { return list_ && QWidget::isHit(world); }
    void onResized() override;

private:
    friend class QList;

    Handle<QList> list_;
    bool focused_ = false;
};

/// A row on a plate, framed in gold while it has the focus.
class QListItemYellow : public QListItem {
public:
    QListItemYellow(float width, float height);
};

/// A bare row with a line beneath.
class QListItemLine : public QListItem {
public:
    QListItemLine(float width, float height);

    /// A highlight for the screen to show; the focus does not.
    Handle<QPanel> onfocus;
};

/// A tab, for a list down the side of a window.
class QTabItem : public QListItem {
public:
    explicit QTabItem(bool focused = false, Size size = pictureSize(Resource::RES_TAB_UP));
};

/// A tab of any width between two pointed ends.
class QSkyListItem : public QListItem {
public:
    static constexpr float ARROW_WIDTH = 41;

    QSkyListItem(float width, float height);
};

}  // namespace velmoran

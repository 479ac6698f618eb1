#pragma once

#include "ui/image.h"
#include "ui/image_number.h"

namespace velmoran {

/// One place of a bag: an icon with its count, or a lock.
class QBagCell : public QWidget {
public:
    static constexpr float STD_WIDTH = 72;
    static constexpr float STD_HEIGHT = 72;
    /// The gap between cells.
    static constexpr float STD_PADDING = 4;
    static constexpr int kNoIcon = -1;

    explicit QBagCell(bool opened = true, int iconId = kNoIcon, int count = 0);

    // `kNoIcon` hides the icon, and a locked cell shows its lock whatever it is given.

    /// An item. It drops the effects that were hung on the icon.
    void setIcon(int iconId);
    /// A figure's head, as a new icon that fits the cell.
    void setHeadIcon(int figureId);
    /// An emoticon.
    void setFaceIcon(int number);
    /// The id that was shown last, even while it is hidden.
    int iconId() const { return iconId_; }

    /// Turning it off drops the icon too, which leaves the cell empty or with a fresh lock.
    void setIconGray(bool gray);
    void setIconVisible(bool visible);

    /// Nothing shows for 0 or less.
    void setCount(int count);
    int count() const { return count_; }

    /// A change empties the cell.
    void setOpened(bool opened);
    bool opened() const { return opened_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

    /// The steps of every touch, for dragging things between cells. A cancelled one ends where it began.
    Callback<const Touch&> fateBegan;
    Callback<const Touch&> fateMoved;
    Callback<const Touch&> fateEnded;

    /// Its place in its grid or panel, from 1.
    int id = 0;
    /// If set, the cell takes touches only within this node.
    Handle<Node> touchArea;

    Handle<QImage> bg;
    /// Empty until there is something to show.
    Handle<QImage> icon;
    /// The gold frame, hidden at first.
    Handle<QImage> sel;
    Handle<QImageNumber> num;

private:
    bool isHit(Point world) const override;
    void showIcon(int iconId, std::string_view picture, int z);
    void dropIcon();

    bool opened_;
    int iconId_ = kNoIcon;
    int count_ = -1;
    /// How the touch under way began.
    std::optional<Touch> press_;
};

}  // namespace velmoran

#pragma once

#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace velmoran {

struct ActivityCellOptions {
    bool opened = true;
    std::string background = Resource::RES_BAG_UNLOCK;
    /// Qualities 4 and 5 glow.
    int glowQuality = 0;
};

/// A reward slot: a picture and a count on a plate. A tap clicks it.
class QActivityCell : public QWidget {
public:
    static constexpr Size STD_SIZE{72, 72};

    QActivityCell(std::string_view picture, int64_t count, const ActivityCellOptions& options = {});

    /// Empty for none. A closed cell shows its lock instead. What was added to the old icon goes.
    void setIcon(std::string_view picture);
    /// 0 or less hides the number.
    void setCount(int64_t count);
    /// Either change empties the cell.
    void setOpened(bool opened);

    Handle<QImage> bg;
    Handle<QImage> icon;
    Handle<QLabel> num;
    /// A gold frame for the screen to show.
    Handle<QPanel> sel;

private:
    bool opened_;
};

}  // namespace velmoran

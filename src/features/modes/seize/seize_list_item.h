#pragma once

#include "ui/image.h"
#include "ui/list_item.h"

namespace velmoran {

/// A boss of the ladder: its picture and level, with its lock while it is shut and its unlock while it opens.
class SeizeTreasureListItem : public QListItem {
public:
    SeizeTreasureListItem(int position, int level);

    static Size rowSize();

    Handle<QImage> focus;
};

}  // namespace velmoran

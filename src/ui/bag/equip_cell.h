#pragma once

#include "ui/image.h"

namespace velmoran {

/// An equipment slot: the picture of what belongs in it, and over that the piece that is worn.
class QEquipCell : public QWidget {
public:
    static constexpr float STD_WIDTH = 70;
    static constexpr float STD_HEIGHT = 70;
    static constexpr int kNoIcon = -1;

    explicit QEquipCell(std::string_view slotPicture, int iconId = kNoIcon);

    /// It drops the effects that were hung on the icon.
    void setIcon(int iconId);

    Handle<QImage> bgIcon;
    /// Empty while nothing is worn.
    Handle<QImage> icon;
    /// The gold frame, hidden at first.
    Handle<QImage> sel;
};

}  // namespace velmoran

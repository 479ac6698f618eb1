/*
 * Strikes a widget through with a thin coloured sheet added as its child.
 */
#include "ui/line.h"

#include "ui/layer.h"

namespace velmoran {

void strikeThrough(QWidget& widget, Color color) {
    constexpr float kThickness = 2;
    // The extra 4 lets the line stand out by 2 on either side.
    widget.add<QLayer>(color, Size{widget.w() + 4, kThickness}).z(5).at(widget.w() / 2, widget.h() / 2, ANCHOR_CENTER);
}

}  // namespace velmoran

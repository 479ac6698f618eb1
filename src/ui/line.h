#pragma once

#include "ui/image.h"
#include "ui/label.h"

namespace velmoran {

/// A separator line.
class QLine : public QImage {
public:
    explicit QLine(float width) : QImage(Resource::RES_SEPERATOR) { setSize(width, h()); }
};

/// A separator band with a heading in its middle.
class QLineTitle : public QImage {
public:
    QLineTitle(std::string_view text, float width) : QImage(Resource::RES_SEPERATOR_TITLE) {
        setSize(width, h());
        titlelabel = add<QLabel>(text).centered();
    }

    Handle<QLabel> titlelabel;
};

/// Draws a line across the middle of a widget, such as a price that no longer holds.
void strikeThrough(QWidget& widget, Color color);

}  // namespace velmoran

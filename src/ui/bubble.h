#pragma once

#include "ui/image.h"
#include "ui/panel.h"
#include "ui/text.h"

namespace velmoran {

/// A speech bubble that fits its rich text. It is drawn around the bottom left corner of its box.
class QBubble : public QWidget {
public:
    enum class Style { Common, Shout };
    enum class Direction { None, Right, Left };

    /// The text wraps at `textWidth`.
    QBubble(float textWidth, Style style, TextStyle textStyle = plain(), float lineGap = 2);

    void setText(std::string_view markup);
    /// Which way the tail points, if there is one: only a common bubble has it.
    void setDirection(Direction direction);
    /// Places the bubble by the point that it speaks from.
    void setPosXY(float x, float y);

    /// How much wider and higher than its text the bubble is.
    float getSpaceBetweenBgAndText() const;
    /// How far right of the middle the text stands.
    float getPosXShifting() const;
    /// How far the tail reaches into the bubble.
    static float getIntersectSpaceSize();
    struct Pictures {
        std::string_view background;
        /// Empty for a style without a tail.
        std::string_view tail;
    };
    static Pictures getResByName(Style style);

private:
    void placeTail();

    Style style_;
    Direction direction_ = Direction::None;
    Handle<QPanel> background_;
    Handle<QImage> tail_;
    Handle<QText> text_;
};

}  // namespace velmoran

#pragma once

#include "content/talk_item.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/text.h"

namespace velmoran {

/// One speaker of a dialogue: a portrait at one side, and the name and the words beside it.
class TalkPanel : public QWidget {
public:
    static constexpr float STD_HEIGHT = 120;

    /// It keeps the name and the side of this line.
    explicit TalkPanel(const TalkItem& line);

    void showText(Seconds fadeTime, std::string_view markup);
    void fade(Seconds time);

private:
    Handle<QImage> portrait_;
    Handle<QLabel> name_;
    Handle<QText> text_;
};

}  // namespace velmoran

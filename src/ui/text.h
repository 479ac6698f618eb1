#pragma once

#include <vector>

#include "ui/label_style.h"
#include "ui/markup.h"
#include "ui/widget.h"

namespace velmoran {

/// Rich text (see `markup.h`) that fills a box from its top left and wraps at its width. It fades as one.
class QText : public QWidget {
public:
    /// An empty box. The style is that of plain words.
    explicit QText(Size size, TextStyle style = plain(), float lineGap = 2);
    /// The usual case: the markup laid out within `width`, and packed.
    QText(std::string_view markup, float width, TextStyle style = plain(), float lineGap = 2);

    /// Replaces what is shown. It wraps at the box's full width, even after `pack`.
    void setText(std::string_view markup);
    /// Shrinks or grows the box to its text.
    void pack();
    void clear();
    /// Keeps the first `count` lines, and ends the last with an ellipsis if anything was cut.
    void keepLines(int count);
    int lineCount() const { return static_cast<int>(lines_.size()); }

    /// Takes the parent's opacity at every step, for a parent that fades without its children.
    void setFollowParentOpacity(bool follow);

    /// The words without tags and icons.
    std::string_view caption() const override { return words_; }

    // These count from the next `setText`.

    /// False leaves out all icons but emoticons.
    bool isShow = true;
    bool isSmallImg = false;
    bool isConvertBlue = false;

private:
    struct Line {
        std::vector<Handle<Node>> items;
        float width = 0;
        float height = 0;
        /// It follows a break of the markup, rather than a wrap.
        bool broken = false;
    };

    void addWords(std::string_view words, Color color);
    void addPicture(const TextRun& run);
    /// Puts an item at the end of the last line, or on a new one if it must; one that `overhangs` never moves down.
    void place(Node& item, bool overhangs = false);
    bool fits(float width) const;
    void startLine();
    float textHeight() const;
    /// Hangs the lines from the top of the box.
    void stackLines();

    TextStyle style_;
    float lineGap_;
    float wrapWidth_;
    /// The width that `pack` left; any other was set from outside, and is the one to wrap at.
    float packedWidth_ = -1;
    std::vector<Line> lines_;
    bool breakPending_ = false;
    std::string words_;
    Timer following_;
};

}  // namespace velmoran

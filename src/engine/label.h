#pragma once

#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/node.h"

namespace velmoran {

enum class Align { Left, Center, Right };

struct TextStyle {
    std::string font{kDefaultFont};
    float size = 20;
    Color color = kWhite;
    /// An outline makes the label larger by its width on every side.
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// No offset, no shadow.
    Point shadowOffset;
    Color shadowColor = kBlack;
    Align align = Align::Left;
    /// When set, the label is this wide and its lines break between any two characters to fit.
    float wrapWidth = 0;
};

/// The width of one line of text, without an outline.
float textWidth(std::string_view text, std::string_view font, float size);
float lineHeight(float fontSize);

/// Text in one style, anchored at its centre. Its size is right as soon as it changes; an empty one is a line high.
class Label : public virtual Node {
public:
    explicit Label(std::string_view text = {}, TextStyle style = {});

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setTextColor(Color color) { style_.color = color; }
    void setOutline(Color color, float width);
    void setShadow(Color color, Point offset = {1, -1});
    void setAlignment(Align align);
    void setWrapWidth(float width);

    std::string_view caption() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Letter {
        char32_t character;
        /// On the baseline.
        Point pen;
        const Glyph* body = nullptr;
        const Glyph* outline = nullptr;
    };

    void layOut();
    void rasterise(float density);
    void drawPass(Canvas& canvas, const Brush& brush, const Glyph* Letter::*part, Color color, Point offset) const;

    std::string text_;
    TextStyle style_;
    std::vector<Letter> letters_;
    /// What the letters' glyphs were made for; 0 while they have none.
    float density_ = 0;
};

}  // namespace velmoran

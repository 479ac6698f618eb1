#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace velmoran {

class Texture;

/// A font drawn beforehand: pages of pictures and where each character lies on them, as the text form of a
/// bitmap-font descriptor gives them ("common lineHeight=..", "page id=.. file=..", "char id=.. x=.. y=..").
struct BitmapFont {
    struct Glyph {
        /// The glyph's pixels on its page, measured from the page's top left.
        Rect part;
        /// From the pen to the glyph's top left, y downwards from the line's top.
        Point offset;
        float advance = 0;
        int page = 0;
    };

    /// A descriptor beyond this many characters is no font of this game's.
    static constexpr size_t kMostGlyphs = 65536;

    float lineHeight = 0;
    /// The page pictures by page id, named as the texture cache knows them.
    std::map<int, std::string> pages;
    std::map<char32_t, Glyph> glyphs;

    /// Empty when the descriptor cannot be read, or holds no line height or no character.
    static std::optional<BitmapFont> parse(std::string_view descriptor, std::string_view folder);
    static std::shared_ptr<const BitmapFont> load(std::string_view file);
};

/// Text in a font drawn beforehand, its bottom left at the bottom left of its last line. A character that the font
/// lacks takes no room; a line break starts a new line one line height lower.
class BitmapFontLabel : public virtual Node {
public:
    /// A font file that cannot be read shows nothing, and logs a fault.
    BitmapFontLabel(std::string_view text, std::string_view fontFile);

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    std::string_view caption() const override { return text_; }

protected:
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    struct Letter {
        const BitmapFont::Glyph* glyph;
        /// The glyph's place in the label.
        Rect where;
    };

    void layOut();

    std::shared_ptr<const BitmapFont> font_;
    std::map<int, std::shared_ptr<const Texture>> pages_;
    std::string text_;
    std::vector<Letter> letters_;
};

}  // namespace velmoran

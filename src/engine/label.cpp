/*
 * Breaks text into lines, gives each character a pen position and draws its glyphs as quads, in up
 * to four passes. Layout happens at once whenever something that affects the size changes, and
 * works in the label's own units. Glyphs depend on the canvas's density, so they are fetched only
 * when the label is drawn. A new layout sets the density to 0, which makes the next visible draw
 * fetch glyphs before any pass reads them.
 */
#include "engine/label.h"

#include "core/utf8.h"
#include "engine/canvas.h"
#include "engine/engine.h"

namespace velmoran {
namespace {

constexpr float kLineSpacing = 1.15f;
/// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr float kMiddleAboveBaseline = 0.36f;

struct Line {
    std::u32string text;
    float width = 0;
};

std::vector<Line> breakLines(std::string_view text, const TextStyle& style) {
    Fonts& fonts = engine().fonts;
    Fonts::Face& face = fonts.face(style.font);
    const auto advance = [&](char32_t character) { return fonts.advance(face, character) * style.size; };
    const float room = style.wrapWidth - 2 * style.outlineWidth;
    // There is one line from the start, so an empty text still gives a line, and `widest` has
    // something to look at.
    std::vector<Line> lines(1);
    for (const char32_t character : decodeUtf8(text)) {
        const float width = advance(character);
        // One closing mark may hang past the end of a full line.
        const bool hangs = closesLine(character) && lines.back().width <= room + 0.01f;
        // The 0.01 absorbs rounding in the sums. A character wider than the room stays on an empty
        // line, since moving it down would only leave a blank line above it.
        const bool full =
            style.wrapWidth > 0 && !lines.back().text.empty() && lines.back().width + width > room + 0.01f && !hangs;
        if (character == U'\n' || full) lines.emplace_back();
        if (character == U'\n') continue;
        // Both references are taken after emplace_back, which may move the lines in memory. Unless
        // the line was full they name the same one.
        Line& line = lines.back();
        // A word that a full line cuts moves down whole, unless it is the whole line.
        Line& last = lines[lines.size() - (full ? 2 : 1)];
        // If "go hom" is full when "e" comes, start walks from 6 back to 3, where the space stops
        // it; "hom" moves down and "go " stays. At 0 the line is a single word and is cut where it
        // is.
        size_t start = last.text.size();
        while (full && isWordCharacter(character) && start > 0 && isWordCharacter(last.text[start - 1])) --start;
        if (full && start > 0 && start < last.text.size()) {
            for (const char32_t moved : std::u32string_view(last.text).substr(start)) {
                line.text += moved;
                line.width += advance(moved);
                last.width -= advance(moved);
            }
            // Shortened only now, because the loop reads the characters from this very string.
            last.text.resize(start);
        }
        line.text += character;
        line.width += width;
    }
    return lines;
}

float widest(const std::vector<Line>& lines) {
    return std::ranges::max_element(lines, {}, &Line::width)->width;
}

float shareOfSlack(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

/// Whether glyphs made for that density land on the screen pixel for pixel.
bool isPixelTrue(const Transform& transform, float density) {
    // Upright and unscaled: at density 2, xx is 2 and yy is -2, since a label counts upwards and
    // the screen downwards.
    return transform.isAffine() && transform.xy == 0 && transform.yx == 0 &&
           std::abs(transform.xx - density) + std::abs(transform.yy + density) < 0.01f;
}

}  // namespace

float textWidth(std::string_view text, std::string_view font, float size) {
    return widest(breakLines(text, {.font = std::string(font), .size = size}));
}

float lineHeight(float fontSize) {
    // Whole units: size 18 gives 20.7, so 21.
    return std::round(fontSize * kLineSpacing);
}

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    setAnchor(ANCHOR_CENTER);
    layOut();
}

void Label::setString(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    layOut();
}

// A shadow changes neither the pens nor the box, so nothing is laid out again.
void Label::setShadow(Color color, Point offset) {
    style_.shadowColor = color;
    style_.shadowOffset = offset;
}

void Label::setAlignment(Align align) {
    style_.align = align;
    layOut();
}

void Label::setWrapWidth(float width) {
    style_.wrapWidth = width;
    layOut();
}

void Label::layOut() {
    Fonts& fonts = engine().fonts;
    Fonts::Face& face = fonts.face(style_.font);
    const std::vector<Line> lines = breakLines(text_, style_);
    const float margin = style_.outlineWidth;
    const float pitch = lineHeight(style_.size);
    const float natural = text_.empty() ? 0 : widest(lines) + 2 * margin;
    const Size box{style_.wrapWidth > 0 ? style_.wrapWidth : natural, pitch * lines.size() + 2 * margin};

    letters_.clear();
    density_ = 0;
    // Steps from the top to the middle of the first line, then down to its baseline. One line of
    // size 20 without an outline is 23 high, and its baseline lies at 23 - 11.5 - 7.2 = 4.3.
    float baseline = box.height - margin - pitch / 2 - kMiddleAboveBaseline * style_.size;
    for (const Line& line : lines) {
        // The slack is negative when a closing mark hangs, so a centred or right-aligned line then
        // starts left of the margin.
        float x = margin + (box.width - 2 * margin - line.width) * shareOfSlack(style_.align);
        for (const char32_t character : line.text) {
            letters_.push_back({character, {x, baseline}});
            x += fonts.advance(face, character) * style_.size;
        }
        baseline -= pitch;
    }
    // Comes last, since setSize runs the onResized hook, which should find the new letters in
    // place.
    setSize(box);
}

void Label::rasterise(float density) {
    Fonts& fonts = engine().fonts;
    Fonts::Face& face = fonts.face(style_.font);
    const int pixels = int(std::lround(style_.size * density));
    // A thin outline keeps at least one pixel, even where its width rounds to 0.
    const int outline = style_.outlineWidth > 0 ? std::max(int(std::lround(style_.outlineWidth * density)), 1) : 0;
    for (Letter& letter : letters_) {
        letter.body = &fonts.glyph(face, letter.character, pixels, 0);
        letter.outline = outline > 0 ? &fonts.glyph(face, letter.character, pixels, outline) : nullptr;
    }
    density_ = density;
}

void Label::draw(Canvas& canvas, const Brush& brush) {
    if (letters_.empty() || !canvas.sees(brush, bounds())) return;
    if (density_ != canvas.density()) rasterise(canvas.density());

    const bool outlined = style_.outlineWidth > 0;
    if (style_.shadowOffset != Point{}) {
        if (outlined) drawPass(canvas, brush, &Letter::outline, style_.shadowColor, style_.shadowOffset);
        drawPass(canvas, brush, &Letter::body, style_.shadowColor, style_.shadowOffset);
    }
    // All outlines go before all bodies, so that no letter's outline covers its neighbour's body.
    if (outlined) drawPass(canvas, brush, &Letter::outline, style_.outlineColor, {});
    drawPass(canvas, brush, &Letter::body, style_.color, {});
}

void Label::drawPass(Canvas& canvas, const Brush& brush, const Glyph* Letter::*part, Color color, Point offset) const {
    const bool sharp = isPixelTrue(brush.transform, density_);
    for (const Letter& letter : letters_) {
        const Glyph& glyph = *(letter.*part);
        if (!glyph.page) continue;
        // Glyph boxes are in pixels; dividing by the density brings them to label units, so 40
        // pixels at density 2 cover 20 units.
        Transform atPen = brush.transform * Transform::placement(letter.pen + offset, 0, Point{1, 1} / density_);
        // Each letter is moved to a whole pixel with a scale of exactly 1, so its glyph is not
        // resampled.
        if (sharp) atPen = {1, 0, std::round(atPen.x0), 0, -1, std::round(atPen.y0)};
        canvas.drawQuad({atPen, brush.color * color}, *glyph.page, glyph.box, glyph.uv);
    }
}

}  // namespace velmoran

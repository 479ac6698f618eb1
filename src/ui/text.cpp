/*
 * Lays marked-up text out by hand: parsed runs become labels and pictures, which `place` appends
 * to the current line or to a new one. It settles only x and the line's width and height; y waits
 * for `stackLines`, because a line's height is not known until its last item is in. `words_`
 * gathers the plain text alongside. A break in the markup is merely noted in `breakPending_`, and
 * the next item that is placed acts on it.
 */
#include "ui/text.h"

#include "content/util.h"
#include "core/utf8.h"
#include "engine/texture_cache.h"
#include "ui/image.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

constexpr float SCALE_IMG = 0.6f;
/// Sums of glyph widths are not exact.
constexpr float kWidthSlack = 0.01f;

}  // namespace

QText::QText(Size size, TextStyle style, float lineGap)
    : QWidget(size), style_(std::move(style)), lineGap_(lineGap), wrapWidth_(size.width) {
    setCascadeOpacity(true);
}

QText::QText(std::string_view markup, float width, TextStyle style, float lineGap)
    : QText(Size{width, 0}, std::move(style), lineGap) {
    setText(markup);
    pack();
}

void QText::clear() {
    removeAllChildren();
    lines_.clear();
    words_.clear();
    breakPending_ = false;
}

void QText::setText(std::string_view markup) {
    clear();
    // After `pack` the width is that of the longest line, not the room given. If 300 was packed to
    // 180, the next text still wraps at 300, unless the widget has been resized since.
    if (w() != packedWidth_) wrapWidth_ = w();
    for (const TextRun& run : parseMarkup(validUtf8(markup), isConvertBlue)) {
        if (run.link) toolkit().fetchLink(*run.link);
        switch (run.kind) {
            // Being a flag, several breaks in a row start one new line, and a break at the very
            // end starts none.
            case TextRun::Kind::Break: breakPending_ = true; break;
            case TextRun::Kind::Words: addWords(run.text, run.color.value_or(style_.color)); break;
            case TextRun::Kind::Icon:
            case TextRun::Kind::Emoticon: addPicture(run); break;
        }
    }
    // Even an empty text has one line, holding an empty label.
    if (lines_.empty()) addWords("", style_.color);
    stackLines();
}

void QText::keepLines(int count) {
    if (count <= 0 || lineCount() <= count) return;
    for (size_t line = size_t(count); line < lines_.size(); ++line) {
        for (const Handle<Node>& item : lines_[line].items) {
            if (item) item->removeFromParent();
        }
    }
    lines_.resize(size_t(count));
    // Rebuilt from the items that remain. A line begun by wrapping adds no newline, only one begun
    // by a break does.
    words_.clear();
    for (const Line& line : lines_) {
        if (line.broken) words_ += '\n';
        for (const Handle<Node>& item : line.items) words_ += item->caption();
    }
    // The ellipsis stays on the last line, even where it overhangs.
    constexpr std::string_view kEllipsis = "…";
    words_ += kEllipsis;
    // A break left over from the end of the text would send the ellipsis to a line of its own, so
    // it is set aside while the ellipsis is placed.
    const bool pending = std::exchange(breakPending_, false);
    place(add<Label>(kEllipsis, style_).get(), true);
    breakPending_ = pending;
    stackLines();
}

void QText::addWords(std::string_view words, Color color) {
    TextStyle style = style_;
    style.color = color;
    // This comes before the words are appended, so that the newline of a pending break precedes
    // them. The loop below also needs a current line to measure against.
    if (breakPending_ || lines_.empty()) startLine();
    words_ += words;

    // Character by character: the one that would pass the line's end begins the next line.
    std::string piece;
    // The outline needs room on both sides of each label, so every piece starts with that much
    // width used.
    float width = 2 * style.outlineWidth;
    for (const std::string& character : Util::getUtfChars(words)) {
        const float advance = textWidth(character, style.font, style.size);
        // A line takes at least one character, however narrow it is, so no line is left empty.
        // With a width of 100 and characters 30 wide without outline, three fit and the fourth
        // begins the next line.
        const bool lineBegun = !piece.empty() || !lines_.back().items.empty();
        if (lineBegun && !fits(width + advance)) {
            if (!piece.empty()) place(add<Label>(std::exchange(piece, {}), style).get());
            startLine();
            width = 2 * style.outlineWidth;
        }
        piece += character;
        width += advance;
    }
    place(add<Label>(piece, style).get());
}

void QText::addPicture(const TextRun& run) {
    // A picture that is skipped leaves a pending break in force for the next item.
    if ((run.kind == TextRun::Kind::Icon && !isShow) || !TextureCache::exists(run.text)) return;
    QImage& image = add<QImage>(run.text).scale(isSmallImg ? SCALE_IMG : 1).get();
    place(image);
    if (!run.link) return;
    image.setEnableTouch(true, true);
    image.onClicked = [link = *run.link] { toolkit().openLink(link); };
}

void QText::place(Node& item, bool overhangs) {
    // The size is that of the unscaled item, while lines are measured as drawn.
    const Size size = item.size() * item.scaleX();
    // The check for no lines has to come before `fits`, which reads the last one.
    if (breakPending_ || lines_.empty() || (!lines_.back().items.empty() && !overhangs && !fits(size.width))) {
        startLine();
    }
    Line& line = lines_.back();
    Placing(item).at(line.width, 0, ANCHOR_LEFTCENTER);
    line.items.emplace_back(item);
    line.width += size.width;
    line.height = std::max(line.height, size.height);
}

bool QText::fits(float width) const {
    return lines_.back().width + width <= wrapWidth_ + kWidthSlack;
}

void QText::startLine() {
    // The flag is cleared first, whatever `words_` holds. A break before any words starts a line
    // but writes no newline.
    const bool broken = std::exchange(breakPending_, false) && !words_.empty();
    if (broken) words_ += '\n';
    lines_.emplace_back().broken = broken;
}

float QText::textHeight() const {
    float height = 0;
    for (const Line& line : lines_) height += line.height + lineGap_;
    // The loop adds a gap after the last line too: three lines of 20 with gaps of 5 sum to 75, and
    // 70 is returned.
    return lines_.empty() ? 0 : height - lineGap_;
}

void QText::stackLines() {
    // y grows upwards, so lines go down from the top edge: at a height of 100, lines of 20 with a
    // gap of 5 are centred at 90, 65 and 40.
    float top = h();
    for (const Line& line : lines_) {
        for (const Handle<Node>& item : line.items) item->setY(top - line.height / 2);
        top -= line.height + lineGap_;
    }
}

void QText::pack() {
    packedWidth_ = 0;
    for (const Line& line : lines_) packedWidth_ = std::max(packedWidth_, line.width);
    // The new height has to be set before stacking, which starts from it.
    setSize(packedWidth_, textHeight());
    stackLines();
}

void QText::setFollowParentOpacity(bool follow) {
    // Stopped in either case, so that following twice does not leave two updates running.
    following_.stop();
    if (follow)
        following_ = scheduleUpdate([this] { setOpacity(parent()->cascadesOpacity() ? 255 : parent()->opacity()); });
}

}  // namespace velmoran

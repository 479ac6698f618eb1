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

/// Whether what is left of a paragraph is one character at most, besides closing marks.
bool isWidow(const std::vector<std::string>& characters, size_t from) {
    return std::count_if(characters.begin() + std::ptrdiff_t(from), characters.end(),
                         [](const std::string& character) { return !closesLine(decodeUtf8(character).front()); }) <= 1;
}

/// Where the last character of a text begins.
size_t lastCharacter(std::string_view text) {
    size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80) {
    }
    return start;
}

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
    if (w() != packedWidth_) wrapWidth_ = w();
    const std::vector<TextRun> runs = parseMarkup(validUtf8(markup), isConvertBlue);
    for (size_t at = 0; at < runs.size(); ++at) {
        const TextRun& run = runs[at];
        if (run.link) toolkit().fetchLink(*run.link);
        const bool endsParagraph = at + 1 == runs.size() || runs[at + 1].kind == TextRun::Kind::Break;
        switch (run.kind) {
            case TextRun::Kind::Break: breakPending_ = true; break;
            case TextRun::Kind::Words: addWords(run.text, run.color.value_or(style_.color), endsParagraph); break;
            case TextRun::Kind::Icon:
            case TextRun::Kind::Emoticon: addPicture(run); break;
        }
    }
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
    words_.clear();
    for (const Line& line : lines_) {
        if (line.broken) words_ += '\n';
        for (const Handle<Node>& item : line.items) words_ += item->caption();
    }
    // The ellipsis stays on the last line, even where it overhangs.
    constexpr std::string_view kEllipsis = "…";
    words_ += kEllipsis;
    const bool pending = std::exchange(breakPending_, false);
    place(add<Label>(kEllipsis, style_).get(), true);
    breakPending_ = pending;
    stackLines();
}

void QText::addWords(std::string_view words, Color color, bool endsParagraph) {
    TextStyle style = style_;
    style.color = color;
    if (breakPending_ || lines_.empty()) startLine();
    words_ += words;

    std::string piece;
    float width = 2 * style.outlineWidth;
    // The piece ends in a closing mark that hangs past the end of the line.
    bool hung = false;
    const std::vector<std::string> characters = Util::getUtfChars(words);
    for (size_t at = 0; at < characters.size(); ++at) {
        const std::string& character = characters[at];
        const float advance = textWidth(character, style.font, style.size);
        const bool lineBegun = !piece.empty() || !lines_.back().items.empty();
        // One closing mark may hang past the end of a full line.
        const bool hangs = closesLine(decodeUtf8(character).front()) && fits(width);
        if (lineBegun && !fits(width + advance) && !hangs) {
            // A word that the line would cut moves down whole, unless nothing stands before it.
            size_t start = piece.size();
            while (isWordCharacter(decodeUtf8(character).front()) && start > 0 &&
                   isWordCharacter(static_cast<unsigned char>(piece[start - 1]))) {
                --start;
            }
            // Nor does a paragraph end on a line of one character and its marks: one more comes down to it.
            if (endsParagraph && !piece.empty() && start == piece.size() && isWidow(characters, at) &&
                !closesLine(decodeUtf8(piece.substr(lastCharacter(piece))).front())) {
                start = lastCharacter(piece);
            }
            const bool carries = start < piece.size() && (start > 0 || !lines_.back().items.empty());
            std::string carried = carries ? piece.substr(start) : std::string{};
            piece.resize(piece.size() - carried.size());
            if (!piece.empty()) place(add<Label>(std::exchange(piece, {}), style).get(), hung);
            hung = false;
            startLine();
            piece = std::move(carried);
            width = 2 * style.outlineWidth + (piece.empty() ? 0 : textWidth(piece, style.font, style.size));
        }
        hung = hung || !fits(width + advance);
        piece += character;
        width += advance;
    }
    place(add<Label>(piece, style).get(), hung);
}

void QText::addPicture(const TextRun& run) {
    if ((run.kind == TextRun::Kind::Icon && !isShow) || !TextureCache::exists(run.text)) return;
    QImage& image = add<QImage>(run.text).scale(isSmallImg ? SCALE_IMG : 1).get();
    place(image);
    if (!run.link) return;
    image.setEnableTouch(true, true);
    image.onClicked = [link = *run.link] { toolkit().openLink(link); };
}

void QText::place(Node& item, bool overhangs) {
    const Size size = item.size() * item.scaleX();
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
    const bool broken = std::exchange(breakPending_, false) && !words_.empty();
    if (broken) words_ += '\n';
    lines_.emplace_back().broken = broken;
}

float QText::textHeight() const {
    float height = 0;
    for (const Line& line : lines_) height += line.height + lineGap_;
    return lines_.empty() ? 0 : height - lineGap_;
}

void QText::stackLines() {
    float top = h();
    for (const Line& line : lines_) {
        for (const Handle<Node>& item : line.items) item->setY(top - line.height / 2);
        top -= line.height + lineGap_;
    }
}

void QText::pack() {
    packedWidth_ = 0;
    for (const Line& line : lines_) packedWidth_ = std::max(packedWidth_, line.width);
    setSize(packedWidth_, textHeight());
    stackLines();
}

void QText::setFollowParentOpacity(bool follow) {
    following_.stop();
    if (follow)
        following_ = scheduleUpdate([this] { setOpacity(parent()->cascadesOpacity() ? 255 : parent()->opacity()); });
}

}  // namespace velmoran

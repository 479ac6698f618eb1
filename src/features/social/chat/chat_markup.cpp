/*
 * Turns the text of a chat line into segments and flows those into lines of a given width.
 * parseChatText runs a Reader over the text, which stops at the first tag it cannot read.
 * layoutChat gives the segments to a Flow, which hands back positioned pieces, each with the index
 * of its segment, so a caller needs the same vector of segments to make use of them. Reader and
 * Flow move their result out and serve once.
 */
#include "features/social/chat/chat_markup.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "core/numbers.h"
#include "core/utf8.h"

namespace velmoran {
namespace {

constexpr size_t npos = std::string_view::npos;

/// The numbers of "1:2:3"; none unless there are exactly `count`.
std::optional<std::vector<int32_t>> numbersIn(std::string_view fields, size_t count) {
    std::vector<int32_t> numbers;
    // Reading goes on to one number past count, so that a surplus shows: with count 3, "1:2:3:4:5"
    // stops after four numbers and fails the size check below. A colon at npos marks the last
    // field.
    for (size_t colon = 0; colon != npos && numbers.size() <= count;) {
        colon = fields.find(':');
        const auto number = numberIn<int32_t>(fields.substr(0, colon));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        fields.remove_prefix(colon == npos ? fields.size() : colon + 1);
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(utf8Prefix(text, kMaxChatBytes)) {}

    std::vector<ChatSegment> read() {
        // Plain words, even none at all, still take a line.
        if (text_.find('<') == npos) return {{.kind = ChatSegment::Kind::Words, .text = std::string(text_)}};
        while (!text_.empty()) {
            const size_t open = text_.find('<');
            const char letter = open != npos && open + 1 < text_.size() ? text_[open + 1] : '\0';
            if (letter == 'c') {
                // Colour markup hands the words before it and all that follows to the rich text.
                segments_.push_back({.kind = ChatSegment::Kind::Rich, .text = std::string(text_)});
                break;
            }
            addWords(text_.substr(0, open));
            if (open == npos) break;
            text_.remove_prefix(open);
            // readLink and readEmoticon move text_ past their tag when they succeed. An unknown
            // letter or a failed tag ends the loop but keeps the segments read so far, so "hi <z>
            // there" yields only "hi ".
            const bool more = letter == 'i' || letter == 'f' || letter == 's' ? readLink(letter)
                              : letter == 'b'                                 ? readEmoticon()
                                                                              : false;
            if (!more) break;
        }
        return std::move(segments_);
    }

private:
    void addWords(std::string_view words) {
        if (!words.empty()) segments_.push_back({.kind = ChatSegment::Kind::Words, .text = std::string(words)});
    }

    /// The head and body of `<x...>body</x>` at the start, and moves past it; nothing when it is incomplete.
    std::optional<std::pair<std::string_view, std::string_view>> takeTag(char letter) {
        const size_t headEnd = text_.find('>');
        if (headEnd == npos) return std::nullopt;
        const std::string closing = std::string("</") + letter + ">";
        const size_t bodyEnd = text_.find(closing, headEnd + 1);
        if (bodyEnd == npos) return std::nullopt;
        // Skips "<" and the letter: "<i1:2:3:4>[Sword]</i>" gives the head "1:2:3:4" and the body
        // "[Sword]". read() has already seen the letter at 1, so ">" stands at 2 or later and the
        // length cannot go below zero.
        const std::string_view head = text_.substr(2, headEnd - 2);
        const std::string_view body = text_.substr(headEnd + 1, bodyEnd - headEnd - 1);
        text_.remove_prefix(bodyEnd + closing.size());
        return std::pair{head, body};
    }

    bool readLink(char letter) {
        const auto tag = takeTag(letter);
        if (!tag) return false;
        const bool sign = letter == 's';
        const auto numbers = numbersIn(tag->first, sign ? 3 : 4);
        std::string_view name = tag->second;
        if (!numbers || !name.starts_with('[') || !name.ends_with(']') || name.size() < 2) return false;
        name = name.substr(1, name.size() - 2);
        const std::vector<int32_t>& n = *numbers;
        using enum ChatSegment::LinkKind;
        // A sign carries three numbers, quality, player and icon, and the other links four, with
        // the object's id before the icon. The icon is last in both forms, hence n.back().
        segments_.push_back({.kind = ChatSegment::Kind::Link,
                             .text = std::string(name),
                             .link = sign            ? Sign
                                     : letter == 'f' ? Fate
                                                     : Item,
                             .quality = n[0],
                             .playerId = n[1],
                             .objectId = sign ? 0 : n[2],
                             .icon = n.back()});
        return true;
    }

    bool readEmoticon() {
        const auto tag = takeTag('b');
        if (!tag || !tag->first.empty()) return false;
        const auto face = numberIn<int32_t>(tag->second);
        if (!face || *face < 1 || *face > kEmoticons) return false;
        segments_.push_back({.kind = ChatSegment::Kind::Emoticon, .face = *face});
        return true;
    }

    std::string_view text_;
    std::vector<ChatSegment> segments_;
};

class Flow {
public:
    // One line stands open from the start, so that place() can use lineHeights.back() at once. The
    // metrics are kept by reference and must outlive the Flow.
    Flow(float width, const ChatMetrics& metrics) : width_(width), metrics_(metrics) { layout_.lineHeights = {0}; }

    void place(ChatPiece piece) {
        // A piece that does not fit moves down whole: at x 540 of 584, an icon of 64 would reach
        // 604. The test of x_ lets a piece wider than the line take an empty one instead of
        // leaving a blank line above it.
        if (x_ > 0 && x_ + piece.width > width_) newLine();
        piece.x = x_;
        piece.line = line();
        x_ += piece.width;
        layout_.lineHeights.back() = std::max(layout_.lineHeights.back(), piece.height);
        layout_.pieces.push_back(std::move(piece));
    }

    /// Words break between any two characters; one that is wider than a whole line still takes one.
    void placeWords(std::string_view words, ChatPiece::Kind kind, size_t segment) {
        std::u32string chunk;
        float chunkWidth = 0;
        const auto flush = [&] {
            if (chunk.empty()) return;
            place({.kind = kind,
                   .segment = segment,
                   .text = encodeUtf8(chunk),
                   .width = chunkWidth,
                   .height = metrics_.textHeight});
            chunk.clear();
            chunkWidth = 0;
        };
        for (char32_t character : decodeUtf8(words)) {
            // A line feed or tab in the text becomes a space, so what is typed cannot force a new
            // line.
            if (character < U' ') character = U' ';
            const float advance = advanceOf(character);
            // With a width of 100 and characters of 30, three fit at 90 and the fourth would reach
            // 120, so the chunk is placed as one piece and a line is opened. When both the line
            // and the chunk are empty no break is made, since the next line would be no wider.
            if (x_ + chunkWidth + advance > width_ && (x_ > 0 || !chunk.empty())) {
                flush();
                newLine();
            }
            chunk += character;
            chunkWidth += advance;
        }
        flush();
    }

    /// A character's width is measured once a layout, however often it stands in the text.
    float advanceOf(char32_t character) {
        const auto [known, added] = advances_.try_emplace(character, 0.0f);
        if (added) known->second = metrics_.textWidth(encodeUtf8(std::u32string(1, character)));
        return known->second;
    }

    void newLine() {
        x_ = 0;
        layout_.lineHeights.push_back(0);
    }

    float x() const { return x_; }
    ChatLayout take() {
        // A line that breakNearTheEnd opened after the last segment still has height 0 and is
        // dropped. With no segments at all, no line is left and the layout's height is 0.
        if (layout_.lineHeights.back() == 0) layout_.lineHeights.pop_back();
        return std::move(layout_);
    }

private:
    int line() const { return static_cast<int>(layout_.lineHeights.size()) - 1; }

    float width_;
    const ChatMetrics& metrics_;
    float x_ = 0;
    ChatLayout layout_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace

std::vector<ChatSegment> parseChatText(std::string_view text) {
    return Reader(text).read();
}

float ChatLayout::height() const {
    return std::accumulate(lineHeights.begin(), lineHeights.end(), 0.0f);
}

float ChatLayout::lineTop(int line) const {
    return std::accumulate(lineHeights.begin(), lineHeights.begin() + std::clamp<int>(line, 0, lineHeights.size()),
                           0.0f);
}

// Words and links need metrics.textWidth and rich text needs metrics.richHeight; an empty
// std::function throws when it is called.
ChatLayout layoutChat(const std::vector<ChatSegment>& segments, float width, const ChatMetrics& metrics) {
    Flow flow(width, metrics);
    // After a link or an emoticon that ends this near the right, the rest of the line begins on the next.
    const auto breakNearTheEnd = [&] {
        if (flow.x() >= width - kChatBreakMargin) flow.newLine();
    };
    for (size_t index = 0; index < segments.size(); ++index) {
        const ChatSegment& segment = segments[index];
        switch (segment.kind) {
            using enum ChatSegment::Kind;
            case Words:
                if (segment.text.empty()) {
                    // placeWords places nothing when there are no characters, so this piece of
                    // zero width gives an empty text the height of one line.
                    flow.place({.kind = ChatPiece::Kind::Words, .segment = index, .height = metrics.textHeight});
                } else {
                    flow.placeWords(segment.text, ChatPiece::Kind::Words, index);
                }
                break;
            case Link:
                flow.place({.kind = ChatPiece::Kind::Icon,
                            .segment = index,
                            .width = metrics.iconSize,
                            .height = metrics.iconSize});
                // Puts back the brackets that readLink took off. The name is a piece of its own
                // and may start or go on in the next line, away from its icon.
                flow.placeWords("[" + segment.text + "]", ChatPiece::Kind::Name, index);
                breakNearTheEnd();
                break;
            case Emoticon:
                flow.place({.kind = ChatPiece::Kind::Emoticon,
                            .segment = index,
                            .width = metrics.emoticonSize,
                            .height = metrics.emoticonSize});
                breakNearTheEnd();
                break;
            case Rich:
                if (flow.x() > 0) flow.newLine();
                // Measured as it wraps, so that a long one stays within its row.
                flow.place({.kind = ChatPiece::Kind::Rich,
                            .segment = index,
                            .text = segment.text,
                            .width = width,
                            .height = std::max(metrics.richLineHeight, metrics.richHeight(segment.text, width))});
                break;
        }
    }
    return flow.take();
}

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The markup of chat lines, which differs from that of other rich text. Strangers write it, so nothing in it is an
// error: a line is drawn up to what cannot be read, and no further.
//
//   <iQ:P:ID:ICON>[NAME]</i>   an item of player P; with f, a fate
//   <sQ:P:ICON>[NAME]</s>      player P's fortune sign
//   <b>N</b>                   emoticon N, from 1 to 20
//   <c...                      colour markup: the rest is rich text
namespace velmoran {

inline constexpr int kEmoticons = 20;
/// What of a line is read at most: far more than a typed line with all its links.
inline constexpr size_t kMaxChatBytes = 4096;
/// How near the right end a link or an emoticon must reach for the rest of its line to begin on the next.
inline constexpr float kChatBreakMargin = 160;

struct ChatSegment {
    enum class Kind { Words, Link, Emoticon, Rich };
    enum class LinkKind { Item, Fate, Sign };

    Kind kind = Kind::Words;
    std::string text;  // the words, a link's name without brackets, or the rich text
    LinkKind link = LinkKind::Item;
    int quality = 0;
    int32_t playerId = 0;
    int32_t objectId = 0;  // none for a sign
    int32_t icon = 0;
    int face = 0;

    bool operator==(const ChatSegment&) const = default;
};

std::vector<ChatSegment> parseChatText(std::string_view text);

/// One piece of a laid-out line: words, a link's icon, a link's name, an emoticon or a block of rich text.
struct ChatPiece {
    enum class Kind { Words, Icon, Name, Emoticon, Rich };

    Kind kind = Kind::Words;
    size_t segment = 0;  // of the parse
    std::string text;
    float x = 0;
    float width = 0;
    float height = 0;
    int line = 0;
};

struct ChatLayout {
    std::vector<ChatPiece> pieces;
    std::vector<float> lineHeights;

    float height() const;
    /// Where a line's top is, from the top of the text.
    float lineTop(int line) const;
};

struct ChatMetrics {
    std::function<float(std::string_view)> textWidth;
    /// The height of a line of words, with its spacing.
    float textHeight = 34;
    float iconSize = 64;
    float emoticonSize = 42;
    /// The height of rich text in a box of the full width, and the least that it takes.
    std::function<float(std::string_view, float)> richHeight;
    float richLineHeight = 32;
};

/// Flows the segments into lines of `width`, breaking words between characters where they must. The rows are
/// measured by the very layout that draws them, so that no row hangs into the next.
ChatLayout layoutChat(const std::vector<ChatSegment>& segments, float width, const ChatMetrics& metrics);

}  // namespace velmoran

/*
 * Follows a chat line from raw markup to placed pieces. parseChatText turns the line into segments
 * of words, emoticons, links or rich text, and layoutChat breaks these into pieces on lines of a
 * given width. The layout takes its measurements from a set of functions and sizes, so fixed ones
 * make each position computable by hand. The last test feeds both steps with extreme input and
 * checks only that the output stays bounded.
 */
#include <gmock/gmock.h>

#include "core/utf8.h"
#include "features/social/chat/chat_markup.h"

namespace velmoran {
namespace {

using Kind = ChatSegment::Kind;
using LinkKind = ChatSegment::LinkKind;

ChatSegment words(std::string text) {
    return {.kind = Kind::Words, .text = std::move(text)};
}

ChatSegment face(int number) {
    return {.kind = Kind::Emoticon, .face = number};
}

// The parameters follow the order of the numbers in the markup: quality, player, object, icon.
ChatSegment link(LinkKind kind, int quality, int32_t player, int32_t object, int32_t icon, std::string name) {
    return {.kind = Kind::Link,
            .text = std::move(name),
            .link = kind,
            .quality = quality,
            .playerId = player,
            .objectId = object,
            .icon = icon};
}

struct Case {
    std::string_view line;
    std::vector<ChatSegment> segments;
};

TEST(ChatMarkup, ReadsLinksAndEmoticonsAndStopsWhereTheMarkupCannotBeRead) {
    // Each row gives the complete result. Segments read before a fault are kept, and everything
    // from the fault on is lost, even readable text after it. A sign link carries three numbers,
    // so its object id stays 0; item and fate links need exactly four, each fitting 32 bits.
    // Emoticons run from 1 to 20.
    const std::vector<Case> cases{
        {"你好", {words("你好")}},
        {"", {words("")}},
        {"<b>3</b>", {face(3)}},
        {"a<b>1</b><b>20</b>b", {words("a"), face(1), face(20), words("b")}},
        {"<i4:5:77:12>[青锋剑]</i>后面", {link(LinkKind::Item, 4, 5, 77, 12, "青锋剑"), words("后面")}},
        {"看<f3:5:8:2001>[天罡]</f>", {words("看"), link(LinkKind::Fate, 3, 5, 8, 2001, "天罡")}},
        {"<s2:5:9>[上上签]</s>", {link(LinkKind::Sign, 2, 5, 0, 9, "上上签")}},
        // Colour markup takes the words before it into its rich text.
        {"前<cff0000>红</c>后", {{.kind = Kind::Rich, .text = "前<cff0000>红</c>后"}}},
        {"<b>2</b>前<c1>后", {face(2), {.kind = Kind::Rich, .text = "前<c1>后"}}},
        // What cannot be read ends the line where it begins.
        {"前<x>后", {words("前")}},
        {"前<i1:2:3:4>[未完", {words("前")}},
        {"前<i1:2:3:4>[未完</f>", {words("前")}},
        {"<i1:2:3>[少一个]</i>后", {}},
        {"<i1:2:3:4:5>[多一个]</i>", {}},
        {"<i1:2:3:99999999999>[太大]</i>", {}},
        {"<i1:2:a:4>[字母]</i>", {}},
        {"<i1:2:3:4>没有括号</i>", {}},
        {"<b>21</b>", {}},
        {"<b>0</b>", {}},
        {"<b x>1</b>", {}},
        {"<", {}},
        {"末尾<", {words("末尾")}},
        {"[I:12][B:3]", {words("[I:12][B:3]")}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(parseChatText(each.line), each.segments) << each.line;
    }
}

// Each decoded character is 10 wide, so a Chinese one counts as much as a letter despite its three
// bytes. The heights for text, icon, emoticon and rich text all differ, which shows what set the
// height of a line.
ChatMetrics tenUnitsACharacter() {
    return {.textWidth = [](std::string_view text) { return 10.0f * float(decodeUtf8(text).size()); },
            .textHeight = 20,
            .iconSize = 40,
            .emoticonSize = 42,
            .richHeight = [](std::string_view, float) { return 32.0f; }};
}

TEST(ChatMarkup, LongWordsWrapAndAreMeasuredAsTheyAreDrawn) {
    // 25 letters at 10 each in a width of 100 give lines of 10, 10 and 5. Three lines of 20 make
    // 60, and the third starts at 40.
    const ChatLayout layout = layoutChat({words(std::string(25, 'a'))}, 100, tenUnitsACharacter());
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[2].text, "aaaaa");
    EXPECT_EQ(layout.height(), 60);
    EXPECT_EQ(layout.lineTop(2), 40);

    // A link that no longer fits goes to the next line, and its line is as high as its icon.
    const ChatLayout linked =
        layoutChat({words("aaaaaaaa"), link(LinkKind::Item, 1, 2, 3, 4, "剑")}, 100, tenUnitsACharacter());
    ASSERT_EQ(linked.pieces.size(), 3u);
    EXPECT_EQ(linked.pieces[1].kind, ChatPiece::Kind::Icon);
    EXPECT_EQ(linked.pieces[1].line, 1);
    EXPECT_EQ(linked.pieces[2].x, 40);
    EXPECT_EQ(linked.height(), 60);

    EXPECT_EQ(layoutChat({face(3)}, 100, tenUnitsACharacter()).height(), 42);
    EXPECT_EQ(layoutChat({words("")}, 100, tenUnitsACharacter()).height(), 20) << "an empty line takes a line";
    EXPECT_TRUE(layoutChat({}, 100, tenUnitsACharacter()).pieces.empty());
}

TEST(ChatMarkup, ALinkOrEmoticonThatReachesNearTheEndSendsTheRestToTheNextLine) {
    struct Break {
        float width;
        ChatSegment picture;
        int line;  // of the words after the picture
        float x;
    };
    // Twelve letters, then the picture: the link ends at 190, the emoticon at 162; the margin is 160.
    const ChatSegment sword = link(LinkKind::Item, 1, 2, 3, 4, "剑");
    // The room left after the picture must be more than 160. A link ending at 190 leaves 161 in a
    // width of 351, so the words stay beside it; at 350 it leaves exactly 160 and they start a new
    // line.
    const std::vector<Break> cases{
        {351, sword, 0, 190},
        {350, sword, 1, 0},
        {323, face(3), 0, 162},
        {322, face(3), 1, 0},
    };
    for (const Break& each : cases) {
        const ChatLayout layout =
            layoutChat({words("aaaaaaaaaaaa"), each.picture, words("b")}, each.width, tenUnitsACharacter());
        EXPECT_EQ(layout.pieces.back().line, each.line) << each.width;
        EXPECT_EQ(layout.pieces.back().x, each.x) << each.width;
    }
}

TEST(ChatMarkup, NoLineIsTooLongOrTooStrangeToDraw) {
    // The inputs aim at different limits: markup that never completes, one endless word, very many
    // segments, links opened inside links, bytes that are not valid UTF-8, a text just over the
    // size limit that starts with a cut character, and nothing but line breaks.
    const std::vector<std::string> lines{
        std::string(1 << 20, '<'),
        std::string(1 << 20, 'a'),
        [] {
            std::string many;
            while (many.size() < (1 << 20)) many += "<b>1</b>";
            return many;
        }(),
        [] {
            std::string nested;
            while (nested.size() < (1 << 18)) nested += "<i1:2:3:4>[<b>2</b>";
            return nested;
        }(),
        std::string(1 << 16, '\xe4'),  // a broken character, over and over
        std::string("\xe4\xbd") + std::string(kMaxChatBytes, 'x'),
        std::string(5000, '\n'),
    };
    for (const std::string& line : lines) {
        const std::vector<ChatSegment> segments = parseChatText(line);
        size_t read = 0;
        for (const ChatSegment& segment : segments) read += segment.text.size();
        // The limit holds for the text of all segments together, however long the line was.
        EXPECT_LE(read, kMaxChatBytes);
        EXPECT_LE(segments.size(), kMaxChatBytes);
        // A width of 1 is narrower than any character, so the layout must place something on each
        // line regardless, or it would never finish.
        const ChatLayout layout = layoutChat(segments, 1, tenUnitsACharacter());
        EXPECT_LE(layout.pieces.size(), 2 * kMaxChatBytes);
    }
}

}  // namespace
}  // namespace velmoran

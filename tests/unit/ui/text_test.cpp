/*
 * Checks the path from markup to laid-out text: parsing into runs, wrapping, cutting to a number
 * of lines, and links that are fetched and opened through toolkit hooks. The parser tests need no
 * scene and compare runs spelt out as a string; the others read labels and icons from the scene.
 * Glyphs are 20 units wide, so a width of 105 holds five to a line.
 */
#include <map>

#include "core/random.h"
#include "support/toolkit_test.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

/// The runs of a markup in a line: words with their colour, pictures with their link, breaks.
std::string spelt(std::string_view markup) {
    std::string line;
    for (const TextRun& run : parseMarkup(markup)) {
        // A break is written as a slash, any other run as its text, which for a picture is its
        // path.
        line += "[" + (run.kind == TextRun::Kind::Break ? "/" : run.text);
        if (run.color) line += fmt::format(" #{:02x}{:02x}{:02x}", run.color->r, run.color->g, run.color->b);
        if (run.link)
            line += fmt::format(" {} {}", run.link->kind == TextLink::Kind::Item ? "item" : "fate", run.link->id);
        line += "]";
    }
    return line;
}

TEST(MarkupTest, EachFormGivesItsRunsAndABrokenOneNothing) {
    // Escaped brackets and capitals are accepted, and a colour that cannot be read becomes white.
    // In a link the third number is the id and the fourth picks the picture, so i2:0:77:1001 gives
    // item 77 with picture 1001. Links with a missing or empty number or the wrong closing tag
    // give nothing, as do picture names that are not a number or are too large.
    const std::pair<const char*, const char*> cases[] = {
        {"甲<cff0000>乙</c>丙", "[甲][乙 #ff0000][丙]"},
        {"&lt;C80FF00&gt;乙&lt;/i&gt;", "[乙 #80ff00]"},
        {"<c>乙</c><cxyz>丙</c>", "[乙 #ffffff][丙 #ffffff]"},
        {"甲,,乙", "[甲][/][-------][/][乙]"},
        {"<i2:0:77:1001>剑</i>", "[image/item/1001.png item 77][剑 #70e970]"},
        {"<F9:0:5:3001></f>", "[image/item/3001.png fate 5]"},
        {"<s2:0:551>签</s><b>7</b>", "[image/item/551.png][签 #70e970][image/emotion/7.png]"},
        {"a<3<cff0000>乙</c>", "[乙 #ff0000]"},
        {"<i2:0:77>剑</i><i2::77:1>剑</i><i2:0:77:1>剑</c>", ""},
        {"<b>../7</b><b>99999999999999999999</b><cff0000>乙", ""},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(spelt(markup), runs) << markup;
}

TEST(MarkupTest, SplittingDropsEmptyPiecesButTheLast) {
    using Pieces = std::vector<std::string>;
    // The empty piece between the two bars is dropped, the one after the last bar is kept.
    EXPECT_EQ(splitString("|a||b|", "|"), (Pieces{"a", "b", ""}));
    // With the flag set, the separator is returned as a piece of its own.
    EXPECT_EQ(splitString("a||b", "||", true), (Pieces{"a", "||", "b"}));
    EXPECT_EQ(splitString("", "|"), Pieces{""});
    EXPECT_EQ(trim(" \ta b\r\n"), "a b");
}

using TextTest = ToolkitTest;

TEST_F(TextTest, WrapsAtItsWidthAndPacksToItsLines) {
    QText& text = scene().add<QText>("一二三<cff0000>四五六七</c>\n\n八", 105).centered();
    EXPECT_TRUE(robot.sees("四五") && robot.sees("六七") && robot.sees("一二三四五六七\n八"));
    // The seven characters fill one line and part of a second, and the last makes a third: three
    // lines with two gaps of 2. The doubled newline adds no empty line.
    EXPECT_EQ(text.size(), Size(100, 3 * lineHeight(20) + 2 * 2));
    EXPECT_EQ(robot.find("一二三").top(), text.h());
    EXPECT_EQ(robot.find("八").bottomLeft(), Point());

    text.setText("一");
    text.pack();
    // Five characters need 100 units. They fit on one line only if wrapping still uses the width
    // of 105 and not that of the packed single character.
    text.setText("一二三四五");
    EXPECT_EQ(text.lineCount(), 1) << "packing a short text must not narrow the next";
}

TEST_F(TextTest, KeepingLinesDropsTheRestAndEndsWithAnEllipsis) {
    QText& text = scene().add<QText>("一二三<cff0000>四五六七</c>\n\n八", 105).centered();
    text.keepLines(2);
    text.pack();
    EXPECT_EQ(text.lineCount(), 2);
    EXPECT_EQ(text.caption(), "一二三四五六七…");
    EXPECT_FALSE(robot.sees("八"));
    // Two lines have one gap between them; a third line here would mean that the ellipsis had
    // wrapped.
    EXPECT_EQ(text.h(), 2 * lineHeight(20) + 2) << "the ellipsis stays on the last line";

    text.setText("一二");
    text.keepLines(1);
    EXPECT_EQ(text.caption(), "一二") << "nothing cut, nothing added";
}

TEST_F(TextTest, AParagraphWrapsCharacterByCharacterWhereTheNextWouldPassTheBoxsWidth) {
    QText& text = scene().add<QText>("", 105).centered();
    // Five characters to a line; a mark is a character like any other, and a run of another colour goes on where the
    // line has room.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"一二三四五六。", {"一二三四五", "六。"}},
        {"一二三四五六七八九十一", {"一二三四五", "六七八九十", "一"}},
        {"一二三四五六\n七", {"一二三四五", "六", "七"}},
        {"一二三四五，六", {"一二三四五", "，六"}},
        {"一二三四五？六七八九十。。", {"一二三四五", "？六七八九", "十。。"}},
        {"一二三<cff0000>四五</c>？六", {"一二三四五", "？六"}},
    };
    for (const auto& [markup, lines] : cases) {
        text.setText(markup);
        // The labels of each line, from left to right.
        std::map<float, std::map<float, std::string>> shown;
        for (const Owned<Node>& child : text.children()) {
            // The height is negated because y grows upwards while the map sorts upwards, so the
            // top line comes first.
            if (const auto* words = dynamic_cast<const Label*>(child.get()))
                shown[-words->y()][words->x()] = words->getString();
        }
        std::vector<std::string> read;
        for (const auto& [height, line] : shown) {
            std::string joined;
            for (const auto& [x, words] : line) joined += words;
            read.push_back(joined);
        }
        EXPECT_EQ(read, lines) << markup;
    }
}

TEST_F(TextTest, ALinkIsFetchedWhenLaidOutAndOpenedByATapOnItsIcon) {
    std::vector<TextLink> fetched;
    std::vector<TextLink> opened;
    toolkit().fetchLink = [&](TextLink link) { fetched.push_back(link); };
    toolkit().openLink = [&](TextLink link) { opened.push_back(link); };
    const std::string markup = "看\n<f4:0:77:3001>宝物</f><b>1</b>";

    QText& text = scene().add<QText>(markup, 400).centered();
    robot.tap(getItemResName(3001));
    EXPECT_EQ(robot.find(getItemResName(3001)).left(), 0);
    EXPECT_EQ(opened, (std::vector<TextLink>{{TextLink::Kind::Fate, 77}}));
    // Laying out asks for the link once, with the same kind and id that the tap opens.
    EXPECT_EQ(fetched, opened);

    // Switching this off leaves out the link's icon but keeps its words and the emotion picture.
    text.isShow = false;
    text.setText(markup);
    EXPECT_FALSE(robot.sees(getItemResName(3001)));
    EXPECT_TRUE(robot.sees("宝物") && robot.sees(getFaceResName(1)));
}

TEST_F(TextTest, NoMarkupFromAnotherPlayerFails) {
    QText& text = scene().add<QText>("<i1:0:1:987654>剑</i><b>987654</b>", 60).centered();
    // The one child left is the label with the item's name.
    EXPECT_EQ(text.children().size(), 1) << "icons that do not exist are left out";

    // The scraps mix halves of tags with a lone first byte of a multibyte character, so that
    // joining them yields broken nesting and invalid UTF-8.
    const std::vector<std::string> scraps{"<",  ">",  "</", "c",    "i",   "b",    "s",        "1",    ":",    "1:0:",
                                          ",,", "\n", "字", "\xe5", "<b>", "</b>", "<i1:0:1:", "</i>", "&lt;", "<c"};
    // The seed is fixed, so a failing markup comes up again on the next run.
    Random random(7);
    for (int round = 0; round < 500; ++round) {
        std::string markup;
        for (int count = random.between(0, 12); count > 0; --count) markup += random.pick(scraps);
        text.setText(markup);
        text.pack();
        // Even a markup that parses to nothing counts as one line.
        ASSERT_GE(text.lineCount(), 1) << markup;
    }
}

}  // namespace
}  // namespace velmoran

/*
 * Checks the parser of fortune history lines, which accepts exactly two coloured runs with
 * optional plain text before and between them, and the simpler lookup of a first colour tag.
 */
#include <gtest/gtest.h>

#include "features/modes/fortune/fortune_history.h"

namespace velmoran {
namespace {

// Compares only the three channels that a colour tag spells out.
bool same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(FortuneHistory, ALineOfTwoColouredRunsIsTakenApart) {
    // The text after the second run is accepted but appears in no field.
    const auto line = parseHistoryLine("恭喜<c00ff00>云中鹤</c>求得<cff0000>上上签</c>后面不显示");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->first, "恭喜");
    EXPECT_EQ(line->firstRun, "云中鹤");
    EXPECT_TRUE(same(line->firstColor, {0, 255, 0}));
    EXPECT_EQ(line->middle, "求得");
    EXPECT_EQ(line->secondRun, "上上签");
    EXPECT_TRUE(same(line->secondColor, {255, 0, 0}));

    // Missing plain text gives empty strings and does not make the line invalid.
    const auto bare = parseHistoryLine("<c5ab4ff>甲</c><cb0b0b0>乙</c>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->first, "");
    EXPECT_EQ(bare->middle, "");
    EXPECT_TRUE(same(bare->secondColor, {0xb0, 0xb0, 0xb0}));
}

TEST(FortuneHistory, AnyOtherFormIsNoLine) {
    for (const std::string_view text : {
             "没有颜色的一行",
             "只有<c00ff00>一段</c>颜色",
             "<c00ff00>没有收尾",
             "<c00ff00>甲</c>乙<cff00>丙</c>",    // a short colour
             "<c00ffzz>甲</c>乙<cff0000>丙</c>",  // not hexadecimal
             "<c00ff00>甲</c>乙<cff0000>丙",      // the second run not closed
             "",
         }) {
        EXPECT_FALSE(parseHistoryLine(text)) << text;
    }
}

TEST(FortuneHistory, TheExplainedColourIsThatOfTheFirstTag) {
    // The returned text starts behind the tag, what stands before it is dropped, and no closing
    // tag is needed.
    const auto explained = getExplainColor("前<c1a2b3c>后");
    ASSERT_TRUE(explained);
    EXPECT_EQ(explained->first, "后");
    EXPECT_TRUE(same(explained->second, {0x1a, 0x2b, 0x3c}));
    EXPECT_FALSE(getExplainColor("无标记"));
}

}  // namespace
}  // namespace velmoran

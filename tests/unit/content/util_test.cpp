/*
 * Checks small helpers for quality colours, UTF-8 text, character search, hex digits, gem kinds
 * and shortened amounts. Most cases are tables of input and expected result placed at the edges of
 * a range, where an off-by-one would show.
 */
#include <gtest/gtest.h>

#include "content/amount.h"
#include "content/util.h"

namespace velmoran {
namespace {

using Texts = std::vector<std::string>;

TEST(Util, QualitiesOutsideTheirTableTakeTheLowestColour) {
    // The valid qualities are 1 to 5, so this takes both sides of the range. The two colour tables
    // fall back differently, one to gray and one to white.
    for (const int quality : {-1, 0, 6}) {
        EXPECT_EQ(Util::getQualityColor(quality), CLR_ITEM_GRAY) << quality;
        EXPECT_EQ(Util::getCompNameQualityColor(quality), CLR_ITEM_WHITE) << quality;
        EXPECT_EQ(Util::getColorString(quality, "剑"), "<c767a6e>剑</c>") << quality;
    }
    // The same quality is orange in one table and red in the other, so the two lookups cannot
    // stand in for each other.
    EXPECT_EQ(Util::getQualityColor(5), CLR_ITEM_ORANGE);
    EXPECT_EQ(Util::getCompNameQualityColor(5), CLR_ITEM_RED);
    EXPECT_EQ(Util::getColorString(3, "剑"), "<c6fbbf9>剑</c>");
}

TEST(Util, SplittingKeepsEveryByteOfMalformedText) {
    EXPECT_EQ(Util::getUtfChars(""), Texts{});
    EXPECT_EQ(Util::getUtfChars("aé天😀"), (Texts{"a", "é", "天", "😀"}));
    // A stray continuation byte stands alone, and a character cut off at the end stays together as
    // one piece.
    EXPECT_EQ(Util::getUtfChars("\x80z\xE5\xA4"), (Texts{"\x80", "z", "\xE5\xA4"}));
    // The byte FF is taken as the start of six bytes, so it carries the next five letters with it
    // and only z is left.
    EXPECT_EQ(Util::getUtfChars("\xFFuvwxyz"), (Texts{"\xFFuvwxy", "z"}));
}

TEST(Util, WideCharactersCountTwoAndAreNeverCutInHalf) {
    EXPECT_EQ(Util::getStringLength(""), 0);
    // 1 + 2 + 2: width goes by ASCII or not, and not by bytes, since 天 has three bytes and é two.
    EXPECT_EQ(Util::getStringLength("a天é"), 5);

    // With limit 3, a and b use 2 and 天 would make it 4, so the cut comes before it.
    const std::pair<int, const char*> cuts[] = {{0, ""}, {3, "ab"}, {5, "ab天"}, {6, "ab天界"}, {99, "ab天界c"}};
    for (const auto& [limit, kept] : cuts) EXPECT_EQ(Util::getCutString("ab天界c", limit), kept);
}

TEST(Util, SearchTakesCharactersLiterallyAndInAnyOrder) {
    EXPECT_TRUE(Util::hasChars("常山赵子龙", Util::getUtfChars("龙赵")));
    EXPECT_TRUE(Util::hasChars("赵云", {}));
    EXPECT_FALSE(Util::hasChars("赵云", {"赵", "."}));
}

TEST(Util, ReadsHexDigitsAndGemKinds) {
    // A character that is no hex digit reads as 0, which the caller cannot tell from '0'.
    const std::pair<char, int> digits[] = {{'9', 9}, {'a', 10}, {'f', 15}, {'g', 0}};
    for (const auto& [digit, value] : digits) EXPECT_EQ(Util::getNum(digit), value) << digit;

    // Ten ids make one kind: 642 to 651 are kind 1, and 692 to 701 are kind 6. Ids outside give
    // -1.
    const std::pair<int, int> gems[] = {{641, -1}, {642, 1}, {651, 1}, {652, 2}, {701, 6}, {702, -1}};
    for (const auto& [itemId, kind] : gems) EXPECT_EQ(Util::changekindForSynGemInBag(itemId), kind) << itemId;
}

TEST(Amount, IsCutToOneDecimalBelow99Units) {
    // Digits are cut, not rounded: 99,999 is 9.9万. A zero decimal is left out, as in 10,999, and
    // from 99 units on there is no decimal, so 995,000 is 99万.
    const std::pair<int64_t, const char*> amounts[] = {
        {-20'000, "-20000"}, {9'999, "9999"},   {10'000, "1万"},        {10'999, "1万"},      {99'999, "9.9万"},
        {989'999, "98.9万"}, {995'000, "99万"}, {99'999'999, "9999万"}, {100'000'000, "1亿"}, {5'670'000'000, "56.7亿"},
    };
    for (const auto& [amount, text] : amounts) EXPECT_EQ(returnResNum(amount), text);
}

}  // namespace
}  // namespace velmoran

/*
 * Checks that a notice text is either read completely into records or rejected as a whole.
 */
#include <gtest/gtest.h>

#include "features/hub/notice.h"

namespace velmoran {
namespace {

// A record is seven fields, each closed by a bar, after one bar that opens the text.
TEST(Notice, OnlyWholeRecordsAfterALeadingBarAreRead) {
    const struct {
        std::string_view text;
        std::optional<size_t> records;
    } cases[] = {
        {"|1|2|公告|标题|-1|-1|内容|", 1},
        {"|1|2|公告|标题|-1|-1|内容|3|4|更新|新版|2|41|详情|", 2},
        {"1|2|公告|标题|-1|-1|内容|", std::nullopt},     // no leading bar
        {"|1|2|公告|标题|-1|-1|", std::nullopt},         // a field short
        {"|1|2|公告|标题|-1|-1|内容|多", std::nullopt},  // text after the last bar
        {"|", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, records] : cases) {
        const auto read = explainNotice(text);
        ASSERT_EQ(read.has_value(), records.has_value()) << text;
        if (read) {
            EXPECT_EQ(read->size(), *records) << text;
        }
    }
    // Of its seven fields the third is the name, the fifth and sixth the two ids, kept as text,
    // and the last the content.
    const NoticeRecord second = explainNotice(cases[1].text)->back();
    EXPECT_EQ(second.name, "更新");
    EXPECT_EQ(second.resId, "2");
    EXPECT_EQ(second.funcId, "41");
    EXPECT_EQ(second.content, "详情");
}

}  // namespace
}  // namespace velmoran

/*
 * Checks the generated-looking tables of texts and resource paths, partly while compiling and
 * partly at run time. Entries with placeholders are called with their values, while plain entries
 * join and format like strings. Bad list positions and bad names give a harmless fallback instead
 * of an exception.
 */
#include <gtest/gtest.h>

#include "content/res_names.h"
#include "content/strings.h"
#include "support/log_watch.h"

namespace velmoran {
namespace {

// These hold or the build stops, so a wrong use of an entry cannot wait for a test run to be
// noticed.
static_assert(!std::is_convertible_v<decltype(strings::sys_level), std::string>, "a pattern cannot be shown unfilled");
static_assert(!std::is_invocable_v<decltype(strings::sys_time), int>, "every placeholder needs its value");
static_assert(std::is_invocable_v<decltype(Resource::RES_ITEM_PRE), int> &&
                  !std::is_invocable_v<decltype(Resource::RES_ITEM_PRE), std::string_view>,
              "a numbered path takes no text");

TEST(Tables, TextsFillAndJoinLikeStrings) {
    EXPECT_EQ(strings::sys_time(5, "7"), "5分7秒");
    // Placeholders inside a filled-in value are left as text and not filled again.
    EXPECT_EQ(strings::tips_husong_obj("%s%d"), "护送对象：%s%d");
    EXPECT_EQ(strings::tips_buyPower2(3, 2) + strings::tips_buyPower1,
              "是否立即恢复3点体力？\n 今日还可以免费恢复2次体力\n(每6分钟恢复1点体力)");
    EXPECT_EQ("[" + strings::sys_system + "]", "[系统]");
    EXPECT_EQ(strings::tips_fu + strings::tips_lu + std::string("寿"), "福禄寿");
    EXPECT_EQ(fmt::format("{}:{}", strings::sys_force, 9), "战斗力:9");
}

TEST(Tables, ListsCountFromOneAndAMissingTextIsAFault) {
    LogWatch log;
    EXPECT_EQ(strings::ATTR_SUFFIX.size(), 23);
    EXPECT_EQ(strings::ATTR_SUFFIX[1], "武力");
    EXPECT_EQ(strings::ATTR_SUFFIX[23], "仙力");

    // Positions run from 1 to 23. On either side the list answers with its own name and logs one
    // fault per access, hence two below.
    EXPECT_EQ(strings::ATTR_SUFFIX[0].view(), "ATTR_SUFFIX");
    EXPECT_EQ(strings::ATTR_SUFFIX[24].view(), "ATTR_SUFFIX");
    EXPECT_EQ(log.takeFaults("no text for ATTR_SUFFIX"), 2);
}

TEST(Tables, ANameFromTheServerCannotLeaveItsFolder) {
    using namespace std::string_view_literals;
    EXPECT_EQ(getNamedResName(Resource::RES_MUSIC_TALK_HOME, "line.2"), "voices/guide/line.2.mp3");
    // The sv literal keeps the final zero byte as part of the name; a plain C string would end
    // before it. A single dot is allowed, as "line.2" shows, but two in a row are not.
    for (const auto name : {""sv, ".."sv, "a..b"sv, "/etc/passwd"sv, "a/b"sv, R"(a\b)"sv, "conf\0"sv}) {
        EXPECT_EQ(getNamedResName(Resource::RES_MUSIC_TALK_HOME, name), "") << name;
    }
}

}  // namespace
}  // namespace velmoran

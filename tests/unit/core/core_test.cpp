/*
 * Checks the base helpers: formatting, strict number reading, UTF-8 repair, random ranges,
 * signals, fault logging, file lookup and saved settings. The tests are independent of each other.
 * Those that touch the disk work in a temporary folder of their own, and those that expect faults
 * collect them from a LogWatch.
 */
#include <gmock/gmock.h>

#include "core/fault.h"
#include "core/format.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/signal.h"
#include "core/utf8.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {

// Kept out of line so that it has a stack frame of its own, and outside the unnamed namespace so
// that the frame reads as the fault test expects. Reading index 3 of an empty vector throws.
[[gnu::noinline]] void readPastTheEnd() {
    std::ignore = std::vector<int>().at(3);
}

namespace {

// A text made at run time cannot become a pattern, so its percent signs are never taken for
// placeholders.
static_assert(!std::is_convertible_v<std::string, FormatPattern> &&
                  !std::is_convertible_v<std::string_view, FormatPattern>,
              "only the program's own literals and tables are patterns");

TEST(Format, TakesNumbersAndTextsForEitherPlaceholder) {
    EXPECT_EQ(format("%d级 %s", 7, "剑"), "7级 剑");
    EXPECT_EQ(format("%d %s %s", std::string("1.2万"), 5, 0.25), "1.2万 5 0.25");
    // A fraction given to %d loses its decimals, so 9.9 prints as 9.
    EXPECT_EQ(format("%02d:%02d %d%%", 3, 41, 9.9), "03:41 9%");
    // The inserted text is not scanned again, and a placeholder without a value stays as it is.
    EXPECT_EQ(format("%s|%s", "%s%n"), "%s%n|%s");
    EXPECT_EQ(format("100%"), "100%");
}

TEST(Numbers, AreReadOnlyFromTheWholeText) {
    EXPECT_EQ(numberIn<int32_t>("-42"), -42);
    EXPECT_EQ(numberIn<uint8_t>("ff", 16), 255);
    // The last text is one above the largest int32_t: overflow gives no value instead of a clamped
    // one.
    for (const std::string_view text : {"", " 1", "1 ", "1x", "+1", "2147483648"}) {
        EXPECT_EQ(numberIn<int32_t>(text), std::nullopt) << text;
    }
    EXPECT_EQ(numberIn<uint8_t>("100", 16), std::nullopt);
    EXPECT_EQ(numberIn<uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(numberIn<double>("0.25"), 0.25);
    for (const std::string_view text : {"nan", "inf", "1e999", "0.5s", ""}) {
        EXPECT_EQ(numberIn<double>(text), std::nullopt) << text;
    }
}

TEST(Utf8, ReplacesWhatIsInvalid) {
    EXPECT_EQ(validUtf8("天\xff界"), "天\uFFFD界");
    // The two bytes of the unfinished character become one replacement character, not two.
    EXPECT_EQ(decodeUtf8("a天\xe7\x95"), U"a天\uFFFD");
}

TEST(Random, CoversBothEndsOfARange) {
    Random random(1);
    std::set<int> seen;
    // With five possible values, the chance that 200 draws miss one is negligible.
    for (int i = 0; i < 200; ++i) seen.insert(random.between(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Signal, AListenerMayLeaveDuringItsCallOrAfterTheSignal) {
    // Both are declared before the signal and so destroyed after it; the second is still connected
    // then and must cope with a signal that is gone.
    Subscription once;
    Subscription outliving;
    Signal<int> signal;
    std::string heard;
    // The listener ends its own subscription and then still reads its captured name. Forty
    // characters are too long for the usual in-place string buffer, so a listener freed too early
    // would read released memory.
    once = signal.connect([&, name = std::string(40, 'x')](int) {
        once.reset();
        heard += name.front();
    });
    outliving = signal.connect([&](int value) { heard += std::to_string(value); });
    signal.emit(1);
    signal.emit(2);
    EXPECT_EQ(heard, "x12");
}

TEST(Fault, IsLoggedWithTheCallsThatThrew) {
    LogWatch log;
    guarded(readPastTheEnd);
    EXPECT_EQ(log.takeFaults("at velmoran::readPastTheEnd"), 1);
}

TEST(Files, AnEarlierSearchPathWins) {
    const TempFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder / "package/a", "old"));
    ASSERT_TRUE(writeFileAtomically(folder / "package/b", "only"));
    ASSERT_TRUE(writeFileAtomically(folder / "update/a", "new"));
    Files files(folder / "package", folder.path());
    // Both folders hold "a" and the first one listed wins; "b" is found by falling through to the
    // second.
    files.setSearchPaths({folder / "update", folder / "package"});
    EXPECT_EQ(files.read("a"), "new");
    EXPECT_EQ(files.read("b"), "only");
    EXPECT_EQ(files.read("c"), std::nullopt);
}

TEST(Settings, OutlastARunAndSurviveDamage) {
    const TempFolder folder;
    LogWatch log;
    const Path file = folder / "settings.json";
    // Each line makes a new Settings, so every value read below has come back from the file.
    Settings(file).setString("name", "哪吒");
    Settings(file).setBool("sound", false);
    EXPECT_EQ(Settings(file).getString("name"), "哪吒");
    EXPECT_FALSE(Settings(file).getBool("sound", true));
    // A text asked for as a number gives the default.
    EXPECT_EQ(Settings(file).getNumber("name", 4), 4);

    ASSERT_TRUE(writeFileAtomically(file, R"({"sound": fal)"));
    EXPECT_TRUE(Settings(file).getBool("sound", true));
    // The unreadable content is kept beside the settings file, byte for byte, and reading goes on
    // with defaults.
    EXPECT_EQ(readFile(folder / "settings.json.damaged"), R"({"sound": fal)");
    EXPECT_EQ(log.takeFaults("damaged"), 1);
}

}  // namespace
}  // namespace velmoran

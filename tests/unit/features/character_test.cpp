/*
 * Checks what opening bag cells up to a tapped one costs, how the question words it, and which
 * lengths a new name may have.
 */
#include <gmock/gmock.h>

#include "features/growth/role_info/rename_dialog.h"
#include "model/bag_opening.h"

namespace velmoran {
namespace {

TEST(BagOpening, CountsPricesAndHighlightsFromTheFirstCellThatIsNotOpen) {
    struct Row {
        int tapped;
        int open;
        BagOpening expected;
    };
    // Every cell from the first closed one to the tapped one is paid for. With 19 open, tapping 21
    // opens two: cell 20 for 300000 copper and cell 21 for 5 premium, so one opening can take both
    // currencies.
    const std::vector<Row> rows{
        {11, 10, {11, 1, 10000, 0}},
        {13, 10, {11, 3, 10000 + 30000 + 50000, 0}},
        {21, 19, {20, 2, 300000, 5}},
        {22, 21, {22, 1, 0, 5}},
        // Cells that a VIP level gives, and those bought beyond them, are all open already.
        {31, 25, {26, 6, 0, 8 * 5 + 12}},
    };
    for (const Row& row : rows) {
        const auto opening = bagOpening(row.tapped, row.open);
        ASSERT_TRUE(opening) << row.tapped;
        EXPECT_EQ(std::tie(opening->firstCell, opening->cells, opening->copper, opening->premium),
                  std::tie(row.expected.firstCell, row.expected.cells, row.expected.copper, row.expected.premium))
            << row.tapped;
    }
    EXPECT_FALSE(bagOpening(20, 20));
}

TEST(BagOpening, AsksInTheCurrenciesThatItTakes) {
    EXPECT_EQ(bagOpening(21, 19)->question(), "开启格子需花费30万铜钱和5天币，共开启2格，是否开启？");
    EXPECT_EQ(bagOpening(12, 10)->question(), "开启格子需花费4万铜钱，共开启2格，是否开启？");
    EXPECT_EQ(bagOpening(21, 20)->question(), "开启格子需花费5天币，共开启1格，是否开启？");
}

TEST(RenameDialog, TakesTwoToFiveLettersOrCharacters) {
    // The upper limit counts characters, not bytes: five of either script pass and six fail. At
    // the lower end a single Chinese character passes, but a single letter does not.
    for (const std::string_view name : {"ab", "abcde", "云", "云中子", "太乙真人啊"})
        EXPECT_TRUE(isAcceptableName(name)) << name;
    for (const std::string_view name : {"", "a", "abcdef", "太乙真人啊哈"})
        EXPECT_FALSE(isAcceptableName(name)) << name;
}

}  // namespace
}  // namespace velmoran

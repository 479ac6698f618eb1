#include <gmock/gmock.h>

#include "protocol/store.h"
#include "support/message_bytes.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The store's names are short texts, and its keeper's lines, counted by the field before them, long ones.
TEST(StoreMessages, AStoreCountsItsKeepersLinesAheadAndTheyAreLongTextsAmongShortOnes) {
    const auto list = readBack<STORE_FrameOpenResponse>(
        "0001 00000030 00000007 00000001 0001'i' 0000 0000 0000 0000 00 0000000a 00000002 00000001'a' 00000001'b' "
        "0000 00000005 0002'ab' 01");
    ASSERT_EQ(list.stores.size(), 1u);
    const StoreEntry& store = list.stores[0];
    EXPECT_THAT(std::make_tuple(store.id, store.type, store.storeIcon, store.gapTime, store.num, store.name),
                FieldsAre(7, StoreEntry::MYSTERY_SHOP, "i", 10, 5, "ab"));
    EXPECT_THAT(store.contents, ElementsAre("a", "b"));
    EXPECT_EQ(list.scoreStoreState, 1);
}

}  // namespace
}  // namespace velmoran

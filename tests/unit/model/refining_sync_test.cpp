/*
 * Checks how replies about refining change the nodes of the player or of a pet. Role, node and
 * line come from the request that is passed to apply beside the reply, so each test first gives a
 * unit its nodes and then names a target. A target that does not exist must leave the nodes as
 * they were.
 */
#include "model/refining_sync.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using testing::FieldsAre;
using RefiningSync = ModelTest;

// mark, state, lock, value, property, quality; the leading int is not kept.
std::string line(std::string_view fields) {
    return inBlob(fmt::format("00000000 {}", fields));
}

// Node ids run from 1, so node n sits at index n - 1. Each node starts with four blank lines,
// which replies fill in place.
void giveNodes(AbstractUnit& unit, int nodes) {
    unit.refingData = RecruitRefingData{.ownerId = unit.roleId()};
    for (int n = 0; n < nodes; ++n) {
        unit.refingData->everyRefiningData.push_back({.id = n + 1, .everyPropertyData = {{}, {}, {}, {}}});
    }
}

TEST_F(RefiningSync, AnUpStarReplyHasTheActivationPriceBeforeTheFreeCountAndCountsTheLockedLines) {
    giveNodes(addPet(8), 5);
    // 0xc8 is the 200 of needGuild, 0x14 the activation price of 20, followed by the free count 7;
    // 0x32 after the lines is the 50 of enableNeedCoins4.
    const std::string reply = "00000002 00000001 00000144 00000001'n' 00000144 00000001'd' 00000002 00000000000000c8"
                              "00000000 00000003 00000014 00000007 0002" +
                              line("00000005 00000001 00000001 0000000a 0000 00000001") +
                              line("0000000b 00000001 00000001 00000003 0000 00000003") + "00000032";

    const auto locked = apply(decode<Refining_UpStarIosResponse>(hex(reply), "star").value(), {.role = 8, .node = 2});

    // Both lines in the reply have lock 1, hence 2.
    EXPECT_EQ(locked, 2);
    const RefiningData& node = player().getPet(8)->refingData->everyRefiningData[1];
    EXPECT_THAT(std::tie(node.curLevel, node.coinCount, node.enableNeedCoins, node.freeCount, node.enableNeedCoins4),
                FieldsAre(1, 3, 20, 7, 50));
    EXPECT_EQ(node.needGuild, 200);
    // Two lines came for a node of four, and the other two stay.
    EXPECT_EQ(node.everyPropertyData.size(), 4U);
    EXPECT_EQ(node.everyPropertyData[1].mark, ATTR_CRITICAL);
}

TEST_F(RefiningSync, RepliesFindTheirNodeByTheRequestAndChangeNothingElsewhere) {
    giveNodes(player(), 5);
    const PropertyData fresh{.mark = ATTR_HIT, .state = 1, .lock = PropertyData::kUnlocked, .value = 4, .quality = 2};

    EXPECT_FALSE(apply(Refining_ActivateResponse{.result = Refining_ActivateResponse::kRefused, .line = fresh},
                       {.node = 1, .line = 1}));
    EXPECT_FALSE(apply(Refining_ActivateResponse{.line = fresh}, {.node = 6, .line = 1}));
    EXPECT_FALSE(apply(Refining_ActivateResponse{.line = fresh}, {.role = 99, .node = 1, .line = 1}));
    EXPECT_FALSE(apply(Refining_ActivateResponse{.line = fresh}, {.node = 1, .line = 5}));
    EXPECT_TRUE(apply(Refining_ActivateResponse{.line = fresh}, {.node = 3, .line = 4}));
    EXPECT_EQ(player().refingData->everyRefiningData[2].everyPropertyData[3].value, 4);

    // The free count belongs to the player and is stored even though role 77 is not found; the
    // lines are not.
    apply(Refining_SmeltingResponse{.lines = {fresh, fresh, fresh, fresh, fresh}, .refiningFreeCount = 2},
          {.role = 77, .node = 1});
    EXPECT_EQ(player().refiningFreeCount, 2);
    EXPECT_EQ(player().refingData->everyRefiningData[0].everyPropertyData[0].value, 0);
    // The fifth line has no place in a node of four and is left out.
    apply(Refining_SmeltingResponse{.lines = {fresh, fresh, fresh, fresh, fresh}}, {.node = 1});
    EXPECT_EQ(player().refingData->everyRefiningData[0].everyPropertyData.size(), 4U);
    EXPECT_EQ(player().refingData->everyRefiningData[0].everyPropertyData[3].mark, ATTR_HIT);
}

}  // namespace
}  // namespace velmoran

/*
 * Reads workshop replies whose later fields depend on an earlier one, so each case pairs a result
 * or an empty value with exactly the bytes that may follow it.
 */
#include <gmock/gmock.h>

#include "protocol/equipment.h"
#include "protocol/gem.h"
#include "support/message_bytes.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(WorkshopMessages, AnEnhancementSendsThePieceOnlyWhenItSucceeds) {
    // 000c is level 12, 0000001e the required level 30 and 00000030 the attribute's 48.
    const auto done = readBack<EQUIPMENT_UpgradeResponse>(
        "00000000 00000000 01 000c 0000001e 00000004'keen' 00000006 01 05 00000030");
    EXPECT_THAT(std::tie(done.result, done.level, done.reqLevel, done.prefix),
                FieldsAre(EQUIPMENT_UpgradeResponse::Succeeded, 12, 30, "keen"));
    EXPECT_THAT(done.attributes, ElementsAre(FieldsAre(ATTR_POWERATK, 48)));

    // After result 02 the message text comes at once, with no level or attributes between.
    const auto failed = readBack<EQUIPMENT_UpgradeResponse>("00000000 00000000 02 00000004'wait'");
    EXPECT_THAT(std::tie(failed.result, failed.message), FieldsAre(EQUIPMENT_UpgradeResponse::FailedQuietly, "wait"));
}

TEST(WorkshopMessages, AGemSynthesisCarriesAPieceFieldOnlyWithResultZero) {
    // Result 0 is followed by four zero bytes for no piece, while result 1 ends the message.
    EXPECT_FALSE(readBack<GEM_SyntheticGemstonesResponse>("00 00000000").piece);
    EXPECT_EQ(readBack<GEM_SyntheticGemstonesResponse>("01").result, 1);
}

TEST(WorkshopMessages, ADesignLookupNamesItsStageAsTextAndMayCarryNoDesign) {
    const auto none = readBack<EQUIPMENT_DesignInfoResponse>("00000000 00000002'-1' 00000000");
    EXPECT_EQ(none.globalId, "-1");
    EXPECT_FALSE(none.design);
}

}  // namespace
}  // namespace velmoran

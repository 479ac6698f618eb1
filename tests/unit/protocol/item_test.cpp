/*
 * Decodes items and related records from literal bytes, then checks the values computed from them:
 * prices, levels, amounts and socket states. readItem and readFollowed also encode the result
 * again and demand the same bytes, so a field read with a wrong width or in a wrong place shows
 * up. readFollowed adds a known number behind the record to prove where reading stopped. The
 * computed values are mostly tested on records built in place, with rows on either side of a
 * limit.
 */
#include <gmock/gmock.h>

#include "protocol/bag_prices.h"
#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/gem.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "support/hex.h"
#include "support/log_watch.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// Also checks that the record is written back to the same bytes.
ItemRecord readItem(std::string_view text) {
    const LogWatch logWatch;
    ItemRecord item = decode<ItemRecord>(hex(text), "item").value();
    EXPECT_EQ(encode(item), hex(text));
    return item;
}

TEST(ItemRecord, EquipmentCarriesItsJobsBonusesAndSockets) {
    const ItemRecord item =
        readItem("00000007 01 0005'sword' 1d 08 000c 000f 000a 03 00000064 02 03 0003'tip' 0004'desc' 000003e9"
                 "000007d1 ffffffff fffffffe ff"
                 "01 00000001 0004'keen' 01 00000002 0004'mage' 02 05 00000030 0b 00000004"
                 "0001 01 00000282 00000283 00000004 00000005 00000006 00000007 00000008 00000009 0005'drill'");

    // FieldsAre matches by position, so the names in the tie and the values below have to be kept
    // in step.
    EXPECT_THAT(std::tie(item.id, item.count, item.name, item.type, item.useFlag, item.level, item.reqLevel,
                         item.originLevel, item.quality, item.price, item.max, item.sellFlag),
                FieldsAre(7, 1, "sword", ITEM_TYPE_EQUIP, 8, 12, 15, 10, 3, 100, 2, 3));
    EXPECT_THAT(std::tie(item.useTip, item.desc, item.iconId, item.itemId, item.stuffEquipId, item.stuffEquipLevel,
                         item.part, item.powerUpPrefix),
                FieldsAre("tip", "desc", 1001, 2001, -1, -2, 1, "keen"));
    EXPECT_THAT(item.canUseClasses, ElementsAre(FieldsAre(2, "mage")));
    EXPECT_EQ(item.getAttrAdd(ATTR_POWERATK), 48);
    // An attribute that the item lacks gives -1 here, unlike getAttribute of CompanionData, which
    // gives 0.
    EXPECT_EQ(item.getAttrAdd(ATTR_HIT), -1);
    EXPECT_THAT(item.sockets, ElementsAre(FieldsAre(1, 642, 643, ATTR_GEMSTONE_POWER, 5, 6, 7, 8, 9, "drill")));
}

TEST(ItemRecord, AnOfferCarriesItsOwnPricesAndPassesOverUnknownKinds) {
    const ItemRecord item =
        readItem("00000001 05 0000 02 00 0000 0000 0000 00 00000000 63 00 0000 0000 00000000"
                 "ffffffff ffffffff ffffffff 00 01 0002'hp' 0002'50'"
                 "03 00 00000001 00000002  09  01 00000003"
                 "06 00 0000012c  09  01 00000004 00000005 0004'jade' 00000006  02 00000007 0004'fame' 00000008"
                 "   03 00000009 0000000a  04 0000000b");

    EXPECT_THAT(item.effect.values, ElementsAre(FieldsAre("hp", "50")));
    // The kind decides how many numbers follow: two for 0, one for 1, none for the unknown 9. The
    // unknown one keeps its place in the list with zeros, and reading goes on right after its kind
    // byte.
    EXPECT_THAT(item.conditions, ElementsAre(FieldsAre(0, 1, 2), FieldsAre(9, 0, 0), FieldsAre(1, 3, 0)));
    // The order in memory is not the order on the wire. For kind 1 the bytes give 4, 5, "jade" and
    // then 6, and the 6 ends up in second place. Kind 3 has a second number, 10, which goes to the
    // last field.
    EXPECT_THAT(item.prices, ElementsAre(FieldsAre(0, 300, 0, 0, "", 0), FieldsAre(9, 0, 0, 0, "", 0),
                                         FieldsAre(1, 6, 4, 5, "jade", 0), FieldsAre(2, 8, 7, 0, "fame", 0),
                                         FieldsAre(3, 9, 0, 0, "", 10), FieldsAre(4, 11, 0, 0, "", 0)));
}

TEST(ItemRecord, EnhancementSetsTheSellingPriceAndTheLevelWithinItsTier) {
    // Levels count from 1 to 10 within a tier: 10 is still the top of the first, and 11 starts the
    // next at 1. An item at level 0 already sells for more than its price of 100.
    const std::tuple<int16_t, int, int> rows[] = {{0, 128, 0}, {1, 130, 1}, {10, 1328, 10}, {11, 1726, 1}};
    for (const auto& [level, price, upgradeLevel] : rows) {
        const ItemRecord item{.type = ITEM_TYPE_EQUIP, .level = level, .price = 100};
        EXPECT_EQ(item.getSellPrice(), price) << level;
        EXPECT_EQ(item.getUpgradeLevel(), upgradeLevel) << level;
    }
    // Enhancement affects equipment alone: a box at level 10 sells for its plain price.
    EXPECT_EQ((ItemRecord{.type = ITEM_TYPE_BOX, .level = 10, .price = 100}.getSellPrice()), 100);
}

TEST(ItemRecord, AResourceStandsForTheFirstNumberOfItsDescription) {
    // The first row takes 1000 and ignores the later 2. A zero, a text without digits and a number
    // too long for an int all fall back to the count of 3. So does the box, whose text has a
    // usable number but whose type does not call for it.
    const std::tuple<ItemType, std::string, int> rows[] = {
        {ITEM_TYPE_RESOUSE, "获得1000铜钱，每日2次", 1000},
        {ITEM_TYPE_RESOUSE, "获得0铜钱", 3},
        {ITEM_TYPE_RESOUSE, "铜钱", 3},
        {ITEM_TYPE_RESOUSE, std::string(30, '9'), 3},
        {ITEM_TYPE_BOX, "内有1000铜钱", 3},
    };
    for (const auto& [type, desc, amount] : rows) {
        EXPECT_EQ((ItemRecord{.count = 3, .type = type, .desc = desc}.getGameItemCount()), amount) << desc;
    }
}

TEST(BagPrices, CopperCellsAreFollowedByPremiumBands) {
    // The rows sit on the edges: cell 10 is free, 11 to 20 cost copper, and 21 starts the premium
    // prices. The price holds at 5 up to cell 25 and steps to 8 at 26. Past cell 90 it is 0 again.
    const std::pair<int, int> rows[] = {{10, 0}, {11, 10000}, {20, 300000}, {21, 5},
                                        {25, 5}, {26, 8},     {90, 80},     {91, 0}};
    for (const auto& [cell, price] : rows) EXPECT_EQ(getPlayGirdCost(cell), price) << cell;
}

/// A record read in place, and the field that its reader leaves for the caller.
template <class Record>
struct Followed {
    Record record;
    int32_t next = 0;

    void fields(auto& io) { io(record, next); }
};

template <class Record>
Record readFollowed(std::string_view text) {
    const LogWatch logWatch;
    const auto read = decode<Followed<Record>>(hex(text), "record").value();
    // A reader that took a byte too few or too many would shift next away from 0x7f.
    EXPECT_EQ(read.next, 0x7f) << "the record ends where its last field does";
    EXPECT_EQ(encode(read), hex(text));
    return read.record;
}

TEST(RecordLayouts, FatesSignsCompanionsAndSocketsKeepTheirFieldOrderAndWidths) {
    const Fate fate = readFollowed<Fate>("00000001 00000002 0004'jade' 03 00000005 00000006 01 04 00000010 0002'ok'"
                                         "0000000a 00000014 00000003 00000063 00000008 09  0000007f");
    EXPECT_THAT(std::tie(fate.id, fate.baseId, fate.name, fate.quality, fate.iconId, fate.centsCount, fate.content),
                FieldsAre(1, 2, "jade", 3, 5, 6, "ok"));
    EXPECT_THAT(fate.attrAdd, ElementsAre(FieldsAre(ATTR_HPMAX, 16)));
    EXPECT_THAT(std::tie(fate.exp, fate.nextLevelExp, fate.level, fate.totalExp, fate.count, fate.priority),
                FieldsAre(10, 20, 3, 99, 8, 9));
    // With no attributes the count byte is still there, and the content has to follow it directly.
    const Fate plain = readFollowed<Fate>(
        "00000001 00000002 0000 00 00000000 00000000 00 0002'ok' 00000000 00000000 00000000 00000000 00000000 00"
        "0000007f");
    EXPECT_TRUE(plain.attrAdd.empty());
    EXPECT_EQ(plain.content, "ok");

    const FortuneSign sign =
        readFollowed<FortuneSign>("00000007 02 0002'ji' 02 0001'a' 0001'b' 00 00000009 00000064  0000007f");
    EXPECT_THAT(std::tie(sign.playerId, sign.quality, sign.name, sign.iconId, sign.creditPrize),
                FieldsAre(7, 2, "ji", 9, 100));
    EXPECT_THAT(sign.goodStr, ElementsAre("a", "b"));
    EXPECT_TRUE(sign.badStr.empty());

    // Attribute ids are ints here, and the first of two pairs for one id is the one looked up.
    const CompanionData companion = readFollowed<CompanionData>(
        "0004'Diao' 000000a9 03 0002'sk' 0002'ds' 02 00000004 00000030 00000004 00000040  0000007f");
    EXPECT_THAT(std::tie(companion.compName, companion.compID, companion.compQuality, companion.skill, companion.desc),
                FieldsAre("Diao", 169, 3, "sk", "ds"));
    // The record holds 0x30 and then 0x40 under the same id, so a lookup that let the later pair
    // win would fail here.
    EXPECT_EQ(companion.getAttribute(ATTR_HPMAX), 0x30);
    EXPECT_EQ(companion.getAttribute(ATTR_POWER), 0);
    EXPECT_EQ(readFollowed<CompanionData>("0000 00000001 00 0000 0000 00 0000007f").getAttribute(ATTR_HPMAX), 0);

    // Both pairs name socket 1, first with state 00 and then with 01. The later one gives the
    // state, while the earlier one is what keeps canUpdateFlag true.
    const StoneSync sockets = readFollowed<StoneSync>("ffffffff 00000005 0002 01 00 01 01  0000007f");
    EXPECT_THAT(std::tie(sockets.id, sockets.equipId), FieldsAre(-1, 5));
    EXPECT_EQ(sockets.getStoneSyncState(1), SocketState::NotCombinable);
    EXPECT_TRUE(sockets.canUpdateFlag());
}

TEST(StoneSync, TheLaterStateOfASocketHoldsAndCountingStopsAtAGap) {
    using enum SocketState;
    // Socket 1 ends up NotCombinable, 2 is Combinable, 3 is absent and 4 is Combinable.
    const StoneSync sockets{.data = {{1, Combinable}, {2, Combinable}, {1, NotCombinable}, {4, Combinable}}};

    EXPECT_EQ(sockets.getStoneSyncState(1), NotCombinable);
    EXPECT_EQ(sockets.getStoneSyncState(3), std::nullopt);
    // Counting starts at socket 1, which adds nothing but does not stop it; socket 2 adds one, and
    // the missing socket 3 ends it before 4 is reached.
    EXPECT_EQ(sockets.getStoneSyncNum(), 1);

    // The badge remembers a combinable gem that a later state of its socket overwrote.
    const StoneSync overwritten{.data = {{1, Combinable}, {1, NotCombinable}}};
    EXPECT_TRUE(overwritten.canUpdateFlag());
    EXPECT_EQ(overwritten.getStoneSyncNum(), 0);

    // With no data a state is nullopt, which keeps an unknown socket apart from one that is
    // NotCombinable.
    const StoneSync none;
    EXPECT_FALSE(none.canUpdateFlag());
    EXPECT_EQ(none.getStoneSyncNum(), 0);
    EXPECT_EQ(none.getStoneSyncState(1), std::nullopt);
}

}  // namespace
}  // namespace velmoran

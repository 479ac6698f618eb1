/*
 * Checks what the player model becomes, and what the player is told, when the server pushes gains,
 * losses and changed figures. A push passes through apply or receive, changes the shared player
 * and returns a report with the notices, chat lines and marks. One test starts from wire bytes to
 * cover decoding, while the others build the messages directly. Within a test each push acts on
 * what the earlier ones left, so their order is part of what is checked.
 */
#include "content/resource.h"
#include "model/activity_marks.h"
#include "model/gain_push.h"
#include "model/player_sync.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using testing::FieldsAre;
using HiddenBy = GainNotice::HiddenBy;

class GainPush : public ModelTest {
protected:
    // Puts all the properties into one entry, so they are applied in the order given; the VIP test
    // depends on that.
    static GainReport gain(std::vector<PropertyChange> properties) {
        return receive(USER_GetItem{{{.kind = GainEntry::TYPE_PROPERTY, .properties = std::move(properties)}}});
    }
};

/// Each notice's text, and "VIP n" for each celebration.
std::vector<std::string> shown(const GainReport& report) {
    std::vector<std::string> texts;
    for (const auto& event : report.events) {
        const auto* notice = std::get_if<GainNotice>(&event);
        texts.push_back(notice ? notice->text : fmt::format("VIP {}", std::get<VipLevelUp>(event).vipLevel));
    }
    return texts;
}

// One item in hex, with its name as quoted text. The count has two hex digits and so ends at 255,
// and the name's length is counted in bytes.
std::string stack(int id, std::string_view name, int count, int itemId) {
    return fmt::format(" {:08x} {:02x} {:04x}'{}' 02 00 0000 0000 0000 02 00000000 63 00 0000 0000 00000005 {:08x} "
                       "ffffffff ffffffff ff ",
                       id, count, name.size(), name, itemId);
}

TEST_F(GainPush, EveryKindOfEntryIsAppliedInOrderAndUnknownOnesArePassedOver) {
    // The leading 0009 counts the entries that follow, each in a blob of its own. The kind with
    // deadbeef is unknown and must not disturb the entries after it.
    const std::string push =
        "0009" + inBlob("01 05 0f 00003039  0d  63  16 0000000100000000  04 0000000c") +
        inBlob("02 02" + stack(1, "herb", 5, 301) + stack(2, "ore", 1, 302)) + inBlob("05 deadbeef") +
        inBlob("0c 01" + stack(3, "ruby", 2, 642)) +
        inBlob("06 02" + stack(4, "silk", 1, 303) + stack(5, "fur", 1, 304)) +
        inBlob("04 04  00 00000001 00000003  02 00000282 000000c8  01 00000004 00000009  00 00000063 00000001") +
        inBlob("03 02 00000002 00000063") + inBlob("07 01 00000005") + inBlob("09 01" + stack(1, "herb", 3, 301));

    const GainReport report = apply(decode<USER_GetItem>(hex(push), "gain").value());

    EXPECT_EQ(player().currency, 12345);
    // Too large for 32 bits, so a narrower field or read would lose it.
    EXPECT_EQ(player().money, 1LL << 32);
    EXPECT_EQ(player().level, 12);
    EXPECT_EQ(player().getAttribute(ATTR_LEVEL), 12);
    // Ore, id 2, and fur, id 5, were added by one entry and taken out by a later one, so applying
    // the entries in another order would leave them behind.
    EXPECT_THAT(idsOf(player().itemBag), ElementsAre(1));
    EXPECT_THAT(idsOf(player().bank), ElementsAre(4));
    EXPECT_EQ(player().findAllItemCount(301), 3);
    // A count in the push is the new total and not an addition: the ruby goes from 2 to 200 and is
    // told as a gain of 198, while the herb falls from 5 to 3 and is told as a loss of 2.
    EXPECT_EQ(player().findStoneItemId(642)->count, 200);
    EXPECT_EQ(player().findItemInBank(4)->count, 9);

    // Pieces for the bank give no notice, so silk and fur are absent. The notice shortens 12345,
    // while the chat line below gives it in full.
    EXPECT_THAT(shown(report), ElementsAre("+1.2万天币", "获得herb", "获得ore", "ruby", "ruby"));
    EXPECT_THAT(std::get<GainNotice>(report.events.back()),
                FieldsAre("ruby", Color{112, 233, 112}, Resource::RES_ITEM_PRE(5), 198, 2, HiddenBy::StageMap));
    EXPECT_THAT(report.systemMsg, ElementsAre("您获得了12345天币", "恭喜您获得<c70e970>[herb]</c> x5\n",
                                              "恭喜您获得<c70e970>[ore]</c> x1\n", "<c70e970>[ruby]</c> x 2\n",
                                              "<c70e970>[herb]</c> x 2\n", "获得<c70e970>[ruby]</c> x 198\n"));
}

TEST_F(GainPush, EachBagKeepsWhatItsGridHoldsAndStillTellsOfEveryGain) {
    // The bank's room is the player's own figure, unlike the fixed bounds of the two bags.
    player().bankMax = 40;
    // Holds references to the bags, so each check below reads the state after the push.
    const std::tuple<GainEntry::Kind, const ItemList&, size_t> bags[] = {
        {GainEntry::TYPE_ITEM, player().itemBag, Belongings::kMostInBag},
        {GainEntry::TYPE_STONE, player().gemstoneBag, Belongings::kMostGems},
        {GainEntry::TYPE_BANKITEM, player().bank, 40},
    };
    for (const auto& [kind, bag, room] : bags) {
        // Most of a frame; each push of them used to grow the bag for good.
        USER_GetItem push;
        for (int32_t blob = 0; blob < 150; ++blob) {
            GainEntry& entry = push.entries.emplace_back(GainEntry{.kind = kind});
            // Ids run from 1 to 15000 without a repeat, so the last id kept tells that the
            // earliest pieces stayed.
            for (int32_t id = 1; id <= 100; ++id) entry.items.push_back(piece(blob * 100 + id, 301));
        }
        const GainReport report = receive(push);
        ASSERT_EQ(bag.size(), room) << int(kind);
        EXPECT_EQ(bag.back()->id, int32_t(room)) << "the first that came are kept";
        // A full bag still reports all 150 * 100 gains; the bank reports none, full or not.
        EXPECT_EQ(report.events.size(), kind == GainEntry::TYPE_BANKITEM ? 0u : 15'000u);
    }
    // Takes out a piece near the front; the new one is then added at the end and not in the gap.
    receive(USER_GetItem{{{.kind = GainEntry::TYPE_REMOVEITEM, .removedIds = {3}}}});
    receive(USER_GetItem{{{.kind = GainEntry::TYPE_ITEM, .items = {piece(99'999, 301)}}}});
    EXPECT_EQ(player().itemBag.back()->id, 99'999) << "a cell set free takes the next gain";

    // A sync that replaces the gem bag keeps to the same pages.
    GEM_SyncBackpack sync;
    for (int32_t id = 1; id <= 20'000; ++id) sync.gems.push_back(piece(id, 642));
    apply(sync);
    ASSERT_EQ(player().gemstoneBag.size(), Belongings::kMostGems);
    EXPECT_EQ(player().gemstoneBag.back()->id, int32_t(Belongings::kMostGems));
}

TEST_F(GainPush, CopperIsAnnouncedByOnePropertyAndSetByAnother) {
    player().money = 50;
    // This property only announces the gain: the notice appears and the mark is set, but the 50
    // stays.
    const GainReport report = gain({{PRO_PLAYER_MONEY, 30}});
    EXPECT_EQ(player().money, 50);
    EXPECT_EQ(std::get<GainNotice>(report.events.at(0)).hiddenBy, HiddenBy::MoneyTree);
    EXPECT_EQ(report.marks.isTongBiAdd, true);
    EXPECT_EQ(report.marks.isTianBiAdd, std::nullopt);  // a push says nothing of what it leaves alone

    // The second property replaces the amount and doesn't add to it: -30 is raised to 0, where
    // adding would leave 20. A loss gives no notice, but it does turn the mark to false.
    const GainReport loss = gain({{PRO_PLAYER_MONEY, -80}, {PRO_PLAYER_TOTALMONEY, -30}});
    EXPECT_THAT(shown(loss), IsEmpty());
    EXPECT_EQ(player().money, 0);
    EXPECT_EQ(loss.marks.isTongBiAdd, false);
}

TEST_F(GainPush, EachFigureTakesAGainOf5AndThenALossOf8ByItsOwnRule) {
    Player& p = player();
    // The last number tells the rule: -3 is a plain sum, 0 a sum that stops at zero, 5 a figure
    // that ignores the loss, and -8 one that takes the value sent. The figures are references, so
    // they show each push as it lands.
    const std::tuple<PropertyId, const int32_t&, int> rows[] = {
        {PRO_PLAYER_CREDIT, p.credit, -3},
        {PRO_PLAYER_PHYSICALPOWER, p.physicalPower, -3},
        {PRO_PLAYER_CARD_TYPE_3, p.jadeBrand[JadeColor::Purple], -3},
        {PRO_PLAYER_HUNT_DEBRIS, p.centsFragment, 0},
        {PRO_PLAYER_NUMENSOUL, p.deityBeastResCount, 0},
        {PRO_PLAYER_SPECIALCENTS, p.specialCentsCount, 0},
        {PRO_PLAYER_CREDIT_LEVEL, p.creditLevel, 5},
        {PRO_PLAYER_ARENARANK, p.arenaRank, 5},
        {PRO_PLAYER_EXP2, p.exp2, -8},
    };
    for (const auto& [id, figure, afterLoss] : rows) {
        gain({{id, 5}});
        EXPECT_EQ(figure, 5) << int{id};
        EXPECT_THAT(gain({{id, -8}}).events, IsEmpty());
        EXPECT_EQ(figure, afterLoss) << int{id};
    }
}

TEST_F(GainPush, StaminaIsToldEvenAt0AndContributionInFullWithoutAChatLine) {
    // Credit of 0 is passed over while stamina of 0 is told. Contribution isn't shortened as the
    // larger amounts of 天币 are.
    const GainReport report =
        gain({{PRO_PLAYER_PHYSICALPOWER, 0}, {PRO_PLAYER_CREDIT, 0}, {PRO_PLAYER_GUILDDONATE, 12345}});

    EXPECT_THAT(shown(report), ElementsAre("+0体力", "+12345帮贡"));
    EXPECT_THAT(report.systemMsg, ElementsAre("您获得了0点体力"));
    EXPECT_TRUE(report.staminaGained);
}

TEST_F(GainPush, AVipLevelIsCelebratedOnceWithTheChargeThatFollowsIt) {
    addPet(1);
    // The level comes before the charge in the same push, so the charge finds it and the
    // celebration follows at once.
    EXPECT_THAT(shown(gain({{PRO_PLAYER_VIPLEVEL, 1}, {PRO_PLAYER_CURRENCY_TOTAL, 60}})), ElementsAre("VIP 1"));
    EXPECT_EQ(player().getPet(1)->getAttribute(ATTR_VIPLEVEL), 1);

    // Here the charge comes first and finds no new level. The chat line appears, but the
    // celebration waits for the next charge, even one of 1.
    const GainReport early = gain({{PRO_PLAYER_CURRENCY_TOTAL, 60}, {PRO_PLAYER_VIPLEVEL, 2}});
    EXPECT_THAT(shown(early), IsEmpty());
    EXPECT_THAT(early.systemMsg, ElementsAre("恭喜您荣升充值VIP2\n"));
    EXPECT_THAT(shown(gain({{PRO_PLAYER_CURRENCY_TOTAL, 1}})), ElementsAre("VIP 2"));
    // Charges add up over the three pushes: 60 + 60 + 1.
    EXPECT_EQ(player().totalCharge, 121);
}

TEST_F(GainPush, AJumpOfLevelsOpensEveryReachedSlotAndKeepsTheOccupiedOnes) {
    using enum UnitProperty::Type;
    addPet(9);
    player().formationSlots = {kSlotPlayer, 9, -1, -1, -1, -1, -1, -1, -1};
    // At level 20 the slots that need 1, 20, 15 and 20 are open, and the one that needs 21 isn't.
    // The levels aren't in order, so a search that stops at the first slot too high could miss
    // some.
    player().formationSlotsOpenLevel = {1, 20, 15, 20, 21, 50, 50, 50, 50};

    // Role 9 is the pet: its level changes, but its experience and level-up aren't reported.
    const UnitReport ofPet = receive(USER_UnitPropertyInfo{.role = 9, .properties = {{ExpGained, 5}, {Level, 30}}});
    EXPECT_THAT(ofPet, FieldsAre(IsEmpty(), 0));
    EXPECT_EQ(player().getPet(9)->level, 30);

    // Without a role the change goes to the player. The jump to level 20 counts as one level-up,
    // and the unknown property among the others is skipped.
    const UnitReport report = receive(
        USER_UnitPropertyInfo{.properties = {{ExpGained, 70}, {UnitProperty::Type{9}}, {Exp, 1LL << 40}, {Level, 20}},
                              .attributes = {{ATTR_HPMAX, 900}}});
    EXPECT_EQ(report.levelUps, 1);
    EXPECT_EQ(report.notices.at(0).text, "+70经验");
    EXPECT_EQ(player().exp, 1LL << 40);
    EXPECT_EQ(player().getAttribute(ATTR_HPMAX), 900);
    // The pet keeps its slot although that slot is within reach; only closed slots turn empty.
    EXPECT_THAT(player().formationSlots, ElementsAre(kSlotPlayer, 9, kSlotEmpty, kSlotEmpty, -1, -1, -1, -1, -1));
}

TEST_F(GainPush, EventMarksAreReplacedOnlyByAPushThatHasSome) {
    receive(FUNCTION_Sync{.marks = {{.icon = "a"}, {.icon = "b"}}});
    receive(FUNCTION_Sync{.marks = {{.icon = "c"}}});
    // Has groups and switches but no marks, so the mark from the push before has to stay.
    receive(FUNCTION_Sync{.itemGroups = {{.groups = {{.items = {piece(1, 2)}}}}}, .switches = {{1, 1}}});

    ASSERT_EQ(activityMark().size(), 1);
    EXPECT_EQ(activityMark()[0].icon, "c");
}

}  // namespace
}  // namespace velmoran

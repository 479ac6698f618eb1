/*
 * Checks how adventure data takes in server states that may be partial, and how prizes, desks and
 * stage titles are read from it. Loading is cumulative: a section that arrives empty leaves the
 * earlier list in place, except for prizes, which belong to the latest load. Lookups that find
 * nothing answer with zero or an empty result.
 */
#include <gtest/gtest.h>

#include "features/modes/adventure/adventure_data.h"

namespace velmoran {
namespace {

TEST(AdventureData, EmptySectionsKeepTheirListsButThePrizesAreAlwaysReplaced) {
    AdventureData data;
    AdventureState full{.resources = {{.currency = 50}},
                        .prizes = {{.items = {{.id = 1}}}},
                        .deskStates = {{1, AdventureDeskState::Current}, {2, AdventureDeskState::Locked}},
                        .desks = {{.id = 1, .imageId = 54, .name = "力士"}, {.id = 2, .imageId = 57, .name = "骁骑"}},
                        .help = {{"旧的说明"}, {"说明"}},
                        .counts = {{3}, {40}, {2}}};
    data.load(full);
    // Counts the entries of all sections: 1 resource, 1 prize, 2 desk states, 2 desks, 2 help
    // texts and 3 counts.
    EXPECT_EQ(data.allDataSize, 11);
    EXPECT_EQ(data.helpMessage, "说明") << "the last help text wins";
    EXPECT_EQ(data.prizeItem.size(), 1);

    // An empty state sets the size to 0 and clears the prizes; the price, desks, help and counts
    // still come from the first load.
    data.load({});
    EXPECT_EQ(data.allDataSize, 0);
    EXPECT_EQ(data.resetCost(), 50);
    EXPECT_EQ(data.deskState.size(), 2);
    EXPECT_EQ(data.deskData.at(2).name, "骁骑");
    EXPECT_EQ(data.helpMessage, "说明");
    EXPECT_EQ(data.count(3), 2);
    EXPECT_TRUE(data.prizeItem.empty());
}

TEST(AdventureData, MissingCountsAndPricesReadAsNothing) {
    AdventureData data;
    data.load({.counts = {{4}}});
    EXPECT_EQ(data.count(1), 4);
    EXPECT_EQ(data.count(2), 0);
    EXPECT_EQ(data.count(3), 0);
    // Counts are numbered from 1, so 0 is out of range, just like a number past the end.
    EXPECT_EQ(data.count(0), 0);
    EXPECT_EQ(data.resetCost(), 0);
    EXPECT_FALSE(data.isAllDone());
}

TEST(AdventureData, AGroupGivesItsLastRecordACompanionOverAFateOverAnItem) {
    PrizeGroup<int16_t> group{.items = {{.id = 1}, {.id = 2}}};
    ASSERT_TRUE(lastPrizeOf(group));
    EXPECT_EQ(std::get<ItemRecord>(lastPrizeOf(group)->record).id, 2);
    // The items stay in the group, so this shows that a fate is preferred to them, not merely used
    // when they are missing.
    group.fates = {Fate{}};
    EXPECT_TRUE(std::holds_alternative<Fate>(lastPrizeOf(group)->record));
    group.companions = {CompanionData{}};
    EXPECT_TRUE(std::holds_alternative<CompanionData>(lastPrizeOf(group)->record));
    EXPECT_FALSE(lastPrizeOf({}));
}

TEST(AdventureData, BoxesAndABeatenRowAreSeenInTheDeskStates) {
    AdventureData data;
    data.load({.deskStates = {{1, AdventureDeskState::Done}, {2, AdventureDeskState::Box}}});
    EXPECT_TRUE(data.isHaveBox());
    EXPECT_FALSE(data.isAllDone());
    data.load({.deskStates = {{1, AdventureDeskState::Box}, {2, AdventureDeskState::Done}}});
    EXPECT_TRUE(data.isHaveBox());
    EXPECT_TRUE(data.isAllDone()) << "only the last desk tells whether the row is beaten";
}

// Ten to nineteen leave out the leading one, and round tens have no digit after the ten. From 40
// on the title switches to ordinary digits.
TEST(AdventureData, GatesAreTitledInChineseNumerals) {
    const std::pair<int, std::string_view> titles[] = {
        {1, "第一关"},      {9, "第九关"},    {10, "第十关"},     {11, "第十一关"}, {20, "第二十关"},
        {25, "第二十五关"}, {30, "第三十关"}, {39, "第三十九关"}, {40, "第40关"},
    };
    for (const auto& [stage, title] : titles) EXPECT_EQ(stageTitle(stage), title) << stage;
}

}  // namespace
}  // namespace velmoran

/*
 * Checks how a guild's reply becomes the rows and facts kept for it, how those rows are bounded
 * and removed, and what warehouse cells cost. A load builds a member row for each id and fills it
 * from lists that run beside the ids and may be shorter. Rows name their guild through card(), and
 * one test measures memory to show that they don't each hold a copy of that name. Activity rows
 * are added apart from the load, which clears them.
 */
#include <gmock/gmock.h>

#include "features/social/guild/guild_data.h"
#include "features/social/guild/warehouse.h"
#include "protocol/framing.h"
#include "protocol/message.h"
#include "support/memory.h"

namespace velmoran {
namespace {

// Nothing is lost in the split: the two parts joined give the text again, as "30" and ":200" do.
TEST(DonatePrize, SplitsAtTheColonAndKeepsItWithTheExperience) {
    struct Row {
        std::string_view text;
        std::string contribution;
        std::string experience;
    };
    const std::vector<Row> rows{
        {"30:200", "30", ":200"},
        {"100:50", "100", ":50"},
        // Outside the format: all of it counts as contribution, and nothing fails.
        {"75", "75", ""},
        {"", "", ""},
        {":9", "", ":9"},
    };
    for (const Row& row : rows) {
        const DonatePrize prize = splitDonatePrize(row.text);
        EXPECT_EQ(prize.contribution, row.contribution) << row.text;
        EXPECT_EQ(prize.experience, row.experience) << row.text;
    }
}

TEST(GuildQunyingData, BuildsRowsFromTheIdsAndLeavesMissingEntriesEmpty) {
    Guild_MyListResponse reply{.guildID = 7, .guildName = "青云门", .guildHost = "云中鹤", .guildSize = 2};
    reply.members.ids = {11, 12};
    reply.members.names = {"云中鹤", "青衫客"};
    // One post and one login state for two ids: the second member ends with an empty post and
    // counts as offline.
    reply.members.posts = {"帮主"};
    reply.members.loginStates = {1};
    reply.applicants.ids = {21};
    reply.applicants.names = {"少年游"};

    GuildQunyingData guild;
    // Stands in the list before the load, so the empty list checked further down proves that the
    // load cleared it.
    guild.activityData.push_back({.activityId = 3});
    guild.load(reply);
    ASSERT_EQ(guild.playerData.size(), 2u);
    EXPECT_EQ(guild.playerData[0].guildJob, "帮主");
    EXPECT_TRUE(guild.playerData[0].online());
    EXPECT_EQ(guild.playerData[1].name, "青衫客");
    EXPECT_EQ(guild.playerData[1].guildJob, "");
    EXPECT_FALSE(guild.playerData[1].online());
    EXPECT_EQ(guild.playerData[1].card().guild, "青云门");
    EXPECT_EQ(guild.playerData[1].quality, 4);
    ASSERT_EQ(guild.applicantsData.size(), 1u);
    const PlayerCard applicant = guild.applicantsData[0].card();
    EXPECT_EQ(applicant.guild, "");
    EXPECT_EQ(applicant.quality, 0);
    EXPECT_TRUE(guild.activityData.empty());

    // Removal tells whether the id was found, so the same id fails the second time.
    EXPECT_TRUE(guild.removeMember(12));
    EXPECT_FALSE(guild.removeMember(12));
    EXPECT_FALSE(guild.removeApplicant(99));
}

TEST(GuildQunyingData, KeepsTheLatestActivityRowsHoweverOftenTheyCome) {
    GuildQunyingData guild;
    // One row short of the bound: after three rounds the list holds all of round 3 and a single
    // row of round 2, which must be at the front.
    std::vector<GuildActivityRow> reply(GuildQunyingData::kMostActivities - 1);
    for (int round = 1; round <= 3; ++round) {
        for (GuildActivityRow& row : reply) row.activityId = round;
        guild.addActivities(reply);
    }
    ASSERT_EQ(guild.activityData.size(), GuildQunyingData::kMostActivities);
    EXPECT_EQ(guild.activityData.front().activityId, 2);
    EXPECT_EQ(guild.activityData.back().activityId, 3);
}

TEST(GuildQunyingData, AGuildWithoutMembersStillHasItsFacts) {
    GuildQunyingData guild;
    guild.load({.guildID = 7, .guildLevel = 3, .guildName = "剑冢", .guildSizeMax = 25});
    EXPECT_TRUE(guild.playerData.empty());
    EXPECT_EQ(guild.guildLevel, 3);
    EXPECT_EQ(guild.guildSizeMax, 25);
}

TEST(GuildQunyingData, AFrameOfMembersUnderAHugeNameTakesLittleMemory) {
    // Half a frame of name and a list of ids as long as its count allows: each row held its own copy, some 15 GB.
    Guild_MyListResponse reply{.guildID = 7, .guildName = std::string(500'000, 'g')};
    for (int32_t id = 1; id <= 30'000; ++id) reply.members.ids.push_back(id);
    const Segment wire = createSegment(reply);
    // The reply has to fit in one frame, or the memory measured below would belong to a reply that
    // can't arrive.
    ASSERT_LT(HEAD_SIZE + wire.getPayload().size(), kMaxFrameSize);

    const long before = residentKb();
    GuildQunyingData guild;
    guild.load(decode<Guild_MyListResponse>(wire).value());
    EXPECT_LT(residentKb() - before, 100 * 1024 + kSanitizerSlackKb);
    ASSERT_EQ(guild.playerData.size(), 30'000u);
    EXPECT_EQ(guild.playerData.back().card().guild, reply.guildName);
}

TEST(WareHouse, OpeningCellsCostsByHowManyAreOpenedAtOnce) {
    // The prices fit n * (n + 11): a cell costs 12 alone, 13 when two are opened together and 14
    // when three are.
    EXPECT_EQ(WareHouse::wareCellsPrice(1), 12);
    EXPECT_EQ(WareHouse::wareCellsPrice(2), 26);
    EXPECT_EQ(WareHouse::wareCellsPrice(3), 42);
}

}  // namespace
}  // namespace velmoran

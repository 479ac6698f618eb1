/*
 * Checks the guild war's bracket from the reply to the buttons a player can press. A load turns
 * the reply's guilds and its lists of winners into GuildWarData, adding the guilds that pass a
 * round without a battle. From that data refreshFailGuild works out the losers and the lines to
 * light, matchButtons the meeting points, roleIn what each button does in the current phase, and
 * battleTeamOf which battle it opens. The helpers below build replies by slot number, so each test
 * states only its phase and its winners. The last test covers the server's clock on its own.
 */
#include <gmock/gmock.h>

#include "features/social/guild_war/bracket.h"

namespace velmoran {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

constexpr int32_t kFirstId = 100;

// Slots count from 1, so slot 1 has id 100 and slot 16 has id 115. Ids and slots never overlap
// here, which makes a mix-up of the two fail a test.
int32_t idOf(int slot) {
    return kFirstId + slot - 1;
}

// The reply's positions count from 0 while slots count from 1, hence the slot - 1. The phase
// travels in timeInterval.
guildBattle_InterfaceResponse bracketOf(int guilds, int32_t phase) {
    guildBattle_InterfaceResponse reply{.timeInterval = phase};
    for (int slot = 1; slot <= guilds; ++slot)
        reply.guilds.push_back({.guildId = idOf(slot), .guildPosIndex = slot - 1});
    return reply;
}

// Teams are numbered upwards in the order of the slots: winners({5, 4}, 20) gives slot 5 team 20
// and slot 4 team 21. The order matters to the tests that look up a battle by its record.
std::vector<GuildWarWinner> winners(std::initializer_list<int> slots, int32_t firstTeam = 1) {
    std::vector<GuildWarWinner> list;
    for (const int slot : slots) list.push_back({idOf(slot), firstTeam++});
    return list;
}

GuildWarData loaded(const guildBattle_InterfaceResponse& reply) {
    GuildWarData war;
    war.load(reply);
    return war;
}

TEST(GuildWarData, GivesTheOddGuildItsByes) {
    struct Row {
        int guilds;
        std::optional<int> firstRound;  // the slot carried on
        std::optional<int> secondRound;
    };
    // Six guilds carry slot 6 through both rounds; eleven carry nobody in the first and slot 10 in
    // the second. The sizes without a slot must gain no record at all.
    const std::vector<Row> rows{{6, 6, 6},   {10, 10, 10}, {11, {}, 10}, {12, {}, 12}, {14, 14, 14},
                                {2, {}, {}}, {3, {}, {}},  {4, {}, {}},  {5, {}, {}},  {7, {}, {}},
                                {8, {}, {}}, {9, {}, {}},  {13, {}, {}}, {15, {}, {}}, {16, {}, {}}};
    for (const Row& row : rows) {
        guildBattle_InterfaceResponse reply = bracketOf(row.guilds, 4);
        reply.eight = winners({1, 2});
        const GuildWarData war = loaded(reply);
        // Counts the winners that the reply brought and not the guild carried on, so it stays at 2
        // even where the list grows to 3.
        EXPECT_EQ(war.eightGuildSize, 2) << row.guilds;
        EXPECT_EQ(war.eightGuildList.size(), 2u + row.firstRound.has_value()) << row.guilds;
        if (row.firstRound) {
            EXPECT_EQ(war.eightGuildList.back().successID, idOf(*row.firstRound)) << row.guilds;
        }
        if (row.firstRound) {
            // No battle was fought for this place, so its team is 0; the winners made above start
            // at 1.
            EXPECT_EQ(war.eightGuildList.back().battleTeamID, 0) << row.guilds;
        }
        // The reply has no winners for this round, so a record here can only be a guild carried
        // on.
        EXPECT_EQ(war.fourGuildList.size(), row.secondRound ? 1u : 0u) << row.guilds;
        if (row.secondRound) {
            EXPECT_EQ(war.fourGuildList.back().successID, idOf(*row.secondRound)) << row.guilds;
        }
        EXPECT_TRUE(war.twoGuildList.empty());
    }
}

TEST(GuildWarData, KeepsTheChampionWhenAReplyBringsNoneAndLooksUpSlots) {
    guildBattle_InterfaceResponse first = bracketOf(4, 10);
    first.reigning = GuildWarChampion{.currentGuildName = "凌霄殿", .currentMasterName = "剑指苍穹"};
    GuildWarData war;
    war.load(first);
    // Brings no champion and one guild fewer: the champion has to stay, while slot 4 has to be
    // forgotten.
    war.load(bracketOf(3, 2));
    ASSERT_TRUE(war.champion);
    EXPECT_EQ(war.champion->currentMasterName, "剑指苍穹");
    EXPECT_EQ(war.getGuildData(3), nullptr);
    EXPECT_EQ(war.getGuildIndex(999), -1);
    EXPECT_EQ(war.getGuildId(4), -1);
    EXPECT_EQ(war.getGuildId(3), idOf(3));
    EXPECT_EQ(war.getGuildIndex(idOf(2)), 2);
}

// Flattens each button with its role in the current phase into a tuple, so that a whole bracket
// can be compared in one matcher.
std::vector<std::tuple<int, int, int, MatchRole>> buttonsOf(const GuildWarData& war) {
    std::vector<std::tuple<int, int, int, MatchRole>> shown;
    for (const MatchButton& button : matchButtons(war)) {
        shown.emplace_back(button.id, button.before, button.after, roleIn(button, war));
    }
    return shown;
}

TEST(Bracket, SixteenGuildsAfterTheFirstRound) {
    guildBattle_InterfaceResponse reply = bracketOf(16, 4);
    reply.eight = winners({1, 4, 5, 8, 9, 12, 13, 16});
    const GuildWarData war = loaded(reply);
    const DecidedRounds decided = refreshFailGuild(war);
    EXPECT_THAT(decided.defeated, UnorderedElementsAreArray({3, 2, 7, 6, 11, 10, 15, 14}));
    EXPECT_THAT(decided.lit, UnorderedElementsAreArray({1, 4, 5, 8, 9, 12, 13, 16}));
    using enum MatchRole;
    EXPECT_THAT(
        buttonsOf(war),
        ElementsAre(std::tuple(1, 1, 3, LookBack), std::tuple(2, 2, 4, LookBack), std::tuple(5, 5, 7, LookBack),
                    std::tuple(6, 6, 8, LookBack), std::tuple(9, 9, 11, LookBack), std::tuple(10, 10, 12, LookBack),
                    std::tuple(13, 13, 15, LookBack), std::tuple(14, 14, 16, LookBack), std::tuple(17, 1, 5, Bet),
                    std::tuple(18, 4, 8, Bet), std::tuple(21, 9, 13, Bet), std::tuple(22, 12, 16, Bet)));
}

TEST(Bracket, SixteenGuildsAfterTheSecondRound) {
    guildBattle_InterfaceResponse reply = bracketOf(16, 6);
    reply.eight = winners({1, 4, 5, 8, 9, 12, 13, 16});
    reply.four = winners({5, 4, 9, 16}, 20);
    const GuildWarData war = loaded(reply);
    const DecidedRounds decided = refreshFailGuild(war);
    EXPECT_EQ(decided.defeated.size(), 12u);
    EXPECT_THAT(decided.defeated, ::testing::IsSupersetOf({1, 8, 13, 12}));
    EXPECT_THAT(decided.lit, ::testing::IsSupersetOf({19, 18, 21, 24}));
    int semiBets = 0;
    for (const auto& [line, before, after, role] : buttonsOf(war)) {
        // Counted and checked after the loop, since a semi-final button that was absent would
        // otherwise go unnoticed.
        if (line == 25 || line == 26) semiBets += role == MatchRole::Bet;
        if (line < 25) {
            EXPECT_EQ(role, MatchRole::LookBack) << line;
        }
        // Neither semi-final has a winner yet, so the final has nobody to bring together.
        EXPECT_NE(line, kFinalLine);
    }
    EXPECT_EQ(semiBets, 2);
}

TEST(Bracket, BeforeAndAtTheStartNoButtonAct) {
    // Phase 0 gives no buttons at all; phase 1 gives the eight of the first round, each of them
    // hidden.
    EXPECT_TRUE(matchButtons(loaded(bracketOf(16, 0))).empty());
    const GuildWarData announced = loaded(bracketOf(16, 1));
    ASSERT_EQ(matchButtons(announced).size(), 8u);
    for (const MatchButton& button : matchButtons(announced)) EXPECT_EQ(roleIn(button, announced), MatchRole::Hidden);
}

TEST(Bracket, SmallBracketsStartLater) {
    // Eight guilds: the first round is told in the second round's list, and no semi-final button stands.
    guildBattle_InterfaceResponse eight = bracketOf(8, 4);
    eight.four = winners({1, 2, 5, 6});
    const GuildWarData war = loaded(eight);
    for (const auto& [line, before, after, role] : buttonsOf(war)) {
        EXPECT_NE(line, 25);
        EXPECT_NE(line, 26);
        if (line <= 6) {
            EXPECT_EQ(role, MatchRole::Bet) << line;
        }
    }
    EXPECT_THAT(refreshFailGuild(war).defeated, UnorderedElementsAreArray({3, 4, 7, 8}));

    // Two guilds: the final is built from the bracket itself.
    const std::vector<MatchButton> final = matchButtons(loaded(bracketOf(2, 8)));
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(final[0].id, kFinalLine);
    EXPECT_EQ(std::pair(final[0].before, final[0].after), std::pair(1, 2));

    // A meeting point that knows only one of its guilds has no button.
    guildBattle_InterfaceResponse half = bracketOf(16, 4);
    // Slot 1 is through, but the winner of slots 5 and 7 is unknown, so button 17 must not appear.
    half.eight = winners({1});
    for (const MatchButton& button : matchButtons(loaded(half))) EXPECT_LT(button.id, 17);
}

TEST(Bracket, FindsTheBattlesOfAMatch) {
    guildBattle_InterfaceResponse sixteen = bracketOf(16, 3);
    sixteen.eight = winners({1, 2, 5, 8, 9, 10, 13, 14}, 40);
    const GuildWarData war = loaded(sixteen);
    // Slots 6 and 8 meet here. Slot 8 won and stands fourth among the winners, whose teams start
    // at 40, hence 43.
    MatchButton watched{.id = 6, .before = 6, .after = 8, .type = MatchRole::Watch};
    EXPECT_EQ(battleTeamOf(watched, war), 43);  // the fourth record

    guildBattle_InterfaceResponse four = bracketOf(4, 7);
    // Four guilds have their first matches told in the list of two: slot 4 is its second record,
    // so button 2 finds team 71.
    four.two = winners({1, 4}, 70);
    const GuildWarData small = loaded(four);
    EXPECT_EQ(battleTeamOf({.id = 2, .before = 2, .after = 4, .type = MatchRole::Watch}, small), 71);
    EXPECT_EQ(battleTeamOf({.id = 17, .before = 1, .after = 5, .type = MatchRole::Watch}, small), std::nullopt);

    guildBattle_InterfaceResponse done = bracketOf(16, 10);
    done.eight = winners({1, 2, 5, 8, 9, 10, 13, 14}, 40);
    // Slot 5 is the third record, so its battle is 42; looking back finds it the same way as
    // watching does.
    EXPECT_EQ(battleTeamOf({.id = 5, .before = 5, .after = 7, .type = MatchRole::LookBack}, loaded(done)), 42);
}

TEST(ServerTimeOfDay, WrapsAsAClockDoes) {
    constexpr int64_t kNow = 1'715'774'400'000;
    // A server a second behind is at the same minute, not a day ahead.
    const ServerTimeOfDay behind = estimateServerTime(kNow - 1000, kNow, 19, 30);
    EXPECT_EQ(std::pair(behind.hour, behind.minute), std::pair(19, 29));
    // Ninety minutes after 23:40 is 25:10, which has to wrap to 1:10.
    const ServerTimeOfDay later = estimateServerTime(kNow + 90 * 60'000, kNow, 23, 40);
    EXPECT_EQ(std::pair(later.hour, later.minute), std::pair(1, 10));
    const ServerTimeOfDay same = estimateServerTime(kNow, kNow, 21, 5);
    EXPECT_EQ(std::pair(same.hour, same.minute), std::pair(21, 5));
}

}  // namespace
}  // namespace velmoran

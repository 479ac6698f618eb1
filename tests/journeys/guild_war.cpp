/*
 * Drives the guild war through its week by moving the server's clock, and checks the bracket,
 * bets, guild details, replays and prizes as the phases go by. A strong guild led by the player is
 * written into the server's state, and its map leads to the war window. Where a state is hard to
 * reach by time alone, such as a small bracket or a war without a champion, the interface message
 * is pushed by hand and opens the window itself. The window is a single instance that is made anew
 * on opening, so references to it and its buttons are good until it closes.
 */
#include "features/social/guild_war/guild_war.h"

#include "content/amount.h"
#include "features/battle/battle.h"
#include "features/social/guild/guild_hub.h"
#include "model/player.h"
#include "server/role/roster.h"
#include "server/social/guilds.h"
#include "shell/routes.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/list_item.h"
#include "ui/notice_ui.h"

namespace velmoran {
namespace {

constexpr Seconds kHour = 3600;
constexpr Seconds kDay = 24 * kHour;
/// The journeys start on a Wednesday at noon.
constexpr Seconds kToFriday = 2 * kDay + kHour;
// Saturday at 18:10. Steps of one hour from there reach 19:10, 20:10 and 21:10, each in a later
// phase.
constexpr Seconds kToSaturdayEvening = 3 * kDay + 6 * kHour + 10 * 60;

class GuildWarJourney : public Journey {
protected:
    GuildWarJourney() : Journey("guild_war") {}

    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.5);
    }

    /// Founds a guild, reaching its map.
    void enterGuild(const RoleBuilder& role) {
        // The role must exist on the server before onServer() can tie it to the guild.
        enterHub(role);
        onServer([](server::Call& call) {
            // The player's guild is mighty, so that it fights its way to the final.
            server::Guilds& all = server::guilds(call.server);
            for (server::GuildRecord& guild : all.list) guild.level = 2;
            server::GuildRecord mine{.id = 900, .name = "逍遥阁", .level = 40};
            mine.members.push_back({.id = call.roleId(), .post = "帮主"});
            mine.members.push_back({.id = server::bots().at(35).id, .post = "帮众"});
            all.list.push_back(mine);
            // Membership and guild record must name each other, as the client's fields below must
            // name the same guild. No message tells the client of a guild made this way.
            call.server.store.role<server::Membership>(call.roleId()).guildId = 900;
        });
        player().guildId = 900;
        player().guild = "逍遥阁";
        player().guildJob = "帮主";
        dragIntoView(Resource::RES_HOME_GUILD_PALACE);
        robot.tap(Resource::RES_HOME_GUILD_PALACE);
        waitForScene(SCENE_ID_GUILD);
        settle();
    }

    // Works from the guild's map. The reference ends with closeWar(), so a test that opens the
    // window again must take the new one.
    GuildWar& openWar() {
        robot.tap(Resource::RES_GUILD_WAR).waitFor(Target::of<GuildWar>());
        settle();
        return *GuildWar::inst;
    }

    void closeWar() {
        robot.tap(Target::of<QButtonBackArrow>().in(Target::of<GuildWar>())).waitUntilGone(Target::of<GuildWar>());
    }

    // A button counts when its match has the given role and it is visible, so a hidden button is
    // left out even if its role fits.
    static int shownButtons(const GuildWar& war, MatchRole role) {
        return static_cast<int>(std::ranges::count_if(war.fightTeamBtn, [role](const auto& entry) {
            return entry.first.type == role && entry.second->isVisible();
        }));
    }

    static int defeated(const GuildWar& war) {
        int count = 0;
        // Slots count from one, while positions in the messages count from zero.
        for (int slot = 1; slot <= GuildWarData::kSlots; ++slot) count += war.slot(slot).isFail;
        return count;
    }

    // Gives the first match of that role and round in the order of fightTeamBtn; for a bet in
    // round one that is slot 1 against slot 3. It throws when none fits, so a test stops here and
    // not at a later tap. The window must be open.
    Target matchButton(MatchRole role, int round) {
        GuildWar& war = *GuildWar::inst;
        for (const auto& [match, button] : war.fightTeamBtn) {
            if (match.type == role && match.count == round) return Target(*button);
        }
        throw std::runtime_error("no such match button");
    }
};

TEST_F(GuildWarJourney, TheBracketOfSixteenFollowsThePhasesOfTheEvening) {
    enterGuild(veteran().withCopper(1'000'000));
    GuildWar* war = &openWar();
    // The bracket stays at sixteen although enterGuild() added a guild to the server's list.
    EXPECT_EQ(guildWarData().guildCount(), 16);
    EXPECT_TRUE(war->fightTeamBtn.empty());
    robot.screenshot("phase0");
    closeWar();

    skipTime(kToFriday);
    war = &openWar();
    EXPECT_EQ(guildWarData().timeInterval, 1);
    EXPECT_EQ(war->fightTeamBtn.size(), 8u);
    // All eight matches of the first round are known by now, but none of their buttons shows
    // before betting opens.
    EXPECT_EQ(shownButtons(*war, MatchRole::Hidden), 0);
    robot.screenshot("phase1");
    closeWar();

    // What the window must show in one phase. Each finished round turns its matches from bets into
    // replays and adds as many losers: 8, then 8 + 4 = 12, then 12 + 2 = 14.
    struct Step {
        Seconds skip;
        int phase;
        int bets;
        int lookBacks;
        int fallen;
        int lit;
    };
    // The skips follow one another, so the first takes off the time already spent reaching Friday.
    const std::vector<Step> evening{
        {kToSaturdayEvening - kToFriday, 2, 8, 0, 0, 0},
        {kHour, 4, 4, 8, 8, 8},
        {kHour, 6, 2, 12, 12, 12},
        {kHour, 8, 1, 14, 14, 14},
    };
    for (const Step& step : evening) {
        skipTime(step.skip);
        // Taken anew each time, because the window was closed at the end of the step before.
        war = &openWar();
        EXPECT_EQ(guildWarData().timeInterval, step.phase);
        EXPECT_EQ(shownButtons(*war, MatchRole::Bet), step.bets) << step.phase;
        EXPECT_EQ(shownButtons(*war, MatchRole::LookBack), step.lookBacks) << step.phase;
        EXPECT_EQ(defeated(*war), step.fallen) << step.phase;
        for (int slot = 1; slot <= GuildWarData::kSlots; ++slot) {
            if (war->slot(slot).isFail) {
                EXPECT_EQ(war->slot(slot).name->style().color, kBlack) << slot;
            }
        }
        int lit = 0;
        // One line is lit for each match decided, so the number equals that of the fallen guilds.
        for (int line = 1; line <= 30; ++line) lit += war->isLit(line);
        EXPECT_EQ(lit, step.lit) << step.phase;
        robot.screenshot("phase" + std::to_string(step.phase));
        closeWar();
    }

    // After 22:00 the champion's master stands on the trophy.
    skipTime(1.5 * kHour);
    war = &openWar();
    EXPECT_EQ(guildWarData().timeInterval, 10);
    // Fifteen matches, 8 + 4 + 2 + 1, leave one loser each, and the champion's slot alone is not
    // marked.
    EXPECT_EQ(defeated(*war), 15);
    EXPECT_EQ(shownButtons(*war, MatchRole::LookBack), 15);
    EXPECT_TRUE(war->championFigure);
    robot.screenshot("phase10");
    robot.tap("比赛规则").waitFor(Target::of<NoticeUI>()).screenshot("rules");
}

TEST_F(GuildWarJourney, ABetShowsInTheRecordsAndOnlyOneIsTaken) {
    enterGuild(veteran().withCopper(1'000'000));
    skipTime(kToSaturdayEvening);
    openWar();
    robot.tap(matchButton(MatchRole::Bet, kRound1)).waitFor("下注竞猜");
    settle();
    robot.screenshot("bet");
    // Read after the dialog is open and before the bet, so the difference is the stake alone.
    const int64_t before = player().money;
    robot.tap(Target("下注").in(Target::of<QDialog>()));
    robot.waitUntil([this] { return server.requests<guildBattle_GuildWarGambleResquest>().size() == 1; }).wait(0.5);
    EXPECT_EQ(player().money, before - 100'000);
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("下注竞猜");

    // One bet a screen: the next dialog's button is grey and sends nothing.
    GuildWar& war = *GuildWar::inst;
    // Another match is chosen by its id, because matchButton() would return the one already bet
    // on.
    const auto second = std::ranges::find_if(
        war.fightTeamBtn, [](const auto& entry) { return entry.first.type == MatchRole::Bet && entry.first.id == 2; });
    ASSERT_NE(second, war.fightTeamBtn.end());
    robot.tap(Target(*second->second)).waitFor("下注竞猜");
    settle();
    robot.tap(Target("下注").in(Target::of<QDialog>())).wait(0.5);
    // Still the first request: the tap on the grey button added none.
    EXPECT_EQ(server.requests<guildBattle_GuildWarGambleResquest>().size(), 1u);
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("下注竞猜");

    // The record writes the 100,000 staked above as 10万.
    robot.tap("投注记录").waitFor(Target::containing("下注10万铜钱"));
    settle();
    robot.screenshot("bet_records");
}

TEST_F(GuildWarJourney, AGuildsDetailShowsTheWorthOfTheSlotOrOfTheBetSide) {
    enterGuild(veteran().withCopper(1'000'000));
    skipTime(kToSaturdayEvening);
    GuildWar& war = openWar();
    // Copies, so the expected values stand whatever the data does when dialogs open.
    // getGuildData() counts from zero: 0 is slot 1 and 2 is slot 3.
    const GuildWarEntry first = *guildWarData().getGuildData(0);
    const GuildWarEntry third = *guildWarData().getGuildData(2);
    const auto detailShows = [this](const GuildWarEntry& guild) {
        // Name, level and worth lie on the dialog's face, not under its list.
        const Target face = Target(robot.find<QDialog>().panel);
        EXPECT_TRUE(robot.sees(Target(guild.guildName).in(face))) << guild.guildName;
        EXPECT_TRUE(robot.sees(Target::containing("级帮派").in(face)));
        EXPECT_TRUE(robot.sees(Target("身价: " + returnResNum(guild.guildValue)).in(face))) << guild.guildName;
    };

    robot.tap(Target(*war.slot(1).button)).waitFor(Target("出战角色"));
    settle();
    detailShows(first);
    robot.screenshot("guild_detail");
    EXPECT_EQ(server.lastRequest<guildBattle_GuildInfoRequest>().guildId, first.guildId);
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("出战角色");

    // From the bet on slots 1 and 3, the second side's detail has that side's worth.
    robot.tap(matchButton(MatchRole::Bet, kRound1)).waitFor("下注竞猜");
    settle();
    // Each side of the bet has a details button, and the second belongs to slot 3.
    robot.tap(Target("详情").nth(2)).waitFor(Target("出战角色"));
    settle();
    // The detail takes the place of the bet dialog, so the texts checked next cannot come from it.
    EXPECT_FALSE(robot.sees("下注竞猜"));
    detailShows(third);
}

TEST_F(GuildWarJourney, AReplayReturnsToTheWarScreenAndSoDoesARefusedOne) {
    enterGuild(veteran());
    // An hour past the first betting phase, when the first round has been fought and can be
    // watched.
    skipTime(kToSaturdayEvening + kHour);
    openWar();
    robot.tap(matchButton(MatchRole::LookBack, kRound1)).waitFor("查看战斗");
    settle();
    robot.screenshot("battles");

    // Refuses the next request alone, so the same tap further down gets its battle.
    server.refuseNext<guildBattle_BattleInfoRequest>("该战斗不存在");
    robot.tap(Target(Resource::RES_GUILD_WAR_LOOKUP).in(Target::of<QDialog>()).nth(1));
    robot.waitFor("该战斗不存在");
    // Asking for a replay leaves the war window, so a refusal too has to lead back to the map and
    // open the window again.
    waitForScene(SCENE_ID_GUILD);
    robot.waitFor(Target::of<GuildWar>());
    settle();

    robot.tap(matchButton(MatchRole::LookBack, kRound1)).waitFor("查看战斗");
    settle();
    robot.tap(Target(Resource::RES_GUILD_WAR_LOOKUP).in(Target::of<QDialog>()).nth(1));
    waitForScene(SCENE_ID_BATTLE);
    // The battle plays to its end, which takes far longer than a window does, hence the larger
    // limit.
    robot.waitUntil([] { return Battle::inst && Battle::inst->isFinishedBattle(); }, 300);
    robot.waitFor(Target::containing("战败了！"));
    waitForScene(SCENE_ID_GUILD);
    robot.waitFor(Target::of<GuildWar>());
    settle();
    robot.screenshot("after_replay");
}

TEST_F(GuildWarJourney, ASmallBracketCarriesTheOddGuildOnByByes) {
    enterGuild(veteran());
    // The time is taken from the server's clock, so that the pushed state agrees with the moment
    // the journey has reached.
    guildBattle_InterfaceResponse small{.servertime = server.clock.nowMs(), .timeInterval = 6};
    // Guilds 500 to 505 take positions 0 to 5, which are slots 1 to 6.
    for (int slot = 0; slot < 6; ++slot) {
        small.guilds.push_back({.guildId = 500 + slot,
                                .guildPosIndex = slot,
                                .guildName = "小帮" + std::to_string(slot + 1),
                                .guildValue = 1000});
    }
    small.eight = {{500, 11}, {501, 12}};  // slots 1 and 2 beat 3 and 4
    small.four = {{500, 21}};
    server.push(small);
    robot.waitFor(Target::of<GuildWar>());
    settle();
    const GuildWarData& war = guildWarData();
    // The message names two winners and the client adds a third: 505, from the last slot. Its
    // battleTeamID is 0, as no battle stands behind it, and eightGuildSize keeps the 2 that were
    // told.
    ASSERT_EQ(war.eightGuildList.size(), 3u);
    EXPECT_EQ(war.eightGuildList.back().successID, 505);
    EXPECT_EQ(war.eightGuildList.back().battleTeamID, 0);
    EXPECT_EQ(war.eightGuildSize, 2);
    // The same again one round later: 500 was told and 505 is carried on.
    ASSERT_EQ(war.fourGuildList.size(), 2u);
    EXPECT_EQ(war.fourGuildList.back().successID, 505);
    robot.screenshot("six_guilds");
}

TEST_F(GuildWarJourney, TheMasterHandsOutAPrize) {
    enterGuild(veteran());
    // On Sunday the map, entered again, offers the prizes of the guild that reached the final.
    skipTime(4 * kDay);
    // Entering the map again makes it ask anew; the one already open was entered before the war.
    open(route::OwnGuild{});
    robot.waitFor(Resource::RES_GUILD_GUILD_PRIZE);
    settle();
    robot.tap(Resource::RES_GUILD_GUILD_PRIZE).waitFor("发奖");
    settle();
    robot.screenshot("prizes");
    // The word also stands elsewhere in the dialog, so the button is picked by its type.
    robot.tap(Target("发奖").in(Target::of<QButtonGreen>()));
    robot.waitFor("点击发奖");
    settle();
    robot.screenshot("prize_members");
    robot.tap(Target("点击发奖").nth(1));
    waitForScene(SCENE_ID_HOME);
    // Named a response, yet it is the message the client sends. The prize's index counts from
    // zero.
    EXPECT_EQ(server.lastRequest<guildBattle_GuildWarSendPrizeResponse>().prizeIndex, 0);
}

TEST_F(GuildWarJourney, AFinishedWarThatToldOfNoChampionShowsNoFigure) {
    enterGuild(veteran());
    // Saturday at 22:40, when the last phase has begun.
    skipTime(kToSaturdayEvening + 4.5 * kHour);
    guildBattle_InterfaceResponse done{.servertime = server.clock.nowMs(), .timeInterval = 10};
    done.guilds = {{.guildId = 500, .guildPosIndex = 0, .guildName = "小帮1"},
                   {.guildId = 501, .guildPosIndex = 1, .guildName = "小帮2"}};
    // The winner of the final is told, but the champion with the master's name, reigning, is left
    // out.
    done.champion = {{500, 31}};
    server.push(done);
    robot.waitFor(Target::of<GuildWar>());
    settle();
    EXPECT_FALSE(GuildWar::inst->championFigure);
    // The line of the final is lit all the same, so the figure alone depends on reigning.
    EXPECT_TRUE(GuildWar::inst->isLit(29));
    robot.screenshot("no_champion");

    // A bracket without a match to show stops before the trophy, even when it tells of a champion.
    done.guilds.pop_back();
    done.reigning = GuildWarChampion{.currentGuildName = "小帮1", .currentMasterName = "凌云子"};
    server.push(done);
    // The second push may replace the window, so the instance is tested for null on each pass
    // before its buttons are read.
    robot.waitUntil([] { return GuildWar::inst && GuildWar::inst->fightTeamBtn.empty(); });
    EXPECT_FALSE(GuildWar::inst->championFigure);
}

TEST_F(GuildWarJourney, APrizeDialogWithNothingLeftToGiveOpensNothingMore) {
    enterGuild(veteran());
    // Every prize given: the master's button is grey on each row, and only says so.
    guildBattle_GuildWarPrizeResponse given{.isMaster = 1};
    for (const char* name : {"银宝箱", "钱袋"}) {
        GuildWarPrize& prize = given.prizes.emplace_back();
        prize.item.name = name;
        prize.item.iconId = 320;
        // A receiver's name marks the prize as given.
        prize.receiver = "凌云子";
    }
    server.push(given);
    robot.waitFor("帮主将奖励发给");
    settle();
    for (const GuildWarPrize& prize : given.prizes) {
        // Tapping the name selects the row first, so the button is checked for this prize and not
        // for the one before.
        robot.tap(prize.item.name);
        auto& handOut = robot.find<QButtonGreen>();
        EXPECT_TRUE(handOut.pushup->isGrey()) << prize.item.name;
        robot.tap(Target(handOut)).waitFor("奖励已发放");
    }
    EXPECT_TRUE(server.requests<guildBattle_GuildWarPrizeListRequest>().empty());
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("帮主将奖励发给");

    // A list without any prize: the button has no row to act on, so a tap must neither send a
    // request nor leave a waiting dialog standing.
    server.push(guildBattle_GuildWarPrizeResponse{.isMaster = 1});
    robot.waitFor(Target::of<QDialog>());
    settle();
    robot.tap(Target("发奖").in(Target::of<QButtonGreen>())).wait(0.5);
    EXPECT_TRUE(server.requests<guildBattle_GuildWarPrizeListRequest>().empty());
    EXPECT_FALSE(Dialog::state().modal);

    // With nobody to hand a prize to, the waiting ends and no member dialog opens.
    Dialog::openWaiting(*Guild::inst, strings::sys_pleaseWaiting);
    // The empty list answers the waiting dialog opened above, which has to close even though
    // nothing follows it.
    server.push(guildBattle_GuildWarPrizeListResponse{});
    EXPECT_FALSE(Dialog::state().modal);
    // The one dialog left is the prize dialog from before.
    EXPECT_EQ(robot.count(Target::of<QDialog>()), 1);
}

}  // namespace
}  // namespace velmoran

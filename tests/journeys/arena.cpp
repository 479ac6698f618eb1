/*
 * Plays the arena: challenges and their cool-down, the top list, the rules, and the film of a rank
 * gained. Tests that need exact ranks, seconds or list lengths build a list with fiveAbove and
 * hand it over through openArenaOn, while the others take the test server's own list through
 * openArena. doushenData(), arenaSnapshot() and the countdown outlive the arena's scene; that is
 * why a snapshot set before the opening brings about a rank-up, and why the cool-down can be
 * followed through the hub. A snapshot and player().arenaRank therefore have to be set before the
 * arena is opened.
 */
#include "features/battle/battle_result.h"
#include "features/growth/other_player/other_player.h"
#include "features/hub/home_layer.h"
#include "features/modes/arena/doushen_temple.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "model/vip_tables.h"
#include "protocol/team.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "support/resting_gains.h"
#include "ui/dialog.h"
#include "ui/flip_card.h"
#include "ui/label.h"
#include "ui/list_item.h"
#include "ui/vip_label.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr Seconds kLongestFight = 600;
constexpr auto kNoTries = "今天的挑战次数已用完";

/// A list of five opponents, the nearest last.
BATTLE_RankListArenaResponse fiveAbove(int32_t rank, int32_t coolDown = 0) {
    // The lists run in parallel: entry i of each describes the same opponent, so cutting one short
    // leaves the later opponents incomplete.
    BATTLE_RankListArenaResponse list{.rewardPop = 100, .rewardCoin = 5000, .pvpTimes = 3, .cdTimes = coolDown};
    for (int32_t i = 0; i < 5; ++i) {
        list.ids.push_back(9001 + i);
        list.sex.push_back(i % 2);
        list.level.push_back(50 + i);
        list.jobId.push_back(1 + i % 3);
        // For rank 300 this gives 295, 296, 297, 298 and 299, the five places right above the
        // player.
        list.rank.push_back(rank - 5 + i);
        list.winRate.push_back(60);
        list.name.push_back("对手" + std::to_string(i + 1));
        list.nameColor.push_back(0);
    }
    // Nine bands of prizes, the same number in both lists; the first and the last are the ones
    // that the test of the rules reads back.
    list.prizeCoin = {150000, 100000, 80000, 60000, 40000, 30000, 20000, 10000, 5000};
    list.prizeCredit = {1500, 1200, 1000, 800, 600, 400, 300, 200, 100};
    list.firstPlayer = {.id = 9001, .sex = 1, .level = 70, .jobId = 1, .rank = 1, .name = "剑指苍穹", .power = 99999};
    return list;
}

class ArenaJourney : public Journey {
protected:
    ArenaJourney() : Journey("arena") {}

    void openArena() {
        // The hall is looked up by its function in the hub, so HomeLayer has to be up.
        robot.tap(*HomeLayer::inst->findWidget(FUNCTION_DOUSHENDIAN));
        waitForScene(SCENE_ID_DOUSHEN);
        // The scene comes up before its list has arrived, so being in it is not enough: cards
        // exist only once isBuilt holds.
        robot.waitUntil([] { return DoushenTemple::inst && DoushenTemple::inst->isBuilt(); }).wait(0.5);
    }

    /// Opens the arena on a list that the test gives, after a check of the arena that waits for it.
    void openArenaOn(const BATTLE_RankListArenaResponse& list, const std::function<void()>& whileWaiting = {}) {
        // Has to come before the opening, or the server's own answer would build the arena before
        // the test's list is pushed.
        server.withholdNext<BATTLE_RankListArenaRequest>();
        open(route::Arena{});
        robot.waitUntil([] { return DoushenTemple::inst.get() != nullptr; });
        waitForScene(SCENE_ID_DOUSHEN);
        // Runs in the gap where the scene is up and its list is still to come, the one moment at
        // which an unbuilt arena can be looked at.
        if (whileWaiting) whileWaiting();
        server.push(list);
        robot.waitUntil([] { return DoushenTemple::inst->isBuilt(); });
    }

    void fightThrough() {
        // Copes with either outcome of the fight and returns with the arena built again, ready for
        // the next tap. It may be called only once a challenge is on its way.
        robot.waitFor(Target::of<BattleResult>(), kLongestFight);
        if (BattleResult::inst->kind() == BattleResult::TYPE_SUCCESS) {
            // The copper and the reputation of a win rise over the record, and hold still on none of its rows.
            EXPECT_EQ(coveredByRestingGains(robot, 2, "won_gains"), 0);
            robot.wait(0.5).screenshot("won");
        } else {
            robot.wait(1.5).screenshot("lost");
        }
        robot.tap(strings::battle_result_ok);
        waitForScene(SCENE_ID_DOUSHEN);
        robot.waitUntil([] { return DoushenTemple::inst && DoushenTemple::inst->isBuilt(); });
    }
};

TEST_F(ArenaJourney, AChallengeDuringTheCoolDownClearsItFightsAndComesBackToTheRankUp) {
    // Below VIP 4, where a challenge cools down.
    enterHub(veteran().withVip(3));
    openArena();
    robot.screenshot("arena");
    // Kept for comparison after the fight: a better rank is a smaller number, so a win has to
    // lower it.
    const int32_t before = player().arenaRank;
    robot.tap(Target(strings::doushen_beatHim).nth(5));
    fightThrough();
    EXPECT_LT(player().arenaRank, before) << "the new rank is pushed before the return";
    // The waits add up to 4.6 seconds after the return, with one picture for each stage of the
    // rank-up film.
    robot.wait(1.2).screenshot("crumbling");
    robot.wait(1.4).screenshot("sliding");
    robot.wait(2).screenshot("ranked_up");
    EXPECT_TRUE(robot.sees(":" + std::to_string(player().arenaRank)));
    // Without a running cool-down the next tap would have nothing to clear, and the checks on the
    // clearing would say nothing.
    ASSERT_GT(doushenData().cdTimes, 0);

    const int64_t premium = player().currency;
    // One tap does both: it pays for the cool-down and goes on to the fight. Hence one request to
    // clear, and two challenges counting the one made before.
    robot.tap(Target(strings::doushen_beatHim).nth(5));
    robot.waitUntil([] { return isUp<route::Battle>(); });
    EXPECT_EQ(server.requests<BATTLE_ClearArenaCDRequest>().size(), 1);
    EXPECT_EQ(server.requests<BATTLE_RankListChallengeRequest>().size(), 2);
    EXPECT_EQ(player().currency, premium - 25) << "five minutes of cool-down cost 25";
    fightThrough();
}

TEST_F(ArenaJourney, WithNoTriesLeftAChallengeSendsNothingButACardStillShowsItsPlayer) {
    enterHub(veteran());
    openArena();
    // From VIP 4 on the cool-down's value is not shown, though its caption is.
    EXPECT_TRUE(robot.sees(strings::doushen_challengeCD));
    EXPECT_FALSE(robot.sees(coolDownText(doushenData().cdTimes)));
    // Set in the client's own data, so the refusal is decided before anything is sent to the
    // server.
    doushenData().pvpTimes = 0;
    robot.tap(Target(strings::doushen_beatHim).nth(2)).waitFor(kNoTries);
    robot.screenshot("no_tries");
    EXPECT_TRUE(server.requests<BATTLE_RankListChallengeRequest>().empty());
    EXPECT_TRUE(server.requests<BATTLE_ClearArenaCDRequest>().empty());
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    // opponents counts from 0 and nth from 1, so this is the third card, the one whose focus frame
    // is checked at items[2].
    robot.tap(Target(doushenData().opponents[2].name)).waitFor(Target::of<NetPlayerInfo>()).wait(1.2);
    robot.screenshot("other_player");
    EXPECT_TRUE(DoushenTemple::inst->btns->items[2]->onfocus->isVisible());

    // Left without a challenge, the hall forgets the rank that an earlier challenge began at, though not its row.
    arenaSnapshot() = {.oldRank = 120, .oldPKIndex = 2, .oldBtns = doushenData().opponents};
    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    EXPECT_FALSE(arenaSnapshot().oldRank);
    EXPECT_EQ(arenaSnapshot().oldPKIndex, 0);
    EXPECT_EQ(arenaSnapshot().oldBtns.size(), doushenData().opponents.size());
}

TEST_F(ArenaJourney, TheTopListTheRulesAndALookAtTheLeader) {
    enterHub(veteran());
    openArena();
    const ArenaChampion& first = doushenData().firstPlayer;
    // The statue's picture depends on the leader's sex and job, so the target is worked out from
    // the data and not written down.
    const Target statue(arenaFigure(ArenaFigure::Gold, first.sex, first.jobId));
    const Target badge = Target::of<QVipLabel>().in(Target::of<NetPlayerInfo>());
    // Until the top list has told his level, none is shown rather than a wrong one.
    robot.tap(statue).waitFor(Target::of<NetPlayerInfo>()).wait(1);
    EXPECT_EQ(server.requests<USER_LookPlayerInfoRequest>().back().playerId, first.id);
    EXPECT_EQ(robot.find<NetPlayerInfo>().parent(), DoushenTemple::inst.get()) << "what opens here lies in the arena";
    EXPECT_FALSE(robot.sees(badge));
    robot.tap(Target::of<QButtonClose>().in(Target::of<NetPlayerInfo>())).waitUntilGone(Target::of<NetPlayerInfo>());

    robot.tap(strings::doushen_List).waitFor(strings::skylist_doushen).wait(0.8).screenshot("top_list");
    EXPECT_EQ(robot.count(Target::of<QListItem>()), 6) << "six rows are in view";
    robot.tap(Target("剑指苍穹").in(Target::of<QList>())).waitFor(Target::of<NetPlayerInfo>()).wait(1);
    EXPECT_EQ(server.requests<USER_LookPlayerInfoRequest>().back().playerId, 9001);
    // The level came with the list's row and is kept for later looks, which is why the statue can
    // show it further down.
    EXPECT_EQ(lookedAtTeam().lookNetPlayerVipLevel, 7);
    robot.tap(Target::of<QButtonClose>().in(Target::of<NetPlayerInfo>()));
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone(Target::of<QDialog>());
    // The statue's leader is the list's, at the list's level.
    robot.tap(statue).waitFor(Target::of<NetPlayerInfo>()).wait(1).screenshot("leader");
    EXPECT_TRUE(robot.sees(Target("VIP7").in(Target::of<NetPlayerInfo>())));
    robot.tap(Target::of<QButtonClose>().in(Target::of<NetPlayerInfo>())).waitUntilGone(Target::of<NetPlayerInfo>());

    robot.tap(strings::doushen_rewardRules).waitFor("极为丰厚").wait(0.8).screenshot("rules");
    EXPECT_TRUE(robot.sees("第10万名以后"));
    // 万 is ten thousand, so 150000 copper reads 15万, while the last band's 5000 is below that and
    // is written in full.
    EXPECT_TRUE(robot.sees(strings::doushen_rulePrizeContent(1500, "15万")));
    EXPECT_TRUE(robot.sees(strings::doushen_rulePrizeContent(100, "5000"))) << "the ninth entries are the last band's";
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone(Target::of<QDialog>());
    robot.tap(Resource::RES_DOUSHEN_WENHAO).waitFor("极为丰厚");  // the question mark opens them too
}

TEST_F(ArenaJourney, ARefusedChallengeLeavesTheNextFightAStageFight) {
    enterHub(veteran());
    openArena();
    server.refuseNext<BATTLE_RankListChallengeRequest>("对手正在被挑战");
    robot.tap(Target(strings::doushen_beatHim).nth(1)).waitFor("对手正在被挑战");
    // Had the challenge left its own kind behind, the result of the next stage fight would be
    // handled as that of an arena fight.
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
}

TEST_F(ArenaJourney, TheCoolDownCountsDownThroughOtherScenesAndEndsAtZero) {
    enterHub(veteran().withVip(2));
    // A price of 2 is never shown.
    vipTables().vipInfos = {{.id = VIP_ID_ARENA_TIME, .freeCount = 1, .payCount = 5, .payCost = 2}};
    openArenaOn(fiveAbove(300, 125));
    // 125 seconds are 2 minutes and 5 seconds, written without a leading zero.
    EXPECT_TRUE(robot.sees("2:5"));
    EXPECT_FALSE(robot.sees("本次消耗2天币"));
    robot.wait(1);
    EXPECT_TRUE(robot.sees("2:4"));
    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    const int32_t inHub = doushenData().cdTimes;
    robot.wait(10);
    // Exactly ten ticks in ten seconds, although the arena's scene has gone.
    EXPECT_EQ(doushenData().cdTimes, inHub - 10);
    openArenaOn(fiveAbove(300, 2), [&] {
        // The ticks that come while the arena waits for its list find no label to write to yet.
        const int32_t before = doushenData().cdTimes;
        robot.wait(3);
        EXPECT_EQ(doushenData().cdTimes, before - 3);
        EXPECT_FALSE(DoushenTemple::inst->isBuilt());
    });
    // The new list starts the countdown at 2, so two ticks bring it to 0:0 and a third one ends
    // it.
    robot.wait(2);
    EXPECT_TRUE(robot.sees("0:0"));
    EXPECT_TRUE(arenaCountdown().CDcycle.running()) << "one tick at 0:0 before the end";
    robot.wait(1);
    EXPECT_FALSE(arenaCountdown().CDcycle.running());
    robot.tap(Target(strings::doushen_beatHim).nth(1));
    robot.waitUntil([&] { return !server.requests<BATTLE_RankListChallengeRequest>().empty(); });
    // With the countdown over, the challenge goes out without a request to clear it first.
    EXPECT_TRUE(server.requests<BATTLE_ClearArenaCDRequest>().empty());
}

TEST_F(ArenaJourney, UnevenListsOddJobsAndMissingFiguresStillMakeAnArena) {
    enterHub(veteran());
    vipTables().vipInfos.clear();
    BATTLE_RankListArenaResponse list = fiveAbove(300);
    // Jobs 7 and 0 lie outside the 1 to 3 that fiveAbove gives, and the lists are cut to different
    // lengths: three names, four prizes, five of the rest.
    list.jobId = {7, 1, 0, 2, 3};
    list.name.resize(3);
    list.prizeCoin.resize(4);
    list.prizeCredit.resize(4);
    openArenaOn(list);
    EXPECT_EQ(DoushenTemple::inst->btns->items.size(), 3) << "the opponents stop at the shortest list";
    // With no row in the VIP table the price falls back to 0 and is shown.
    EXPECT_TRUE(robot.sees("本次消耗0天币"));
    EXPECT_FALSE(robot.sees(strings::doushen_prizeTip(0))) << "no hours are told without a countdown";
    robot.screenshot("three_cards");
    robot.tap(strings::doushen_rewardRules).waitFor("极为丰厚");
    EXPECT_TRUE(robot.sees("第10万名以后"));
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone(Target::of<QDialog>());

    // Two names against three of everything else, so two rows can be made; the trend of 255
    // matches neither of the other two rows.
    BATTLE_RankListTopTenResponse top{.ids = {1, 2, 3},
                                      .names = {"甲", "乙"},
                                      .levels = {60, 61, 62},
                                      .trends = {0, 1, 255},
                                      .winRates = {50, 60, 70},
                                      .vipLevels = {1, 2, 3}};
    server.push(top);
    robot.waitFor(strings::skylist_doushen).wait(0.5);
    EXPECT_EQ(robot.count(Target::of<QListItem>()), 2) << "the rows stop at the shortest list";

    // However long the list, only the rows in view are made.
    BATTLE_RankListTopTenResponse many;
    for (int32_t place = 1; place <= 20'000; ++place) {
        many.ids.push_back(place);
        many.names.push_back("p" + std::to_string(place));
        many.levels.push_back(1);
        many.trends.push_back(0);
        many.winRates.push_back(1);
        many.vipLevels.push_back(1);
    }
    server.push(many);
    robot.waitFor("p1").wait(0.5);
    EXPECT_LE(robot.count(Target::of<QListItem>()), 12);
}

TEST_F(ArenaJourney, ARankUpWithFewerThanFiveCardsStillEnds) {
    enterHub(veteran());
    BATTLE_RankListArenaResponse old = fiveAbove(50);
    // Three ids make a former row of three cards, and the two names kept below make a new row of
    // two, so the film has to run with unequal rows.
    old.ids.resize(3);
    DoushenData former;
    former.load(old);
    // An old rank of 50 against the 40 set next is what starts the rank-up when the arena is
    // built.
    arenaSnapshot() = {.oldRank = 50, .oldPKIndex = 2, .oldBtns = former.opponents};
    player().arenaRank = 40;
    BATTLE_RankListArenaResponse fresh = fiveAbove(40);
    fresh.name.resize(2);
    openArenaOn(fresh);
    robot.wait(5);
    EXPECT_EQ(DoushenTemple::inst->btns->items.size(), 2);
    // While the film runs a cover takes the touches, so a challenge that gets through shows that
    // the film ended.
    robot.tap(Target(strings::doushen_beatHim).nth(1));  // the cover is gone
    robot.waitUntil([&] { return !server.requests<BATTLE_RankListChallengeRequest>().empty(); });
}

TEST_F(ArenaJourney, ABetterRankCrumblesTheBeatenCardsAndSlidesTheNewRowIn) {
    enterHub(veteran());
    BATTLE_RankListArenaResponse old = fiveAbove(120);
    DoushenData former;
    former.load(old);
    arenaSnapshot() = {.oldRank = 120, .oldPKIndex = 2, .oldBtns = former.opponents};
    player().arenaRank = 100;
    openArenaOn(fiveAbove(100));
    // A single step, so that the arena is seen at the very start of the film, with the old rank
    // still shown.
    robot.step();
    EXPECT_TRUE(robot.sees(":120"));
    EXPECT_GT(DoushenTemple::inst->btns->x(), sw() / 2) << "the new row waits out of view";
    robot.wait(1.3).screenshot("rank_up_crumble");
    robot.wait(1.4).screenshot("rank_up_slide");
    EXPECT_TRUE(robot.sees(":100"));
    // Five seconds have passed by now, and each card of the new row has to be visible and face up.
    robot.wait(2.3).screenshot("rank_up_done");
    for (const Handle<QFlipCard>& card : DoushenTemple::inst->btns->card) {
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->state(), QFlipCard::Side::Front);
    }
    robot.tap(Target(strings::doushen_beatHim).nth(1));  // touches work again
    robot.waitUntil([&] { return !server.requests<BATTLE_RankListChallengeRequest>().empty(); });
}

}  // namespace
}  // namespace velmoran

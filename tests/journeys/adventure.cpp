/*
 * Drives the gates mode with a robot that taps and drags in a running client, then checks both
 * what stands on screen and which requests reached the test server. Every test starts in the hub;
 * the gates are reached by taps or by opening the route directly, often with the server's own
 * answer withheld so that the test can push a state of its own. The row exists only after such an
 * answer, so a desk may be tapped only once waitUntilBuilt has passed. Between steps the checks
 * read the client's shared state: Adventure::inst, adventureData(), player() and battleContext().
 */
#include "features/modes/adventure/adventure.h"

#include "features/battle/battle_result.h"
#include "features/hub/home_layer.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "protocol/team.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/hand_tip.h"
#include "ui/list_item.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr Seconds kLongestFight = 600;
// Shared by a wait for the notice to come and a wait for it to go, which must look for the same
// words.
constexpr auto kUnopened = "还有奖励未领取，请领取奖励";

class AdventureJourney : public Journey {
protected:
    AdventureJourney() : Journey("adventure") {}

    void openGates() {
        // Needs the hub on screen. The enter button's words are already there before the mode's
        // entry is chosen, so the entry has to be tapped first; the button then opens the gates
        // and not another activity.
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("闯天关").tap(strings::skyact_enterActivit);
        waitUntilBuilt();
    }

    void waitUntilBuilt() {
        // The null check comes first because the condition is polled while no Adventure exists
        // yet. It serves after a fight too, when the hub opens the gates anew.
        robot.waitUntil([] { return Adventure::inst && !Adventure::inst->isFirstIn(); }).wait(0.5);
    }

    /// The desk of a gate, by its title; its hand covers it, so the tap goes to its middle.
    void tapDesk(int stage) {
        // A gate is recognised by its title alone, so the desk is found as the title's parent. The
        // desk has to be in the row already.
        Node& title = robot.find(stageTitle(stage));
        robot.tapAt(middleOf(*title.parent()));
    }
};

TEST_F(AdventureJourney, TheStageDialogKeepsThePlayerAFightLeavesABoxAndTheResetWaitsForIt) {
    enterHub(veteran());
    openGates();
    robot.screenshot("gates");
    EXPECT_TRUE(robot.sees("第1关 共用0回合"));
    EXPECT_TRUE(robot.sees(strings::shop_tongBi(std::to_string(player().money)))) << "the copper in full";
    EXPECT_TRUE(robot.seesInFront(stageTitle(1))) << "the hand that points at the gate leaves its title readable";
    // Gate 2 is tried while gate 1 is unbeaten. It answers with a notice and opens no dialog,
    // which leaves the desk of gate 1 free for the next tap.
    tapDesk(2);
    robot.waitFor("请按顺序完成前面关卡的挑战");
    tapDesk(1);
    robot.waitFor("本关上阵武将上限").wait(0.8).screenshot("stage");
    // nth counts from 1, and the first box is the player's own. The tap is refused, and the box is
    // then looked up again to show that it kept its tick.
    robot.tap(Target::of<QCheckBox>().nth(1)).waitFor("主角不能下阵");
    EXPECT_TRUE(dynamic_cast<QCheckBox&>(robot.find(Target::of<QCheckBox>().nth(1))).getState());

    robot.tap("破关");
    robot.waitFor(Target::of<BattleResult>(), kLongestFight).wait(1.5).screenshot("result");
    ASSERT_EQ(BattleResult::inst->kind(), BattleResult::TYPE_SUCCESS);
    EXPECT_EQ(server.requests<passworldGate_BattleRequest>().back().heroes.front(), player().id);
    robot.tap(strings::battle_result_ok);
    waitForScene(SCENE_ID_HOME);
    // The way back from the result goes through the hub, which opens the gates again, so the row
    // has to be awaited a second time before anything in it is checked.
    waitUntilBuilt();
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    EXPECT_TRUE(robot.sees(Resource::RES_ADVENTURE_BOX));
    robot.screenshot("box");

    // With the box unopened the reset ends in a notice. Waiting until that has gone gives a
    // wrongly sent request time to show up in the server's list.
    robot.tap("重新开始").waitFor(kUnopened).waitUntilGone(kUnopened);
    EXPECT_TRUE(server.requests<passworldGate_RestartRequest>().empty());
    // The box stands above its stone, and a tap near its lid opens it.
    const Rect box = robot.find(Resource::RES_ADVENTURE_BOX).worldBounds();
    // y grows upwards, so 6 less than the top is a point just inside the upper edge of the box.
    robot.tapAt({box.center().x, box.top() - 6});
    robot.wait(0.5).screenshot("prize");
    EXPECT_FALSE(robot.sees(Resource::RES_ADVENTURE_BOX));
    // The prize rises as it comes, like any gain, though the reveal names it too.
    EXPECT_TRUE(robot.sees(Target::of<FlyString>()));
    robot.tapAt({20, 20}).wait(0.5);

    // Read after the prize and before the reset, so the check is on the difference alone: with 500
    // held, the wait ends at 450.
    const int64_t premium = player().currency;
    robot.tap("重新开始");
    robot.waitUntil([&] { return player().currency == premium - 50; });
    EXPECT_TRUE(robot.sees("第1关 共用0回合"));
}

TEST_F(AdventureJourney, TheLimitOfAGateUndoesOneTickTooMany) {
    enterHub(veteran());
    openGates();
    tapDesk(1);
    robot.waitFor("本关上阵武将上限").wait(0.5);
    const int limit = adventureData().count(1);
    int ticked = 0;
    // Boxes that are ticked at the start are left alone, and the state is read after the tap, so a
    // tick that was undone adds nothing. With a limit of 3, five boxes and the first one ticked,
    // boxes 2 and 3 hold, 4 and 5 spring back, and the sum is 3.
    for (int box = 1; box <= robot.count(Target::of<QCheckBox>()); ++box) {
        auto& check = dynamic_cast<QCheckBox&>(robot.find(Target::of<QCheckBox>().nth(box)));
        if (!check.getState()) robot.tap(Target(check));
        ticked += check.getState() ? 1 : 0;
    }
    EXPECT_EQ(ticked, limit);
    EXPECT_TRUE(robot.sees(fmt::format("本关只能上阵{}人！", limit)));

    // A gate whose last team leaves the player out still has the player ticked.
    server.push(USER_PassWorldFormationModifyResponse{{.counts = {{3}, {3}, {player().pets.front().id}}}});
    robot.wait(0.5);
    EXPECT_TRUE(dynamic_cast<QCheckBox&>(robot.find(Target::of<QCheckBox>().nth(1))).getState());

    // Out of tries, the fight offers the reset, since the main view still has resets left.
    server.push(USER_PassWorldFormationModifyResponse{{.counts = {{3}, {0}}}});
    robot.wait(0.5);
    robot.tap("破关").waitFor("挑战次数已用完，重新开始可获得更多宝石。现在重新开始吗？");
    EXPECT_TRUE(server.requests<passworldGate_BattleRequest>().empty());

    // The hand that the first tap took away stays away when the row scrolls off the gate and back.
    robot.tap(strings::sys_cancel);
    // The question has to be cancelled first, as it lies over the stage dialog whose close button
    // is wanted here.
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("本关上阵武将上限");
    EXPECT_EQ(robot.count(Target::of<HandTip>()), 0);
    // One drag moves the row by the screen's width less 40 px, so two are made to carry the first
    // desk out of view, and two more to bring it back.
    robot.drag(Point{sw() - 40, 300}, {40 - sw(), 0}, 0.5).drag(Point{sw() - 40, 300}, {40 - sw(), 0}, 0.5).wait(0.3);
    ASSERT_FALSE(robot.sees(stageTitle(1))) << "the first gate's desk has gone";
    robot.drag(Point{40, 300}, {sw() - 40, 0}, 0.5).drag(Point{40, 300}, {sw() - 40, 0}, 0.5).wait(0.3);
    ASSERT_TRUE(robot.sees(stageTitle(1)));
    EXPECT_EQ(robot.count(Target::of<HandTip>()), 0);
}

TEST_F(AdventureJourney, ARefusedOpeningLeavesTheHubAndDoesNotComeBackForEver) {
    enterHub(veteran());
    server.refuseNext<passworldGate_AllRequest>("闯天关今日未开放");
    open(route::Adventure{});
    // The five seconds leave room for a second asking, which the count of exactly one request
    // would reveal.
    robot.waitFor("闯天关今日未开放").wait(5);
    EXPECT_FALSE(Adventure::inst);
    EXPECT_EQ(server.requests<passworldGate_AllRequest>().size(), 1);
    // A context left at Adventure would make the hub open the gates again after the next fight.
    EXPECT_NE(battleContext().battleResultType, BattleResultType::Adventure);

    server.withholdNext<passworldGate_AllRequest>();
    open(route::Adventure{});
    robot.wait(31);
    EXPECT_FALSE(Adventure::inst) << "nor does an opening that is never answered";
}

TEST_F(AdventureJourney, AFirstAnswerWithNothingClosesTheGatesAndALaterOneOnlyRefreshes) {
    enterHub(veteran());
    // Withheld so that the empty message pushed below is the first answer the gates receive.
    server.withholdNext<passworldGate_AllRequest>();
    open(route::Adventure{});
    server.push(passworldGate_ALLResponse{});
    robot.waitFor("闯天关数据错误！");
    EXPECT_FALSE(Adventure::inst);

    open(route::Adventure{});
    waitUntilBuilt();
    // Now the row has been built from a full answer, so the same empty message is a later one and
    // must not close it.
    server.push(passworldGate_ALLResponse{});
    robot.wait(0.5);
    EXPECT_TRUE(Adventure::inst) << "a built row keeps its lists";
    EXPECT_TRUE(robot.sees(stageTitle(1)));
}

TEST_F(AdventureJourney, TheRowOpensWithTheGateToFightInView) {
    enterHub(veteran());
    server.withholdNext<passworldGate_AllRequest>();
    open(route::Adventure{});
    AdventureState state{.resources = {{.currency = 50}}, .counts = {{12}, {80}, {2}}};
    for (int8_t stage = 1; stage <= 15; ++stage) {
        // Gates 1 to 11 come out Done, 12 Current and 13 to 15 Locked, so the gate to fight lies
        // far along the row.
        state.deskStates.push_back({stage, stage < 12    ? AdventureDeskState::Done
                                           : stage == 12 ? AdventureDeskState::Current
                                                         : AdventureDeskState::Locked});
        // The last gate has no guardian to show, and stands bare.
        if (stage < 15) state.desks.push_back({.id = stage, .imageId = 54, .name = "守将"});
    }
    server.push(passworldGate_ALLResponse{state});
    waitUntilBuilt();
    robot.screenshot("current_in_view");
    // Measured before any drag: the row itself has to have scrolled to gate 12.
    const float x = middleOf(*robot.find(stageTitle(12)).parent()).x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, sw());
    robot.drag(Point{sw() / 2, 300}, {-1500, 0}, 0.5).wait(0.3);
    EXPECT_LT(middleOf(*robot.find(stageTitle(15)).parent()).x, sw()) << "the last gate can be reached";
}

TEST_F(AdventureJourney, TheRankingShowsTheChosenBandAloneAndAFormationChangeRebuildsTheHeroes) {
    enterHub(veteran());
    openGates();
    robot.tap(Resource::RES_ADVENTURE_LISTBUTTON).waitFor("天关排行").wait(1).screenshot("ranking");
    EXPECT_TRUE(robot.sees("排名"));
    robot.tap("60-79级").wait(0.5).screenshot("ranking_band");
    EXPECT_EQ(server.requests<BATTLE_RankListPassWorldRequest>().back().band->band.start, 60);
    // However long a band's board, only the rows in view are made.
    BATTLE_RankListPassWorldResponse many{.bands = adventureData().rankListTitle};
    for (int place = 1; place <= 20'000; ++place) many.rows.push_back({.playerName = "p" + std::to_string(place)});
    server.push(many);
    robot.waitFor("p1").wait(0.3);
    EXPECT_LE(robot.count(Target::of<QListItemLine>()), 12);
    robot.tap(Target::of<QButtonClose>().in(Target::of<QWindow>()));

    tapDesk(1);
    robot.waitFor("本关上阵武将上限");
    robot.tap("布阵").waitFor(Target::of<QWindow>()).wait(1).screenshot("formation");
    // Closing inside the QWindow takes away the formation alone; the stage dialog beneath it has
    // to survive.
    robot.tap(Target::of<QButtonClose>().in(Target::of<QWindow>())).wait(1);
    EXPECT_TRUE(robot.sees("本关上阵武将上限"));
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).wait(0.5);
    server.push(USER_FormationPutResponse{.slots = {-2, -3}});
    robot.wait(0.5);
    EXPECT_FALSE(robot.sees("本关上阵武将上限")) << "a closed stage dialog builds no heroes";
}

TEST_F(AdventureJourney, ABeatenRowOffersTheResetAndTheHelpTellsTheRules) {
    enterHub(veteran());
    server.withholdNext<passworldGate_AllRequest>();
    open(route::Adventure{});
    // Both gates are Done and none is Current, so a tap on a desk asks about the reset instead of
    // opening the stage dialog.
    AdventureState beaten{.resources = {{.currency = 50}},
                          .deskStates = {{1, AdventureDeskState::Done}, {2, AdventureDeskState::Done}},
                          .desks = {{.id = 1, .imageId = 54, .name = "力士"}, {.id = 2, .imageId = 57, .name = "骁骑"}},
                          .help = {{"按顺序挑战守将。"}},
                          .counts = {{2}, {12}, {1}}};
    server.push(passworldGate_ALLResponse{beaten});
    waitUntilBuilt();
    robot.tap(strings::xunbao_show).waitFor("按顺序挑战守将。").wait(1.2).screenshot("help");
    robot.tap(Target::of<QButtonClose>().in(Target::of<QDialog>())).waitUntilGone("按顺序挑战守将。");

    tapDesk(1);
    robot.waitFor("是否重置关卡获得更多宝石").wait(0.5).screenshot("reset_asked");
    robot.tap(strings::sys_ok);
    robot.waitUntil([&] { return !server.requests<passworldGate_RestartRequest>().empty(); });
}

}  // namespace
}  // namespace velmoran

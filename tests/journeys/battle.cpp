/*
 * Replays fights on the battle screen and checks their pace, places, hit points, prizes and the
 * way out. Most tests let the test server's code simulate an outcome, often replace its films with
 * a few written by hand, and give the start message straight to Battle::inst through replay;
 * others ask for a fight the way the game does. From there robot steps carry the fight through
 * talk, films and result to the scene that battleContext() names. battleContext(), battleTiming()
 * and speedState() are shared by successive fights, so replay sets a new context before each one.
 * Fixed seeds make the outcomes repeatable.
 */
#include "features/battle/battle.h"

#include <set>

#include "content/skill_cfg.h"
#include "engine/director.h"
#include "features/battle/battle_controls.h"
#include "features/battle/battle_field.h"
#include "features/battle/battle_result.h"
#include "features/battle/battle_timing.h"
#include "features/battle/skill_board.h"
#include "features/battle/speed_state.h"
#include "features/social/guild/guild_data.h"
#include "model/common_data.h"
#include "model/player.h"
#include "protocol/adventure.h"
#include "protocol/guild.h"
#include "server/battle/battle.h"
#include "server/battle/stage_fight.h"
#include "server/role/roster.h"
#include "server/world/game_data.h"
#include "shell/fights.h"
#include "shell/loading_scene.h"
#include "shell/shell.h"
#include "shell/tips/tip_floater.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/widgets/item_grids.h"
#include "support/journey.h"
#include "support/resting_gains.h"
#include "support/text_lines.h"
#include "ui/figure.h"
#include "ui/talk.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// Used both as the fight that is asked for and as the one whose passed mark is read, so the two
// cannot drift apart.
constexpr PackedProgress kFirstFight = packProgress(1, 1, 1);
constexpr Seconds kLongestFight = 600;

/// A screen of another area: a name on a plain ground.
struct Elsewhere : QLayer {
    // A name is enough here, because the tests ask which scene came up and not what it holds.
    explicit Elsewhere(std::string_view name) : QLayer(Color{20, 24, 40, 255}) { add<QLabel>(name).centered(); }
};

class BattleJourney : public Journey {
protected:
    BattleJourney() : Journey("battle") {}

    /// The screens that other areas build, where they have not been built yet.
    template <class R>
    static void elsewhere(const std::string& name) {
        // Skips a route that is already registered, so a real screen wins over the plain one. The
        // lambda copies the name, since it runs long after this call has returned.
        if (!shell().routes.has<R>()) shell().routes.add<R>([=] { return make<Elsewhere>(name); });
    }
    static void standIns() {
        elsewhere<route::Home>("hub");
        elsewhere<route::StageMap>("map");
        elsewhere<route::Login>("login");
    }

    server::Role& enter(const RoleBuilder& role) {
        // The routes belong to the client's shell, so the client comes first, and they have to be
        // in place before enterHub shows the hub. The returned role is the server's own record:
        // what a fight pays out can be read from it later.
        makeClient();
        standIns();
        return enterHub(role);
    }

    static void fightStage(PackedProgress fight) { requestBattle(fight, FUNCTION_XIAJIE, StageType::TYPE_COMMON); }

    /// Taps through a talk until it has gone.
    void talkThrough() {
        // Stops after 40 taps even if the talk is still up, so a talk that does not end fails a
        // later check instead of hanging here.
        for (int tap = 0; tap < 40 && QTalk::inst; ++tap) robot.tapAt(screenCenter()).wait(0.8);
    }

    /// Plays a fight to its end, its talks included.
    void playOut() {
        // Waits for the fade to end as well, so that the opening talk is really up and takes the
        // taps.
        robot.waitUntil([] { return Battle::inst && Battle::inst->isReady() && !engine().director.isFading(); });
        talkThrough();
        // Ends at whichever comes first. A closing talk holds the fight open, so it has to be
        // tapped through before the last wait can succeed.
        robot.waitUntil([] { return QTalk::inst || (Battle::inst && Battle::inst->isFinishedBattle()); },
                        kLongestFight);
        talkThrough();
        robot.waitUntil([] { return Battle::inst && Battle::inst->isFinishedBattle(); }, kLongestFight);
    }

    /// Replays an outcome of the simulator straight away, as if the server had sent it.
    void replay(const server::Outcome& outcome, BattleContext context, BattleType type = BattleType::TYPE_PK,
                std::optional<Verdict> verdict = std::nullopt) {
        // Set before the screen is made, so the battle finds the kind of its own fight there and
        // nothing left over from the one before.
        battleContext() = std::move(context);
        // Shown without a transition; the step after it lets the new screen come up before its
        // start message is read.
        shell().scenes.showAtOnce(shell().routes.targetOf(route::Battle{}));
        robot.step();
        BATTLE_Init start = server::startMessage(outcome, {.type = type});
        // Replaces the verdict that the outcome would give. Without one the message keeps the
        // simulated result.
        if (verdict) start.formation.battleResult = *verdict;
        Battle::inst->readInitSegment(start);
    }

    static server::Outcome simulated(const server::Team& left, const server::Team& right, uint64_t seed) {
        // A new generator for each call: the same teams and seed give the same fight, whatever was
        // simulated before. Tests rely on this when they expect a certain seed to win or to hold a
        // crit.
        Random random(seed);
        return server::simulate(left, right, random);
    }
};

TEST_F(BattleJourney, AStageFightIsReplayedToItsResultWithItsPrizesAndLeadsBackToItsQuest) {
    // The role starts without copper, so all it owns after the fight is the prize, and role.copper
    // can be compared with the gain on the result.
    server::Role& role = enter(newRole().withCopper(0).withStamina(20));
    fightStage(kFirstFight);
    robot.waitUntil([] { return QTalk::inst && !engine().director.isFading(); }).wait(1).screenshot("opening_talk");
    talkThrough();
    robot.wait(3).screenshot("fight");
    robot.waitUntil([] { return QTalk::inst || (Battle::inst && Battle::inst->isFinishedBattle()); }, kLongestFight);
    // Checked while films are still to come, so it must not be moved below the wait for the
    // result.
    EXPECT_TRUE(player().isStagePassed(kFirstFight)) << "a won fight is marked before its films end";
    talkThrough();
    robot.waitFor(Target::of<BattleResult>(), kLongestFight).wait(1.5).screenshot("won");

    EXPECT_TRUE(robot.sees(Resource::RES_BATTLE_RESULT_WIN_TITLE));
    EXPECT_TRUE(robot.sees(" +" + std::to_string(role.copper)));
    // Back at 1, the scale at which durations are neither stretched nor shortened.
    EXPECT_EQ(battleTiming().TIME_SCALE, 1);
    // The first fight of the quest's stage leaves more to fight: a guide leads back to it from the hub.
    robot.tap(strings::battle_result_ok);
    waitForScene(SCENE_ID_HOME);
    EXPECT_TRUE(guideManager().hasGuide());
}

TEST_F(BattleJourney, OnlyAWonMonsterFightAskedForAsACommonStageFightMarksItsFightPassed) {
    enter(newRole());
    const server::Team strong = server::teamOf(server::bots().front());
    const server::Team weak = server::teamOf(newRole().build());
    // Each case misses one condition for the mark: the kind of request, the type of the battle, or
    // the win.
    struct Case {
        const char* name;
        BattleRequestType request;
        BattleType type;
        bool won;
    };
    using enum BattleRequestType;
    const Case cases[] = {
        {"an arena win", TYPE_AREA, BattleType::TYPE_MONSTER, true},
        {"an elite win", TYPE_ELITE_STAGE, BattleType::TYPE_MONSTER, true},
        {"a stage fight of another kind", TYPE_COMMON_STAGE, BattleType::TYPE_PK, true},
        {"a lost stage fight", TYPE_COMMON_STAGE, BattleType::TYPE_MONSTER, false},
    };
    for (const Case& fight : cases) {
        // The left side is the player's, so a lost fight is made by putting the weak team there.
        const server::Outcome outcome = fight.won ? simulated(strong, weak, 7) : simulated(weak, strong, 7);
        // Guards the setup: if the seed gave another winner, the check of the mark below would
        // prove nothing.
        ASSERT_EQ(outcome.won, fight.won) << fight.name;
        replay(outcome, {.requestBattleType = fight.request, .requestNpcId = kFirstFight}, fight.type);
        EXPECT_FALSE(player().isStagePassed(kFirstFight)) << fight.name;
    }
    // The one replay that meets all the conditions comes last, because a mark once set would spoil
    // the checks of the cases above.
    replay(simulated(strong, weak, 7), {.requestBattleType = TYPE_COMMON_STAGE, .requestNpcId = kFirstFight},
           BattleType::TYPE_MONSTER);
    EXPECT_TRUE(player().isStagePassed(kFirstFight));
}

TEST_F(BattleJourney, ARobberysPrizeThatComesWhileTheFightPlaysShowsOnItsResult) {
    enter(veteran());
    const server::Outcome outcome =
        simulated(server::teamOf(server::bots().front()), server::teamOf(newRole().build()), 12);
    ASSERT_TRUE(outcome.won);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_SKY_TREASURE,
                     .battleResultType = BattleResultType::Robbery,
                     .returnFunctionId = FUNCTION_SKYXUNBAO});
    robot.wait(1);
    // Both parts arrive after the start message, while the films run: the context holds the text
    // of the loot, and the call hands over the amounts. The result, built at the end, has to show
    // both.
    battleContext().robbery = RobberyPrize{.resultLoot = true, .prizeMoney = 4321, .lootmsg = "劫下了青云镖局的镖车"};
    Battle::inst->gotPrizeBattleLater({.prizeMoney = 4321, .prizeCredit = 20});
    playOut();
    robot.waitFor(Target::of<BattleResult>());
    EXPECT_EQ(coveredByRestingGains(robot, 2, "robbed_gains"), 0);
    robot.wait(1).screenshot("robbed");
    EXPECT_TRUE(robot.sees("劫下了青云镖局的镖车"));
    EXPECT_TRUE(robot.sees(strings::battle_result_copper_amount(4321)));
    // The robbery is used up by its result, so the next fight counts as a stage fight again.
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
}

TEST_F(BattleJourney, AWonItemFallsIntoABagCellThatWearsTheGoldFrameWhileItsTipIsOpen) {
    enter(veteran());
    const server::Outcome outcome =
        simulated(server::teamOf(server::bots().front()), server::teamOf(newRole().build()), 12);
    ASSERT_TRUE(outcome.won);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_COMMON_STAGE, .requestNpcId = kFirstFight});
    const ItemRecord spoil{.count = 2, .name = "蟠桃", .quality = 3, .iconId = 320};
    // Given after the start message and before the end, as a prize that arrives during the fight.
    Battle::inst->gotPrizeBattleLater({.prizeExp = 60, .prizeMoney = 900, .prizeitems = spoil});
    playOut();
    robot.waitFor(Target::of<BattleResult>());

    auto& grid = dynamic_cast<PrizeGrid&>(robot.find(Target::of<PrizeGrid>()));
    // Two pieces of the same item share one cell and show as its count.
    ASSERT_EQ(grid.getCellCount(), 1);
    QBagCell& cell = *grid.getCell(1);
    EXPECT_EQ(cell.iconId(), spoil.iconId);
    EXPECT_EQ(cell.count(), spoil.count);
    // It falls in from above and lands where a grid lays out its first cell.
    EXPECT_FALSE(cell.isVisible());
    // The gains rise one after another, and hold still for a moment in the gap between the rewards and the spoils.
    EXPECT_EQ(coveredByRestingGains(robot, 3, "won_item_gains"), 0);
    robot.waitUntilGone(Target::of<FlyString>(), 3);
    robot.wait(0.5).screenshot("won_item");
    EXPECT_TRUE(cell.isVisible());
    // Compared with the first cell of a fresh grid, so the check follows the grid's own layout and
    // needs no numbers of its own.
    EXPECT_EQ(cell.pos(), QBagGrid(1, 1, 1).getCell(1)->pos());

    robot.tap(cell).waitFor(Target("蟠桃").in(Target::of<TipFloater>()));
    EXPECT_TRUE(cell.sel->isVisible());
    robot.screenshot("won_item_tip");
    // A tap well above the middle, away from the tip and its cell, puts the tip away and the gold
    // frame with it.
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(Target::of<TipFloater>());
    EXPECT_FALSE(cell.sel->isVisible());
}

TEST_F(BattleJourney, ABlockOrACritStandsForwardOfItsUnitAtTheHeightOfItsBody) {
    enter(veteran());
    const server::Outcome outcome =
        simulated(server::teamOf(server::bots().front()), server::teamOf(veteran().build()), 12);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA, .returnFunctionId = FUNCTION_DOUSHENDIAN});
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady() && !engine().director.isFading(); });
    // Two thirds of the body's width towards the other side, one body's height up, from where the unit stands.
    const auto placeOf = [](const BattleSprite& unit) {
        const float forward = unit.side == SIDE_LEFT ? 1.0f : -1.0f;
        return unit.parent()->toWorld(unit.pos() + Point{forward * unit.getWidth() * 2 / 3, unit.getHeight()});
    };
    // Bodies as narrow as a slim figure's, for which two thirds of the width is little: the word still stands there,
    // not a fixed way out.
    constexpr float kNarrow = 60;
    // Scales each body picture until the unit is 60 wide: a width of 120 halves the scale. The
    // half pixel of slack keeps rounding from scaling a unit that is already narrow again and
    // again.
    const auto narrow = [this] {
        for (Node* node : Target::of<BattleSprite>().findAll()) {
            const auto& unit = dynamic_cast<const BattleSprite&>(*node);
            if (unit.getWidth() <= kNarrow + 0.5f) continue;
            Node& body = robot.find(Target::of<QAnimation>().in(Target(*node)));
            body.setScaleX(body.scaleX() * kNarrow / unit.getWidth());
        }
    };
    // Remembers the nodes already judged. A word is measured in the first step in which it is
    // seen, and later steps pass it by.
    std::set<const Node*> seen;
    int misplaced = 0;
    // The number of steps is capped, so a fight that does not finish ends the loop and the checks
    // below still run.
    for (int step = 0; step < 60 * 120 && !(Battle::inst && Battle::inst->isFinishedBattle()); ++step, robot.step()) {
        // Repeated at each step, before the words are measured, so units that have just come in or
        // grown wide are narrowed too.
        narrow();
        for (const Target& kind : {Target(Resource::RES_BATTLE_TEXT_BLOCK), Target(Resource::RES_BATTLE_TEXT_CRIT)}) {
            for (Node* word : kind.findAll()) {
                if (!seen.insert(word).second) continue;
                if (seen.size() == 1) robot.screenshot("hit_word");
                // The middle of the word's box: across at the place at once, whatever the word's size as it grows; up
                // and down it bobs, at most 10 px in its first frame.
                const Rect box = word->worldBounds();
                // A word does not say whose it is, so it is compared with every unit and counts as
                // misplaced only when it fits none. The 11 px allow the bob of 10 and one for
                // rounding.
                const auto at = [&box, &placeOf](const Node* node) {
                    const Point off = box.center() - placeOf(dynamic_cast<const BattleSprite&>(*node));
                    return std::abs(off.x) < 1 && std::abs(off.y) <= 11;
                };
                if (std::ranges::none_of(Target::of<BattleSprite>().findAll(), at)) ++misplaced;
            }
        }
    }
    // Without this the count of misplaced words would be zero, and pass, in a fight that showed no
    // word at all.
    EXPECT_FALSE(seen.empty()) << "the fight has a block or a crit";
    EXPECT_EQ(misplaced, 0) << "of " << seen.size();
}

TEST_F(BattleJourney, ALostFightShowsAdviceForThePlayersLevelAndReturnsWhereItWasAsked) {
    enter(newRole().withLevel(20));
    const server::Team weak = server::teamOf(newRole().build());
    const server::Team strong = server::teamOf(server::bots().front());
    // The weak team on the left is what loses the fight; the return function is what leads to the
    // stage scene once the result is confirmed.
    replay(simulated(weak, strong, 3),
           {.requestBattleType = BattleRequestType::TYPE_AREA, .returnFunctionId = FUNCTION_XIAJIE});
    playOut();
    robot.waitFor(Target::of<BattleResult>()).wait(1).screenshot("lost");
    EXPECT_TRUE(robot.sees(Resource::RES_BATTLE_RESULT_LOSE_TITLE));
    EXPECT_TRUE(robot.sees(Target::containing("强化装备")));
    robot.tap(strings::battle_result_ok);
    waitForScene(SCENE_ID_STAGE);
}

TEST_F(BattleJourney, TheResultStandsRightOfTheMiddleByAQuarterOfItsFigureWhichStandsAtItsLowerLeftCorner) {
    enter(newRole());
    for (const auto kind : {BattleResult::TYPE_SUCCESS, BattleResult::TYPE_FAILURE}) {
        const bool won = kind == BattleResult::TYPE_SUCCESS;
        // Put up without a fight and without prizes, since only the layout is measured.
        BattleResult& result = pushUI(make<BattleResult>(kind, std::nullopt));
        const Rect panel = robot.find(Target::of<QPanelDialog>().in(result)).worldBounds();
        const Rect figure =
            robot
                .find(Target(won ? Resource::RES_BATTLE_RESULT_WIN_PERSON : Resource::RES_BATTLE_RESULT_LOSE_PERSON)
                          .in(result))
                .worldBounds();
        EXPECT_EQ(panel.size, Size(510, 390)) << won;
        // A figure 200 wide moves the panel 200 / 4 + 10 = 60 to the right of the screen's middle.
        EXPECT_EQ(panel.center(), screenCenter() + Point({figure.size.width / 4 + 10, 0})) << won;
        // y grows upwards, so the middle of the figure's lower edge lies 20 left of the panel's
        // corner and 10 below it.
        EXPECT_EQ((Point{figure.center().x, figure.bottom()}), (Point{panel.left() - 20, panel.bottom() - 10})) << won;
        const Rect title =
            robot
                .find(Target(won ? Resource::RES_BATTLE_RESULT_WIN_TITLE : Resource::RES_BATTLE_RESULT_LOSE_TITLE)
                          .in(result))
                .worldBounds();
        EXPECT_EQ(title.center(), (Point{panel.center().x, panel.top()})) << won;
        const Rect ok = robot.find(Target(strings::battle_result_ok).in(result)).worldBounds();
        // The button hangs beneath the panel: its top may not rise above the panel's lower edge.
        EXPECT_LE(ok.top(), panel.bottom()) << won;
        EXPECT_LE(ok.right(), panel.right()) << won;
        // Taken away before the next kind is pushed, so that the search by type finds one result
        // only.
        result.removeFromParent();
        robot.wait(0.1);
    }
}

TEST_F(BattleJourney, TheAdviceOfEveryLevelWrapsWithNoLineOnAClosingMarkAndNoCharacterAlone) {
    enter(newRole());
    // The first and last levels of each band of advice, 1 to 15, 16 to 25 and 26 to 40, then the
    // first of the open band and one well inside it.
    for (const int level : {1, 15, 16, 25, 26, 40, 41, 80}) {
        player().level = level;
        BattleResult& result = pushUI(make<BattleResult>(BattleResult::TYPE_FAILURE, std::nullopt));
        const std::vector<Node*> advice = Target::of<QText>().in(result).findAll();
        ASSERT_EQ(advice.size(), 1U) << "level " << level;
        const auto& text = dynamic_cast<const QText&>(*advice.front());
        const std::vector<std::u32string> lines = shownLines(text);
        EXPECT_GE(lines.size(), 2U) << "level " << level;
        // wrapFault describes what is wrong with the lines, so a failure prints the reason beside
        // the level and the text.
        EXPECT_EQ(wrapFault(lines), "") << "level " << level << ": " << text.caption();
        result.removeFromParent();
        robot.wait(0.1);
    }
}

// The advice names only what the lowest level of its band has opened.
TEST_F(BattleJourney, TheAdviceOfEveryLevelSendsThePlayerOnlyWhereItsLevelHasOpened) {
    enter(newRole());
    // Pairs a word that advice may use with the function it sends the player to. New advice that
    // names another place needs a row here to be checked.
    const std::pair<std::string_view, FunctionId> named[] = {
        {"强化", FUNCTION_QIANGHUA},        {"封神殿", FUNCTION_FENGSHENDIAN}, {"阵型", FUNCTION_ZHENXING},
        {"试炼", FUNCTION_SHILIAN},         {"仙器", FUNCTION_XIANQI},         {"宝石", FUNCTION_BAOSHIXIANGQIAN},
        {"元神", FUNCTION_YUANSHENLIANHUA}, {"神兽", FUNCTION_SHENSHOUJITAN}};
    for (const int level : {1, 16, 26, 41}) {
        player().level = level;
        BattleResult& result = pushUI(make<BattleResult>(BattleResult::TYPE_FAILURE, std::nullopt));
        const std::string advice(dynamic_cast<const QText&>(robot.find(Target::of<QText>().in(result))).caption());
        for (const auto& [word, function] : named) {
            // A word that this band's advice does not use puts no condition on it.
            if (advice.find(word) == std::string::npos) continue;
            // Taken from the server's own table of opening levels. Advice at level 16 that names a
            // function opening at 18 fails, though players of 18 and more would be in the same
            // band.
            EXPECT_LE(server::gameData().functions.get(function).level, level) << "level " << level << ": " << word;
        }
        result.removeFromParent();
        robot.wait(0.1);
    }
}

TEST_F(BattleJourney, AClosingTalkDecidesTheResultUnlessItKeepsTheFightsOwn) {
    enter(veteran());
    const server::Team strong = server::teamOf(server::bots().front());
    const server::Team weak = server::teamOf(newRole().build());
    // The fight is won in each case, so AsBefore has to show a win, Lost has to turn it into a
    // defeat, and None has to open no result at all, which the check writes as 0.
    const std::pair<Verdict, int> endings[] = {{Verdict::AsBefore, BattleResult::TYPE_SUCCESS},
                                               {Verdict::Lost, BattleResult::TYPE_FAILURE},
                                               {Verdict::None, 0}};
    for (const auto& [verdict, kind] : endings) {
        const server::Outcome outcome = simulated(strong, weak, 11);
        ASSERT_TRUE(outcome.won);
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
        BATTLE_SendBattleTalkResponse closing{.step = BATTLE_SendBattleTalkResponse::STEP_END,
                                              .formation = server::startMessage(outcome).formation,
                                              .lines = {{.content = "承让了。"}}};
        closing.formation.battleResult = verdict;
        // Handed over right after the start message. A talk of STEP_END waits for the films to
        // end, and its verdict takes effect then.
        Battle::inst->readTalk(closing);
        playOut();
        robot.wait(0.5);
        const BattleResult* result = BattleResult::inst.get();
        EXPECT_EQ(result ? static_cast<int>(result->kind()) : 0, kind) << static_cast<int>(verdict);
    }
}

TEST_F(BattleJourney, TheSpeedButtonHalvesThePaceAndStaysOnForTheNextFight) {
    enter(veteran().withLevel(60));
    const server::Team left = server::teamOf(server::bots().front());
    const server::Team right = server::teamOf(server::bots().back());
    replay(simulated(left, right, 5), {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.wait(2);
    ASSERT_TRUE(Battle::inst->controls().speedButton());
    robot.screenshot("speed_off");
    robot.tap(Resource::RES_BATTLE_SPEED_OFF);
    // The scale multiplies durations: at 0.5 a move takes half its time, so the fight runs twice
    // as fast.
    EXPECT_EQ(battleTiming().TIME_SCALE, 0.5);
    EXPECT_TRUE(robot.sees(Resource::RES_BATTLE_SPEED_ON));
    robot.screenshot("speed_on");

    // A new fight on a new screen. The choice is kept outside the battle screen, so nothing is
    // tapped this time.
    replay(simulated(left, right, 6), {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.wait(2);
    EXPECT_EQ(battleTiming().TIME_SCALE, 0.5);
    EXPECT_TRUE(robot.sees(Resource::RES_BATTLE_SPEED_ON));
    playOut();
    EXPECT_EQ(battleTiming().TIME_SCALE, 1) << "the result is shown at the normal pace";
}

TEST_F(BattleJourney, AResumedHandsetRebuildsTheTurnCounterAtTheTurnItHadReached) {
    // Has to be set before enter, which builds the client from the options.
    options.platform = Platform::Android;
    enter(veteran().withLevel(60));
    client->handset().resume();  // with no fight up, nothing to rebuild
    // Two equal sides, for a fight that lasts some turns.
    const server::Team team = server::teamOf(server::bots().front());
    server::Outcome outcome = simulated(team, team, 1);
    // Looks through the seeds from 2 to 49 until the last film belongs to turn 3 or later. The
    // assertion after the loop catches a search that ran out.
    for (uint64_t seed = 2; outcome.films.back().huiHeShu < 3 && seed < 50; ++seed)
        outcome = simulated(team, team, seed);
    ASSERT_GE(outcome.films.back().huiHeShu, 3);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
    // The finished fight is the way out of this wait if turn 2 never comes; the assertion after it
    // then fails at once.
    robot.waitUntil([] { return Battle::inst->currRound() >= 2 || Battle::inst->isFinishedBattle(); }, kLongestFight);
    ASSERT_GE(Battle::inst->currRound(), 2);
    // Kept as an address to compare with. The resume puts another counter in its place, so it must
    // not be read through afterwards.
    const QTurnpageNumber* before = &robot.find<QTurnpageNumber>();
    const int turn = Battle::inst->currRound();

    client->handset().resume();
    robot.step();
    auto& after = robot.find<QTurnpageNumber>();
    EXPECT_NE(&after, before) << "built again";
    EXPECT_EQ(robot.count(Target::of<QTurnpageNumber>()), 1);
    // The new counter takes up the turn that the fight had reached and does not start again from
    // the first.
    EXPECT_EQ(after.currIndex(), turn);
    robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, kLongestFight);
}

TEST_F(BattleJourney, BelowItsLevelTheSpeedButtonOnlySaysWhenItOpens) {
    enter(newRole());
    // Set by hand so that the number in the tip is known; a new role is below it.
    commonData().battleSpeedUpLevel = 10;
    const server::Team team = server::teamOf(newRole().build());
    replay(simulated(team, team, 2), {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.wait(2).tap(Resource::RES_BATTLE_SPEED_OFF);
    // The tap is answered with the level and leaves the pace alone, so the scale is still 1 below.
    EXPECT_TRUE(robot.sees("10" + std::string(strings::battle_level_tip)));
    EXPECT_EQ(battleTiming().TIME_SCALE, 1);
}

TEST_F(BattleJourney, SkipNeedsItsPrivilegeAndWaitsOutItsCountdown) {
    enter(newRole().withVip(1));
    const server::Team team = server::teamOf(server::bots().front());
    replay(simulated(team, team, 8), {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.wait(1).screenshot("skip_for_vip");
    EXPECT_TRUE(robot.sees("VIP2级\n可跳过战斗"));
    // Its words stand on a dark band, whatever the sky behind.
    const Rect band = robot.find(Target(Resource::RES_TEXT_BG).in(Target("VIP2级\n可跳过战斗"))).worldBounds();
    const Rect words = robot.find("VIP2级\n可跳过战斗").worldBounds();
    EXPECT_TRUE(band.contains(words.at(ANCHOR_BOTTOMLEFT)) && band.contains(words.at(ANCHOR_TOPRIGHT)));
    EXPECT_FALSE(Battle::inst->controls().skipBattle()->isVisible());

    // Builds a second client, so nothing of the first fight, its hidden button included, carries
    // over.
    enter(veteran().withVip(2));
    replay(simulated(team, team, 9), {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.wait(0.5);
    // Half a second in, the countdown stands at its first value; 1.2 seconds in, one tick has
    // passed.
    EXPECT_TRUE(robot.sees("15s"));
    robot.wait(0.7);
    EXPECT_TRUE(robot.sees("14s秒")) << "every second after the first has both units";
    robot.screenshot("skip_countdown");
    robot.tap(Resource::RES_BATTLE_SKIP);
    EXPECT_FALSE(Battle::inst->isFinishedBattle()) << "the countdown runs";
    // A skip in the short wait after the last film opens the one result.
    robot.wait(14.5);
    // Ends the films by hand, which starts the short wait before the result. The skip then opens
    // the result at once, and the wait that is still running must not open another.
    Battle::inst->finishFilms();
    robot.tap(Resource::RES_BATTLE_SKIP);
    EXPECT_TRUE(Battle::inst->isFinishedBattle());
    robot.waitFor(Target::of<BattleResult>()).wait(0.5).screenshot("skipped");
    EXPECT_EQ(robot.count(Target::of<BattleResult>()), 1);
}

TEST_F(BattleJourney, AFirstFightOfAStageCannotBeSkippedAndIsSpedUpOnlyOnceItHasBeenShown) {
    enter(newRole().withVip(3).withStamina(20));
    // Asked for through the server and not replayed, so it counts as the player's own first stage
    // fight.
    fightStage(kFirstFight);
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady(); });
    EXPECT_FALSE(Battle::inst->controls().skipBattle()->isVisible());
    EXPECT_FALSE(Battle::inst->controls().vipTip()->isVisible());
    // Checked before the first film, while the fight still counts as one never shown.
    EXPECT_FALSE(Battle::inst->controls().speedButton()) << "the fight has not been shown before";
    talkThrough();
    // battleStar rises above 0 when the first film starts, by which time the start message has
    // been read and counted.
    robot.waitUntil([] { return Battle::inst->battleStar() > 0; });
    EXPECT_TRUE(Battle::inst->controls().speedButton()) << "its start message has shown it once";

    // A fight that the player's progress lacks is not counted, however often it is shown.
    const server::Team team = server::teamOf(newRole().build());
    // Two rounds, because a fight that was counted would get its button on being shown again, as
    // the stage fight above did.
    for (int shown = 0; shown < 2; ++shown) {
        replay(simulated(team, team, 3),
               {.requestBattleType = BattleRequestType::TYPE_COMMON_STAGE, .requestNpcId = packProgress(99, 1, 1)});
        robot.waitUntil([] { return Battle::inst->battleStar() > 0; });
        EXPECT_FALSE(Battle::inst->controls().speedButton());
    }
}

TEST_F(BattleJourney, AGuildWarReplayThatFindsNoGuildToOpenEndsAtHome) {
    enter(veteran());
    const server::Team team = server::teamOf(server::bots().front());
    // The two ways in which the guild cannot be opened: the player belongs to none, or the server
    // stays silent and the return has to give up by itself.
    const struct {
        const char* name;
        int32_t guildId;
        bool unanswered;
    } cases[] = {
        {"one who has left the guild", 0, false},
        {"a guild whose answer never comes", 7, true},
    };
    for (const auto& replayed : cases) {
        player().guildId = replayed.guildId;
        // Has to come before the fight ends, which is when the guild is asked for.
        if (replayed.unanswered) server.withholdNext<Guild_Request>();
        replay(simulated(team, team, 4), {.requestBattleType = BattleRequestType::TYPE_AREA,
                                          .battleResultType = BattleResultType::GuildWarReplay,
                                          .guildWarLoserName = "青龙帮"});
        playOut();
        robot.waitFor("青龙帮战败了！");
        // The long limit covers the case without an answer, where home is reached only after the
        // wait for the guild has run out.
        waitForScene(SCENE_ID_HOME, 60);
        EXPECT_FALSE(guildState().askedMap) << replayed.name;
        EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage) << replayed.name;
        // Lets go of the withheld answer, so the next case and the end of the test start without
        // it.
        server.release();
    }
}

TEST_F(BattleJourney, AFightThatEndsWithoutAResultScreenLeadsWhereItsResultWouldHave) {
    enter(veteran());
    const server::Team team = server::teamOf(server::bots().front());
    // Each case gives the verdict in the start message, the context to return by, and what has to
    // hold after the return: the scene, the kind of result, and how many times the gates were
    // asked for.
    const struct {
        Verdict verdict;
        BattleContext context;
        SceneId back;
        BattleResultType kindAfter;
        size_t gatesAsked;
    } cases[] = {
        {Verdict::None,
         {.requestBattleType = BattleRequestType::TYPE_AREA,
          .battleResultType = BattleResultType::Arena,
          .returnFunctionId = FUNCTION_XIAJIE},
         SCENE_ID_STAGE,
         BattleResultType::Stage,
         0},
        {static_cast<Verdict>(7),
         {.requestBattleType = BattleRequestType::TYPE_AREA, .battleResultType = BattleResultType::Adventure},
         SCENE_ID_HOME,
         BattleResultType::Stage,
         1},  // the hub opens the gates again
    };
    for (const auto& ended : cases) {
        // Requests add up over the whole test, so the number before the fight is subtracted from
        // the number after it.
        const size_t asked = server.requests<passworldGate_AllRequest>().size();
        replay(simulated(team, team, 4), ended.context, BattleType::TYPE_PK, ended.verdict);
        playOut();
        robot.wait(0.5);
        // Looked for before the scene changes, since a result screen would have gone with the
        // battle.
        EXPECT_FALSE(robot.sees(Target::of<BattleResult>())) << static_cast<int>(ended.verdict);
        waitForScene(ended.back, 10);
        robot.wait(0.5);
        EXPECT_EQ(battleContext().battleResultType, ended.kindAfter) << static_cast<int>(ended.verdict);
        EXPECT_EQ(server.requests<passworldGate_AllRequest>().size() - asked, ended.gatesAsked)
            << static_cast<int>(ended.verdict);
    }
}

TEST_F(BattleJourney, ARefusedFightLeavesTheLoadingScreenForTheMap) {
    enter(newRole().withStamina(20));
    // The refusal answers the request that the loading screen waits for, so that screen has to
    // find its own way out.
    server.refuseNext<BATTLE_Request>("体力不足");
    fightStage(kFirstFight);
    robot.waitFor("体力不足");
    // The notice comes while the loading screen is still up; the change to the map follows it.
    EXPECT_TRUE(Loading::inst);
    waitForScene(SCENE_ID_STAGE);
    EXPECT_FALSE(Battle::inst);

    // A second request right after the refused one: nothing of the refusal may stand in its way.
    // The elite kind goes out as a message of its own and is remembered as such in the context.
    requestBattle(packProgress(11, 1, 1), FUNCTION_SHILIAN, StageType::TYPE_ELITE);
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady(); });
    EXPECT_EQ(server.lastRequest<BATTLE_EliteRequest>().fight, packProgress(11, 1, 1));
    EXPECT_EQ(battleContext().requestBattleType, BattleRequestType::TYPE_ELITE_STAGE);
}

TEST_F(BattleJourney, TheFirstStartPlaysTheCartoonAndThePrologueThenTheLoginAndTheSecondDoesNot) {
    // Read when the client is made, so it has to be set first, here and again before the second
    // start.
    firstRun = true;
    makeClient();
    standIns();
    shell().startup.run();
    robot.step().wait(1.5).screenshot("cartoon");
    robot.waitUntil([] { return static_cast<bool>(QTalk::inst); }, 30).wait(0.5).screenshot("cartoon_tap");
    // The prompt's words stand in the middle, the finger right of them.
    const Rect tip = QTalk::inst->tip->worldBounds();
    // Left edge plus half the width is the middle of the words; it may differ from the middle of
    // the talk by one pixel.
    EXPECT_NEAR(tip.left() + tip.size.width / 2, QTalk::inst->worldBounds().left() + QTalk::inst->w() / 2, 1);
    EXPECT_GE(QTalk::inst->hand->worldBounds().left(), tip.right() - 1);
    robot.tapAt(screenCenter());
    // The first lines start behind the break, which clears a moment later.
    robot.waitUntil([] { return Battle::inst && Battle::inst->battleStar() >= 1; }, 60)
        .wait(3)
        .screenshot("prologue_talk");
    // No name runs into another's while the units stand in their slots (an attacker's name stands beside its target's
    // while it strikes); and every number that flies is the whole of a scripted blow.
    int touching = 0;
    // Nor does a living unit's name give way in the prologue, where no fight's start hides them: not while it
    // strikes away from its slot, nor under a skill's name.
    int awayAlive = 0;
    int unnamed = 0;
    // The numbers that the prologue's script deals. A caption outside this set would be a blow
    // that was cut, split or added to.
    const std::set<std::string> blows{"-87960", "-31209",  "-39679",  "-53100", "-64320", "-65321",  "-36775",
                                      "-45102", "-106010", "-115982", "-93372", "-71320", "-138815", "-9999999"};
    std::set<std::string> numbers;
    // Makes a condition for waitUntil that does its checks each time it is polled and only then
    // says whether the given film has begun. In this way names and numbers are watched all through
    // the waits, not just at their ends.
    const auto reached = [this, &touching, &numbers, &awayAlive, &unnamed](int star) {
        return [this, &touching, &numbers, &awayAlive, &unnamed, star] {
            for (Node* number : Target::of<QImageNumberHP26>().findAll()) numbers.emplace(number->caption());
            for (const BattleSprite* unit : Battle::inst ? Battle::inst->units() : std::vector<BattleSprite*>{}) {
                if (unit->isDead()) continue;
                // The comparison adds 1 for each living unit that stands more than a pixel from
                // its slot at this poll, so the sum says how often the case came up, not how many
                // units moved.
                awayAlive += std::abs(unit->pos().x - unit->position.x) > 1;
                unnamed += !unit->isNameShown();
            }
            std::vector<Node*> names = Target::containing("级").in(Target::of<BattleSprite>()).findAll();
            // Drops the names of units that are away from their slots, so the pairs below compare
            // resting units alone.
            std::erase_if(names, [](const Node* name) {
                const auto* unit = dynamic_cast<const BattleSprite*>(name->parent());
                return !unit || std::abs(unit->pos().x - unit->position.x) > 1 ||
                       std::abs(unit->pos().y - unit->position.y) > 1;
            });
            // b starts after a, so each pair is looked at once and no name is compared with
            // itself.
            for (size_t a = 0; a < names.size(); ++a) {
                for (size_t b = a + 1; b < names.size(); ++b) {
                    if (!names[a]->worldBounds().intersects(names[b]->worldBounds())) continue;
                    // Counts each touch, but takes a picture of the first one only.
                    if (touching++ == 0) robot.screenshot("prologue_names_touching");
                }
            }
            return Battle::inst && Battle::inst->battleStar() >= star;
        };
    };
    robot.waitUntil(reached(8), 200).wait(1.5).screenshot("prologue_fight");
    robot.waitUntil(reached(18), 300).screenshot("prologue_reinforced");
    // Called for its checks, with its answer ignored: it keeps watching until the login screen is
    // up, when the battle may already have gone.
    const auto checkNames = reached(0);
    robot.waitUntil(
        [&checkNames] {
            checkNames();
            return isUp<route::Login>();
        },
        400);
    EXPECT_EQ(touching, 0);
    // Shows that units did leave their slots while alive. Without that, finding no unnamed unit
    // would prove little.
    EXPECT_GT(awayAlive, 0);
    EXPECT_EQ(unnamed, 0);
    EXPECT_TRUE(numbers.contains("-9999999"));
    for (const std::string& number : numbers) EXPECT_TRUE(blows.contains(number)) << number;
    // The default is true, so false can only come from a value that the first start has stored.
    EXPECT_FALSE(runtime().settings.getBool("isFirstRun", true));
    EXPECT_EQ(AudioManager::getBV(), kMusicVolume);

    // A client made anew over the stored settings: the login has to be up half a second later,
    // with no battle before it.
    firstRun = false;
    makeClient();
    standIns();
    shell().startup.run();
    robot.wait(0.5);
    EXPECT_TRUE(isUp<route::Login>());
    EXPECT_FALSE(Battle::inst);
}

TEST_F(BattleJourney, ThePaceBoardShowsTheStoredValuesAndKeepsWhatIsTypedButADefaultForWhatIsNoNumber) {
    makeClient();
    standIns();
    // Stored before the board is opened, so that one box shows a kept value and the next one
    // checked shows a default.
    runtime().settings.setNumber("MOVE_TIME", 0.2);
    ASSERT_TRUE(shell().startup.runFrom("skillboard"));
    enterHub(veteran());
    robot.waitFor(Target::of<SkillBoard>()).wait(0.5).screenshot("skill_board");
    SkillBoard& board = *SkillBoard::inst;
    EXPECT_EQ(board.edits.size(), timingSettings().size());
    EXPECT_EQ(board.edits.at("MOVE_TIME")->getText(), "0.2");
    EXPECT_EQ(board.edits.at("BLOOD_TIME")->getText(), "0.6");
    // Each name stands at its column's start, 10 in or at half the width, with its box right after it.
    const Rect window = board.worldBounds();
    for (const auto& [words, key, column] :
         {std::tuple{"移动时间", "MOVE_TIME", 10.0f}, std::tuple{"原地攻击延迟", "NO_MOVE_TIME", window.size.width / 2},
          std::tuple{"技能特效缩放比", "EFFECT_SCALE", 10.0f}}) {
        const Rect label = robot.find(Target(words).in(Target(board))).worldBounds();
        const Rect box = board.edits.at(key)->parent()->worldBounds();
        EXPECT_NEAR(label.left() - window.left(), column, 1) << words;
        EXPECT_NEAR(box.left(), label.right(), 1) << words;
        // A box of the left column may not reach into the right half, where the second column's
        // names begin.
        if (column < window.size.width / 2) {
            EXPECT_LT(box.right(), window.left() + window.size.width / 2) << words;
        }
    }

    robot.type(board.edits.at("MOVE_TIME"), "0.25").pressReturn();
    robot.type(board.edits.at("LINE_TIME"), "0.8").pressReturn();
    // Two inputs that give no usable number: a plain word, and nan, which common number parsers
    // accept although no duration can be made of it. Each has to fall back to its default.
    robot.type(board.edits.at("PARABOLA_TIME"), "fast").pressReturn();
    robot.type(board.edits.at("BLOOD_TIME"), "nan").pressReturn();
    // Leaving by the back button closes the board; the new values are read from the timing after
    // that.
    robot.tap(board.backButton);
    EXPECT_FALSE(SkillBoard::inst);
    const BattleTiming& timing = battleTiming();
    EXPECT_DOUBLE_EQ(timing.MOVE_TIME, 0.25);
    EXPECT_DOUBLE_EQ(timing.LINE_TIME, 0.8);
    EXPECT_DOUBLE_EQ(timing.PARABOLA_TIME, 0.3) << "no number takes the default";
    EXPECT_DOUBLE_EQ(timing.BLOOD_TIME, 0.6);
    // The default is stored too, in place of the word that was typed.
    EXPECT_DOUBLE_EQ(runtime().settings.getNumber("PARABOLA_TIME"), 0.3);

    // A second client has to read the values from the settings, since the timing held in memory
    // could be left over from the first.
    makeClient();
    EXPECT_DOUBLE_EQ(battleTiming().MOVE_TIME, 0.25) << "kept for the next start";
    EXPECT_DOUBLE_EQ(battleTiming().LINE_TIME, 0.8);
}

/// Films of each shape of effect, each of which is photographed as its blow lands.
struct Shape {
    // The name goes into the picture's file name and into failure messages; the targets are
    // position ids.
    const char* name;
    int skill;
    AttackBound bound;
    std::vector<PositionId> targets;
};

TEST_F(BattleJourney, EveryShapeOfEffectStrikes) {
    enter(veteran());
    // Ids on the right side are 128 plus the slot: 129 to 131 are slots 1 to 3, 133 is slot 5 and
    // 136 is slot 8, the places that enemyTeam fills here.
    const std::vector<PositionId> front{129, 130, 131};
    const std::vector<PositionId> all{129, 130, 131, 133, 136};
    const Shape shapes[] = {
        {"single", 0, ATTACK_BOUND_SINGLE, {130}},
        {"single_each", 24, ATTACK_BOUND_ALL, all},
        {"rank", 23, ATTACK_BOUND_ROW, front},
        {"ranks", 62, ATTACK_BOUND_ALL, all},
        {"lane", 21, ATTACK_BOUND_SINGLE, {131}},
        {"lanes", 28, ATTACK_BOUND_ALL, all},
        {"side", 42, ATTACK_BOUND_ALL, all},
        {"bell", 10000, ATTACK_BOUND_ALL, all},
        {"parabola", 11, ATTACK_BOUND_SINGLE, {130}},
        {"bullet", 27, ATTACK_BOUND_LINE, {130, 133}},
        {"line", 26, ATTACK_BOUND_SINGLE, {130}},
        {"line_all", 148, ATTACK_BOUND_ALL, all},
        {"bigline", 22, ATTACK_BOUND_LINE, {130, 133}},
        {"rain_aimed", 43, ATTACK_BOUND_ALL, front},
        {"rain_scattered", 45, ATTACK_BOUND_ALL, all},
        {"rain_aimed_plain", 53, ATTACK_BOUND_ALL, front},
    };
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);
    for (const Shape& shape : shapes) {
        // Simulated for its two formations; the films and the winner are replaced below.
        server::Outcome outcome = simulated(heroes, foes, 1);
        FilmRecord film{.source = positionId(SIDE_LEFT, outcome.before[SIDE_LEFT].front().slot),
                        .location = LOCATION_ORI,
                        .skill = {"神技", shape.skill, shape.bound}};
        for (const PositionId target : shape.targets) {
            // The damage is what the target loses in the end: marked as a crit, it still costs 300
            // and no more.
            film.targets.push_back({.id = target, .crit = 1, .damage = -300, .rage = 50});
        }
        outcome.films = {film};
        outcome.won = true;
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
        const std::string effect = SkillCfg::find(shape.skill)->effectName;
        // An effect may have several instances, and a handle may be empty once its instance has
        // gone, so each is tested before use. One visible instance is enough to go on.
        robot.waitUntil(
            [&] {
                for (const Handle<QWidget>& instance : Battle::inst->effects().find(effect)) {
                    if (instance && instance->isVisible()) return true;
                }
                return false;
            },
            20);
        robot.wait(0.2).screenshot(std::string("strike_") + shape.name);
        // No effect covers the buttons.
        for (const Handle<QWidget>& instance : Battle::inst->effects().find(effect)) {
            // A lower z is drawn beneath, so the skip button stays visible and can be tapped
            // through the whole effect.
            EXPECT_LT(instance->z(), Battle::inst->controls().skipBattle()->z()) << shape.name;
        }
        robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, 60);
        for (const PositionId target : shape.targets) {
            if (const BattleSprite* unit = Battle::inst->findUnit(target)) {
                // Compared at the end of the fight: an effect that struck twice or not at all
                // would leave another number.
                EXPECT_EQ(unit->hp(), unit->hpMax() - 300) << shape.name << " " << int(target);
            }
        }
    }
}

TEST_F(BattleJourney, AnAttackerWalksUpToWhereItsSkillsShapeReaches) {
    enter(veteran());
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);  // slots 1, 2, 3, 5 and 8
    // What the attacker stops before: the first target's face, or a slot of its side 110 px short of it.
    enum Stop { Face, FaceShort, Slot };
    const struct {
        const char* name;
        std::optional<int> skill;
        AttackBound bound;
        std::vector<PositionId> targets;
        Stop stop;
        int slot = 0;
    } walks[] = {
        {"a plain attack", {}, ATTACK_BOUND_SINGLE, {133}, Face},
        {"a single strike", 0, ATTACK_BOUND_SINGLE, {133}, Face},
        {"a lane's effect", 26, ATTACK_BOUND_SINGLE, {136}, Slot, 2},
        {"a reach along the lane", 0, ATTACK_BOUND_LINE_FROMBACK, {131}, Slot, 3},
        {"an effect on the whole side", 42, ATTACK_BOUND_ALL, {129}, Slot, 2},
        {"a rank's effect on a rank", 23, ATTACK_BOUND_ROW, {136}, Slot, 8},
        {"a column's effect on one of a rank", 21, ATTACK_BOUND_ROW, {130}, FaceShort},
        {"a column's effect on two of a rank", 21, ATTACK_BOUND_ROW, {133, 130}, Slot, 5},
    };
    for (const auto& walk : walks) {
        server::Outcome outcome = simulated(heroes, foes, 1);
        // Without a skill the film carries an empty SkillText and is played as a plain attack.
        FilmRecord film{.source = positionId(SIDE_LEFT, outcome.before[SIDE_LEFT].front().slot),
                        .skill = walk.skill ? SkillText{"神技", walk.skill, walk.bound} : SkillText{}};
        for (const PositionId target : walk.targets) film.targets.push_back({.id = target, .damage = -1});
        outcome.films = {film};
        outcome.won = true;
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
        // The units shown at first are replaced when the fight begins, so pointers taken earlier
        // would point at units that have gone.
        robot.waitUntil([] { return Battle::inst->battleStar() > 0; });  // on the units of the fight's own display
        const BattleSprite& attacker = *Battle::inst->findUnit(film.source);
        const BattleSprite& first = *Battle::inst->findUnit(walk.targets.front());
        // The attacker comes from the left, so stopping short means a smaller x.
        const Point expected = walk.stop == Face        ? first.getFacePosition()
                               : walk.stop == FaceShort ? first.getFacePosition() - Point{110, 0}
                                                        : getStdPosition(SIDE_RIGHT, walk.slot) - Point{110, 0};
        // The attacker walks out and back again, so the point farthest from its own slot is where
        // it stopped to strike.
        Point farthest = attacker.position;
        for (; !Battle::inst->isFinishedBattle(); robot.step()) {
            if ((attacker.pos() - attacker.position).length() > (farthest - attacker.position).length()) {
                farthest = attacker.pos();
            }
        }
        // Within one pixel of the expected place, measured across and up together.
        EXPECT_LT((farthest - expected).length(), 1) << walk.name;
    }
}

TEST_F(BattleJourney, EveryKilledTargetLiesDeadWhetherItFellInItsKnockOrAfterTheBlow) {
    enter(veteran());
    server::Outcome outcome =
        simulated(server::teamOf(server::bots().front()), server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30), 1);
    // More than any unit here can have, so each blow kills; hit points stop at 0 and do not go
    // below.
    const int32_t lethal = -10'000'000;
    const PositionId hero = positionId(SIDE_LEFT, outcome.before[SIDE_LEFT].front().slot);
    // The first film kills three targets in three ways: by a crit, by a plain blow and by a
    // blocked crit. The second strikes 130 once more after its death.
    outcome.films = {FilmRecord{.source = hero,
                                .targets = {{.id = 129, .crit = 1, .damage = lethal},
                                            {.id = 130, .damage = lethal},
                                            {.id = 131, .crit = 1, .block = 1, .damage = lethal}}},
                     FilmRecord{.source = hero, .targets = {{.id = 130, .damage = lethal}}}};
    outcome.won = true;
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, 60);
    robot.wait(2);  // a throw may land after the last film, when the blocked crit is the film's last
    for (const PositionId id : {129, 130, 131}) {
        EXPECT_TRUE(Battle::inst->findUnit(id)->isDead()) << int(id);
        EXPECT_EQ(Battle::inst->findUnit(id)->hp(), 0) << int(id);
    }
    // Struck again where it lies, a fallen unit does not fall a second time.
    const BattleSprite& struck = *Battle::inst->findUnit(130);
    EXPECT_NEAR(std::abs(struck.x() - struck.position.x), 7.75f + 15.5f, 0.5f);
}

/// A one-film fight that once left the replay waiting for a signal that never came.
struct StallingFilm {
    const char* name;
    // Passed on as battlelow, which has the replay treat the last film as a finishing blow.
    bool slowFinish;  // the fight decides its stage, so its finishing blow is slowed
    PositionId source;
    std::vector<TargetRecord> targets;
    int skill = 0;
    FilmLocation location = LOCATION_ORI;
};

TEST_F(BattleJourney, FilmsThatOnceStalledTheReplayStillReachTheResult) {
    enter(veteran());
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);
    const PositionId hero = positionId(SIDE_LEFT, heroes.front().unit.slot);
    // Each row lacks something that the replay might wait for: a hit, a target, a unit on the
    // field, or an effect's explosion. The fight has to finish all the same.
    const StallingFilm films[] = {
        {"blocked finishing blow", true, hero, {{.id = 130, .crit = 0, .block = 1, .damage = -300}}},
        {"missed finishing blow", true, hero, {{.id = 130, .hit = 0}}},
        {"last critical target healed",
         false,
         hero,
         {{.id = 130, .damage = -300}, {.id = 131, .crit = 1, .damage = 200}}},
        {"no target", true, hero, {}},
        {"unknown attacker", false, positionId(SIDE_LEFT, 9), {{.id = 130, .damage = -300}}},
        {"unknown target", false, hero, {{.id = 130, .damage = -300}, {.id = 137, .damage = -300}}},
        {"a lane's flight that passes a target by",
         false,
         hero,
         {{.id = 130, .damage = -300}, {.id = 129, .damage = -300}},
         26},
        {"a single aimed drop without an explosion", false, hero, {{.id = 130, .damage = -300}}, 53},
        {"a walk up to nobody", false, hero, {}, 0, LOCATION_TARGET},
    };
    // Keeps the case of the unknown attacker honest: it needs slot 9 of the left side to be empty.
    ASSERT_FALSE(std::ranges::any_of(heroes, [](const server::Fighter& f) { return f.unit.slot == 9; }));
    for (const StallingFilm& stalling : films) {
        server::Outcome outcome = simulated(heroes, foes, 1);
        outcome.films = {FilmRecord{.source = stalling.source,
                                    .location = stalling.location,
                                    .skill = {"神技", stalling.skill, ATTACK_BOUND_SINGLE},
                                    .targets = stalling.targets}};
        outcome.won = true;
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA, .battlelow = stalling.slowFinish});
        // The limit of 60 seconds turns a replay that stands still into a failure of the check
        // that follows.
        robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, 60);
        EXPECT_TRUE(Battle::inst->isFinishedBattle()) << stalling.name;
        // A film that names a unit off the field is skipped whole; any other lands every blow.
        const auto onField = [](const TargetRecord& target) { return Battle::inst->findUnit(target.id) != nullptr; };
        // For a film that was skipped there are no blows to check, only the end that was checked
        // above.
        if (!Battle::inst->findUnit(stalling.source) || !std::ranges::all_of(stalling.targets, onField)) continue;
        for (const TargetRecord& target : stalling.targets) {
            const BattleSprite* unit = Battle::inst->findUnit(target.id);
            // A miss costs nothing, and a healing blow has positive damage, so its loss is
            // negative. For a unit with 1000 at most, a loss of 300 leaves 700, while 200 of
            // healing on full hit points stays at 1000.
            const int loss = target.hit == 1 ? -target.damage : 0;
            EXPECT_EQ(unit->hp(), std::clamp(unit->hpMax() - loss, 0, unit->hpMax())) << stalling.name;
        }
    }
}

TEST_F(BattleJourney, UnitsShownAnewInTheMiddleOfAnAttackEndItThereAndTheReplayGoesOnToItsResult) {
    enter(veteran());
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);
    const PositionId hero = positionId(SIDE_LEFT, heroes.front().unit.slot);
    // The talk cuts in at two moments that wait for different things: the end of a walk, and the
    // landing of an effect in flight.
    const struct {
        const char* name;
        int skill;  // 0 for a plain attack, which walks up; else a lane's flight, struck from where it stands
        FilmLocation location;
    } moments[] = {
        {"while the attacker walks up", 0, LOCATION_TARGET},
        {"while its effect flies", 26, LOCATION_ORI},
    };
    for (const auto& moment : moments) {
        server::Outcome outcome = simulated(heroes, foes, 1);
        outcome.films = {FilmRecord{.source = hero,
                                    .location = moment.location,
                                    .skill = {moment.skill ? "神技" : "", moment.skill, ATTACK_BOUND_SINGLE},
                                    .targets = {{.id = 130, .damage = -300}}}};
        outcome.won = true;
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
        const std::string effect = moment.skill ? SkillCfg::find(moment.skill)->effectName : "";
        robot.waitUntil(
            [&] {
                if (moment.skill == 0) {
                    const BattleSprite* attacker = Battle::inst->findUnit(hero);
                    // Once the attacker's x has left its slot, the walk has begun and is not over
                    // yet.
                    return attacker && attacker->pos().x != attacker->position.x;
                }
                return std::ranges::any_of(Battle::inst->effects().find(effect),
                                           [](const Handle<QWidget>& flight) { return flight && flight->isVisible(); });
            },
            20);
        // A talk's formation that comes now shows every unit anew, the attacker and its target among them.
        Battle::inst->readTalk({.step = BATTLE_SendBattleTalkResponse::STEP_START,
                                .formation = server::startMessage(outcome).formation,
                                .lines = {{.content = "且慢！"}}});
        robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, 60);
        EXPECT_TRUE(Battle::inst->isFinishedBattle()) << moment.name;
        // Looked up after the talk, because the unit that the blow was meant for has been replaced
        // by a new one.
        const BattleSprite& target = *Battle::inst->findUnit(130);
        EXPECT_EQ(target.hp(), target.hpMax()) << moment.name << ": the blow was for the units that have gone";
    }
}

TEST_F(BattleJourney, AStartMessageThatComesInTheMiddleOfAnAttackReplaysItsOwnFilmsOnceEach) {
    enter(veteran());
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);
    const PositionId hero = positionId(SIDE_LEFT, heroes.front().unit.slot);
    server::Outcome outcome = simulated(heroes, foes, 1);
    // A walk takes some time, which leaves room for the second start message to arrive in the
    // middle of it.
    const FilmRecord walk{.source = hero, .location = LOCATION_TARGET, .targets = {{.id = 130, .damage = -300}}};
    // Three films in the first message and two in the second, so the films that are really played
    // can be told apart by their number.
    outcome.films = {walk, walk, walk};
    outcome.won = true;
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.waitUntil([&] {
        const BattleSprite* attacker = Battle::inst->findUnit(hero);
        return attacker && attacker->pos().x != attacker->position.x;
    });
    outcome.films = {walk, walk};
    // Read by the battle that is already up, without a new screen, while the first film's walk is
    // still going on.
    Battle::inst->readInitSegment(server::startMessage(outcome, {.type = BattleType::TYPE_PK}));
    int most = 0;
    for (int step = 0; step < 60 * 60 && !Battle::inst->isFinishedBattle(); ++step, robot.step()) {
        // Keeps the highest film number reached. A left-over film of the first message, or one
        // started twice, would push it past 2.
        most = std::max(most, Battle::inst->battleStar());
    }
    ASSERT_TRUE(Battle::inst->isFinishedBattle());
    EXPECT_EQ(most, 2);
    const BattleSprite& struck = *Battle::inst->findUnit(130);
    // Two films of 300 each. A blow from the interrupted attack would bring the loss to 900.
    EXPECT_EQ(struck.hp(), struck.hpMax() - 600) << "each of the new films struck once";
}

TEST_F(BattleJourney, AStartOrTalkMessageAfterTheResultChangesNothing) {
    enter(veteran());
    const server::Outcome outcome =
        simulated(server::teamOf(server::bots().front()), server::teamOf(newRole().build()), 12);
    ASSERT_TRUE(outcome.won);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA,
                     .battleResultType = BattleResultType::Arena,
                     .returnFunctionId = FUNCTION_DOUSHENDIAN});
    playOut();
    robot.waitFor(Target::of<BattleResult>());
    // A handle to the result that is up, so that a second one put in its place would be noticed
    // even though the count stays at one.
    const Handle<BattleResult> first = BattleResult::inst;
    Battle::inst->readInitSegment(server::startMessage(outcome, {.type = BattleType::TYPE_PK}));
    Battle::inst->readTalk({.step = BATTLE_SendBattleTalkResponse::STEP_START,
                            .formation = server::startMessage(outcome).formation,
                            .lines = {{.content = "再来！"}}});
    // Longer than the two seconds that pass between a start message and its first film, so a
    // replay begun anew would show by now.
    robot.wait(4);
    EXPECT_TRUE(Battle::inst->isFinishedBattle());
    EXPECT_EQ(Target::of<BattleResult>().findAll().size(), 1u);
    EXPECT_TRUE(first && BattleResult::inst == first);
    robot.tap(strings::battle_result_ok);
    // The way back is still the one from the fight's own context, untouched by the late messages.
    waitForScene(SCENE_ID_DOUSHEN, 10);
}

TEST_F(BattleJourney, TheFinishingBlowSlowsAtItsFirstHitHoldsItsTargetsAndKnocksEveryUnblockedOneUp) {
    enter(veteran());
    const server::Team heroes = server::teamOf(server::bots().front());
    const server::Team foes = server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30);
    server::Outcome outcome = simulated(heroes, foes, 1);
    // Its knocks go back by its own row, so a rise of more than a body's height is the finishing blow's.
    outcome.films = {FilmRecord{
        .source = positionId(SIDE_LEFT, heroes.front().unit.slot),
        .location = LOCATION_ORI,
        .skill = {"神技", 4, ATTACK_BOUND_ALL},
        .targets = {
            {.id = 129, .damage = -300}, {.id = 130, .block = 1, .damage = -300}, {.id = 131, .damage = -300}}}};
    outcome.won = true;
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA, .battlelow = true});
    // The first target to lose hit points marks the first hit, the moment at which the slowing has
    // to be in force.
    robot.waitUntil([] { return Battle::inst->findUnit(129)->hp() < Battle::inst->findUnit(129)->hpMax(); }, 30);
    // At 3 each duration takes three times as long.
    EXPECT_EQ(battleTiming().TIME_SCALE, 3);
    // The highest rise of each unit, in heights of its own body: 150 px for a body of 120 gives
    // 1.25. An id not seen before starts at 0.
    std::map<PositionId, float> highest;
    robot.waitUntil(
        [&highest] {
            for (const PositionId id : {129, 130, 131}) {
                const BattleSprite& unit = *Battle::inst->findUnit(id);
                highest[id] = std::max(highest[id], (unit.pos().y - unit.position.y) / unit.getHeight());
            }
            return Battle::inst->isFinishedBattle();
        },
        60);
    // Read from the battle's own films and not from the outcome, because the finishing blow marks
    // its unblocked targets as crits there.
    const std::vector<TargetRecord>& targets = Battle::inst->films().front().record.targets;
    for (const TargetRecord& target : targets) {
        const BattleSprite& unit = *Battle::inst->findUnit(target.id);
        EXPECT_FLOAT_EQ(unit.animationSpeed(), 0.01f) << int(target.id);
        EXPECT_EQ(unit.hp(), unit.hpMax() - 300) << int(target.id);
        EXPECT_EQ(target.crit, target.isBlocked() ? 0 : 1) << int(target.id);
        // A value above 1 means that the unit was thrown up. The blocked one has to stay below it.
        EXPECT_EQ(highest[target.id] > 1, !target.isBlocked()) << int(target.id);
    }
    robot.waitFor(Target::of<BattleResult>());
    EXPECT_EQ(battleTiming().TIME_SCALE, 1) << "the result is shown at the normal pace";
}

TEST_F(BattleJourney, ThePlayersSkillSplashPlaysOnceInAStageFightAndForNoOneElse) {
    // The role's own team, which has the player in it beside companions; the bots' teams used
    // elsewhere would not do.
    const server::Team heroes = server::teamOf(enter(veteran()));
    const auto slotOfFighter = [&](bool player) {
        const auto fighter =
            std::ranges::find_if(heroes, [&](const server::Fighter& f) { return (f.unit.icon < 0) == player; });
        return positionId(SIDE_LEFT, fighter->unit.slot);
    };
    const std::string portrait = Figure(Figure::kPlayer).portrait();
    bool pictured = false;
    using enum BattleRequestType;
    const struct {
        const char* name;
        BattleRequestType request;
        bool player;
        // The gain whose name would be shown; with 0 there is no name, and so nothing to splash.
        BuffId gain;
        int splashes;
    } cases[] = {
        {"the player's gains in a stage fight", TYPE_COMMON_STAGE, true, 3, 1},
        {"the player's gains in an elite fight", TYPE_ELITE_STAGE, true, 3, 1},
        {"the player's gains in an arena replay", TYPE_AREA, true, 3, 0},
        {"a companion's gains in a stage fight", TYPE_COMMON_STAGE, false, 3, 0},
        {"the player's gains without a name", TYPE_COMMON_STAGE, true, 0, 0},
    };
    for (const auto& fight : cases) {
        server::Outcome outcome = simulated(heroes, server::enemyTeam(std::array{5, 58, 326, 16, 288}, 30), 1);
        const FilmRecord gaining{.source = slotOfFighter(fight.player),
                                 .location = LOCATION_ORI,
                                 .skill = {"神技", 99999, ATTACK_BOUND_SINGLE},
                                 .targets = {{.id = 129, .damage = -1}},
                                 .atkProChangeAdd = {fight.gain}};
        // The same film twice, so a splash that was allowed to repeat would be counted as 2.
        outcome.films = {gaining, gaining};
        outcome.won = true;
        replay(outcome, {.requestBattleType = fight.request, .requestNpcId = kFirstFight});
        int splashes = 0;
        for (bool shown = false; !Battle::inst->isFinishedBattle(); robot.step()) {
            // Counts appearances, not steps: exchange gives back the old value, so the sum grows
            // only in the step in which the portrait comes into view. The order of the conditions
            // matters, since the count has to rise before it is compared with 1.
            if (robot.sees(portrait) && !std::exchange(shown, true) && ++splashes == 1 && !pictured) {
                // Once in the middle, the portrait hops ten times in a fifth of a second and then stands still.
                const Node* splash = nullptr;
                for (const Node* node : Target(portrait).findAll()) {
                    // The same picture may hang elsewhere too; the splash is the one that lies
                    // directly in the battle.
                    if (node->parent() == Battle::inst.get()) splash = node;
                }
                ASSERT_NE(splash, nullptr);
                robot.wait(0.65);
                // y is the lower edge, so a portrait 200 high in the middle of a screen of 640 has
                // y at 320 - 100 = 220.
                EXPECT_NEAR(splash->y(), sh() / 2 - splash->h() / 2, 0.5) << fight.name;
                robot.screenshot("skill_splash");
                pictured = true;
            }
            // Allows the next appearance to be counted once the portrait has gone from view.
            if (!robot.sees(portrait)) shown = false;
        }
        EXPECT_EQ(splashes, fight.splashes) << fight.name;
    }
}

TEST_F(BattleJourney, RageFillsItsBarToItsShareAndLightsTheFlamesOfItsBand) {
    enter(veteran());
    replay(simulated(server::teamOf(server::bots().front()), server::teamOf(server::bots()[1]), 1),
           {.requestBattleType = BattleRequestType::TYPE_AREA});
    const std::vector<BattleSprite*> units = Battle::inst->units();
    // Rage is drawn for living units only, so the first one that is alive is taken.
    BattleSprite& unit = **std::ranges::find_if(units, [](const BattleSprite* u) { return !u->isDead(); });
    // True if one of the numbered frames is visible on this unit. The other units have flames of
    // the same pictures, which is why the descent is checked.
    const auto seen = [&unit](std::string_view prefix, int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            for (const Node* node : Target(std::string(prefix) + std::to_string(frame) + ".png").findAll()) {
                if (node->isDescendantOf(unit) && node->isVisible()) return true;
            }
        }
        return false;
    };
    const std::string fire = "quelmaraUI/battle/fire_";
    const std::string aura = "quelmaraUI/battle/fire_full_";
    const float full = pictureSize(Resource::RES_BATTLE_RAGE).width;
    const Node& fill = *Target(Resource::RES_BATTLE_RAGE).in(Target(unit)).findAll().front();
    // The values sit on both sides of each limit: nothing up to 99, a still flame with a glow from
    // 100 to 149, a burning one from 150.
    const struct {
        int rage;
        bool still, burning, glow;
    } bands[] = {
        {99, false, false, false}, {100, true, false, true}, {149, true, false, true},
        {150, false, true, true},  {200, false, true, true},
    };
    for (const auto& band : bands) {
        unit.setRage(band.rage);
        robot.step();
        EXPECT_EQ(seen(fire, 0, 0), band.still) << band.rage;
        EXPECT_EQ(seen(fire, 1, 3), band.burning) << band.rage;
        EXPECT_EQ(seen(aura, 0, 5), band.glow) << band.rage;
        // The fill is cut to its share, not squeezed.
        EXPECT_NEAR(fill.w() * fill.scaleX(), full * std::min(band.rage, kFullRage) / kFullRage, 0.5) << band.rage;
        EXPECT_EQ(fill.scaleX(), 1) << band.rage;
        if (band.rage == 150) robot.screenshot("rage_flames");
    }
    unit.setDie();
    // Rage that is set on a dead unit lights nothing, even at a value that burns on a living one.
    unit.setRage(150);
    robot.step();
    EXPECT_FALSE(seen(fire, 0, 3) || seen(aura, 0, 5));
}

TEST_F(BattleJourney, WithoutAnOpeningTalkTheFirstFilmStartsTwoSecondsAfterTheStart) {
    enter(veteran());
    replay(simulated(server::teamOf(server::bots().front()), server::teamOf(server::bots()[1]), 1),
           {.requestBattleType = BattleRequestType::TYPE_AREA});
    // Just short of two seconds no film has begun; 0.2 later the first one has.
    robot.wait(1.9);
    EXPECT_EQ(Battle::inst->battleStar(), 0);
    robot.wait(0.2);
    EXPECT_EQ(Battle::inst->battleStar(), 1);
}

TEST_F(BattleJourney, AStartMessageWithoutFilmsGoesOnToTheResult) {
    enter(veteran());
    server::Outcome outcome = simulated(server::teamOf(server::bots().front()), server::teamOf(server::bots()[1]), 1);
    // Leaves no last film whose end could bring up the result, so the replay has to go on by
    // itself.
    outcome.films.clear();
    outcome.won = true;
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
    robot.waitFor(Target::of<BattleResult>(), 30);
    EXPECT_TRUE(Battle::inst->isFinishedBattle());
}

TEST_F(BattleJourney, ASkillsNameStandsBrieflyOverTheUnitsOwnNameWhichStays) {
    enter(veteran());
    // Set before the replay, which takes its pace from it. The times below count on double speed.
    speedState().battleSpeedUpState = 1;
    replay(simulated(server::teamOf(server::bots().front()), server::teamOf(server::bots()[1]), 1),
           {.requestBattleType = BattleRequestType::TYPE_AREA});
    // Before the first film the names still show.
    BattleSprite* unit = Battle::inst->units().front();
    ASSERT_TRUE(unit->isNameShown());
    unit->setSkillName("神技");
    robot.wait(0.2).screenshot("skill_name");
    EXPECT_TRUE(unit->isSkillNameShown());
    EXPECT_TRUE(unit->isNameShown()) << "the board stands over the name, which does not give way";
    // Each name brings its own hide: the first one's, 1.5 s at double speed after it came, ends a second as well.
    robot.wait(0.4);
    // The first name came at 0 and its hide is due at 0.75. This one comes at 0.6, is still there
    // at 0.7, and is gone at 0.8 because the first hide takes it along.
    unit->setSkillName("神技二");
    robot.wait(0.1);
    EXPECT_TRUE(unit->isSkillNameShown());
    robot.wait(0.1);
    EXPECT_FALSE(unit->isSkillNameShown());
    EXPECT_TRUE(unit->isNameShown());
    unit->setSkillName("神技三");
    unit->setSkillName("");
    EXPECT_FALSE(unit->isSkillNameShown()) << "an empty name takes the board away at once";
}

TEST_F(BattleJourney, AFallenUnitStaysDownAndTheOldestOfItsNumbersFliesAgainWhenAllAreUp) {
    enter(veteran());
    server::Outcome outcome = simulated(server::teamOf(server::bots().front()), server::teamOf(server::bots()[1]), 1);
    // One film is kept, so the fight has a start and the units stay in place while the test works
    // on one of them directly.
    outcome.films.resize(1);
    replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
    const PositionId id = positionId(SIDE_RIGHT, outcome.before.at(SIDE_RIGHT).back().slot);
    BattleSprite* unit = Battle::inst->findUnit(id);
    ASSERT_TRUE(unit);
    // A multiset, because two numbers may show the same caption. Only visible ones that lie
    // directly in the battle count.
    const auto flying = [] {
        std::multiset<std::string> captions;
        for (const Owned<Node>& child : Battle::inst->children()) {
            const auto* number = dynamic_cast<const QImageNumberHP26*>(child.get());
            if (number && number->isVisible()) captions.emplace(number->caption());
        }
        return captions;
    };
    const std::multiset<std::string> before = flying();
    // Six blows in a row: the first of the five numbers shows the sixth.
    for (int blow = 1; blow <= 6; ++blow) {
        // setHp takes a change and not a new value, as the call further down that brings the unit
        // to 0 shows. setDamage is what lets the number fly.
        unit->setHp(-blow);
        unit->setDamage(-blow);
    }
    std::multiset<std::string> now = flying();
    // Takes out the numbers that were up before the blows, one for one, so that those of this unit
    // are left.
    for (const std::string& caption : before) {
        if (const auto seen = now.find(caption); seen != now.end()) now.erase(seen);
    }
    // Five numbers for six blows: the one that showed -1 was taken again for -6.
    EXPECT_EQ(now, (std::multiset<std::string>{"-2", "-3", "-4", "-5", "-6"}));

    unit->setHp(-unit->hp());
    unit->setDie();
    // Actions that come after the death, as from a film still being played, must not raise the
    // unit again.
    for (const BattleAction late :
         {BattleAction::BATTLE_ACTION_STAND, BattleAction::BATTLE_ACTION_BEATED, BattleAction::BATTLE_ACTION_ATTACK}) {
        unit->setBattleAction(late);
        EXPECT_TRUE(unit->isDead());
    }
    EXPECT_EQ(unit->hp(), 0);
}

TEST_F(BattleJourney, TwoHundredSeededFightsAllReachTheirResultWithTheServersHitPoints) {
    enter(veteran());
    const auto& bots = server::bots();
    std::set<int> skillsSeen;
    const auto& rows = server::skills();
    // Each side fights with one skill row, so that every row is played.
    const auto armed = [&rows](server::Team team, size_t row) {
        for (server::Fighter& fighter : team) fighter.skill = rows[row % rows.size()];
        return team;
    };
    // The seed decides everything about a fight, its teams, skills, chances and pace, so a number
    // in a failure message is enough to repeat it.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const server::Team left = armed(server::teamOf(bots[seed % bots.size()]), seed);
        // Every third fight sets bot against bot; the others meet the enemies of a stage, with the
        // first number of their progress running from 1 to 6.
        const server::Team right =
            armed(seed % 3 == 0 ? server::teamOf(bots[(seed * 7) % bots.size()])
                                : server::stageEnemies(StageType::TYPE_COMMON, packProgress(1 + seed % 6, 1, 3)),
                  seed * 7);
        const server::Outcome outcome = simulated(left, right, seed);
        // Gathered from the films and not from the rows dealt out, since a row that was given to a
        // team may never be used in the fight.
        for (const FilmRecord& film : outcome.films) {
            if (film.skill.skillId) skillsSeen.insert(*film.skill.skillId);
        }
        // Odd seeds run at double speed and even ones at the normal pace, so both are held to the
        // same hit points.
        speedState().battleSpeedUpState = static_cast<int>(seed % 2);
        replay(outcome, {.requestBattleType = BattleRequestType::TYPE_AREA});
        robot.waitUntil([] { return Battle::inst->isFinishedBattle(); }, kLongestFight);
        for (const Side side : {SIDE_LEFT, SIDE_RIGHT}) {
            for (const FormationUnit& unit : outcome.after.at(side)) {
                const BattleSprite* sprite = Battle::inst->findUnit(positionId(side, unit.slot));
                ASSERT_TRUE(sprite);
                // The screen adds up its blows film by film, while the simulator keeps its own
                // account. They agree at the end only if each blow landed exactly once.
                EXPECT_EQ(sprite->hp(), unit.hp) << "fight " << seed << ", " << unit.name;
                EXPECT_EQ(sprite->isDead(), unit.hp == 0) << "fight " << seed << ", " << unit.name;
            }
        }
    }
    // Makes sure that the fights above really covered the whole table: a new row that no seed
    // brings into play fails here.
    for (const server::SkillRow& row : rows) EXPECT_TRUE(skillsSeen.contains(row.look)) << row.name;
}

}  // namespace
}  // namespace velmoran

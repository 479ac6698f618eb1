/*
 * Plays the treasure mode: a ladder of bosses, the fight, the reveal of its prize and the card
 * game of peeks and flips that follows. The state lives in seizeData(), which outlasts the window,
 * so tests push sync messages or set its flags while the window is closed and then open it on that
 * state. With seizeTreasure_battleResult set and a prize at hand the window reveals the prize
 * first; otherwise an open game leads straight to the cards. The tests wait for the cards to be
 * shown, start the shuffle and let it end before they touch one.
 */
#include "features/modes/seize/seize_treasure.h"

#include "content/amount.h"
#include "features/battle/battle_result.h"
#include "features/hub/home_layer.h"
#include "features/modes/seize/seize_cards.h"
#include "features/modes/seize/seize_data.h"
#include "features/modes/seize/seize_reveal.h"
#include "model/battle_context.h"
#include "model/player.h"
#include "support/journey.h"
#include "ui/bag/bag_grid.h"
#include "ui/buttons.h"
#include "ui/flip_card.h"
#include "ui/list.h"

namespace velmoran {
namespace {

// The most that a test waits for a fight to play out, not a time that is spent each run.
constexpr Seconds kLongestFight = 600;
// How long the shuffle runs after the start button; tests add a little to it before they read the
// mode or tap a card.
constexpr Seconds kShuffle = 2.3;

class SeizeJourney : public Journey {
protected:
    SeizeJourney() : Journey("seize_treasure") {}

    // Goes by way of the activity window on the hub. The instance can exist before its contents
    // do, so isBuilt() is awaited too.
    void openWindow() {
        robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2);
        robot.tap("夺宝").tap(strings::skyact_enterActivit);
        robot.waitUntil([] { return SeizeTreasure::inst && SeizeTreasure::inst->isBuilt(); }).wait(0.5);
    }

    // Null both without a window and with a window that has no cards, so it can be polled in
    // either case. It is fetched anew for each use, since the game is destroyed when it ends.
    static SeizeCardGame* game() { return SeizeTreasure::inst ? SeizeTreasure::inst->cardGame() : nullptr; }

    /// Fights the selected boss and waits for the hub to open the window again on it.
    void winFight() {
        robot.tap(Resource::RES_SEIZE_PK);
        waitForScene(SCENE_ID_BATTLE);
        robot.waitUntil([] { return isUp<route::Home>() && SeizeTreasure::inst; }, kLongestFight);
    }

    // Positions count from 1, as they do in the server's card states. The tap goes to the point at
    // the card's middle.
    void tapCard(int position) { robot.tapAt(middleOf(robot.find(Target::of<QFlipCard>().nth(position)))); }
};

TEST_F(SeizeJourney, AWonFightRevealsThePrizeAndDealsCardsThatArePeekedAtAndFlipped) {
    enterHub(veteran().withPremium(500).withStagesPassed(48));
    openWindow();
    robot.screenshot("ladder");
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 1) << "the first boss when the second is locked";
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_pktimes(0, 5)));
    // A locked boss explains itself but does not take the selection, which the next check
    // confirms.
    robot.tap("45级").waitFor(strings::seizeTreasure_locktip(45));
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 1);

    winFight();
    EXPECT_FALSE(BattleResult::inst) << "a win skips the result panel";
    robot.wait(1.2).screenshot("reveal");
    EXPECT_TRUE(robot.sees("1级生命宝石x2"));
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 1);
    // The reveal is left to end by itself here, hence the limit of 8 seconds; other tests tap it
    // away.
    robot.waitUntil([] { return game() && game()->shown(); }, 8).wait(0.3);
    robot.screenshot("cards");
    EXPECT_EQ(robot.count(Target::of<QFlipCard>()), 5);

    robot.tap(Resource::RES_SEIZE_STARTBTN).wait(kShuffle + 0.2);
    robot.screenshot("shuffled");
    // isPeek() is an optional that is empty when neither mode applies. The fallback is the failing
    // value each time, false here and true where flipping is expected, so an empty one never
    // passes for a mode.
    ASSERT_TRUE(game()->isPeek().value_or(false)) << "VIP6 peeks twice for free";
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_flip_peek_times(0, 2)));

    tapCard(1);
    robot.waitUntil([] { return seizeData().cardPeekTimes == 1; }).wait(0.7).screenshot("peeked");
    // The first peek is left to end by itself. The second is cut short below by a tap in the
    // screen's corner.
    robot.wait(3.2);
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_flip_peek_times(1, 2)));
    tapCard(2);
    robot.waitUntil([] { return seizeData().cardPeekTimes == 2; }).wait(0.7);
    robot.tapAt({30, 30}).wait(1.2);
    EXPECT_FALSE(game()->isPeek().value_or(true)) << "the free peeks are used";
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_flip_times(0, 4)));

    // Read after the free peeks, so that the difference is the flip alone: the first costs 10 and
    // the next would cost 20.
    const int64_t premium = player().currency;
    tapCard(3);
    robot.waitUntil([] { return seizeData().cardFlipTimes == 1; }).wait(0.8).screenshot("flipped");
    EXPECT_EQ(player().currency, premium - 10);
    EXPECT_EQ(seizeData().cardNeedCoins, 20);
    EXPECT_THAT(reportedUses(), testing::Not(testing::Contains(testing::HasSubstr("天币"))))
        << "a flip reports nothing";
    // Taps the card that was just flipped. The count stays at 1 after two peeks and one flip, so
    // peeks are not sent with this request.
    tapCard(3);
    robot.wait(0.5).screenshot("flipped_tip");
    EXPECT_EQ(server.requests<SEIZE_TREASURE_CARD_REQUEST>().size(), 1) << "a flipped card shows its prize's tip";
    robot.tapAt({30, 30}).wait(0.3);

    // Leaving with flips unused asks first. Cancelling must keep the game, and only the second
    // answer ends it.
    robot.tap(strings::jianbao_back).waitFor(strings::seizeTreasure_closetip);
    robot.tap(strings::sys_cancel).wait(0.3);
    EXPECT_TRUE(game());
    robot.tap(strings::jianbao_back).waitFor(strings::seizeTreasure_closetip).tap(strings::sys_ok);
    // The game goes first, then the time for the next boss to unlock on the ladder, which the
    // checks below rely on.
    robot.waitUntil([] { return !game(); }).wait(2.5);
    robot.screenshot("after_cards");
    EXPECT_EQ(server.requests<SEIZE_TREASURE_CARD_CLOSE>().size(), 1);
    EXPECT_FALSE(seizeData().seizeTreasure_battleResult);
    EXPECT_EQ(seizeData().boss(2)->state, BossLock::Open) << "the unlock has played";
    robot.tap("45级").wait(0.3);
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 2);

    // The reveal was the hub's to show once: a fight refused from here returns to the bare hub, as any does.
    server.refuseNext<SEIZE_TREASURE_BATTLE_REQUEST>("今日挑战次数已用完");
    robot.tap(Resource::RES_SEIZE_PK).waitFor("今日挑战次数已用完");
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    EXPECT_FALSE(SeizeTreasure::inst);
}

// Builds the cards in the order given, so the first pair is position 1. The number beside each
// name is its tag, which the game compares with maxtypelist to mark the best cards.
SeizePrizeGroup cardsOf(std::initializer_list<std::pair<std::string, int8_t>> cards) {
    SeizePrizeGroup group;
    for (const auto& [name, tag] : cards) group.items.push_back({tag, {.count = 1, .name = name, .iconId = 642}});
    return group;
}

TEST_F(SeizeJourney, AGameLeftOpenComesBackWithoutARevealAndARefusedPeekLiftsTheBlock) {
    enterHub(veteran().withStagesPassed(48));
    server.push(
        SEIZE_TREASURE_SYNC_CARD{.cardPeekTimes = 2,
                                 .cardFlipTimes = 1,
                                 .cardNeedCoins = 20,
                                 .maxtypelist = {3, 4},
                                 .cards = cardsOf({{"甲", 1}, {"乙", 3}, {"丙", 2}, {"丁", 4}, {"戊", 1}}),
                                 .states = {{1, CardState::FaceDown}, {4, CardState::Flipped}, {5, CardState{1}}}});
    robot.waitUntil([] { return seizeData().seizeTreasure_flipCard; });
    // The tags are 1, 3, 2, 4, 1 and the best ones 3 and 4, so the second and fourth cards are
    // marked.
    EXPECT_EQ(seizeData().cardMaxType, (std::vector<bool>{false, true, false, true, false})) << "either best tag";
    // Position 5 came with state 1, which is neither face down nor flipped, and is left out.
    EXPECT_EQ(seizeData().cardFinishFlipPos, std::vector<int>{4}) << "only state 2 is flipped";

    openWindow();
    ASSERT_TRUE(game()) << "straight to the cards";
    EXPECT_FALSE(robot.sees(Resource::RES_ACTIVE_AWARDBG)) << "no reveal";
    EXPECT_FALSE(SeizeTreasure::inst->pkBtn->hasTouchListener()) << "while a game is open";
    robot.waitUntil([] { return game()->shown(); }, 8);
    robot.tap(Resource::RES_SEIZE_STARTBTN).wait(kShuffle + 0.8);
    robot.screenshot("reopened");
    // Both of VIP 6's free peeks are used already, so the game goes on with flipping.
    EXPECT_FALSE(game()->isPeek().value_or(true));
    EXPECT_TRUE(robot.sees("丁")) << "the card flipped before shows again";

    // Set before the tap, so that the first card's request is the one refused. Cards take no
    // further tap while an answer is pending; a second request can only go out if the refusal
    // ended that.
    server.refuseNext<SEIZE_TREASURE_CARD_REQUEST>("天币不足");
    tapCard(1);
    robot.waitFor("天币不足").wait(0.3);
    tapCard(2);
    robot.wait(0.3);
    EXPECT_EQ(server.requests<SEIZE_TREASURE_CARD_REQUEST>().size(), 2) << "the refusal lifted the block";
}

TEST_F(SeizeJourney, AnotherRoleForgetsTheLadderAndTheGameOfTheLast) {
    enterHub(veteran().withStagesPassed(48));
    // Fills the state with values that all differ from the fresh ones, so that a field left over
    // from this role would show in the checks.
    server.push(SEIZE_TREASURE_SYNC_CARD{.cards = cardsOf({{"甲", 1}})});
    server.push(SEIZE_TREASURE_SYNC_UNLOCK{3});
    robot.waitUntil([] { return seizeData().seizeTreasure_flipCard; });
    seizeData().seizeTreasure_battleResult = true;
    seizeData().seizeTreasure_openCardId = 4;

    // The handle empties when this hub is destroyed. Waiting for that and for a new instance keeps
    // the checks from reading while the old role's hub is still up.
    const Handle<HomeLayer> before = HomeLayer::inst;
    enterHub(newRole());
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    EXPECT_FALSE(seizeData().seizeTreasure_flipCard);
    EXPECT_TRUE(seizeData().cardData.empty());
    EXPECT_EQ(seizeData().seizeTreasure_newUnlock, -1);
    EXPECT_EQ(seizeData().seizeTreasure_openCardId, 1);
    EXPECT_FALSE(seizeData().seizeTreasure_battleResult);
}

TEST_F(SeizeJourney, ALockedFirstBossShowsShutAndAFateIsRevealedWithItsOwnPicture) {
    enterHub(veteran().withStagesPassed(48).withVip(0));
    openWindow();
    SEIZE_TREASURE_OPEN_RESPONSE locked{.curPkTimes = 0, .maxPkTimes = 5};
    locked.bosses.push_back({.id = 1,
                             .lvPicName = "../../x",
                             .level = 40,
                             .state = BossLock::Locked,
                             .portraitId = 323,
                             .monsterName = "红孩儿",
                             .maxLv = 3});
    robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>())).waitUntilGone(Target::of<SeizeTreasure>());
    // Cleared after the window has closed and before the push: a clearing that came later would
    // wipe the new ladder as well.
    seizeData() = {};
    server.push(locked);
    robot.wait(0.2);
    open(route::SeizeTreasure{});
    robot.waitUntil([] { return SeizeTreasure::inst && SeizeTreasure::inst->isBuilt(); }).wait(0.3);
    robot.screenshot("first_locked");
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 1);
    EXPECT_FALSE(SeizeTreasure::inst->pkBtn->hasTouchListener());
    EXPECT_TRUE(robot.sees(Resource::RES_SEIZE_ACTIVE("1"))) << "a picture name that ends in no digit picks the first";
    robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>())).waitUntilGone(Target::of<SeizeTreasure>());

    // A won fight whose prize is a fate reveals the fate; the card game then waits for a VIP level.
    Fate fate{.baseId = 3003, .name = "铜铃", .iconId = 3003, .count = 1};
    server.push(SEIZE_TREASURE_SYNC_WIN_PRIZE{{.fates = {{0, fate}}}});
    // Both messages are pushed and given a moment to arrive before the window opens, since it
    // decides between reveal and cards as it opens.
    server.push(SEIZE_TREASURE_SYNC_CARD{.cards = cardsOf({{"甲", 1}, {"乙", 1}})});
    robot.wait(0.2);
    // No fight was played here, so the flag that a won one leaves is set by hand; without it the
    // window would skip the reveal.
    seizeData().seizeTreasure_battleResult = true;
    open(route::SeizeTreasure{});
    robot.wait(1.2).screenshot("fate_reveal");
    EXPECT_TRUE(robot.sees(getItemResName(3003)));
    EXPECT_TRUE(robot.sees("铜铃x1"));
    // Taps the reveal away instead of waiting for its end.
    robot.tapAt({30, 30});
    robot.waitUntil([] { return game() && game()->shown(); }, 8).wait(0.3);
    robot.screenshot("no_vip");
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_novip(3)));
    // The listener sits on the button that holds the picture, hence the parent.
    EXPECT_FALSE(robot.find(Resource::RES_SEIZE_STARTBTN).parent()->hasTouchListener());
    // The counters still say that peeks are left, so the game asks before it ends.
    robot.tap(strings::jianbao_back).waitFor(strings::seizeTreasure_closetip).tap(strings::sys_ok);
    robot.waitUntil([] { return !game(); });
    EXPECT_EQ(server.requests<SEIZE_TREASURE_CARD_CLOSE>().size(), 1);
}

/// Six open bosses and a locked seventh, the sixth with two companions to win and the others a gem.
SEIZE_TREASURE_OPEN_RESPONSE farLadder() {
    SEIZE_TREASURE_OPEN_RESPONSE ladder{.curPkTimes = 0, .maxPkTimes = 5};
    const ItemRecord gem{.count = 2, .name = "宝石", .quality = 3, .iconId = 642};
    for (int8_t id = 1; id <= 7; ++id) {
        ladder.bosses.push_back({.id = id,
                                 .lvPicName = "boss_1",
                                 .level = 30 + id,
                                 .state = id < 7 ? BossLock::Open : BossLock::Locked,
                                 .portraitId = 323,
                                 .monsterName = "妖" + std::to_string(id),
                                 .maxLv = 3,
                                 .win = {.items = {{0, gem}}}});
    }
    // Index 5 is boss 6. Its two companions stand on either side of the limit for the glow,
    // quality 2 without it and quality 3 with it.
    ladder.bosses[5].win = {
        .companions = {{0, {.compID = 323, .compQuality = 2}}, {0, {.compID = 323, .compQuality = 3}}}};
    return ladder;
}

TEST_F(SeizeJourney, TheLadderOpensInViewOnItsLastOpenBossAndEachCellShowsItsOwnPrize) {
    enterHub(veteran().withStagesPassed(48));
    openWindow();
    robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>())).waitUntilGone(Target::of<SeizeTreasure>());
    seizeData() = {};
    // Follows the clearing, so that the window opens on this ladder alone.
    server.push(farLadder());
    robot.wait(0.2);
    open(route::SeizeTreasure{});
    robot.waitUntil([] { return SeizeTreasure::inst && SeizeTreasure::inst->isBuilt(); }).wait(0.5);
    robot.screenshot("far_boss");
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 6);
    // Being selected is not enough: the middle of the boss's cell must also lie within the visible
    // part of the list.
    const Rect list = robot.find(Target::of<QList>().in(Target::of<SeizeTreasure>())).worldBounds();
    EXPECT_TRUE(list.contains(robot.find("36级").worldBounds().center())) << "the list scrolls to its boss";

    robot.find(Target::of<QBagGrid>());
    QBagGrid* found = nullptr;
    for (Node* grid : Target::of<QBagGrid>().in(Target::of<SeizeTreasure>()).findAll()) {
        // The win grid is told from others by its two cells, as many as boss 6 has companions, the
        // longest win list of this ladder.
        if (auto* cells = dynamic_cast<QBagGrid*>(grid); cells->getCellCount() == 2) found = cells;
    }
    ASSERT_NE(found, nullptr) << "the win grid, as long as the longest win list";
    QBagGrid& wins = *found;
    // A column is one cell and the padding before it. Three of them and a last padding make the
    // full width.
    constexpr float kColumn = QBagCell::STD_WIDTH + QBagCell::STD_PADDING;
    EXPECT_FLOAT_EQ(wins.pageview->w(), kColumn * 3 + QBagCell::STD_PADDING) << "three columns for two prizes";
    EXPECT_EQ(wins.getCell(1)->childByTag(kEffectTag), nullptr) << "a companion glows from above quality 2";
    ASSERT_NE(wins.getCell(2)->childByTag(kEffectTag), nullptr);
    EXPECT_FLOAT_EQ(wins.getCell(2)->childByTag(kEffectTag)->scaleX(), 5.0f / 3);
    EXPECT_FLOAT_EQ(wins.getCell(1)->icon->scaleX(), 0.6f);
    // w() leaves the scale out, so the picture's own width is compared here and the 0.6
    // separately.
    EXPECT_FLOAT_EQ(wins.getCell(1)->icon->w(), pictureSize(Figure(323).head()).width)
        << "a head at 0.6 of its own size";

    // Boss 5 has a single gem, so the same cells are filled again. The first must drop the
    // companion's scale and glow by the gem's own quality of 3, and the second is hidden, not
    // removed.
    robot.tap("35级").wait(0.3);
    EXPECT_EQ(SeizeTreasure::inst->selectIndex(), 5);
    EXPECT_FLOAT_EQ(wins.getCell(1)->icon->scaleX(), 1) << "an item after a companion, at its own size";
    EXPECT_NE(wins.getCell(1)->childByTag(kEffectTag), nullptr);
    EXPECT_FALSE(wins.getCell(2)->isVisible());
}

TEST_F(SeizeJourney, AResourcePrizeShowsTheAmountOfItsDescriptionOrItsCountWhenThatIsNoNumber) {
    enterHub(veteran().withStagesPassed(48));
    openWindow();
    robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>())).waitUntilGone(Target::of<SeizeTreasure>());
    // In the first case the description holds 20000, which is shown in place of the count of 3. In
    // the second it is thirty nines, far past the largest 64-bit number, so the count is shown.
    for (const auto& [desc, shown] : {std::pair{std::string("获得20000铜钱"), returnResNum(20000) + "铜钱"},
                                      {std::string(30, '9'), std::string("3铜钱")}}) {
        const ItemRecord copper{.count = 3, .name = "铜钱", .type = ITEM_TYPE_RESOUSE, .desc = desc, .iconId = 642};
        server.push(SEIZE_TREASURE_SYNC_WIN_PRIZE{{.items = {{0, copper}}}});
        server.push(SEIZE_TREASURE_SYNC_CARD{.cards = cardsOf({{"甲", 1}})});
        robot.wait(0.2);
        // Set again in each round, because ending the card game clears it and the next reveal
        // depends on it.
        seizeData().seizeTreasure_battleResult = true;
        open(route::SeizeTreasure{});
        robot.wait(1.2);
        EXPECT_TRUE(robot.sees(shown)) << desc;
        robot.tapAt({30, 30});
        robot.waitUntil([] { return game() && game()->shown(); }, 8).wait(0.3);
        robot.tap(strings::jianbao_back);
        // The question comes only while turns are left, so it is answered only if it is there.
        if (robot.sees(strings::seizeTreasure_closetip)) robot.tap(strings::sys_ok);
        robot.waitUntil([] { return !game(); });
        // The window has to close in each round, since the reveal is played on opening.
        robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>()))
            .waitUntilGone(Target::of<SeizeTreasure>());
    }
}

TEST_F(SeizeJourney, ARefusedFightReturnsToTheHub) {
    enterHub(veteran().withStagesPassed(48));
    openWindow();
    server.refuseNext<SEIZE_TREASURE_BATTLE_REQUEST>("今日挑战次数已用完");
    robot.tap(Resource::RES_SEIZE_PK).waitFor("今日挑战次数已用完");
    waitForScene(SCENE_ID_HOME);
    // A fight that never began leaves nothing of this mode behind: the context is back to an
    // ordinary stage, and no win waits to be revealed.
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    EXPECT_FALSE(seizeData().seizeTreasure_battleResult);
}

TEST_F(SeizeJourney, AWinWithoutAPrizeGoesStraightToTheCardsWhoseCounterStandsWhenTheCountsFitNoMode) {
    enterHub(veteran().withStagesPassed(48));
    openWindow();
    robot.tap(Target::of<QButtonClose>().in(Target::of<SeizeTreasure>())).waitUntilGone(Target::of<SeizeTreasure>());
    // An empty prize: although the flag below says that a fight was won, there is nothing to
    // reveal, so the cards must be up within two seconds.
    server.push(SEIZE_TREASURE_SYNC_WIN_PRIZE{});
    // More peeks and flips used than VIP6 allows: neither mode, and the counter says what the game began with.
    server.push(SEIZE_TREASURE_SYNC_CARD{
        .cardPeekTimes = 3, .cardFlipTimes = 5, .cards = cardsOf({{"甲", 1}, {"乙", 1}, {"丙", 1}})});
    robot.wait(0.2);
    seizeData().seizeTreasure_battleResult = true;
    open(route::SeizeTreasure{});
    robot.waitUntil([] { return game() != nullptr; }, 2);
    EXPECT_FALSE(robot.sees(Resource::RES_ACTIVE_AWARDBG));
    robot.waitUntil([] { return game()->shown(); }, 8);
    EXPECT_EQ(robot.count(Target::of<QFlipCard>()), 3);
    robot.tap(Resource::RES_SEIZE_STARTBTN).wait(kShuffle + 0.3);
    // The optional is empty: 3 peeks are past the 2 allowed and 5 flips past the 4.
    EXPECT_FALSE(game()->isPeek());
    EXPECT_TRUE(robot.sees(strings::seizeTreasure_flip_times(5, 4)));
}

}  // namespace
}  // namespace velmoran

/*
 * Sends boss lists, battle results and card syncs to the seize model and checks the state they
 * leave behind. All messages write to one shared record, so their order matters: a battle needs
 * its boss in the list, and a card sync acts differently once bosses are there. Bosses and cards
 * are numbered from 1.
 */
#include "features/modes/seize/seize_data.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using Seize = ModelTest;

// The level follows from the id, so boss 3 can be recognised by its 33 after a later list.
SeizeBoss boss(int8_t id, BossLock state) {
    return {
        .id = id, .lvPicName = "boss_" + std::to_string(id), .level = 30 + id, .state = state, .curLv = 1, .maxLv = 3};
}

TEST_F(Seize, AShorterListKeepsTheRestAndABattleOutsideTheLadderChangesNothing) {
    receive(SEIZE_TREASURE_OPEN_RESPONSE{
        .curPkTimes = 1,
        .maxPkTimes = 5,
        .bosses = {boss(1, BossLock::Open), boss(2, BossLock::Open), boss(3, BossLock::Locked)}});
    // This reply leaves curPkTimes out, so the count falls back to 0 while bosses 2 and 3 stay.
    receive(SEIZE_TREASURE_OPEN_RESPONSE{.maxPkTimes = 5, .bosses = {boss(1, BossLock::Open)}});
    SeizeTreasureData& data = seizeData();
    ASSERT_EQ(data.bossCount(), 3);
    EXPECT_EQ(data.boss(3)->level, 33);

    // Boss 9 is not among the three, so the message is refused whole: its count of 4 must not get
    // through either.
    EXPECT_FALSE(receive(SEIZE_TREASURE_BATTLE_RESPONSE{.boss = 9, .stars = 3, .curPkTimes = 4, .result = 0}));
    EXPECT_EQ(data.curPkTimes, 0);
    EXPECT_EQ(data.curPKMonsterId, 1);
    EXPECT_FALSE(seizeData().seizeTreasure_battleResult);
    // Result 1 is a loss, yet the message is accepted and its 2 stars become the boss's current
    // level. Only result 0 sets the battle flag.
    EXPECT_TRUE(receive(SEIZE_TREASURE_BATTLE_RESPONSE{.boss = 2, .stars = 2, .curPkTimes = 2, .result = 1}));
    EXPECT_EQ(data.boss(2)->curLv, 2);
    EXPECT_FALSE(seizeData().seizeTreasure_battleResult) << "a loss";
    receive(SEIZE_TREASURE_BATTLE_RESPONSE{.boss = 2, .stars = 3, .curPkTimes = 3, .result = 0});
    EXPECT_TRUE(seizeData().seizeTreasure_battleResult);
    EXPECT_EQ(data.curPKMonsterId, 2);
    EXPECT_EQ(data.boss(0), nullptr);
}

TEST_F(Seize, TheListOpensBeforeTheFirstLockedBossAndAnUnlockPlaysOnce) {
    SeizeTreasureData& data = seizeData();
    // The expected number is the position just before the first locked boss: 3 when the fourth is
    // locked, 0 when the first is. With none locked the list opens at 1.
    const std::pair<std::vector<BossLock>, int> rows[] = {
        {{BossLock::Open, BossLock::Open, BossLock::Open}, 1},
        {{BossLock::Open, BossLock::NewlyUnlocked, BossLock::Open, BossLock::Locked}, 3},
        {{BossLock::Locked, BossLock::Open}, 0},
    };
    for (const auto& [states, opening] : rows) {
        // The rows share one model, and ids are taken from the current count, so each must start
        // empty.
        data.prizeData.clear();
        for (const BossLock state : states)
            data.prizeData.push_back({.id = int8_t(data.bossCount() + 1), .state = state});
        EXPECT_EQ(data.getMonsterUnLockMaxID(), opening);
    }
    data.prizeData = {{.id = 1, .state = BossLock::NewlyUnlocked}, {.id = 2, .state = BossLock::Locked}};
    EXPECT_EQ(data.isMonsterLockState(1), 1) << "state 1 without a pending unlock";
    EXPECT_EQ(data.isMonsterLockState(2), -1);
    // The pending unlock changes the answer for boss 2 from -1 to 2, although its stored state is
    // still Locked.
    data.seizeTreasure_newUnlock = 2;
    EXPECT_EQ(data.isMonsterLockState(2), 2);
    EXPECT_TRUE(data.isMonsterLock(2)) << "until its animation ends";
    EXPECT_FALSE(data.isMonsterLock(1));
    EXPECT_EQ(MonsterData{.lvPicName = "boss_7"}.rowPicture(), "7");
    // A name that is not boss_ followed by a usable number falls back to picture 1, so text from
    // the reply does not end up in a file name.
    EXPECT_EQ(MonsterData{.lvPicName = "../../a"}.rowPicture(), "1");
    EXPECT_EQ(MonsterData{.lvPicName = "boss_0"}.rowPicture(), "1");
}

TEST_F(Seize, ACardSyncLightsEveryBestTagAndCountsOnlyFlippedCards) {
    SEIZE_TREASURE_SYNC_CARD sync{.maxtypelist = {3, 4}};
    // The tags are out of order so that tag and position differ: the best types 3 and 4 sit at
    // positions 2 and 4.
    for (const int8_t tag : {1, 3, 2, 4}) sync.cards.items.push_back({tag, {.itemId = tag}});
    sync.cards.fates.push_back({3, {}});
    // Card 2 is in another state than flipped and must be missing from the finished positions.
    sync.states = {{1, CardState::Flipped}, {2, CardState{1}}, {4, CardState::Flipped}};
    receive(sync);
    SeizeTreasureData& data = seizeData();
    EXPECT_EQ(data.cardData.size(), 4) << "fates are no cards";
    EXPECT_EQ(data.cardMaxType, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(data.cardFinishFlipPos, (std::vector<int>{1, 4}));
    EXPECT_TRUE(data.seizeTreasure_flipCard) << "before the bosses came";

    // With a boss in the list, the next sync must leave the flip flag as it is.
    data.prizeData.push_back({.id = 1});
    data.seizeTreasure_flipCard = false;
    receive(SEIZE_TREASURE_SYNC_CARD{.cards = sync.cards});
    EXPECT_FALSE(data.seizeTreasure_flipCard);
    EXPECT_EQ(data.cardMaxType, (std::vector<bool>(4, false))) << "no best type lights none";

    // The open card id picks the place to write, counted from 1: 7 lies beyond the four cards,
    // while 2 replaces cardData[1].
    data.seizeTreasure_openCardId = 7;
    putCard(SeizePrizeGroup{.items = {{1, {.itemId = 99}}}});
    EXPECT_EQ(data.cardData[3].itemId, 4) << "a card outside the game changes nothing";
    data.seizeTreasure_openCardId = 2;
    putCard(SeizePrizeGroup{.items = {{1, {.itemId = 99}}}});
    EXPECT_EQ(data.cardData[1].itemId, 99);
}

}  // namespace
}  // namespace velmoran

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/prize.h"
#include "protocol/seize.h"

namespace velmoran {

/// A group of prizes as the screen shows it: the records and their counts by kind.
struct SeizePrizes {
    std::vector<Prize> prizes;  // the items, then the fates, then the companions
    int itemSize = 0;
    int fateSize = 0;
    int companionSize = 0;
};

/// A boss of the ladder.
struct MonsterData {
    int8_t id = 0;
    std::string lvPicName;
    int32_t level = 0;
    BossLock state{};
    int32_t portraitId = 0;
    int32_t monsterLv = 0;
    std::string monsterName;
    int8_t curLv = 0;
    int8_t maxLv = 0;
    SeizePrizes win;
    SeizePrizes other;

    /// The number of the boss's row picture: the last character of its picture name, when that is a digit from 1.
    std::string rowPicture() const;
};

/// The seize-treasure mode as its replies told it, for this role. Bosses are kept by their place in the ladder, from
/// 1, which is also their id; a shorter list leaves the rest.
struct SeizeTreasureData {
    std::vector<MonsterData> prizeData;
    int curPkTimes = 0;
    int maxPkTimes = 0;
    int curPKMonsterId = 1;
    std::vector<Prize> prize;  // the last win's
    // The card game under way.
    std::vector<ItemRecord> cardData;  // by card, from 0
    std::vector<bool> cardMaxType;     // by card: its tag is a best one
    std::vector<int8_t> maxtypelist;
    int cardPeekTimes = 0;
    int cardFlipTimes = 0;
    int32_t cardNeedCoins = 0;
    std::vector<int> cardFinishFlipPos;  // from 1

    int seizeTreasure_newUnlock = -1;     // the boss that the last unlock named, -1 for none
    int seizeTreasure_openCardId = 1;     // the card of the last peek or flip
    bool seizeTreasure_flipCard = false;  // a card game was reported before the bosses came
    /// A fight was won, and the reveal and the card game after it have not ended.
    bool seizeTreasure_battleResult = false;

    /// Null outside the ladder.
    MonsterData* boss(int position);
    const MonsterData* boss(int position) const;
    int bossCount() const { return static_cast<int>(prizeData.size()); }

    /// The boss's id when its unlock is still to play, else -1.
    int isMonsterLockState(int position) const;
    bool isMonsterLock(int position) const;
    /// The boss before the first locked one; the first when none is locked.
    int getMonsterUnLockMaxID() const;
    /// Null outside the cards.
    const ItemRecord* getCardItemInfo(int position) const;
    bool isBest(int8_t tag) const;
};

inline SeizeTreasureData& seizeData() {
    return roleState<SeizeTreasureData>();
}

SeizePrizes loadPrize(const SeizePrizeGroup& group);

void apply(const SEIZE_TREASURE_OPEN_RESPONSE& reply);
/// False for a boss outside the ladder, which changes nothing.
bool apply(const SEIZE_TREASURE_BATTLE_RESPONSE& reply);
void apply(const SEIZE_TREASURE_SYNC_WIN_PRIZE& reply);
void apply(const SEIZE_TREASURE_SYNC_CARD& reply);
/// Puts the card's prize in its place, when the screen is up to show it.
void putCard(const SeizePrizeGroup& card);

}  // namespace velmoran

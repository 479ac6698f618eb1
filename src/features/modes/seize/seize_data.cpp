/*
 * Turns server replies into the mode's state for the current role and answers questions about that
 * state. The apply overloads and putCard write the struct that seizeData() returns, and the
 * lookups read it for the window and its rows. Positions count from 1 while the vectors count from
 * 0, so the lookups do the conversion. Order matters for the cards: a card sync has to fill
 * cardData before putCard can replace a card in it.
 */
#include "features/modes/seize/seize_data.h"

#include <algorithm>

namespace velmoran {

std::string MonsterData::rowPicture() const {
    // A name ending in "3" gives "3"; an empty name, or one ending in "0" or a letter, gives "1".
    const char last = lvPicName.empty() ? '1' : lvPicName.back();
    // The tablets are numbered; anything else would name a file of the server's making.
    return std::string(1, last >= '1' && last <= '9' ? last : '1');
}

MonsterData* SeizeTreasureData::boss(int position) {
    return position >= 1 && position <= bossCount() ? &prizeData[size_t(position - 1)] : nullptr;
}

const MonsterData* SeizeTreasureData::boss(int position) const {
    return const_cast<SeizeTreasureData&>(*this).boss(position);
}

int SeizeTreasureData::isMonsterLockState(int position) const {
    const MonsterData* monster = boss(position);
    if (!monster) return -1;
    // Two signals count, the state sent with the ladder and the id named by a later unlock
    // message, so an unlock plays even if the stored state still says locked.
    return monster->state == BossLock::NewlyUnlocked || monster->id == seizeTreasure_newUnlock ? monster->id : -1;
}

bool SeizeTreasureData::isMonsterLock(int position) const {
    const MonsterData* monster = boss(position);
    // A position outside the ladder counts as locked, so callers may ask before checking that the
    // boss exists.
    return !monster || monster->state == BossLock::Locked;
}

int SeizeTreasureData::getMonsterUnLockMaxID() const {
    for (int position = 1; position <= bossCount(); ++position) {
        // With the first lock at 4 the result is 3. A locked first boss gives 0, which is no valid
        // position, so the caller has to raise it to 1.
        if (isMonsterLock(position)) return position - 1;
    }
    return 1;
}

const ItemRecord* SeizeTreasureData::getCardItemInfo(int position) const {
    return position >= 1 && position <= std::ssize(cardData) ? &cardData[size_t(position - 1)] : nullptr;
}

bool SeizeTreasureData::isBest(int8_t tag) const {
    return std::ranges::find(maxtypelist, tag) != maxtypelist.end();
}

SeizePrizes loadPrize(const SeizePrizeGroup& group) {
    SeizePrizes out{.itemSize = int(group.items.size()),
                    .fateSize = int(group.fates.size()),
                    .companionSize = int(group.companions.size())};
    // The loops keep the order that the counts describe: with 2 items and 1 fate, prizes[2] is the
    // fate and companions start at index 3.
    for (const auto& item : group.items) out.prizes.emplace_back(item.record);
    for (const auto& fate : group.fates) out.prizes.emplace_back(fate.record);
    for (const auto& companion : group.companions) out.prizes.emplace_back(companion.record);
    return out;
}

void apply(const SEIZE_TREASURE_OPEN_RESPONSE& reply) {
    SeizeTreasureData& data = seizeData();
    data.curPkTimes = reply.curPkTimes;
    data.maxPkTimes = reply.maxPkTimes;
    // The list only grows here. Resizing can move the bosses in memory, so a MonsterData pointer
    // must not be kept across replies.
    if (data.prizeData.size() < reply.bosses.size()) data.prizeData.resize(reply.bosses.size());
    for (size_t place = 0; place < reply.bosses.size(); ++place) {
        const SeizeBoss& boss = reply.bosses[place];
        data.prizeData[place] = {.id = boss.id,
                                 .lvPicName = boss.lvPicName,
                                 .level = boss.level,
                                 .state = boss.state,
                                 .portraitId = boss.portraitId,
                                 .monsterLv = boss.monsterLv,
                                 .monsterName = boss.monsterName,
                                 .curLv = boss.curLv,
                                 .maxLv = boss.maxLv,
                                 .win = loadPrize(boss.win),
                                 .other = loadPrize(boss.other)};
    }
}

bool apply(const SEIZE_TREASURE_BATTLE_RESPONSE& reply) {
    SeizeTreasureData& data = seizeData();
    MonsterData* boss = data.boss(reply.boss);
    // Checked before the first write, so a refused reply leaves the challenge count and the
    // current boss as they were.
    if (!boss) return false;
    boss->curLv = reply.stars;
    data.curPkTimes = reply.curPkTimes;
    data.curPKMonsterId = reply.boss;
    if (reply.result == SEIZE_TREASURE_BATTLE_RESPONSE::kWon) seizeData().seizeTreasure_battleResult = true;
    return true;
}

void apply(const SEIZE_TREASURE_SYNC_WIN_PRIZE& reply) {
    seizeData().prize = loadPrize(reply.prize).prizes;
}

void apply(const SEIZE_TREASURE_SYNC_CARD& reply) {
    SeizeTreasureData& data = seizeData();
    data.cardPeekTimes = reply.cardPeekTimes;
    data.cardFlipTimes = reply.cardFlipTimes;
    data.cardNeedCoins = reply.cardNeedCoins;
    // Has to be stored before the card loop, because isBest reads this list for each card's tag.
    data.maxtypelist = reply.maxtypelist;
    data.cardData.clear();
    data.cardMaxType.clear();
    // One flag a card, lit for any top prize: a run of flags for each top tag in turn would mark by its place only
    // the cards of the first tag.
    for (const Tagged<ItemRecord>& card : reply.cards.items) {
        data.cardData.push_back(card.record);
        data.cardMaxType.push_back(data.isBest(card.tag));
    }
    data.cardFinishFlipPos.clear();
    for (const SEIZE_TREASURE_SYNC_CARD::Card& card : reply.states) {
        if (card.state == CardState::Flipped) data.cardFinishFlipPos.push_back(card.position);
    }
    if (data.prizeData.empty()) data.seizeTreasure_flipCard = true;
}

void putCard(const SeizePrizeGroup& card) {
    SeizeTreasureData& data = seizeData();
    // The card is placed by the position remembered here, not by one taken from the prize group.
    const int position = data.seizeTreasure_openCardId;
    // A card holds an item: a reply without one, or for a card that a later sync has taken away, has nowhere to put it.
    if (card.items.empty() || position < 1 || position > std::ssize(data.cardData)) return;
    data.cardData[size_t(position - 1)] = card.items.front().record;
}

}  // namespace velmoran

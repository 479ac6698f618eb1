/*
 * Carries a ladder of bosses and the card game that goes with it. The open response lists the
 * bosses, and a battle request then picks one by its place in the ladder. The card game starts
 * from a pushed state; look and card requests each name a position, and their responses bring a
 * prize group with renewed counters. One prize group type serves for wins, card offers and single
 * cards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/fields.h"
#include "protocol/item.h"
#include "protocol/message.h"

namespace velmoran {

/// A prize with the tag that the card game compares with its best types.
template <class Record>
struct Tagged {
    int8_t tag = 0;
    Record record;

    void fields(auto& io) { io(tag, record); }
};

/// The prizes of a boss, a win or a card, each kind with its own byte count.
struct SeizePrizeGroup {
    std::vector<Tagged<ItemRecord>> items;
    std::vector<Tagged<Fate>> fates;
    std::vector<Tagged<CompanionData>> companions;

    // An empty kind still takes its count byte: a group with a single item travels as 1, the
    // tagged item, 0, 0.
    void fields(auto& io) { io(list<int8_t>(items), list<int8_t>(fates), list<int8_t>(companions)); }
};

enum class BossLock : int8_t { Locked = 0, NewlyUnlocked = 1, Open = 2 };

/// A boss of the ladder.
struct SeizeBoss {
    int8_t id = 0;  // its place in the ladder, from 1
    std::string lvPicName;
    int32_t level = 0;
    BossLock state{};
    int32_t portraitId = 0;
    int32_t monsterLv = 0;
    std::string monsterName;
    int8_t curLv = 0;  // stars won
    int8_t maxLv = 0;
    SeizePrizeGroup win;
    SeizePrizeGroup other;  // what its card game offers

    // Both prize groups are written inline here, while the messages further down wrap theirs in a
    // blob, so the two forms can't be swapped.
    void fields(auto& io) {
        io(id, utf(lvPicName), level, state, portraitId, monsterLv, utf(monsterName), curLv, maxLv, win, other);
    }
};

struct SEIZE_TREASURE_OPEN_REQUEST {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_OPEN_REQUEST;
};

struct SEIZE_TREASURE_OPEN_RESPONSE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_OPEN_RESPONSE;
    int8_t curPkTimes = 0;
    int8_t maxPkTimes = 0;
    std::vector<SeizeBoss> bosses;

    // The closing list of strings has no member, but it keeps its place in the layout.
    void fields(auto& io) { io(curPkTimes, maxPkTimes, blobs<int16_t>(bosses), unused<std::vector<std::string>>()); }
};

struct SEIZE_TREASURE_BATTLE_REQUEST {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_BATTLE_REQUEST;
    // Takes a SeizeBoss::id; as those count from 1, the default 0 names no boss and must be
    // replaced before sending.
    int8_t boss = 0;

    void fields(auto& io) { io(boss); }
};

struct SEIZE_TREASURE_BATTLE_RESPONSE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_BATTLE_RESPONSE;
    // Zero means a win, so compare the result with this constant and don't test it as a truth
    // value.
    static constexpr int8_t kWon = 0;

    int8_t boss = 0;
    int8_t stars = 0;
    int8_t curPkTimes = 0;
    int8_t result = 0;

    void fields(auto& io) { io(boss, stars, curPkTimes, result); }
};

// The value 1 has no name but fits the underlying type, so a switch over the states should not
// assume just these two.
enum class CardState : int8_t { FaceDown = 0, Flipped = 2 };

/// A card game's state, pushed at its start and again at login while it is open.
struct SEIZE_TREASURE_SYNC_CARD {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_SYNC_CARD;
    struct Card {
        int8_t position = 0;  // from 1
        CardState state{};

        void fields(auto& io) { io(position, state); }
    };

    int8_t cardPeekTimes = 0;
    int8_t cardFlipTimes = 0;
    int32_t cardNeedCoins = 0;
    std::vector<int8_t> maxtypelist;  // the best tags
    SeizePrizeGroup cards;
    std::vector<Card> states;

    void fields(auto& io) {
        // The nesting differs by member: each best tag sits in a blob of its own, whereas the card
        // states share one blob around the whole list, count included.
        io(cardPeekTimes, cardFlipTimes, cardNeedCoins, list<int8_t>(maxtypelist, blob), blob(cards),
           blob(list<int8_t>(states)));
    }
};

struct SEIZE_TREASURE_LOOK_REQUEST {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_LOOK_REQUEST;
    int8_t position = 0;

    void fields(auto& io) { io(position); }
};

struct SEIZE_TREASURE_LOOK_RESPONSE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_LOOK_RESPONSE;
    // The type doesn't tell which of the three lists holds the card's prize, so a reader has to
    // check them all.
    SeizePrizeGroup card;
    int8_t cardPeekTimes = 0;

    void fields(auto& io) { io(blob(card), cardPeekTimes); }
};

struct SEIZE_TREASURE_CARD_REQUEST {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_CARD_REQUEST;
    int8_t position = 0;

    void fields(auto& io) { io(position); }
};

struct SEIZE_TREASURE_CARD_REPONSE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_CARD_REPONSE;
    SeizePrizeGroup card;
    int8_t cardFlipTimes = 0;
    int32_t cardNeedCoins = 0;

    void fields(auto& io) { io(blob(card), cardFlipTimes, cardNeedCoins); }
};

struct SEIZE_TREASURE_CARD_CLOSE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_CARD_CLOSE;
};

// The battle response has no room for prizes, so those of a win travel in this message.
struct SEIZE_TREASURE_SYNC_WIN_PRIZE {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_SYNC_WIN_PRIZE;
    SeizePrizeGroup prize;

    void fields(auto& io) { io(blob(prize)); }
};

struct SEIZE_TREASURE_SYNC_UNLOCK {
    static constexpr MessageId id = Protocol::SEIZE_TREASURE_SYNC_UNLOCK;
    int8_t boss = 0;

    void fields(auto& io) { io(boss); }
};

}  // namespace velmoran

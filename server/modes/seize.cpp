/*
 * Runs a boss ladder in which each won fight starts a card game that has to be closed before the
 * next fight. Handlers reach the role's progress through ladderOf, which first brings it up to the
 * current day, and read the bosses and prizes from one shared table. A win stores a CardGame in
 * the Ladder; peeking and flipping both pass through playable before they touch it, and closing
 * clears it. Bosses and card positions count from 1 in messages and from 0 in vectors, so most
 * handlers convert at their edge.
 */
#include "protocol/seize.h"

#include <algorithm>

#include "server/battle/battle.h"
#include "server/battle/team.h"
#include "server/calendar.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/role/privileges.h"
#include "server/role/records.h"

// Seize treasure: a ladder of bosses, each opened by a win over the one before, a few challenges a day. Every win
// adds a star, gives the boss's prize and deals its card game: five prizes shuffled face down, peeked at for free and
// flipped for premium currency as far as the VIP table allows. The game stays open until the player ends it.
namespace velmoran::server {
namespace {

// The tag travels with the card's prize into every reply that shows it.
struct CardRow {
    Prize prize;
    int8_t tag = 0;
    SAVED_FIELDS(prize, tag)
};

struct BossRow {
    std::string name;
    std::string picture;
    int32_t level = 0;
    int32_t figure = 0;
    std::vector<int32_t> enemies;
    double strength = 1;
    int8_t stars = 3;
    Prize win;
    std::vector<CardRow> cards;
    SAVED_FIELDS(name, picture, level, figure, enemies, strength, stars, win, cards)
};

// Bosses stand in ladder order: a boss's place here is also its place in Ladder::stars, so
// reordering the rows would hand saved stars to other bosses.
struct SeizeTable {
    int32_t triesADay = 0;
    int8_t bestTag = 0;
    std::vector<BossRow> bosses;
    SAVED_FIELDS(triesADay, bestTag, bosses)
};

// Loaded at the first call and kept for the life of the process, so references to its rows stay
// valid.
const SeizeTable& table() {
    static const SeizeTable rows = loadData<SeizeTable>("seize");
    return rows;
}

/// A card game under way: the boss's cards in the order dealt, and the order in which they lie after the shuffle.
struct CardGame {
    // Counted from 1, as the request gave it, so a lookup in the table subtracts 1.
    int8_t boss = 0;
    // Holds indexes into the boss's cards, not prizes: with order {2, 0, 1}, the first position
    // hides the third card. Changing a boss's cards in the table therefore changes what a saved
    // game holds.
    std::vector<int32_t> order;  // by position, the card that lies there
    std::vector<bool> flipped;   // by position
    // Peeks and flips belong to this game, not to the day, and start from 0 with the next win.
    int32_t peeks = 0;
    int32_t flips = 0;
    SAVED_FIELDS(boss, order, flipped, peeks, flips)
};

struct Ladder {
    static constexpr auto section = "seize";
    int32_t day = 0;
    int32_t tries = 0;
    std::vector<int8_t> stars;  // by boss
    std::optional<CardGame> game;
    SAVED_FIELDS(day, tries, stars, game)
};

// A new day resets only the tries; stars and an unfinished card game carry over. The resize gives
// a new role, or one saved when the table had fewer bosses, a 0 for each boss it lacks, so stars
// can be indexed by any boss of the table.
Ladder& ladderOf(Call& call) {
    Ladder& ladder = call.state<Ladder>();
    ladder.stars.resize(table().bosses.size());
    if (const int32_t day = dayNumber(call.server.clock); ladder.day != day) {
        ladder.day = day;
        ladder.tries = 0;
    }
    return ladder;
}

/// The first boss is always open, every other one after a star on the one before.
bool isOpen(const Ladder& ladder, size_t boss) {
    // The test for boss 0 must come first, since boss - 1 would wrap round there.
    return boss == 0 || ladder.stars.at(boss - 1) > 0;
}

template <class Record>
std::vector<Tagged<Record>> tagged(const std::vector<Record>& records, int8_t tag) {
    std::vector<Tagged<Record>> out;
    out.reserve(records.size());
    for (const Record& record : records) out.push_back({tag, record});
    return out;
}

SeizePrizeGroup groupOf(const Prize& prize, int8_t tag = 0) {
    const PrizeGroup<int8_t> shown = showPrize<int8_t>(prize);
    return {tagged(shown.items, tag), tagged(shown.fates, tag), tagged(shown.companions, tag)};
}

// Gathers only the items of each card's prize. cardState replaces entries by position, which needs
// every card to show exactly one item.
SeizePrizeGroup cardsOf(const BossRow& boss) {
    SeizePrizeGroup group;
    for (const CardRow& card : boss.cards) {
        const SeizePrizeGroup one = groupOf(card.prize, card.tag);
        group.items.insert(group.items.end(), one.items.begin(), one.items.end());
    }
    return group;
}

SEIZE_TREASURE_OPEN_RESPONSE opening(Call& call) {
    const Ladder& ladder = ladderOf(call);
    SEIZE_TREASURE_OPEN_RESPONSE reply{.curPkTimes = int8_t(ladder.tries), .maxPkTimes = int8_t(table().triesADay)};
    for (size_t at = 0; at < table().bosses.size(); ++at) {
        const BossRow& row = table().bosses[at];
        // The index from 0 becomes the id from 1 that a battle request sends back.
        reply.bosses.push_back({.id = int8_t(at + 1),
                                .lvPicName = row.picture,
                                .level = row.level,
                                .state = isOpen(ladder, at) ? BossLock::Open : BossLock::Locked,
                                .portraitId = row.figure,
                                .monsterLv = row.level,
                                .monsterName = row.name,
                                .curLv = ladder.stars[at],
                                .maxLv = row.stars,
                                .win = groupOf(row.win),
                                .other = cardsOf(row)});
    }
    return reply;
}

// Prices are asked for by the number of the flip to come: with 0 done it is the price of flip 1,
// with 2 done that of flip 3.
int32_t flipPrice(int32_t flipsDone) {
    return vipPrice(VIP_ID_SEIZE_TREASESURE_CARD, flipsDone + 1);
}

SEIZE_TREASURE_SYNC_CARD cardState(const CardGame& game) {
    const BossRow& boss = table().bosses.at(size_t(game.boss - 1));
    SEIZE_TREASURE_SYNC_CARD sync{.cardPeekTimes = int8_t(game.peeks),
                                  .cardFlipTimes = int8_t(game.flips),
                                  .cardNeedCoins = flipPrice(game.flips),
                                  .maxtypelist = {table().bestTag},
                                  .cards = cardsOf(boss)};
    // Positions still face down keep the entry from the table's order, which says nothing about
    // the shuffle; only flipped ones are overwritten with the card that really lies there.
    for (size_t position = 0; position < game.order.size(); ++position) {
        const bool flipped = game.flipped[position];
        sync.states.push_back({int8_t(position + 1), flipped ? CardState::Flipped : CardState::FaceDown});
        // A card flipped already shows where it lies.
        if (flipped)
            sync.cards.items[position] =
                groupOf(boss.cards.at(size_t(game.order[position])).prize, boss.cards[size_t(game.order[position])].tag)
                    .items.front();
    }
    return sync;
}

void open(Call& call, const SEIZE_TREASURE_OPEN_REQUEST& /*request*/) {
    call.reply(opening(call));
}

void fight(Call& call, const SEIZE_TREASURE_BATTLE_REQUEST& request) {
    Ladder& ladder = ladderOf(call);
    // For boss 0 this wraps to a huge index. The range checks below run before isOpen, so neither
    // stars nor bosses is read with it.
    const auto at = size_t(request.boss - 1);
    if (request.boss < 1 || at >= table().bosses.size() || !isOpen(ladder, at))
        return call.refuse("这个守卫还不能挑战");
    // A new win would overwrite the stored game, so an open one blocks every fight, even on a
    // later day.
    if (ladder.game) return call.refuse("请先结束翻牌");
    if (ladder.tries >= table().triesADay) return call.refuse("今日挑战次数已用完");
    const BossRow& boss = table().bosses[at];
    // The try is spent before the outcome is known, so a defeat costs one too.
    ++ladder.tries;
    const Outcome outcome =
        simulate(teamOf(roleOf(call)), enemyTeam(boss.enemies, boss.level, boss.strength), call.server.random);
    sendBattle(call, outcome, {.type = BattleType::TYPE_PK, .battlefield = kHeavenGateField, .prize = boss.win});
    // Must be worked out before the star is added: only a win from 0 stars opens the next boss,
    // and the last boss has none after it.
    const bool opensNext = outcome.won && ladder.stars[at] == 0 && at + 1 < table().bosses.size();
    // Stars stop at the boss's own limit: with a limit of 3, a win at 3 gives min(3, 4) = 3. Such
    // a win still earns the prize and a card game.
    if (outcome.won) ladder.stars[at] = std::min<int8_t>(boss.stars, int8_t(ladder.stars[at] + 1));
    call.reply(
        SEIZE_TREASURE_BATTLE_RESPONSE{.boss = request.boss,
                                       .stars = ladder.stars[at],
                                       .curPkTimes = int8_t(ladder.tries),
                                       .result = int8_t(outcome.won ? SEIZE_TREASURE_BATTLE_RESPONSE::kWon : 1)});
    if (!outcome.won) return;
    grant(call, boss.win);
    call.reply(SEIZE_TREASURE_SYNC_WIN_PRIZE{groupOf(boss.win)});
    // Cards are numbered from 0 and shuffled, so each lies at exactly one position; flipped needs
    // the same length as order.
    CardGame game{.boss = request.boss, .flipped = std::vector<bool>(boss.cards.size(), false)};
    for (int32_t card = 0; card < int32_t(boss.cards.size()); ++card) game.order.push_back(card);
    call.server.random.shuffle(game.order);
    ladder.game = game;
    call.reply(cardState(game));
    if (opensNext) call.reply(SEIZE_TREASURE_SYNC_UNLOCK{int8_t(request.boss + 1)});
}

/// The card at a position, when the game may play it.
std::optional<size_t> playable(Call& call, int8_t position) {
    // An empty result means that the refusal has already been sent, so callers just return. A
    // returned index is within order and not yet flipped, and a game is sure to exist.
    Ladder& ladder = ladderOf(call);
    if (!ladder.game) return call.refuse("翻牌已经结束了"), std::nullopt;
    if (stepAt(gameData().privileges.get(VIP_ID_SEIZE_TREASESURE_OPEN_CARD).paid, roleOf(call).vipLevel()) != 1) {
        return call.refuse("VIP等级不足，不能翻牌"), std::nullopt;
    }
    const auto at = size_t(position - 1);
    if (position < 1 || at >= ladder.game->order.size() || ladder.game->flipped[at]) {
        return call.refuse("这张牌不能再翻了"), std::nullopt;
    }
    return at;
}

SeizePrizeGroup cardAt(const CardGame& game, size_t at) {
    const CardRow& card = table().bosses.at(size_t(game.boss - 1)).cards.at(size_t(game.order[at]));
    return groupOf(card.prize, card.tag);
}

// Leaves the card face down, so the same position can be peeked at again, at the cost of another
// peek.
void peek(Call& call, const SEIZE_TREASURE_LOOK_REQUEST& request) {
    const std::optional<size_t> at = playable(call, request.position);
    if (!at) return;
    CardGame& game = *ladderOf(call).game;
    if (game.peeks >= vipCounter(roleOf(call), VIP_ID_SEIZE_TREASESURE_CARD).freeCount) {
        return call.refuse("偷看的次数用完了");
    }
    ++game.peeks;
    call.reply(SEIZE_TREASURE_LOOK_RESPONSE{.card = cardAt(game, *at), .cardPeekTimes = int8_t(game.peeks)});
}

// Peeks are limited by the free count of the same privilege whose pay count limits flips. The
// prize is handed over along with the price, and there is no separate grant here.
void flip(Call& call, const SEIZE_TREASURE_CARD_REQUEST& request) {
    const std::optional<size_t> at = playable(call, request.position);
    if (!at) return;
    CardGame& game = *ladderOf(call).game;
    if (game.flips >= vipCounter(roleOf(call), VIP_ID_SEIZE_TREASESURE_CARD).payCount) {
        return call.refuse("翻牌的次数用完了");
    }
    const CardRow& card = table().bosses.at(size_t(game.boss - 1)).cards.at(size_t(game.order[*at]));
    if (!payOrRefuse(call, {.premium = flipPrice(game.flips)}, card.prize)) return;
    // Reached only once the payment has gone through; a refused one leaves the card, the count and
    // the price as they were.
    game.flipped[*at] = true;
    // Counted before the reply is built, so cardNeedCoins there is the price of the following
    // flip.
    ++game.flips;
    call.reply(SEIZE_TREASURE_CARD_REPONSE{
        .card = cardAt(game, *at), .cardFlipTimes = int8_t(game.flips), .cardNeedCoins = flipPrice(game.flips)});
}

// Cards not yet flipped are given up, and fights become possible again. With no game open this
// changes nothing.
void close(Call& call, const SEIZE_TREASURE_CARD_CLOSE& /*request*/) {
    ladderOf(call).game.reset();
}

}  // namespace

void addSeizeTreasure(Server& server) {
    server.on<SEIZE_TREASURE_OPEN_REQUEST>(open);
    server.on<SEIZE_TREASURE_BATTLE_REQUEST>(fight);
    server.on<SEIZE_TREASURE_LOOK_REQUEST>(peek);
    server.on<SEIZE_TREASURE_CARD_REQUEST>(flip);
    server.on<SEIZE_TREASURE_CARD_CLOSE>(close);
    // A card game left open comes back at the next login.
    server.hooks.on<LoggedIn>([](Call& call, LoggedIn&) {
        if (const std::optional<CardGame>& game = ladderOf(call).game) call.reply(cardState(*game));
    });
}

}  // namespace velmoran::server

/*
 * Connects the mode to the shell: its route, its battle ending and the handlers for its replies.
 * Each handler stores its reply in seizeData() first and only then touches the window, which may
 * not be open. A won fight goes through the hub, whose route is asked to show the mode again.
 */
#include "features/modes/seize/seize_cards.h"
#include "features/modes/seize/seize_data.h"
#include "features/modes/seize/seize_treasure.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "ui/dialog.h"

// Seize treasure: the ladder of bosses, their fights, the prize of a win and its card game.
namespace velmoran {
namespace {

void takeOpening(const SEIZE_TREASURE_OPEN_RESPONSE& reply) {
    apply(reply);
    // The window builds itself from the stored ladder, so the reply has to be applied before this
    // call.
    if (SeizeTreasure* window = SeizeTreasure::inst.get()) window->init();
    Dialog::close();
}

SeizeCardGame* cardGame() {
    SeizeTreasure* window = SeizeTreasure::inst.get();
    return window ? window->cardGame() : nullptr;
}

void takePeek(const SEIZE_TREASURE_LOOK_RESPONSE& reply) {
    // The count is kept even with no window open; the card itself is placed only while there is
    // one.
    seizeData().cardPeekTimes = reply.cardPeekTimes;
    if (!SeizeTreasure::inst) return;
    putCard(reply.card);
    if (SeizeCardGame* game = cardGame()) game->cardPeekResponse();
}

void takeFlip(const SEIZE_TREASURE_CARD_REPONSE& reply) {
    SeizeTreasureData& data = seizeData();
    data.cardFlipTimes = reply.cardFlipTimes;
    data.cardNeedCoins = reply.cardNeedCoins;
    if (!SeizeTreasure::inst) return;
    // The prize goes into cardData before the game is told, so that its response can already read
    // the new card.
    putCard(reply.card);
    if (SeizeCardGame* game = cardGame()) {
        game->cardFlipResponse();
        // The tag comes straight from the reply, since putCard stores the record without it.
        if (!reply.card.items.empty())
            game->cardFlipMaxTypeAni(data.seizeTreasure_openCardId, reply.card.items.front().tag);
    }
}

/// A won fight shows no result: the hub opens the window again on the boss that was beaten, to reveal its prize.
void revealAtHub() {
    // This flag makes the reopened window start with the reveal and keeps its challenge button
    // shut until the card game ends.
    seizeData().seizeTreasure_battleResult = true;
    guideManager().setState(GuideManager::STATE_CHANGE_SCENE);
    open(route::Home{.showSeize = true});
}

}  // namespace

void addSeizeTreasure(Shell& shell) {
    shell.routes.add<route::SeizeTreasure>([] { return make<SeizeTreasure>(); });
    shell.endings.add(BattleResultType::SeizeTreasure, {.insteadOfWin = revealAtHub});
    shell.replies.answer<SEIZE_TREASURE_OPEN_REQUEST, SEIZE_TREASURE_OPEN_RESPONSE>(takeOpening);
    shell.replies.on<SEIZE_TREASURE_BATTLE_RESPONSE>([](const SEIZE_TREASURE_BATTLE_RESPONSE& reply) { apply(reply); });
    shell.replies.on<SEIZE_TREASURE_SYNC_WIN_PRIZE>([](const SEIZE_TREASURE_SYNC_WIN_PRIZE& reply) { apply(reply); });
    shell.replies.on<SEIZE_TREASURE_SYNC_CARD>([](const SEIZE_TREASURE_SYNC_CARD& reply) { apply(reply); });
    shell.replies.on<SEIZE_TREASURE_LOOK_RESPONSE>(takePeek);
    shell.replies.answer<SEIZE_TREASURE_CARD_REQUEST, SEIZE_TREASURE_CARD_REPONSE>(takeFlip);
    shell.replies.on<SEIZE_TREASURE_SYNC_UNLOCK>(
        [](const SEIZE_TREASURE_SYNC_UNLOCK& reply) { seizeData().seizeTreasure_newUnlock = reply.boss; });
}

}  // namespace velmoran

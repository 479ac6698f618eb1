/*
 * Answers two separate questions about a hub function, whether it is opened and whether it has
 * something to show. Loading replaces the entries and the opened set but leaves the build states
 * alone; those come through the status push.
 */
#include "model/game_function.h"

#include "core/lookup.h"
#include "model/signals.h"

namespace velmoran {

void GameFunction::loadFunctionItems(std::vector<GameFunctionItem> items, const std::vector<FunctionId>& opened) {
    gameFunctionItems_ = std::move(items);
    openFunctions_ = {opened.begin(), opened.end()};
}

const GameFunctionItem* GameFunction::getGameFunction(FunctionId id) const {
    return findBy(gameFunctionItems_, id, &GameFunctionItem::id);
}

std::string GameFunction::getOpenConditionString(FunctionId id) const {
    const GameFunctionItem* item = getGameFunction(id);
    return item ? item->openMsg : std::string();
}

int GameFunction::getBuildStateWithoutOpen(FunctionId id) const {
    return valueIn(buildState_, id);
}

void apply(const USER_SyncStatusOfAll& push) {
    // Cleared first, so a function that the push leaves out keeps no old state. The badges signal
    // waits until the whole push is stored.
    gameFunction().clearBuildStates();
    for (const auto& [function, state] : push.states) gameFunction().updateBuildState(function, state);
    signals().badges.emit();
}

}  // namespace velmoran

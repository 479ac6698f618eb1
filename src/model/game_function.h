#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/game_function.h"

namespace velmoran {

/// Which hub functions the server has opened for the player, and which have something to show.
class GameFunction {
public:
    /// Replaces the entries and the opened functions.
    void loadFunctionItems(std::vector<GameFunctionItem> items, const std::vector<FunctionId>& opened);

    bool isFunctionOpened(FunctionId id) const { return openFunctions_.contains(id); }
    void openFunction(FunctionId id) { openFunctions_.insert(id); }

    /// Null for a function that the server has not described.
    const GameFunctionItem* getGameFunction(FunctionId id) const;
    /// How the function opens; empty when that is not known.
    std::string getOpenConditionString(FunctionId id) const;

    /// 1 when an opened function has something to show, else 0.
    int getBuildState(FunctionId id) const { return isFunctionOpened(id) ? getBuildStateWithoutOpen(id) : 0; }
    int getBuildStateWithoutOpen(FunctionId id) const;
    void updateBuildState(FunctionId id, int state) { buildState_[id] = state; }
    void clearBuildStates() { buildState_.clear(); }

private:
    std::vector<GameFunctionItem> gameFunctionItems_;
    std::set<FunctionId> openFunctions_;
    std::map<FunctionId, int> buildState_;
};

inline GameFunction& gameFunction() {
    return roleState<GameFunction>();
}

void apply(const USER_SyncStatusOfAll& push);

}  // namespace velmoran

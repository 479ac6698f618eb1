#pragma once

#include "server/battle/battle.h"

namespace velmoran::server {

constexpr int64_t kStaminaPerFight = 5;

/// The hook that runs before a stage fight that is open and can be paid for. It may change or forbid the fight.
struct StageFightPlan {
    StageType type;
    PackedProgress fight;
    /// Winning it would be the role's next step on the map.
    bool isNew;
    /// Granted after a win.
    Prize prize;
    std::optional<std::string> refusal;
};

/// The hook that runs after the battle messages and the gain push. A first win is in `Role::fightsWon` by then.
struct StageFought {
    StageType type;
    PackedProgress fight;
    bool won;
    bool firstWin;
};

/// The enemies of a fight that exists.
Team stageEnemies(StageType type, PackedProgress fight);
/// What one win brings: the stage's copper and experience, and at most one of its drops.
Prize rollStagePrize(const StageRow& stage, Random& random);

}  // namespace velmoran::server

#include "model/battle_context.h"

#include "model/player.h"

namespace velmoran {

BattleContext BattleContext::forStage(StageType type, PackedProgress fight, FunctionId returnTo) {
    const StageItems* stage = player().stagesOf(type).findInstance(fight);
    // A stage that the progress lacks counts as not passed, rather than taking the passed state of the last fight.
    const bool passed = stage && stage->isPass;
    // The slowed finishing blow is worked out for each stage fight, so that a window looked at earlier slows no other.
    return {.requestBattleType = static_cast<BattleRequestType>(type),
            .returnFunctionId = returnTo,
            .requestNpcId = fight,
            .isPass = passed,
            .battlelow = type != StageType::TYPE_ELITE && !passed && fight == finalFightId(fight)};
}

}  // namespace velmoran

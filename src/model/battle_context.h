#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/model.h"
#include "protocol/game_function.h"
#include "protocol/progress_id.h"
#include "protocol/stage_map.h"

namespace velmoran {

/// Decides a fight's skip and speed controls. The first three equal the stage types.
enum class BattleRequestType : int8_t {
    TYPE_COMMON_STAGE = 0,
    TYPE_ELITE_STAGE = 1,
    TYPE_ACT_STAGE = 2,
    TYPE_AREA = 3,  // the arena, and every fight without a type of its own
    TYPE_SKY_TREASURE = 4,
    TYPE_MOVIE = 5,
};

/// Decides what the result screen shows.
enum class BattleResultType : int8_t {
    Stage = 0,
    Arena = 1,
    Robbery = 2,
    FriendDuel = 3,
    GuildWarReplay = 4,
    ChatDuel = 5,
    SeizeTreasure = 6,
    Adventure = 7,
};

/// What a robbery of the sky escort brought, as its reply tells; it may come after the battle screen is up.
struct RobberyPrize {
    bool resultLoot = false;
    int32_t prizeMoney = 0;
    int32_t prizeCredit = 0;
    int32_t lootedcount = 0;
    std::string msgLoot;
    /// Whose cargo was robbed.
    std::string lootmsg;
};

/// Who asked for the coming fight and where it returns. A fight assigns it whole, so it inherits nothing of the last.
struct BattleContext {
    BattleRequestType requestBattleType = BattleRequestType::TYPE_AREA;
    BattleResultType battleResultType = BattleResultType::Stage;
    std::optional<FunctionId> returnFunctionId;

    PackedProgress requestNpcId = kNoProgress;
    bool isPass = false;     // the stage was passed before this fight
    bool battlelow = false;  // the fight decides its stage, so the finishing blow is slowed

    std::string friendPKEnemyName;
    std::string guildWarLoserName;
    /// Only for the robbery that leads into this fight.
    std::optional<RobberyPrize> robbery;

    /// Asked by a common, elite or activity stage.
    bool isStageFight() const {
        using enum BattleRequestType;
        return requestBattleType == TYPE_COMMON_STAGE || requestBattleType == TYPE_ELITE_STAGE ||
               requestBattleType == TYPE_ACT_STAGE;
    }

    /// The context of a stage fight, by the player's present progress.
    static BattleContext forStage(StageType type, PackedProgress fight, FunctionId returnTo);
};

inline BattleContext& battleContext() {
    return roleState<BattleContext>();
}

}  // namespace velmoran

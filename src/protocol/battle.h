#pragma once

#include "protocol/film.h"
#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/progress_id.h"
#include "protocol/talk.h"

namespace velmoran {

/// The kind of fight, as the server sees it.
enum class BattleType : int8_t {
    TYPE_MONSTER = 0,
    TYPE_PK = 1,
    TYPE_TALK = 3,
    TYPE_ROB = 4,
    TYPE_GUILD_WAR = 5,
    TYPE_TIANGUAN = 6,
    TYPE_FRIEND = 7,
};

/// For the left side. Only the first two open a result screen.
enum class Verdict : int32_t { Won = 0, Lost = 1, None = 2, AsBefore = 3 };

/// The icon of a player's own figure: negative, with the job and the sex in its low seven bits.
constexpr int32_t playerIcon(int job, int sex) {
    return -128 | job << 1 | (sex & 1);
}
constexpr int jobOfIcon(int32_t icon) {
    return (icon & 127) >> 1;
}
constexpr int sexOfIcon(int32_t icon) {
    return icon & 1;
}

struct FormationUnit {
    int slot = 0;  // 1 to 9
    std::string name;
    int32_t hpMax = 0;
    int32_t hp = 0;
    uint8_t rage = 0;
    int32_t icon = 0;  // a figure, or a `playerIcon`
    int32_t level = 0;
    uint8_t quality = 0;
    uint8_t nameCol = 0;
};

/// One side as it travels: a flag for each slot, and lists with one entry for each flag that is 1.
struct FormationSide {
    Bytes flags;
    std::vector<std::string> names;
    std::vector<int32_t> hpMax;
    std::vector<int32_t> hp;
    Bytes mp;
    std::vector<int32_t> icon;
    std::vector<int32_t> level;
    Bytes quality;
    Bytes nameCol;

    /// The units must be in slot order.
    static FormationSide of(const std::vector<FormationUnit>& units);
    /// Without those for which a list is too short.
    std::vector<FormationUnit> units() const;

    void fields(auto& io) { io(names, hpMax, hp, mp, icon, level, quality, nameCol); }
};

/// Both sides at one point of a battle: the fight, or the scene of a talk.
struct FormationBlock {
    int32_t battleID = 0;
    std::string battleMsg;
    BattleType battleType = BattleType::TYPE_MONSTER;
    Verdict battleResult = Verdict::None;
    int32_t battleMapId = 0;
    FormationSide left;
    FormationSide right;

    void fields(auto& io) {
        io(battleID, battleMsg, battleType, battleResult, battleMapId, left.flags, right.flags, left, right);
    }
};

struct BATTLE_Request {
    static constexpr MessageId id = Protocol::BATTLE_Request;
    PackedProgress fight = 0;

    void fields(auto& io) { io(fight); }
};

struct BATTLE_EliteRequest : BATTLE_Request {
    static constexpr MessageId id = Protocol::BATTLE_EliteRequest;
};

struct BATTLE_ActivityStageRequest : BATTLE_Request {
    static constexpr MessageId id = Protocol::BATTLE_ActivityStageRequest;
};

struct BATTLE_RankListReplayRequest {
    static constexpr MessageId id = Protocol::BATTLE_RankListReplayRequest;
    int32_t battleId = 0;

    void fields(auto& io) { io(battleId); }
};

/// A whole fight, for the client to replay.
struct BATTLE_Init {
    static constexpr MessageId id = Protocol::BATTLE_Init;
    FormationBlock formation;
    std::vector<FilmRecord> films;
    std::string battlePetAttrStr;

    void fields(auto& io) { io(formation, blobs<int16_t>(films), battlePetAttrStr); }
};

/// The opening talk comes before `BATTLE_Init`, the closing one at any time.
struct BATTLE_SendBattleTalkResponse {
    static constexpr MessageId id = Protocol::BATTLE_SendBattleTalkResponse;
    enum Step : int8_t { STEP_START = 0, STEP_END = 1 };
    Step step = STEP_START;
    FormationBlock formation;
    std::vector<TalkRecord> lines;

    void fields(auto& io) {
        io(step);
        step == STEP_START || step == STEP_END ? io(formation, blobs<int16_t>(lines)) : io(skipRest());
    }
};

/// What the result screen shows. The gains themselves come in a gain push.
struct BATTLE_SendPrizeResponse {
    static constexpr MessageId id = Protocol::BATTLE_SendPrizeResponse;
    int32_t prizeExp = 0;
    int32_t prizeMoney = 0;
    int32_t prizeSee = 0;
    int32_t prizeCredit = 0;
    std::optional<ItemRecord> prizeitems;  ///< The message brings one item at most.

    void fields(auto& io) { io(prizeExp, prizeMoney, prizeSee, prizeCredit, optionalBlob(prizeitems)); }
};

}  // namespace velmoran

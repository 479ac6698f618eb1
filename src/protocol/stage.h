#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/item.h"
#include "protocol/message.h"
#include "protocol/progress_id.h"

namespace velmoran {

/// Asks what the stage window of a common or activity stage shows.
struct BATTLE_OpenInstanceUIRequest {
    static constexpr MessageId id = Protocol::BATTLE_OpenInstanceUIRequest;
    PackedProgress fight = 0;  // the stage's current fight

    void fields(auto& io) { io(fight); }
};

/// Names no stage: it answers the last tap.
struct BATTLE_OpenInstanceUIResponse {
    static constexpr MessageId id = Protocol::BATTLE_OpenInstanceUIResponse;
    bool passedInstance = false;
    int16_t levelMin = -1;  // the recommended levels
    int16_t levelMax = -1;
    std::string tip;
    std::vector<std::string> enemys;
    int16_t autoBattleTimes = 0;
    int16_t BattleTimes = 0;  // the most fights a sweep may have; 0 sets no bound
    bool isGetBonus = false;

    void fields(auto& io) {
        io(passedInstance, levelMin, levelMax, tip, enemys, autoBattleTimes, BattleTimes, isGetBonus);
    }
};

struct BATTLE_OpenEliteInstUIRequest : BATTLE_OpenInstanceUIRequest {
    static constexpr MessageId id = Protocol::BATTLE_OpenEliteInstUIRequest;
};

/// One elite stage: the fight to play and what a fight of a passed stage costs today.
struct BATTLE_OpenEliteInstUIResponse {
    static constexpr MessageId id = Protocol::BATTLE_OpenEliteInstUIResponse;
    /// -1: no fight left today; 0: free; above 0: the price of a reset, in tianbi.
    static constexpr int32_t kNoFightLeft = -1;

    PackedProgress globalStageId = 0;
    int32_t state = 0;
    std::string tip;
    int16_t levelMin = 0;
    int16_t levelMax = 0;
    std::vector<std::string> enemys;
    std::vector<ItemRecord> items;  // the possible drops

    void fields(auto& io) { io(globalStageId, state, tip, levelMin, levelMax, enemys, blobs<int16_t>(items)); }
};

/// Buys another fight today of a passed elite stage.
struct BATTLE_ResetEliteStageRequest {
    static constexpr MessageId id = Protocol::BATTLE_ResetEliteStageRequest;
    PackedProgress globalStageId = 0;

    void fields(auto& io) { io(globalStageId); }
};

struct BATTLE_ResetEliteStageResponse {
    static constexpr MessageId id = Protocol::BATTLE_ResetEliteStageResponse;
    int8_t code = 0;
    std::string message;

    void fields(auto& io) { io(code, message); }
};

/// A sweep: up to ten wins of a passed stage in one go, without films.
struct BATTLE_AutoBattleRequest {
    static constexpr MessageId id = Protocol::BATTLE_AutoBattleRequest;
    int8_t count = 0;
    PackedProgress fight = 0;

    void fields(auto& io) { io(count, fight); }
};

/// One fight of a sweep.
struct BATTLE_AutoBattleResponse {
    static constexpr MessageId id = Protocol::BATTLE_AutoBattleResponse;
    int8_t more = 0;  // 0 for the last result of the sweep
    int32_t copper = 0;
    int32_t exp = 0;
    std::optional<ItemRecord> item;

    void fields(auto& io) { io(more, copper, exp, optionalBlob(item)); }
};

struct BATTLE_AutoBattleStopRequest {
    static constexpr MessageId id = Protocol::BATTLE_AutoBattleStopRequest;
};

struct BATTLE_AutoBattleStopResponse {
    static constexpr MessageId id = Protocol::BATTLE_AutoBattleStopResponse;
};

/// What passing a stage brings: copper and reputation are shown.
struct BATTLE_LookPassedInstenceRewardRequest {
    static constexpr MessageId id = Protocol::BATTLE_LookPassedInstenceRewardRequest;
    PackedProgress fight = 0;

    void fields(auto& io) { io(fight); }
};

struct BATTLE_LookPassedInstenceRewardResponse {
    static constexpr MessageId id = Protocol::BATTLE_LookPassedInstenceRewardResponse;
    int32_t exp = 0;
    int32_t copper = 0;
    int32_t see = 0;
    int32_t prestige = 0;

    void fields(auto& io) { io(exp, copper, see, prestige); }
};

/// The next fight of the common stages, after a win.
struct BATTLE_OpenStageInstanceResponse {
    static constexpr MessageId id = Protocol::BATTLE_OpenStageInstanceResponse;
    static constexpr int8_t kShowIntro = 1;  // its chapter's opening is due
    PackedProgress progress = 0;
    int8_t intro = 0;

    void fields(auto& io) { io(progress, intro); }
};

struct BATTLE_SyncEliteStage {
    static constexpr MessageId id = Protocol::BATTLE_SyncEliteStage;
    std::vector<int16_t> passed;
    PackedProgress progress = kNoProgress;

    void fields(auto& io) { io(passed, progress); }
};

struct BATTLE_SyncActivityStage : BATTLE_SyncEliteStage {
    static constexpr MessageId id = Protocol::BATTLE_SyncActivityStage;
};

/// What passing a stage opens.
struct StageUnlock {
    enum Kind : int8_t { Companion = 1, Function = 2 };

    Kind kind = Companion;
    int32_t value = 0;  // a portrait id or a function id
    std::string name;

    void fields(auto& io) { io(kind, value, utf(name)); }
};

struct FunOrPets {
    PackedProgress id = 0;  // the stage's final fight
    std::vector<StageUnlock> funAndPets;

    void fields(auto& io) { io(id, list<int8_t>(funAndPets)); }
};

/// Sent by the server despite its name: the whole list of what stages unlock.
struct DUPLICATE_OpenFunRequest {
    static constexpr MessageId id = Protocol::DUPLICATE_OpenFunRequest;
    std::vector<FunOrPets> entries;

    void fields(auto& io) { io(blobs<int16_t>(entries)); }
};

// Answers of which the stage windows read nothing.
using BATTLE_OpenActivityStageInstUIResponse = Unread<Protocol::BATTLE_OpenActivityStageInstUIResponse>;
using BATTLE_ActivityStageResetResponse = Unread<Protocol::BATTLE_ActivityStageResetResponse>;
using BATTLE_SkipCostResponse = Unread<Protocol::BATTLE_SkipCostResponse>;

}  // namespace velmoran

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/attributes.h"
#include "protocol/gem.h"
#include "protocol/progress_id.h"

namespace velmoran {

constexpr int kFormationSlots = 9;
// A formation slot holds a companion's id, which is above 0, or one of these.
constexpr int32_t kSlotLocked = -1;
constexpr int32_t kSlotEmpty = -2;
constexpr int32_t kSlotPlayer = -3;

/// The stamina cap of a band of player levels.
struct PhysicalUpperLimit {
    static constexpr int32_t kOpenEnded = -1;

    int32_t minLevel = 0;
    int32_t maxLevel = 0;  // kOpenEnded in the last band
    int32_t physicalValue = 0;

    void fields(auto& io) { io(minLevel, maxLevel, physicalValue); }
};

/// The figures that the player has and a companion has not.
struct PlayerStats {
    int64_t money = 0;     // copper
    int64_t currency = 0;  // premium currency
    int64_t totalCharge = 0;
    int8_t vipLevel = 0;
    int32_t credit = 0;  // prestige
    int32_t creditLevel = 0;
    int32_t physicalPower = 0;  // stamina
    std::vector<PhysicalUpperLimit> physicalUpperLimit;
    int32_t centsFragment = 0;       // fate fragments
    int32_t specialCentsCount = 0;   // fate essence
    int32_t deityBeastResCount = 0;  // beast souls
    int64_t guildDonate = 0;         // guild contribution
    int32_t exp2 = 0;
    int32_t offlineExpTime = 0;  // minutes
    int32_t offlineExp = 0;

    int32_t arenaWin = 0;
    int32_t arenaLose = 0;
    int32_t straightWin = 0;
    int32_t arenaRank = 0;
    int32_t arenaWinRate = 0;  // per cent

    std::array<int32_t, kFormationSlots> formationSlots{};
    std::array<int32_t, kFormationSlots> formationSlotsOpenLevel{};
    std::vector<FightPowerWeight> fightPowerMap;

    PackedProgress openProgress = 0;  // the newest opened common stage
    PackedProgress stageIntroId = 0;  // the fight whose chapter opening was due at login, 0 for none

    int32_t playerBagState = 0;  // 0: the bag's size follows the VIP level
    int16_t bagSize = 0;
    int16_t openedNum = 0;
    int16_t allNum = 0;
    int16_t bankCurrent = 0;  // opened warehouse cells
    int16_t bankMax = 0;
    int16_t bankOpenedNum = 0;
    int16_t bankAllNum = 0;
    int16_t openFateSize = 0;  // opened fate-bag cells
    std::vector<StoneSync> stonesync;

    std::vector<int32_t> refiningCost;  // premium price of a reroll, by number of locked lines
    int32_t refiningFreeCount = 0;

    std::string systemMsg;  // the notice that the hub shows once

    // Sent, but read by no screen.
    int32_t mapId = 0;
    int32_t mirrorId = 0;
    int16_t pixelX = 0;
    int16_t pixelY = 0;
    int16_t bagAllSize = 0;
    int16_t fatebagAllSize = 20;
    int32_t gemstoneBagAllSize = 0;
    int8_t guildStrideWar = 0;
};

}  // namespace velmoran

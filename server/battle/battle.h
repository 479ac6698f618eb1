#pragma once

#include "server/battle/simulator.h"
#include "server/server.h"

// How every mode holds a fight:
//
//     const Outcome outcome = simulate(teamOf(roleOf(call)), teamOf(rival), call.server.random);
//     sendBattle(call, outcome, {.type = BattleType::TYPE_PK, .prize = prize});
//     if (outcome.won) grant(call, prize);

namespace velmoran::server {

// The battlefields beside the chapters' own.
constexpr int32_t kHeavenGateField = 44;
constexpr int32_t kArenaField = 231;
constexpr int32_t kHighwayField = 232;

/// What goes with a fight.
struct Staging {
    BattleType type = BattleType::TYPE_PK;
    int32_t battlefield = kArenaField;
    /// Shown after a win, but not granted: its experience, copper, prestige and first item.
    std::optional<Prize> prize;
    std::vector<TalkRecord> opening;
    /// Spoken after a win.
    std::vector<TalkRecord> closing;
};

BATTLE_Init startMessage(const Outcome& outcome, const Staging& staging = {});
/// The talk after a won fight, over the scene that the fight has left.
BATTLE_SendBattleTalkResponse closingTalk(const Outcome& outcome, const Staging& staging);
void sendBattle(Call& call, const Outcome& outcome, const Staging& staging = {});

}  // namespace velmoran::server

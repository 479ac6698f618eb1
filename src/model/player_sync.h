#pragma once

#include <vector>

#include "model/gain_report.h"
#include "protocol/player_sync.h"
#include "protocol/refining.h"
#include "protocol/role_sync.h"
#include "protocol/sky_activity.h"
#include "protocol/unit.h"

namespace velmoran {

struct USER_PlayerLoginResponse;

/// Fills the player and the tables from the login reply that came in `segment`, and emits `loggedIn`.
/// When it is for another role or server than the last, all role state is forgotten first and `roleChanged` emitted.
void apply(const USER_PlayerLoginResponse& login, const Segment& segment);

/// What is to be shown of a change to a unit. Only the player's is shown.
struct UnitReport {
    std::vector<GainNotice> notices;
    int levelUps = 0;
};

/// Emits `level`, and `formation` when the new level opens slots. A push for an unknown companion is ignored.
[[nodiscard]] UnitReport apply(const USER_UnitPropertyInfo& push);

void apply(const USER_PLAYER_COLOR& push);
void apply(const USER_SyncCardInfo& push);
void apply(const USER_NumenUpSkillResponse& push);
void apply(const USER_SyncDragonBallExp& push);
void apply(const USER_SyncActivityInfos& push);
void apply(const HUNTFATE_SyncFateBag& push);
void apply(const GEM_SyncBackpack& push);
void apply(const GEM_SyncEquimentSynth& push);
void apply(const BATTLE_SendUnlockFunction& push);
/// A companion who is in the team already stays as it is.
void apply(const USER_CompanionRecuritResponse& reply);
/// The nodes of a companion that the player does not have are dropped.
void apply(const Refining_IosResponse& reply);

}  // namespace velmoran

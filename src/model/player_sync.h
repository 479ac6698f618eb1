#pragma once

#include <vector>

#include "model/gain_report.h"
#include "protocol/guild.h"
#include "protocol/player_sync.h"
#include "protocol/refining.h"
#include "protocol/role_sync.h"
#include "protocol/sky_activity.h"
#include "protocol/stage.h"
#include "protocol/unit.h"
#include "protocol/user_dragon_ball.h"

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
/// What the kettle holds after a claim.
void apply(const USER_DragonBallExpResponse& reply);
void apply(const USER_SyncActivityInfos& push);
void apply(const HUNTFATE_SyncFateBag& push);
/// The bag after the fates that the player left to be merged are.
void apply(const HUNT_AUTO_DEVOUR_RESPONSE& push);
/// A reply of no cells leaves the bag as it was.
void apply(const HUNTFATE_UnfoldBagResponse& reply);
void apply(const GEM_SyncBackpack& push);
void apply(const GEM_SyncEquimentSynth& push);
void apply(const BATTLE_SendUnlockFunction& push);
/// The common stages' new progress.
void apply(const BATTLE_OpenStageInstanceResponse& reply);
/// A companion who is in the team already stays as it is.
void apply(const USER_CompanionRecuritResponse& reply);
/// The nodes of a companion that the player does not have are dropped.
void apply(const Refining_IosResponse& reply);
/// The player's share of the guild's summary: its rerolls and its donations.
void apply(const Guild_Response& reply);

}  // namespace velmoran

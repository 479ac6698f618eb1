#pragma once

#include "protocol/bag.h"
#include "protocol/equipment.h"
#include "protocol/team.h"

// The replies that change the bag, what the team wears and who belongs to it. Each emits its signals.
namespace velmoran {

/// Replaces the bag and the warehouse.
void apply(const USER_SortBagResponse& reply);
void apply(const USER_ExpandGoodsBagResponse& reply);
void apply(const USER_ExpandGoodsStoreResponse& reply);
/// Moves the piece from the bag into its slot. Any role below 0 is the player; a companion not in the team changes
/// nothing.
void apply(const EQUIPMENT_EquipResponse& reply);
/// Moves what is worn in the slot into the bag.
void apply(const EQUIPMENT_UnloadResponse& reply);
/// Takes the companion out of the team and the formation, when the reply names one.
void apply(const USER_CompanionLeaveResponse& reply);
/// Slots beyond the reply's list keep their values.
void apply(const USER_FormationPutResponse& reply);

}  // namespace velmoran

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "protocol/player_stats.h"
#include "protocol/team.h"

// What the formation window may do with the nine slots, apart from how it shows them.
namespace velmoran::formation {

using Slots = std::array<int32_t, kFormationSlots>;
/// The player level at which each slot opens.
using OpenLevels = std::array<int32_t, kFormationSlots>;

/// The main character included.
constexpr int kMostMembers = 5;

/// Whether a slot, counted from 1, is open at this level.
bool isOpen(const OpenLevels& levels, int slot, int playerLevel);
/// Whether a slot's value names someone: the main character or a companion.
bool isMember(int32_t value);

/// Puts a companion from the list into the first empty open slot. Nothing, and false, with no such slot or with
/// `kMostMembers` on the board.
bool place(Slots& slots, const OpenLevels& levels, int playerLevel, int32_t companionId);
/// Swaps the values of two open slots, counted from 1; nothing when either is locked or they are the same.
bool swap(Slots& slots, const OpenLevels& levels, int playerLevel, int from, int to);

/// The request for a formation as it stands. A companion who is not in `team` counts as an empty slot, as the board
/// draws him.
USER_FormationModifyRequest modifyRequest(const Slots& slots, const std::vector<int32_t>& team);

/// Whether the server's slots are the answer to that request: everyone where it asked, and no one else.
bool answers(const USER_FormationPutResponse& reply, const USER_FormationModifyRequest& request);

}  // namespace velmoran::formation

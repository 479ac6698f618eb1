#pragma once

#include <optional>

#include "protocol/refining.h"

// The refining replies name no node: each is applied to the one that its request named.
namespace velmoran {

/// A node of a role, from 1, and for an activation its line, from 1.
struct RefiningTarget {
    RoleId role = kPlayerRole;
    int node = 1;
    int line = 1;
};

/// Null when the role, its refining data or the node is not there.
RefiningData* findNode(const RefiningTarget& target);

/// Gives the number of locked lines among the new ones, or nothing when the node is not there.
std::optional<int> apply(const Refining_UpStarIosResponse& reply, const RefiningTarget& target);
/// A refused activation, or one beyond the node's lines, changes nothing.
bool apply(const Refining_ActivateResponse& reply, const RefiningTarget& target);
/// The free count is taken whatever the node: it is the player's, and a stale one would offer rerolls that are used up.
void apply(const Refining_SmeltingResponse& reply, const RefiningTarget& target);

}  // namespace velmoran

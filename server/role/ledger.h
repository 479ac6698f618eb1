#pragma once

#include <optional>
#include <string>

#include "server/role/role.h"

// The rules of gaining and spending. They tell no client: a request goes through gains.h.

namespace velmoran::server {

/// Why the role cannot pay, in words for the player ("铜钱不足"); nothing when it can.
std::optional<std::string> shortfall(const Role& role, const Cost& cost);
/// Takes a cost for which there is no shortfall.
void spend(Role& role, const Cost& cost);

constexpr char kBagFull[] = "背包已满，请先整理背包";

/// Whether all of a prize would go into the bags at once.
bool hasRoomFor(const Role& role, const Prize& prize);
/// Adds a prize, with the levels that its experience brings. What finds no room waits for some.
/// A companion who is in the team already stays as it is.
void receive(Role& role, const Prize& prize);
/// Raises a companion that trails the team, up to the team's level, where it joins the team's pace.
void teachCompanion(const Role& role, Unit& companion, int64_t exp);
/// Moves waiting prizes into the bags, as far as they fit.
void deliverWaiting(Role& role);

}  // namespace velmoran::server

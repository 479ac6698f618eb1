#pragma once

#include <vector>

#include "server/role/role.h"

namespace velmoran::server {

/// What the role has left of a privilege today, and the price of its next paid use.
/// A privilege that is never used up thus gives the figures of the role's VIP level.
VIPInfo vipCounter(const Role& role, VipId privilege);
std::vector<VIPInfo> vipCounters(const Role& role);

/// The premium price of a privilege's use, cell or field of that number.
int32_t vipPrice(VipId privilege, int32_t number);

}  // namespace velmoran::server

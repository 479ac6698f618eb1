/*
 * Works out what remains of a privilege by subtracting the role's recorded uses from the allowance
 * at its VIP level.
 */
#include "server/role/privileges.h"

namespace velmoran::server {

VIPInfo vipCounter(const Role& role, VipId privilege) {
    const PrivilegeRow& row = gameData().privileges.get(privilege);
    const PrivilegeUses used = valueIn(role.uses, privilege);
    // After 2 paid uses the price is asked for number 3, the use that would come next.
    return {.id = privilege,
            .freeCount = stepAt(row.free, role.vipLevel()) - used.free,
            .payCount = stepAt(row.paid, role.vipLevel()) - used.paid,
            .payCost = vipPrice(privilege, used.paid + 1)};
}

std::vector<VIPInfo> vipCounters(const Role& role) {
    std::vector<VIPInfo> counters;
    for (const PrivilegeRow& row : gameData().privileges) counters.push_back(vipCounter(role, row.id));
    return counters;
}

int32_t vipPrice(VipId privilege, int32_t number) {
    return stepAt(gameData().privileges.get(privilege).prices, number);
}

}  // namespace velmoran::server

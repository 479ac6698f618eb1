#pragma once

#include <functional>

#include "server/role/ledger.h"
#include "server/role/role.h"
#include "server/server.h"

// The one way in which a request changes its role. The client hears of each change at once, so before the reply:
//
//     if (!payOrRefuse(call, {.copper = 300})) return;
//     grant(call, {.exp = 50, .items = {{kPeach, 2}}});
//     call.reply(WELL_WishResponse{});

namespace velmoran::server {

/// The caller's role, with today's allowances. What is changed through it directly is saved, but not pushed.
Role& roleOf(Call& call);

/// Takes the cost and gives the prize, in one gain push. A cost that cannot be paid changes nothing.
[[nodiscard]] bool pay(Call& call, const Cost& cost, const Prize& prize = {});
/// As `pay`, but it answers a cost that cannot be paid with a refusal that names what is lacking.
[[nodiscard]] bool payOrRefuse(Call& call, const Cost& cost, const Prize& prize = {});
void grant(Call& call, const Prize& prize);
/// Whether all of a prize would go into the bags at once; when not, it refuses the request with the words for that.
[[nodiscard]] bool roomOrRefuse(Call& call, const Prize& prize);

/// Makes any change, and pushes the difference: currencies, level, VIP level and counters, the bags and the bank, new
/// companions, attributes, gem socket states and opened functions.
/// What is worn, a piece's own level and gems, the bags' sizes and the formation travel in their features' replies.
void changeRole(Call& call, const std::function<void(Role&)>& change);

/// For after a direct change that the client makes by itself as well, such as putting a piece on.
void pushAttributes(Call& call, const Unit& unit);

/// The hook that runs after the pushes of every change.
struct RoleChanged {
    const Role& before;
    const Role& after;
};

}  // namespace velmoran::server

#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/role/role.h"

namespace velmoran {

/// What a role is and owns, as both the client and the server keep it: one line a figure, stack, piece or slot.
using Holdings = std::map<std::string, std::string>;

/// What the client holds of the role that is logged in.
Holdings heldByClient();
/// What the server would send that role at a login now.
Holdings keptByServer(const server::Role& role);

/// One line for each entry that differs; none when the two agree.
std::vector<std::string> differences(const Holdings& client, const Holdings& server);

}  // namespace velmoran

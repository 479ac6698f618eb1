#pragma once

#include <string>

#include "core/signal.h"
#include "engine/node.h"

namespace velmoran {

/// Where a channel's bridge shows its waiting dialog while no login screen is open.
using HostFinder = Node& (*)();

/// Presents a channel's account to the account centre: `send` sends the request there, the account goes by
/// `accountName` from then on, and the login screen, or else the host, waits for the answer.
void sendChannelLogin(const Callback<>& send, std::string accountName, HostFinder host);

}  // namespace velmoran

#pragma once

#include <string>

#include "server/world/goods.h"

namespace velmoran::server {

struct Call;

/// Puts a prize mail into the caller's message box, and shows the box anew.
void sendPrizeMail(Call& call, std::string title, std::string text, const Prize& prize);

}  // namespace velmoran::server

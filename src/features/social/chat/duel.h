#pragma once

#include <cstdint>

namespace velmoran {

class Shell;

/// The paid duel with a player met in the chat: the price, its confirmation, then the fight.
void requestDuelPrice(int32_t playerId);
void addDuelReplies(Shell& shell);

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <vector>

namespace velmoran {

/// Asks the server which qualities a devour-all takes; its answer opens the quality picker (`pickDevourQualities`).
void askDevourAll();

/// The quality picker over the server's flags. Its OK stores the choice and devours; cancel sends nothing.
void pickDevourQualities(std::vector<int8_t> flags);

/// Devours with the stored flags, behind the waiting dialog.
void sendDevourAll();

}  // namespace velmoran

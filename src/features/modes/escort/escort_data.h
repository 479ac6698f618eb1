#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/escort.h"

namespace velmoran {

/// What the escort keeps beyond one board: the news, the guards to choose from and the convoy robbed last.
struct EscortState {
    /// The news strip's lines, and all that is kept of the news.
    static constexpr size_t kNewsShown = 4;

    /// The newest news that came while a board was up, the oldest first.
    std::vector<std::string> chatMsg;
    std::vector<EscortCandidate> escortDatas;
    int32_t quality = 0;  // the owner of the convoy robbed last
    std::string lootMsg;  // whose convoy that is and what it carries, for the robbery's result
};

/// Kept for the role rather than the run: another role, perhaps on another server, hears other news.
inline EscortState& escortState() {
    return roleState<EscortState>();
}

}  // namespace velmoran

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "protocol/ranklist.h"

namespace velmoran {

/// The boards' header: the tabs and the board behind each.
struct TenPlayerData {
    int32_t type = 0;
    std::vector<std::string> ranknames;
    std::vector<int32_t> rankids;
    std::vector<int> dranktitle;
    std::vector<int> cranktitle;
    std::vector<std::string> contentnames;
    std::vector<int> contentnorms;
};

/// The last header and the rows of the board shown last; both outlive the window.
struct RankingData {
    std::optional<TenPlayerData> tpd;
    std::vector<MyReadData> mrd;

    /// Takes a board reply and tells whether it named the tabs. One without names keeps those held.
    bool take(RANKLIST_RanklistResponse reply);
};

inline RankingData& rankingData() {
    return roleState<RankingData>();
}

}  // namespace velmoran

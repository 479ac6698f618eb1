#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmoran {

/// What opening the locked cells up to a tapped one takes.
struct BagOpening {
    int firstCell = 0;  // from 1
    int cells = 0;
    int64_t copper = 0;
    int64_t premium = 0;

    /// The question that the player confirms.
    std::string question() const;
};

/// Nothing for a cell that is open already. The count, the price and the highlight all start after the open cells.
std::optional<BagOpening> bagOpening(int tappedCell, int openCells);

}  // namespace velmoran

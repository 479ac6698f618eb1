/*
 * Reads from whichever record the prize holds; once companion and item are ruled out a fate
 * remains, so its pointer is used unchecked.
 */
#include "model/prize.h"

namespace velmoran {

const std::string& Prize::name() const {
    if (companion()) return companion()->compName;
    return item() ? item()->name : fate()->name;
}

int Prize::quality() const {
    // Companion quality 3 reads as 4.
    if (companion()) return companion()->compQuality + 1;
    return item() ? item()->quality : fate()->quality;
}

int64_t Prize::count() const {
    if (companion()) return 0;
    return item() ? item()->getGameItemCount() : fate()->count;
}

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <vector>

#include "protocol/companion.h"
#include "protocol/fate.h"
#include "protocol/fields.h"
#include "protocol/item.h"

namespace velmoran {

/// Names the kind of a single prize or good.
enum class PrizeKind : int8_t { None = 0, Item = 1, Fate = 2, Companion = 3 };

/// Prizes of mixed kinds. Messages differ in the width of the three counts.
template <class Count>
struct PrizeGroup {
    std::vector<ItemRecord> items;
    std::vector<Fate> fates;
    std::vector<CompanionData> companions;

    void fields(auto& io) { io(list<Count>(items), list<Count>(fates), list<Count>(companions)); }
};

}  // namespace velmoran

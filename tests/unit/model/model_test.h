#pragma once

#include <gmock/gmock.h>

#include "core/runtime.h"
#include "model/player.h"
#include "model/signals.h"
#include "support/hex.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace velmoran {

using testing::ElementsAre;
using testing::IsEmpty;

/// An empty model over an empty package.
class ModelTest : public testing::Test {
protected:
    /// Hands the model a message as it would come off the wire.
    template <class M>
    static auto receive(const M& message) {
        return apply(decode<M>(createSegment(message)).value());
    }

    LogWatch logWatch;
    TempFolder package;
    Runtime run{package.path(), package / "data"};
    Model model;
};

/// Hand-written bytes as a bytes field: with their length in front.
inline std::string inBlob(const std::string& bytes) {
    return fmt::format(" {:08x} {} ", hex(bytes).size(), bytes);
}

inline Pet& addPet(int32_t id, int32_t power = 0) {
    return *player().addPet(Pet({.unit = {.profile = {.id = id}, .attributes = {{ATTR_POWER, power}}}}));
}

inline ItemRecord piece(int32_t id, int32_t itemId) {
    return {.id = id, .count = 1, .type = ITEM_TYPE_EQUIP, .itemId = itemId};
}

inline std::vector<int32_t> idsOf(const auto& records) {
    std::vector<int32_t> ids;
    ids.reserve(records.size());
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
}

}  // namespace velmoran

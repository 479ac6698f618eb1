#pragma once

#include <array>
#include <map>
#include <optional>

#include "protocol/finca.h"

namespace velmoran {

/// A field of the garden as the farm shows it: locked, for sale, owned and empty, or planted.
struct Field {
    /// Grades beyond the pictures are shown as the nearest one.
    explicit Field(const FarmField& record);
    Field() = default;

    int8_t id = 0;
    FarmPlant plantid = FarmPlant::None;
    int plantlevel = 0;  // 0 to 4
    /// Milliseconds until ripe, as the last reply said; only replies change it.
    int64_t time = 0;
    bool isplanted = false;
    bool canbuy = false;
    bool candig = false;
};

/// The garden's fields by id. A reply's record of an id beyond the nine is dropped, and a field that it leaves out is
/// locked, so that no record takes another's place.
using FarmFields = std::array<Field, kFarmFields>;
FarmFields fieldsOf(const FINCA_InitResponse& reply);

/// What the garden keeps between visits, and the tree being chosen for a field.
struct PeachGardenState {
    /// Plants left today, from the last garden reply; -1 before the first.
    int32_t leftnum = -1;
    int8_t fieldId = 0;
    /// The companion whose peach tree it is, or `kNoCompanion` for a money tree.
    int32_t playerId = kNoCompanion;
    enum class PlantType : int8_t { PeachTree = 1, MoneyTree = 2 };
    PlantType type = PlantType::PeachTree;
    /// Each companion's level as a reap was asked for, to tell the levels that it brought.
    std::map<int32_t, int> curLevel;
};

PeachGardenState& peachGarden();

}  // namespace velmoran

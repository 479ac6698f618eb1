/*
 * Turns the server's field records into the flags and numbers that the garden's screen acts on,
 * and gives access to the shared garden state.
 */
#include "features/modes/peach_garden/farm_field.h"

#include <algorithm>

#include "model/model.h"

namespace velmoran {

// Widened before multiplying, since 32-bit milliseconds overflow after about 24.8 days.
Field::Field(const FarmField& record) : id(record.id), plantid(record.type), time(int64_t(record.cdtime) * 1000) {
    if (plantid == FarmPlant::None) {
        canbuy = record.state == FarmFieldState::STATE_CANBUYBUTNOBUY;
        candig = record.state != FarmFieldState::STATE_CANNOTBUY && !canbuy;
        return;
    }
    // The record's state is ignored for a planted field, so canbuy and candig stay false.
    isplanted = true;
    plantlevel = std::clamp(int(record.quality), 0, kSeedGrades - 1);
}

FarmFields fieldsOf(const FINCA_InitResponse& reply) {
    FarmFields fields;
    for (int8_t id = 0; id < kFarmFields; ++id) fields[size_t(id)].id = id;
    for (const FarmField& record : reply.farmFields) {
        if (record.id >= 0 && record.id < kFarmFields) fields[size_t(record.id)] = Field(record);
    }
    return fields;
}

PeachGardenState& peachGarden() {
    return roleState<PeachGardenState>();
}

}  // namespace velmoran

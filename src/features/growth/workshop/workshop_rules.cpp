/*
 * Works out the workshop's prices, limits and layout from plain values, with no state kept between
 * calls.
 */
#include "features/growth/workshop/workshop_rules.h"

#include <array>
#include <cmath>
#include <numbers>

#include "protocol/equipment.h"

namespace velmoran::workshop {
namespace {

constexpr int8_t kBlueQuality = 3;
constexpr int16_t kBlueLastLevel = 30;
constexpr int16_t kLastLevel = 90;
/// By the level of the gem made, from 1.
constexpr std::array<int64_t, 9> kSynthesisCosts{4000, 10000, 30000, 50000, 100000, 200000, 500000, 1000000, 2000000};

}  // namespace

int64_t payOffPrice(int64_t rest, int32_t payCost) {
    // Adding 59 rounds up to a started minute: at a cost of 100, 1 second gives 60 / 60 and costs
    // 1, while 61 seconds give 120 / 60 and cost 2.
    const double minutes = static_cast<double>(std::abs(rest) + 59) / 60;
    return static_cast<int64_t>(std::floor(minutes * payCost / 100));
}

bool mustPayOff(int32_t coolDown, bool already) {
    return already || coolDown < 0 || coolDown >= kCoolDownLock;
}

bool showsFailure(int32_t coolDown, bool mayGoOn) {
    return std::abs(coolDown) < kCoolDownLock || mayGoOn;
}

bool isAtLastLevel(const ItemRecord& piece) {
    return piece.level == (piece.quality == kBlueQuality ? kBlueLastLevel : kLastLevel);
}

EnhanceResult resultOf(int gain) {
    if (gain == 3) return EnhanceResult::SuccessX3;
    // Four levels or more share the effect of two; a gain of 0 falls through to None.
    if (gain == 2 || gain >= 4) return EnhanceResult::SuccessX2;
    if (gain == 1) return EnhanceResult::Success;
    return gain == -1 ? EnhanceResult::Failure : EnhanceResult::None;
}

Point materialPlace(int index, int count, float radius) {
    // Of three items the angles are 0, a quarter turn and a half turn. A lone item takes angle 0,
    // which also avoids dividing by zero.
    const double angle = count > 1 ? std::numbers::pi * (index - 1) / (count - 1) : 0;
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

std::optional<int64_t> synthesisCost(int level, int count) {
    if (level < 1 || level > std::ssize(kSynthesisCosts)) return std::nullopt;
    return kSynthesisCosts[static_cast<size_t>(level - 1)] * count;
}

int slotCount(int slot, int total, int rest) {
    // With 12 gems there are 2 full sets, so each slot shows 2 less the rest. With 3 gems there is
    // none, and slots 1 to 3 count one gem each.
    const int sets = total / kGemsPerSynthesis;
    if (sets > 0) return sets - rest;
    return (slot <= total % kGemsPerSynthesis ? 1 : 0) - rest;
}

}  // namespace velmoran::workshop

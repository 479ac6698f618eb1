#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "protocol/unit.h"

namespace velmoran {

/// The piece that a free slot can be bought with, for copper, by the wearer's job.
namespace starter_gear {

constexpr int kJobs = 3;
/// By job, then by slot; both count from 1.
constexpr std::array<std::array<int32_t, kEquipSlots>, kJobs> kItemIds{{
    {45, 46, 43, 40, 41, 42},
    {45, 47, 43, 40, 41, 42},
    {44, 48, 43, 40, 41, 42},
}};
/// By slot.
constexpr std::array<int32_t, kEquipSlots> kPrices{18000, 10000, 24000, 16000, 20000, 12000};
/// What it takes to wear one.
constexpr int kLevel = 10;

/// Nothing for a job or slot out of range.
constexpr std::optional<int32_t> itemFor(int32_t job, int slot) {
    if (job < 1 || job > kJobs || slot < 1 || slot > kEquipSlots) return std::nullopt;
    return kItemIds[static_cast<size_t>(job - 1)][static_cast<size_t>(slot - 1)];
}

constexpr int32_t priceOf(int slot) {
    return kPrices.at(static_cast<size_t>(slot - 1));
}

}  // namespace starter_gear
}  // namespace velmoran

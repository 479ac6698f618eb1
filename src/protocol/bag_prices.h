#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmoran {

constexpr int kFreeBagCells = 10;
/// Cells up to this one are paid in copper, later ones in premium currency.
constexpr int kLastCopperBagCell = 20;
constexpr int kBagCells = 90;

/// The price of opening a bag cell, counted from 1; 0 for a cell that has none.
constexpr int32_t getPlayGirdCost(int cell) {
    constexpr std::array kCopper{10000, 30000, 50000, 80000, 110000, 140000, 180000, 220000, 260000, 300000};
    constexpr std::array kPremiumByBand{5, 8, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80};
    constexpr int kCellsPerBand = 5;

    if (cell <= kFreeBagCells || cell > kBagCells) return 0;
    if (cell <= kLastCopperBagCell) return kCopper[static_cast<size_t>(cell - kFreeBagCells - 1)];
    return kPremiumByBand[static_cast<size_t>((cell - kLastCopperBagCell - 1) / kCellsPerBand)];
}

}  // namespace velmoran

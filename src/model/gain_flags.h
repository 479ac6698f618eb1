#pragma once

#include <optional>

namespace velmoran {

/// What one gain push says of each currency: whether its last change there was a gain, or nothing when the push left
/// it alone. It travels in the push's report, so that whoever shows an amount keeps what it needs of it.
struct GainFlags {
    std::optional<bool> isTongBiAdd;     // copper
    std::optional<bool> isTianBiAdd;     // premium currency
    std::optional<bool> isShengWangAdd;  // prestige
    std::optional<bool> isTiLiAdd;       // stamina
    std::optional<bool> isSuiPianAdd;    // fate fragments
    std::optional<bool> isJingHuaAdd;    // fate essence
    std::optional<bool> isShouHunAdd;    // beast souls
    std::optional<bool> isBangGongAdd;   // guild contribution
    std::optional<bool> isLvPaiAdd;      // green jade
    std::optional<bool> isLanPaiAdd;     // blue jade
    std::optional<bool> isZiPaiAdd;      // purple jade
    std::optional<bool> isChengPaiAdd;   // orange jade
    bool isPlayerUpStar = false;         // the player's quality rose
};

}  // namespace velmoran

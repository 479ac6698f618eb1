#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

/// One spending or gain of a currency, in the analytics service's words.
struct CurrencyUse {
    std::string currency;
    std::string place;
    std::string detail;
    std::string direction;
    int64_t amount = 0;
    /// How the report writes the amount, where that is a text with its unit rather than the bare number.
    std::string amountText;
};

/// The currencies' names in the reports. Copper goes by two.
namespace currency {
inline constexpr auto kTianbi = "天币";
inline constexpr auto kTongqian = "铜钱";
inline constexpr auto kTongbi = "铜币";
inline constexpr auto kShengwang = "声望";
inline constexpr auto kFragments = "仙器碎片";
inline constexpr auto kEssence = "仙器精华";
}  // namespace currency

inline CurrencyUse spent(int64_t amount, std::string currency, std::string place, std::string detail = {}) {
    return {std::move(currency), std::move(place), std::move(detail), "减少", amount};
}

inline CurrencyUse gained(int64_t amount, std::string currency, std::string place, std::string detail = {}) {
    return {std::move(currency), std::move(place), std::move(detail), "增加", amount};
}

/// The bridge to game analytics. Only handsets have one.
namespace TALKING_GAME {
void setAccount(const std::string& account);
void onUse(const CurrencyUse& use);
}  // namespace TALKING_GAME

}  // namespace velmoran

/*
 * Scales an amount to its largest fitting unit by integer arithmetic and appends that unit's
 * character.
 */
#include "content/amount.h"

namespace velmoran {
namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kFirstWithoutDecimal = 99;

}  // namespace

std::string returnResNum(int64_t amount) {
    if (amount < kWan) return std::to_string(amount);

    const int64_t unit = amount < kYi ? kWan : kYi;
    const int64_t whole = amount / unit;
    // For 12,999 the rest is 2,999, and 29,990 / 10,000 gives 2, hence 1.2万.
    const int64_t tenths = amount % unit * 10 / unit;
    std::string text = std::to_string(whole);
    if (whole < kFirstWithoutDecimal && tenths > 0) text.append(".").append(std::to_string(tenths));
    return text.append(unit == kWan ? "万" : "亿");
}

}  // namespace velmoran

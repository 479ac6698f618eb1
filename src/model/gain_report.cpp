/*
 * Builds the green notice of a gained amount: a plus sign, the figure as `returnResNum` words it,
 * and the label.
 */
#include "model/gain_report.h"

#include "content/amount.h"

namespace velmoran {

GainNotice GainNotice::ofAmount(int64_t amount, std::string_view label, std::string_view icon) {
    constexpr Color kGainGreen{0, 255, 0};
    return {.text = "+" + returnResNum(amount).append(label), .color = kGainGreen, .icon = std::string(icon)};
}

}  // namespace velmoran

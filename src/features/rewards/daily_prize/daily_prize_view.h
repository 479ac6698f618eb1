#pragma once

#include <array>
#include <optional>

#include "protocol/daily_prizes.h"
#include "ui/widget.h"

namespace velmoran {

/// A daily prize as the sign-in and the online gift show it.
struct DailyPrizeShown {
    int32_t kind = PlayerPrize::PRIZE_EVERYDAY_TYPE_COIN;
    int64_t amount = 0;
    std::optional<ItemRecord> item;
    std::optional<Fate> fate;
    std::optional<CompanionData> companion;
    /// Copper, premium currency and credit of a bundle; without them a bundle shows nothing.
    std::optional<std::array<int32_t, 3>> bundle;
    /// Whether stamina has a row of its own.
    bool showsStamina = false;
    /// An item as a sign-in names it: with its own count, in the colours of companions' names. Else " X1", in the
    /// colours of items.
    bool signInItem = false;
    /// Whether a record stands on the plate of its quality, or is its bare picture.
    bool plated = true;
};

/// Lays the prize out in the middle of `panel`: rows of a currency's picture and its amount, or the record's cell with
/// its name and count below, in its quality's colour.
void showDailyPrize(QWidget& panel, const DailyPrizeShown& prize);

}  // namespace velmoran

#pragma once

#include <array>

#include "core/subscription.h"

namespace velmoran {

/// What a screen can ask the shell to hold back for a while.
enum class Hold {
    /// The tutorial and its popups, during a sweep.
    Tutorial,
    /// The rising texts of gains, while a wheel has yet to stop on them.
    GainNotices,
    /// The chat's combined list and the banners, while the events window's wheel is up.
    ChatLines,
};

class Holds {
public:
    /// In force until the result is dropped: `keep(shell().holds.take(Hold::Tutorial))`.
    Subscription take(Hold hold) {
        ++counts_[size_t(hold)];
        return Subscription([this, hold] { --counts_[size_t(hold)]; });
    }
    bool isHeld(Hold hold) const { return counts_[size_t(hold)] > 0; }

private:
    std::array<int, 3> counts_{};
};

}  // namespace velmoran

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/color.h"
#include "model/gain_flags.h"

namespace velmoran {

/// A text that rises over the screen. None shows during a battle or a spin of the lottery.
struct GainNotice {
    /// A screen that shows this gain in its own way, so that the notice stays away while it is up.
    enum class HiddenBy { Nothing, MoneyTree, StageMap };

    std::string text;
    Color color;
    std::string icon;
    std::optional<int32_t> count;  // of an item
    std::optional<int> quality;    // of an item
    HiddenBy hiddenBy = HiddenBy::Nothing;

    /// "+1.2万" and the label, in green.
    static GainNotice ofAmount(int64_t amount, std::string_view label, std::string_view icon);
};

/// A VIP level that has not been celebrated yet.
struct VipLevelUp {
    int vipLevel = 0;
};

/// What is to be shown of a gain push, once the state has changed.
struct GainReport {
    std::vector<std::variant<GainNotice, VipLevelUp>> events;  // in the order of the push
    std::vector<std::string> systemMsg;                        // lines for the chat
    bool staminaGained = false;
    bool totalChargeGrew = false;
    GainFlags marks;  // which currencies the push changed, and which of them it raised
};

}  // namespace velmoran

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/clock.h"

namespace velmoran {

/// The pace of every battle. The settings replace the tunable values once, at start-up.
struct BattleTiming {
    // Seconds, multiplied by `TIME_SCALE` where they are used.
    double MOVE_TIME = 0.1;
    double PARABOLA_TIME = 0.3;
    double LINE_TIME = 0.5;
    double LINE_ALL_TIME = 0.5;
    double PROJECTILE_FALL_TIME = 0.4;
    double BLOOD_TIME = 0.6;  ///< The stored setting's default, which replaces the value before start-up.
    // Used as they stand.
    double NO_MOVE_TIME = 0.05;  ///< Read by nothing.
    double PROJECTILE_INTERVAL = 0.12;
    double ATTACKED_TIME = 0.3;  ///< Read by nothing.
    double ADD_BUFF_TIME = 0.5;  ///< A buff's five frames.
    double DEC_BUFF_TIME = 0.5;
    double BISHA_TIME_SCALE = 0.6;  ///< The pace of the glow before a skill.
    double EFFECT_SCALE = 1;
    double SPEED_SCALE = 1;

    /// 1, 0.5 sped up, 3 in the finishing blow.
    double TIME_SCALE = 1;
    /// Milliseconds for each frame of a figure: 100, 50 sped up, 200 in the finishing blow.
    double DELAY_PER_FRAME = 100;

    Seconds scaled(double seconds) const { return seconds * TIME_SCALE; }
    /// Back to the normal pace, and the figures with it.
    void resetPace();
    /// The pace of the speed button.
    void setSpedUp(bool on);
    /// Takes each tunable value from the settings; one that is absent or no number takes its default.
    void loadSettings();
};

/// A tunable value, stored under its own name.
struct TimingSetting {
    std::string_view key;
    double BattleTiming::*value;
};

/// The fourteen tunable values, in the order of the skill board.
std::span<const TimingSetting> timingSettings();

BattleTiming& battleTiming();

}  // namespace velmoran

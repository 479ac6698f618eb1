/*
 * Keeps the battle's tunable times and its pace. One table ties each stored key to a member, and
 * both the loader and `timingSettings` work from it. Each pace change sets the time scale and the
 * frame delay together, then passes the delay to `CtnNode`.
 */
#include "features/battle/battle_timing.h"

#include "core/numbers.h"
#include "core/runtime.h"
#include "engine/ctn_node.h"
#include "model/model.h"

namespace velmoran {
namespace {

constexpr double kNormalFrameDelay = 100;
constexpr double kFastFrameDelay = 50;
constexpr double kSpedUp = 0.5;

constexpr TimingSetting kSettings[] = {
    {"MOVE_TIME", &BattleTiming::MOVE_TIME},
    {"NO_MOVE_TIME", &BattleTiming::NO_MOVE_TIME},
    {"PROJECTILE_INTERVAL", &BattleTiming::PROJECTILE_INTERVAL},
    {"PROJECTILE_FALL_TIME", &BattleTiming::PROJECTILE_FALL_TIME},
    {"ATTACKED_TIME", &BattleTiming::ATTACKED_TIME},
    {"ADD_BUFF_TIME", &BattleTiming::ADD_BUFF_TIME},
    {"DEC_BUFF_TIME", &BattleTiming::DEC_BUFF_TIME},
    {"BISHA_TIME_SCALE", &BattleTiming::BISHA_TIME_SCALE},
    {"PARABOLA_TIME", &BattleTiming::PARABOLA_TIME},
    {"LINE_TIME", &BattleTiming::LINE_TIME},
    {"LINE_ALL_TIME", &BattleTiming::LINE_ALL_TIME},
    {"BLOOD_TIME", &BattleTiming::BLOOD_TIME},
    {"EFFECT_SCALE", &BattleTiming::EFFECT_SCALE},
    {"SPEED_SCALE", &BattleTiming::SPEED_SCALE},
};

}  // namespace

std::span<const TimingSetting> timingSettings() {
    return kSettings;
}

BattleTiming& battleTiming() {
    return runState<BattleTiming>();
}

void BattleTiming::resetPace() {
    TIME_SCALE = 1;
    DELAY_PER_FRAME = kNormalFrameDelay;
    CtnNode::setSpeed(DELAY_PER_FRAME);
}

// Both values halve together: a move of 0.1 s scales to 0.05 s while figure frames drop from 100
// to 50 ms, so movement and animation stay in step.
void BattleTiming::setSpedUp(bool on) {
    TIME_SCALE = on ? kSpedUp : 1;
    DELAY_PER_FRAME = on ? kFastFrameDelay : kNormalFrameDelay;
    CtnNode::setSpeed(DELAY_PER_FRAME);
}

void BattleTiming::loadSettings() {
    // A fresh object supplies the defaults, so values loaded earlier cannot stand in for them. The
    // two pace fields have no row in the table and keep their values.
    const BattleTiming defaults;
    const Settings& stored = runtime().settings;
    for (const auto& [key, value] : kSettings) {
        // The board writes numbers; a text is read as one, and anything else gives the default.
        this->*value = stored.getNumber(key, numberIn<double>(stored.getString(key)).value_or(defaults.*value));
    }
}

}  // namespace velmoran

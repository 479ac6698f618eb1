#pragma once

#include <memory>
#include <vector>

#include "engine/object.h"

namespace velmoran {

/// The length of one step of the game.
inline constexpr Seconds kStep = 1.0 / 60;
/// Sums of steps are not exact; a moment this near counts as reached.
inline constexpr Seconds kTimeSlack = 1e-5;

struct Timer::Entry {
    /// The entry ends when this expires.
    std::weak_ptr<const void> owner;
    Callback<Seconds> function;
    Seconds interval = 0;
    bool once = false;

    Seconds waited = 0;
    Seconds sinceLastCall = 0;
};

/// Calls the scheduled functions, each at most once a step. Schedule through `QObject`.
class Scheduler {
public:
    Timer add(Timer::Entry entry);
    void step(Seconds elapsed);
    void dropStopped();
    void stopAll();

private:
    std::vector<std::shared_ptr<Timer::Entry>> entries_;
};

}  // namespace velmoran

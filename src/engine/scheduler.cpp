/*
 * Keeps timed calls and runs those that are due at each step. Stopping a timer only clears its
 * owner; the entry is swept out later, so a call may stop timers without shifting the list being
 * walked.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "core/fault.h"
#include "engine/sweep.h"

namespace velmoran {

void Timer::stop() {
    if (const auto entry = entry_.lock()) entry->owner.reset();
}

bool Timer::running() const {
    const auto entry = entry_.lock();
    return entry && !entry->owner.expired();
}

Timer Scheduler::add(Timer::Entry entry) {
    return Timer(entries_.emplace_back(std::make_shared<Timer::Entry>(std::move(entry))));
}

void Scheduler::step(Seconds elapsed) {
    // Entries that the calls add wait for the next step.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow
    for (size_t index = 0, count = entries_.size(); index < count; ++index) {
        // Refers to the entry itself, not its place in the list, which may move when a call adds
        // another.
        Timer::Entry& entry = *entries_[index];
        entry.waited += elapsed;
        entry.sinceLastCall += elapsed;
        if (entry.owner.expired() || entry.waited + kTimeSlack < entry.interval) continue;

        // At most one missed call is made up: after 0.25 with an interval of 0.1, 0.1 is kept, not
        // 0.15.
        entry.waited = std::min(entry.waited - entry.interval, entry.interval);
        if (entry.once) entry.owner.reset();
        guarded([&] { entry.function(std::exchange(entry.sinceLastCall, 0)); });
    }
    dropStopped();
}

void Scheduler::dropStopped() {
    sweep(entries_, [](const Timer::Entry& entry) { return entry.owner.expired(); });
}

void Scheduler::stopAll() {
    for (const auto& entry : entries_) entry->owner.reset();
}

}  // namespace velmoran

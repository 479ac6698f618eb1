#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/clock.h"
#include "core/subscription.h"

namespace velmoran::server {

/// Work that waits for a time on the server's clock.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    /// Runs `work` once, unless the result is dropped first.
    Subscription after(Seconds delay, std::function<void()> work);

    /// Runs what is due, earliest first, and says whether there was any.
    bool runDue();

private:
    const Clock& clock_;
    std::multimap<int64_t, std::weak_ptr<std::function<void()>>> byDueMs_;
};

}  // namespace velmoran::server

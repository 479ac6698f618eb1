#include "server/timers.h"

#include <algorithm>
#include <cmath>

#include "core/fault.h"

namespace velmoran::server {

Subscription Timers::after(Seconds delay, std::function<void()> work) {
    auto owned = std::make_shared<std::function<void()>>(std::move(work));
    // At least a millisecond, so that work which schedules itself cannot keep `runDue` for ever.
    byDueMs_.emplace(clock_.nowMs() + std::max<int64_t>(1, std::llround(delay * 1000)), owned);
    return Subscription([owned]() mutable { owned.reset(); });
}

bool Timers::runDue() {
    const int64_t now = clock_.nowMs();
    bool ran = false;
    while (!byDueMs_.empty() && byDueMs_.begin()->first <= now) {
        if (const auto work = byDueMs_.extract(byDueMs_.begin()).mapped().lock()) {
            guarded(*work);
            ran = true;
        }
    }
    return ran;
}

}  // namespace velmoran::server

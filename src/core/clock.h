#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace velmoran {

using Seconds = double;

/// The time of day. It follows the system until it is set; from then on it moves only when it is advanced.
class Clock {
public:
    /// Milliseconds since 1970.
    int64_t nowMs() const {
        using namespace std::chrono;
        return duration_cast<milliseconds>(setTime_.value_or(system_clock::now().time_since_epoch())).count();
    }
    /// Seconds since 1970.
    int64_t now() const { return nowMs() / 1000; }

    void set(int64_t secondsSince1970) { setTime_ = std::chrono::seconds(secondsSince1970); }

    /// Has no effect on a clock that follows the system.
    void advance(Seconds time) {
        if (setTime_) *setTime_ += std::chrono::ceil<std::chrono::nanoseconds>(std::chrono::duration<Seconds>(time));
    }

private:
    std::optional<std::chrono::nanoseconds> setTime_;
};

}  // namespace velmoran

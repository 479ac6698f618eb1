#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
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

/// The date and the time of day that this machine's wall clock shows at a moment.
inline std::tm localTime(int64_t secondsSince1970) {
    const std::time_t time = secondsSince1970;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace velmoran

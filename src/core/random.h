#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace velmoran {

/// Random numbers for play, never for secrets. One seed gives one sequence on every machine.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A real number from `low` up to `high`.
    double real(double low = 0, double high = 1);
    bool chance(double probability) { return real() < probability; }

    /// One element of a range that is not empty.
    decltype(auto) pick(auto&& range) { return *std::next(std::begin(range), between(0, std::ssize(range) - 1)); }

    void shuffle(auto& range) {
        for (int last = std::ssize(range) - 1; last > 0; --last) std::swap(range[last], range[between(0, last)]);
    }

private:
    uint64_t state_;
};

}  // namespace velmoran

/*
 * Draws numbers by advancing one 64-bit state, from which whole and real numbers are derived.
 */
#include "core/random.h"

#include <random>

namespace velmoran {

Random::Random() : state_(std::random_device{}()) {}

// The SplitMix64 sequence.
uint64_t Random::next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::between(int low, int high) {
    // A reversed or single-value range gives `low` and leaves the state as it was.
    if (high <= low) return low;
    // In 64 bits, since the full int range has 2^32 choices.
    const uint64_t choices = int64_t{high} - low + 1;
    return static_cast<int>(low + static_cast<int64_t>(next() % choices));
}

double Random::real(double low, double high) {
    // The top 53 bits fit a double exactly; scaled by 2^-53 they stay below 1.
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

}  // namespace velmoran

#pragma once

#include <cstddef>
#include <functional>

#include <benchmark/benchmark.h>

// A benchmark's counters are the figures that scripts/bench collects.
namespace velmoran {

/// How many times longer `work` takes than `yardstick`. They take turns, and the median of the turns' ratios of
/// processor time counts, so a busy machine changes little. `between` runs before each turn, and is not timed.
double timeRatio(
    benchmark::State& state, const std::function<void()>& work, const std::function<void()>& yardstick,
    const std::function<void()>& between = [] {});

/// The calls of `operator new` that this thread makes during `work`.
size_t allocationsOf(const std::function<void()>& work);

}  // namespace velmoran

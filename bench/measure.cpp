/*
 * Compares processor times and counts allocations. This operator new replaces the standard one for
 * the whole program and adds to a counter of the calling thread, which allocationsOf() reads
 * before and after the work.
 */
#include "measure.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

namespace velmoran {
namespace {

thread_local size_t allocations = 0;

double processorTimeOf(const std::function<void()>& work) {
    // std::clock() counts the processor time of the whole process, other threads included. Its
    // unit cancels out in the ratio.
    const std::clock_t start = std::clock();
    work();
    return double(std::clock() - start);
}

}  // namespace

double timeRatio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& yardstick,
                 const std::function<void()>& between) {
    std::vector<double> ratios;
    while (state.KeepRunning()) {
        between();
        const double time = processorTimeOf(work);
        ratios.push_back(time / processorTimeOf(yardstick));
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

size_t allocationsOf(const std::function<void()>& work) {
    const size_t before = allocations;
    work();
    return allocations - before;
}

}  // namespace velmoran

// The standard new[] comes through here too, so arrays count as well.
void* operator new(size_t size) {
    ++velmoran::allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Inlined, these would look to the compiler like a mismatch of new and free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

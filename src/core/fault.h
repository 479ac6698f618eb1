#pragma once

namespace velmoran {

/// Logs the exception that is being handled, with the calls that led to its throw.
void logCurrentException();

/// The top-level error handler: runs `work`, and when it throws logs the fault and lets the program go on.
void guarded(auto&& work) {
    try {
        work();
    } catch (...) {
        logCurrentException();
    }
}

}  // namespace velmoran

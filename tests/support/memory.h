#pragma once

#include <fstream>
#include <string>

namespace velmoran {

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer holds freed memory back for a while, and pads what it hands out.
inline constexpr long kSanitizerSlackKb = 350 * 1024;
#else
inline constexpr long kSanitizerSlackKb = 0;
#endif

/// What the process holds in memory, in kB.
inline long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace velmoran

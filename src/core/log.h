#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "core/subscription.h"

namespace velmoran::log {

enum class Level { Info, Fault };
using Sink = std::function<void(Level, std::string_view line)>;

void write(Level level, std::string_view line);

/// Sends the log to `sink` instead of the console for as long as the result is held.
Subscription capture(Sink sink);

template <class... Args>
void info(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Something that should not happen, after which the game goes on. A journey fails on it.
template <class... Args>
void fault(fmt::format_string<Args...> pattern, Args&&... args) {
    write(Level::Fault, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace velmoran::log

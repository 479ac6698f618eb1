/*
 * Hands each log line to the registered sinks in turn, or to stderr when there are none.
 */
#include "core/log.h"

#include <cstdio>
#include <list>

namespace velmoran::log {
namespace {

std::list<Sink>& sinks() {
    static std::list<Sink> list;
    return list;
}

}  // namespace

void write(Level level, std::string_view line) {
    for (const Sink& sink : sinks()) sink(level, line);
    if (sinks().empty()) fmt::print(stderr, "{}{}\n", level == Level::Fault ? "fault: " : "", line);
}

Subscription capture(Sink sink) {
    // List iterators outlast other insertions and erasures, so subscriptions can be dropped in any
    // order.
    const auto place = sinks().insert(sinks().end(), std::move(sink));
    return Subscription([place] { sinks().erase(place); });
}

}  // namespace velmoran::log

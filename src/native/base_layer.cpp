/*
 * Drains the socket on each poll and passes every message to the handlers, each call wrapped in
 * `guarded`.
 */
#include "native/base_layer.h"

#include <sys/utsname.h>

#include "core/fault.h"

namespace velmoran {

void BaseLayer::poll() {
    socket_.poll();
    while (const auto segment = socket_.receive()) {
        // Raised before the handlers run, so they already see the flag for this message.
        if (segment->asksForRelogin()) needRelogin_ = true;
        received_.emit(*segment);
    }
}

Subscription BaseLayer::addSegmentHandler(SegmentHandler handler) {
    return received_.connect(
        [handler = std::move(handler)](const Segment& segment) { guarded([&] { handler(segment); }); });
}

std::string BaseLayer::getHardwareModel() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

}  // namespace velmoran

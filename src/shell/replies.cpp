#include "shell/replies.h"

#include "core/fault.h"
#include "core/log.h"

namespace velmoran {

void Replies::handleseg(const Segment& segment) const {
    const MessageId id = segment.getId();
    log::info("commonprocessor:mt: {} st: {} {}", int(segment.getMainType()), int(segment.getSubType()), nameOf(id));
    const auto [firstOfModule, lastOfModule] = moduleHandlers_.equal_range(id.main);
    for (auto entry = firstOfModule; entry != lastOfModule; ++entry) guarded([&] { entry->second(segment); });
    const bool isRefusal = id.main == MAIN_ERROR && id != Protocol::ERROR_NEEDRELOGIN;
    const auto [first, last] = handlers_.equal_range(isRefusal ? Protocol::ERROR_Refusal : id);
    const auto kinds = answered_.find(id);
    Taken taken(kinds == answered_.end() ? nullptr : &kinds->second);
    for (auto entry = first; entry != last; ++entry) guarded([&] { entry->second(segment, taken); });
}

bool Replies::answers(MessageId request) const {
    return std::ranges::any_of(answered_, [request](const auto& reply) {
        return std::ranges::find(reply.second, request) != reply.second.end();
    });
}

}  // namespace velmoran

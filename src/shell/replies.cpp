/*
 * Hands each incoming message to its module's handlers and then to those of its own id, and
 * matches replies with the kept requests they answer. The pairings made at registration say which
 * kinds a reply may take. One holder per message is shared by its handlers, so a reply takes at
 * most one request however many handlers read it.
 */
#include "shell/replies.h"

#include "core/fault.h"
#include "core/log.h"

namespace velmoran {

void Replies::handleseg(const Segment& segment) const {
    const MessageId id = segment.getId();
    log::info("commonprocessor:mt: {} st: {} {}", int(segment.getMainType()), int(segment.getSubType()), nameOf(id));
    const auto [firstOfModule, lastOfModule] = moduleHandlers_.equal_range(id.main);
    for (auto entry = firstOfModule; entry != lastOfModule; ++entry) guarded([&] { entry->second(segment); });
    // Errors other than the relogin one all go to the handlers of the general refusal. Their
    // pairings are still looked up below by the message's own id.
    const bool isRefusal = id.main == MAIN_ERROR && id != Protocol::ERROR_NEEDRELOGIN;
    const auto [first, last] = handlers_.equal_range(isRefusal ? Protocol::ERROR_Refusal : id);
    const auto pairings = answered_.find(id);
    Taken taken(segment, pairings == answered_.end() ? nullptr : &pairings->second);
    for (auto entry = first; entry != last; ++entry) guarded([&] { entry->second(segment, taken); });
}

void Replies::Taken::take() {
    std::vector<MessageId> kinds;
    for (const Pairing& each : *pairings_) kinds.push_back(each.request);
    taken_ = Requests::current().takeFirst(kinds, [this](MessageId kind, const std::any& kept) {
        const auto pairing = std::ranges::find(*pairings_, kind, &Pairing::request);
        // A pairing without tests accepts any kept request of its kind, since all_of is true for
        // an empty list.
        return std::ranges::all_of(pairing->fits, [&](const auto& fits) { return fits(segment_, kept); });
    });
}

Replies::Pairing& Replies::pairing(MessageId reply, MessageId request) {
    std::vector<Pairing>& pairings = answered_[reply];
    const auto found = std::ranges::find(pairings, request, &Pairing::request);
    // Registering the same pair again returns the existing entry, so its tests add up and all must
    // pass. The reference holds only until another pairing is added for this reply, as the vector
    // may then move.
    return found != pairings.end() ? *found : pairings.emplace_back(Pairing{request, {}});
}

bool Replies::answers(MessageId request) const {
    return std::ranges::any_of(answered_, [request](const auto& reply) {
        return std::ranges::find(reply.second, request, &Pairing::request) != reply.second.end();
    });
}

bool Replies::answers(MessageId reply, MessageId request) const {
    const auto pairings = answered_.find(reply);
    return pairings != answered_.end() &&
           std::ranges::find(pairings->second, request, &Pairing::request) != pairings->second.end();
}

// If one reply answers A and B, and another answers A, B and C, the result for A is B and C, each
// listed once.
std::vector<MessageId> Replies::sharing(MessageId request) const {
    std::vector<MessageId> others;
    for (const auto& [reply, pairings] : answered_) {
        if (std::ranges::find(pairings, request, &Pairing::request) == pairings.end()) continue;
        for (const Pairing& pairing : pairings) {
            if (pairing.request != request && std::ranges::find(others, pairing.request) == others.end()) {
                others.push_back(pairing.request);
            }
        }
    }
    return others;
}

}  // namespace velmoran

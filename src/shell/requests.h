#pragma once

#include <any>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "native/analytics.h"
#include "native/base_layer.h"

namespace velmoran {

using CurrencyUses = std::vector<CurrencyUse>;

/// A request whose reply has come, with what it was to report.
template <class M>
struct Answered {
    M request;
    CurrencyUses uses;

    /// For a reply that does not refuse.
    void reportUses() const {
        for (const CurrencyUse& use : uses) TALKING_GAME::onUse(use);
    }
};

/// Keeps each request until its reply asks for it, so that the reply knows what it answers. Use the functions below.
class Requests : public Current<Requests>, QObject {
public:
    enum class Wait { No, Yes };

    Requests();

    void remember(MessageId id, std::any answered, Wait wait);
    /// The oldest of that kind; empty when there is none.
    std::any take(MessageId id);
    /// For a refusal that does not say which request it refuses.
    void refuseAll();

    /// A request was refused, or its waiting dialog timed out.
    Signal<MessageId> unanswered;

private:
    std::map<MessageId, std::deque<std::any>> pending_;
    std::optional<MessageId> awaited_;
};

/// Sends a request and keeps it, with the currency that it will have moved, for `answered`.
/// A request whose reply needs neither goes by `sendRequest`.
template <WireMessage M>
void send(const M& request, CurrencyUses uses = {}) {
    Requests::current().remember(M::id, Answered<M>{request, std::move(uses)}, Requests::Wait::No);
    sendRequest(request);
}

/// The same behind the waiting dialog, which the reply's handler closes.
template <WireMessage M>
void sendAndWait(const M& request, CurrencyUses uses = {}) {
    Requests::current().remember(M::id, Answered<M>{request, std::move(uses)}, Requests::Wait::Yes);
    sendRequest(request);
}

/// In a reply's handler: the request `M` that it answers. Each is given once.
template <WireMessage M>
std::optional<Answered<M>> answered() {
    std::any kept = Requests::current().take(M::id);
    return kept.has_value() ? std::optional(std::any_cast<Answered<M>>(std::move(kept))) : std::nullopt;
}

/// In the handler of a reply that needs no more of its request `M` than this. One that refuses reports nothing.
template <WireMessage M>
void reportUses(bool granted = true) {
    if (const auto sent = answered<M>(); sent && granted) sent->reportUses();
}

/// For as long as `owner` lives, calls `undo` when a request `M` is refused or waited for in vain: the way out of a
/// lock.
template <WireMessage M>
void whenUnanswered(QObject& owner, Callback<> undo) {
    owner.listen(Requests::current().unanswered, [undo = std::move(undo)](MessageId id) {
        if (id == M::id) undo();
    });
}

}  // namespace velmoran

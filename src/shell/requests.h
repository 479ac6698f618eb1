#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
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
    // Each request keeps its own, since one set for all would report a later request's amounts for an earlier reply.
    CurrencyUses uses;

    /// For a reply that does not refuse.
    void reportUses() const {
        for (const CurrencyUse& use : uses) TALKING_GAME::onUse(use);
    }
};

/// What a reply's handler is given of the request that it answers: empty when the server sent the reply unasked.
template <class M>
using Sent = std::optional<Answered<M>>;

/// Keeps each request until the reply that answers it comes (`Replies::answer`), so that the reply knows what it
/// answers. Use the functions below.
class Requests : public Current<Requests>, QObject {
public:
    enum class Wait { No, Yes };

    Requests();

    /// `answered` is the request's `Sent`.
    void remember(MessageId id, std::any answered, Wait wait);

    /// Whether a reply answers this kept request, given its kind and its `Sent`.
    using Fits = std::function<bool(MessageId, const std::any&)>;
    struct Taken {
        MessageId kind;
        std::any answered;
    };
    /// Takes, of the kept requests of these kinds that the reply fits, the one that was sent first.
    std::optional<Taken> takeFirst(const std::vector<MessageId>& kinds, const Fits& fits);
    /// For a refusal that does not say which request it refuses.
    void refuseAll();

    /// A request was refused, or its waiting dialog timed out: once for each request, whatever comes after.
    Signal<MessageId> unanswered;

private:
    struct Kept {
        uint64_t order;
        std::any answered;
        bool waited;
        /// Its time-out has said that it is unanswered, but its reply may yet come.
        bool undone = false;
    };
    struct Awaited {
        MessageId kind;
        uint64_t order;
    };

    /// The refusal of the oldest kept one of this kind, or of one that was not kept.
    void refuse(MessageId id);

    std::map<MessageId, std::deque<Kept>> pending_;
    uint64_t sent_ = 0;
    std::optional<Awaited> awaited_;
};

template <WireMessage M>
void send(const M& request, CurrencyUses uses = {});

/// Every kind of request that `send` or `sendAndWait` can send in this program, each of which must have a reply that
/// answers it (`Replies::answer`), or it would be kept until the next login and then taken for refused.
const std::set<MessageId>& sentRequests();
/// Sends one of those kinds by `send`, with the fields that it starts with: for a test of what answers each kind.
void sendBlank(MessageId id);

namespace detail {
bool noteSent(MessageId id, void (*sendBlank)());
/// Made for each kind that the program can send, before `main`: the compiler writes the list.
template <WireMessage M>
inline const bool kSent = noteSent(M::id, [] { send(M{}); });
}  // namespace detail

/// Sends a request and keeps it, with the currency that it will have moved, for the reply that answers it.
/// A request whose reply needs neither goes by `sendRequest`.
template <WireMessage M>
void send(const M& request, CurrencyUses uses) {
    static_cast<void>(detail::kSent<M>);
    Requests::current().remember(M::id, Sent<M>{{request, std::move(uses)}}, Requests::Wait::No);
    sendRequest(request);
}

/// The same behind the waiting dialog, which the reply's handler closes.
template <WireMessage M>
void sendAndWait(const M& request, CurrencyUses uses = {}) {
    static_cast<void>(detail::kSent<M>);
    Requests::current().remember(M::id, Sent<M>{{request, std::move(uses)}}, Requests::Wait::Yes);
    sendRequest(request);
}

/// In the handler of a reply that needs no more of its request than this. One that refuses reports nothing.
template <class M>
void reportUses(const Sent<M>& sent, bool granted = true) {
    if (sent && granted) sent->reportUses();
}

/// For as long as `owner` lives, calls `undo` when a request `M` is refused or waited for in vain: the way out of a
/// lock.
template <WireMessage M>
void whenUnanswered(QObject& owner, Callback<> undo) {
    owner.listen(Requests::current().unanswered, [undo = std::move(undo)](MessageId id) {
        if (id == M::id) undo();
    });
}

/// For a screen that stays empty, without a way out, until its opening request `M` is answered: while `isBuilt` says
/// no, a refusal of `M`, or a wait as long as the waiting dialog's without an answer, takes the player back to the hub.
void backToHubWhenUnanswered(QObject& screen, MessageId request, const std::function<bool()>& isBuilt);

template <WireMessage M>
void backToHubWhenUnanswered(QObject& screen, const std::function<bool()>& isBuilt) {
    backToHubWhenUnanswered(screen, M::id, isBuilt);
}

}  // namespace velmoran

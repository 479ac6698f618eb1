#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "protocol/message.h"
#include "shell/requests.h"

namespace velmoran {

/// The table from each incoming message to those who handle it. Registrations last for the run.
class Replies {
public:
    /// The handler gets every well-formed `M`, and its segment too if it takes a second argument: for a push, or a
    /// reply to a request that went by `sendRequest`.
    template <WireMessage M>
    void on(auto handler) {
        handlers_.emplace(M::id, [decoded = decoding<M>(std::move(handler))](const Segment& segment, Taken&) mutable {
            decoded(segment);
        });
    }

    /// The handler of the reply to `Request`, which went by `send` or `sendAndWait`. As a well-formed reply comes, the
    /// oldest request that it answers is taken from those kept, whatever its handlers do, and given to a handler that
    /// takes a second argument: empty when the server sent the reply unasked, or twice, or when the reply, which
    /// answers several kinds, answers another kind this time.
    template <WireMessage Request, WireMessage Reply>
    void answer(auto handler) {
        pairing(Reply::id, Request::id);
        handle<Request, Reply>(std::move(handler));
    }

    /// The same for a reply that the server also sends unasked, or that answers several kinds: it takes only a kept
    /// request of which `answers(const Reply&, const Request&)` says that the reply is the answer.
    template <WireMessage Request, WireMessage Reply>
    void answer(auto answers, auto handler) {
        pairing(Reply::id, Request::id)
            .fits.push_back([answers = std::move(answers)](const Segment& segment, const std::any& kept) {
                const auto reply = decode<Reply>(segment);
                return reply && answers(*reply, std::any_cast<const Sent<Request>&>(kept)->request);
            });
        handle<Request, Reply>(std::move(handler));
    }

    /// A reply that a handler of its own reads, and that may answer `Request` too.
    template <WireMessage Request, WireMessage Reply>
    void answer() {
        answer<Request, Reply>([](const Reply&) {});
    }

    /// The handler gets every message of a main module first, whatever its sub type and whether it reads well.
    void onModule(MainType main, std::function<void(const Segment&)> handler) {
        moduleHandlers_.emplace(main, std::move(handler));
    }

    /// Gives a message to its module's handlers and then to its own, each in the order of their registration. One
    /// without any is only logged.
    void handleseg(const Segment& segment) const;

    bool handles(MessageId id) const { return handlers_.contains(id); }
    /// Whether a reply takes the kept requests of this kind.
    bool answers(MessageId request) const;
    /// The other kinds of request that a reply to this kind answers too.
    std::vector<MessageId> sharing(MessageId request) const;
    /// Whether this reply may take a kept request of that kind.
    bool answers(MessageId reply, MessageId request) const;

private:
    /// A kind of request that a reply answers, and the tests by which it answers the one kept.
    struct Pairing {
        MessageId request;
        std::vector<std::function<bool(const Segment&, const std::any&)>> fits;
    };

    /// The one request that a reply took, for all of its handlers: taken when the first of them reads the reply whole.
    class Taken {
    public:
        Taken(const Segment& segment, const std::vector<Pairing>* pairings) : segment_(segment), pairings_(pairings) {}

        template <WireMessage Request>
        const Sent<Request>& of() {
            static const Sent<Request> none;
            if (!std::exchange(looked_, true) && pairings_) take();
            return taken_ && taken_->kind == Request::id ? std::any_cast<const Sent<Request>&>(taken_->answered) : none;
        }

    private:
        void take();

        const Segment& segment_;
        const std::vector<Pairing>* pairings_;
        bool looked_ = false;
        std::optional<Requests::Taken> taken_;
    };

    Pairing& pairing(MessageId reply, MessageId request);

    template <WireMessage Request, WireMessage Reply>
    void handle(auto handler) {
        handlers_.emplace(Reply::id, [handler = std::move(handler)](const Segment& segment, Taken& taken) mutable {
            auto reply = decode<Reply>(segment);
            if (!reply) return;
            const Sent<Request>& sent = taken.of<Request>();
            if constexpr (std::invocable<decltype(handler), Reply, const Sent<Request>&>) {
                handler(std::move(*reply), sent);
            } else {
                handler(std::move(*reply));
            }
        });
    }

    std::multimap<MessageId, std::function<void(const Segment&, Taken&)>> handlers_;
    /// Each reply, with the kinds of request that it answers.
    std::map<MessageId, std::vector<Pairing>> answered_;
    std::multimap<MainType, std::function<void(const Segment&)>> moduleHandlers_;
};

}  // namespace velmoran

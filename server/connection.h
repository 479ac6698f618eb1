#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <typeindex>

#include "core/clock.h"
#include "protocol/message.h"
#include "protocol/transport.h"

namespace velmoran::server {

/// How far a connection has logged in; each id is 0 until its step is taken. Only the server's own handlers set it:
/// the ids in a request's header prove nothing.
struct LoginState {
    int32_t accountId = 0;
    int32_t sessionId = 0;
    int32_t serverId = 0;
    int32_t roleId = 0;
    /// A login elsewhere has ended this one, which the client must not renew by itself.
    bool displaced = false;

    bool operator==(const LoginState&) const = default;
};

/// How long a peer may go without sending a whole request, in seconds of the wall clock.
struct QuietLimits {
    /// Since the bytes of an unfinished one began to wait, whatever else.
    Seconds unfinishedRequest = 30;
    /// Before the account login, as on the login screen.
    Seconds beforeLogin = 5 * 60;
    /// The client renews its login by itself when it comes back.
    Seconds afterLogin = 60 * 60;
};

/// One client, for as long as its socket is open.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Time = std::chrono::steady_clock::time_point;

    Connection(std::unique_ptr<wire::Link> link, Time now) : link_(std::move(link)), lastRequest_(now) {}

    LoginState login;
    /// The requests whose work is being done aside; the later ones wait for them.
    int requestsAside = 0;

    /// Sends a message from the game server that the client is on.
    template <WireMessage M>
    void push(const M& message) {
        send(createSegment(message), login.serverId);
    }

    /// Messages leave in order, once the state that they tell of has been saved.
    void send(Segment segment, int32_t srcId);

    /// A feature's unsaved state for this connection, such as the timer of a running sweep.
    template <class T>
    T& scratch() {
        auto& value = scratch_[typeid(T)];
        if (!value) value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

    wire::Link& link() { return *link_; }
    std::vector<Segment> takeOutbox() { return std::exchange(outbox_, {}); }

    /// Notes a whole request that the server has just taken from the link.
    void noteRequest(const Segment& request, Time now);
    /// Whether the peer has sent nothing whole for longer than its limit.
    bool isQuietPast(const QuietLimits& limits, Time now);

private:
    std::unique_ptr<wire::Link> link_;
    Time lastRequest_;
    /// The bytes of the requests taken so far, with their frames.
    uint64_t takenBytes_ = 0;
    std::optional<Time> unfinishedSince_;
    std::vector<Segment> outbox_;
    std::map<std::type_index, std::shared_ptr<void>> scratch_;
};

}  // namespace velmoran::server

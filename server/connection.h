#pragma once

#include <map>
#include <memory>
#include <typeindex>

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

/// One client, for as long as its socket is open.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(std::unique_ptr<wire::Link> link) : link_(std::move(link)) {}

    LoginState login;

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

private:
    std::unique_ptr<wire::Link> link_;
    std::vector<Segment> outbox_;
    std::map<std::type_index, std::shared_ptr<void>> scratch_;
};

}  // namespace velmoran::server

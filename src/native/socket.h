#pragma once

#include "core/clock.h"
#include "protocol/destinations.h"
#include "protocol/message.h"
#include "protocol/transport.h"

namespace velmoran {

struct ServerAddress {
    std::string host = "127.0.0.1";
    uint16_t port = kDefaultPort;
};

/// The client's one connection, which serves every destination. No call waits for the network.
class Socket {
public:
    explicit Socket(ServerAddress address) : address_(std::move(address)) {}

    /// Starts to connect, unless the connection is up or on its way.
    void connect();
    bool isConnected() const;
    void close();

    /// Where requests go that name no destination: the account centre, and later the chosen game server.
    int32_t getDefaultDestId() const { return defaultDestId_; }
    void setDefaultDestId(int32_t id) { defaultDestId_ = id; }

    /// Requests made before the run's first connection wait for it. Those made while it is lost are dropped, since a
    /// purchase that the player has given up on must not go out later.
    void sendRequest(Segment request);

    /// How long a frame may stand half-way with no byte more before the connection is taken for lost: a server that
    /// stops in the middle of a message would otherwise hold the connection, and every reply after it, for ever.
    static constexpr Seconds kFrameDeadline = 10;

    /// Moves the bytes, sends what waited for the first connection, and closes a connection whose frame has stalled.
    void poll();
    /// The next message that has arrived.
    std::optional<Segment> receive();

    /// The latest connection or attempt; null before the first.
    const wire::Link* link() const { return link_.get(); }

private:
    void watchForStall();

    ServerAddress address_;
    wire::Transport transport_;
    std::unique_ptr<wire::Link> link_;
    int32_t defaultDestId_ = 0;
    int32_t brennikId_ = 0;
    int32_t sessionId_ = 0;
    bool hasConnected_ = false;
    std::vector<Segment> held_;
    /// Since when, and at which count of received bytes, a frame has stood half-way.
    std::optional<std::pair<int64_t, uint64_t>> stalled_;
};

}  // namespace velmoran

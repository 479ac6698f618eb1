#pragma once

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

    /// Moves the bytes, and sends what waited for the first connection.
    void poll();
    /// The next message that has arrived.
    std::optional<Segment> receive();

    /// The latest connection or attempt; null before the first.
    const wire::Link* link() const { return link_.get(); }

private:
    ServerAddress address_;
    wire::Transport transport_;
    std::unique_ptr<wire::Link> link_;
    int32_t defaultDestId_ = 0;
    int32_t brennikId_ = 0;
    int32_t sessionId_ = 0;
    bool hasConnected_ = false;
    std::vector<Segment> held_;
};

}  // namespace velmoran

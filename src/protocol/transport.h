#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "protocol/segment.h"

namespace velmoran::wire {

/// One TCP connection that carries segments, as client and server both use it. No call ever waits.
/// It moves only while its `Transport` is polled, and must not outlive it.
class Link {
public:
    enum class State { Connecting, Open, Closed };

    /// What tells whether the two ends of a connection have caught up with each other.
    struct Traffic {
        uint16_t localPort = 0;
        uint16_t peerPort = 0;
        uint64_t sent = 0;
        uint64_t received = 0;
    };

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    State state() const;
    Traffic traffic() const;
    /// The bytes sent that the peer has not taken yet.
    size_t unsentSize() const;

    /// Queues the segment on an open link. A peer that lets too much pile up unread loses the connection.
    void send(const Segment& segment);
    void sendBytes(ByteView bytes);

    /// The next segment that has arrived, even when the peer has left since. A broken frame closes the link.
    std::optional<Segment> receive();
    /// Bytes that have arrived and are no segment yet: once `receive` has taken all there are, a frame's first part.
    size_t unreceivedBytes() const;

    /// Ends the connection and forgets what has not been received.
    void close();

private:
    friend class Transport;
    struct Impl;

    explicit Link(std::shared_ptr<Impl> impl);

    std::shared_ptr<Impl> impl_;
};

/// Makes links and moves their bytes, on the thread that polls it.
class Transport {
public:
    Transport();
    ~Transport();

    /// Starts to connect and returns at once.
    std::unique_ptr<Link> connect(const std::string& host, uint16_t port);

    /// Listens on loopback and returns the port, which the system picks when given 0. Throws when it is taken.
    uint16_t listen(uint16_t port);
    /// The next link that a peer has opened, or null.
    std::unique_ptr<Link> accept();

    /// Does what can be done now.
    void poll();
    /// Sleeps until something happens on a link, or at most this long.
    void wait(std::chrono::milliseconds longest);
    /// Ends a `wait` at once. Unlike every other call, it may come from any thread.
    void wake();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace velmoran::wire

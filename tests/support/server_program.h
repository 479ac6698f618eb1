#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/files.h"
#include "protocol/framing.h"
#include "protocol/message.h"

namespace velmoran {

/// The real server program on a free port, as `run.sh` starts it.
class ServerProgram {
public:
    /// `fileLimit` caps the descriptors that the program may hold; 0 leaves the system's.
    explicit ServerProgram(const Path& folder, int fileLimit = 0);
    ServerProgram(const ServerProgram&) = delete;
    ~ServerProgram();

    const std::string& firstLine() const { return firstLine_; }
    uint16_t port() const;
    pid_t pid() const { return process_; }

    /// The processor time that the program has used so far, its own and the system's on its behalf.
    std::chrono::duration<double> processorTime() const;
    /// The memory that the program holds now.
    size_t residentBytes() const;

    /// Gives the wait status.
    int stop();
    int wait();

private:
    std::string readLine();

    FILE* output_;
    pid_t process_;
    std::string firstLine_;
    // What the program writes after its first line is read and dropped, so that it never waits on a full pipe.
    std::thread drain_;
};

/// A bare socket that says and hears only what a test makes it, for playing a client that misbehaves.
class RawPeer {
public:
    /// Connects at once, since the system completes a connection to a listening port before the server takes it.
    explicit RawPeer(uint16_t port);
    RawPeer(const RawPeer&) = delete;
    ~RawPeer();

    /// Sends all of the bytes, waiting while the server's end is full. False when the connection is gone.
    bool sendBytes(ByteView bytes);
    /// Sends what fits now, without waiting, and tells how much that was.
    size_t offerBytes(ByteView bytes);

    template <WireMessage M>
    bool send(const M& request, int32_t destId) {
        Segment segment = createSegment(request);
        segment.setDestId(destId);
        return sendBytes(frameOf(segment));
    }

    /// The next segment, or nothing when none comes within this time or the connection has ended.
    std::optional<Segment> receive(std::chrono::milliseconds within);
    /// The next `M`, skipping other segments.
    template <WireMessage M>
    std::optional<M> receive(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (const auto segment = receive(remainingUntil(deadline))) {
            if (segment->getId() == M::id) return decode<M>(*segment);
        }
        return std::nullopt;
    }

    /// Whether the server ends the connection within this time.
    bool isClosedWithin(std::chrono::milliseconds within);

private:
    static std::chrono::milliseconds remainingUntil(std::chrono::steady_clock::time_point deadline);
    /// Waits for these poll events; false when the time runs out first.
    bool waitFor(short events, std::chrono::milliseconds within) const;

    int socket_;
    bool isClosed_ = false;
    FrameReader frames_;
};

}  // namespace velmoran

#pragma once

#include <list>

#include "server/features.h"
#include "server/server.h"
#include "support/temp_folder.h"

namespace velmoran {

class TestServer;

/// A bare client beside or in place of the real one, for testing the server's rules or a login elsewhere.
class Peer {
public:
    Peer(TestServer& server, std::unique_ptr<wire::Link> link) : server_(server), link_(std::move(link)) {}

    /// The server's end, whose `login` a test may set.
    server::Connection& connection();
    wire::Link& link() { return *link_; }

    /// What has arrived since the last `send`.
    std::vector<Segment> inbox;

    /// Sends a request and waits for all that follows. By default it goes to the server that serves its module.
    template <WireMessage M>
    Peer& send(const M& request, std::optional<int32_t> destId = {}) {
        return send(createSegment(request), destId);
    }
    Peer& send(Segment request, std::optional<int32_t> destId = {});

    /// The last `M` in the inbox.
    template <WireMessage M>
    std::optional<M> received() const {
        const Segment* segment = findLast(M::id);
        return segment ? decode<M>(*segment) : std::nullopt;
    }
    /// The text of the last error message in the inbox.
    std::optional<std::string> refusal() const;

private:
    const Segment* findLast(MessageId id) const;

    TestServer& server_;
    std::unique_ptr<wire::Link> link_;
};

struct TestServerOptions {
    bool veteran = false;
    server::QuietLimits quietLimits;
    std::function<void(server::Server&)> features = server::addFeatures;
};

/// The local server inside the test process, on a real loopback socket. "The client" is the live `BaseLayer`.
class TestServer {
public:
    /// Wednesday 15 May 2024, 12:00 UTC.
    static constexpr int64_t kStartTime = 1715774400;

    explicit TestServer(TestServerOptions options = {});
    TestServer(const TestServer&) = delete;
    ~TestServer();

    /// Starts at `kStartTime` and moves only when the test sets or advances it.
    Clock clock;

    uint16_t port() const { return port_; }
    const Path& dataFolder() const { return folder_.path(); }
    server::Server& operator*() { return server_.value(); }
    server::Server* operator->() { return &server_.value(); }

    /// Polls the server, the client and the peers until every byte sent has been read and handled.
    void settle();

    /// The port, the save and the clock outlast a stop.
    void stop() { server_.reset(); }
    void start();
    void restart();

    /// The server's end of the client's connection. Throws when there is none.
    server::Connection& connection();
    void dropConnection();
    Peer& addPeer();

    /// Sends the client a message and waits until it has been handled.
    template <WireMessage M>
    void push(const M& message) {
        push(createSegment(message));
    }
    void push(Segment segment);

    /// Every request so far, from the client and the peers.
    const std::vector<Segment>& requests() const { return requests_; }

    /// What the server's handlers sent the client in answer to one of its requests, then or later, error messages
    /// included.
    struct Answer {
        MessageId request;
        std::vector<MessageId> replies;
    };
    /// Every answer to the client so far, in order.
    const std::vector<Answer>& answers() const { return answers_; }
    void forgetTraffic() { answers_.clear(); }

    template <WireMessage M>
    std::vector<M> requests() const {
        std::vector<M> found;
        for (const Segment& segment : requests_) {
            if (segment.getId() == M::id) found.push_back(decode<M>(segment).value());
        }
        return found;
    }

    /// Throws when none was sent.
    template <WireMessage M>
    M lastRequest() const {
        auto found = requests<M>();
        if (found.empty()) throw std::runtime_error("no " + nameOf(M::id) + " was sent");
        return found.back();
    }

    /// The next request `M`, or the next `times` ones, change nothing and get this error message.
    template <WireMessage M>
    void refuseNext(const std::string& text, int times = 1) {
        for (int time = 0; time < times; ++time) refuseNext(M::id, text);
    }
    void refuseNext(MessageId id, const std::string& text) { refusals_.emplace(id, text); }

    /// Holds the next `M` back until `release`: a request before the server sees it, a reply after the server has
    /// acted.
    template <WireMessage M>
    void withholdNext() {
        withholdNext(M::id);
    }
    void withholdNext(MessageId id) { toWithhold_.push_back(id); }
    void release();

    /// From now on the client's connection is cut as soon as a reply to it has arrived.
    void cutAfterEveryReply(bool cut) { cutAfterReplies_ = cut; }

private:
    friend class Peer;

    struct Withheld {
        std::weak_ptr<server::Connection> connection;
        Segment segment;
        bool isRequest;
    };

    bool admitRequest(server::Connection& connection, const Segment& request);
    bool withhold(server::Connection& connection, const Segment& segment, bool isRequest);
    bool isClients(const server::Connection& connection);
    void noteReply(const server::Connection& connection, MessageId request, MessageId reply);
    server::Connection* otherEndOf(const wire::Link& link);
    bool hasSettled();
    void cutIfDue();

    TestServerOptions options_;
    TempFolder folder_;
    int portKeeper_;
    uint16_t port_;
    std::optional<server::Server> server_;
    wire::Transport peerTransport_;
    std::list<Peer> peers_;
    std::vector<Segment> requests_;
    std::vector<Answer> answers_;
    std::multimap<MessageId, std::string> refusals_;
    std::vector<MessageId> toWithhold_;
    std::vector<Withheld> withheld_;
    bool cutAfterReplies_ = false;
    bool cutDue_ = false;
};

}  // namespace velmoran

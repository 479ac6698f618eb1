/*
 * Ties the server, the real client and the bare peers together by polling them in turn, so a
 * test's call returns once the traffic it caused has been handled. `settle` is the core: `send`,
 * `push`, `release`, `addPeer` and `dropConnection` end in it, and it compares the counters at
 * both ends of each connection. Hooks set at each `start` let the test log, refuse, withhold or
 * cut messages as the server meets them. That test state lives outside the server, so it outlasts
 * a restart.
 */
#include "support/test_server.h"

#include <algorithm>
#include <ranges>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "native/base_layer.h"
#include "protocol/error.h"

namespace velmoran {
namespace {

using State = wire::Link::State;

// The limit for one `settle`; past it the test gets an exception instead of hanging.
constexpr std::chrono::seconds kPatience{20};

/// Binds a socket that never listens, so that no other test is given the port while the server is stopped.
uint16_t reservePort(int keeper) {
    // Linux lets two sockets bind one port only if both set this option and neither is listening
    // yet, so it must come before the bind.
    const int on = 1;
    setsockopt(keeper, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is left at zero, so the system picks a free one, and `getsockname`
    // then reads it back.
    socklen_t size = sizeof address;
    if (bind(keeper, generic, size) != 0 || getsockname(keeper, generic, &size) != 0) {
        throw std::runtime_error("no free port");
    }
    return ntohs(address.sin_port);
}

// Looked up afresh at each use, since the client layer may come and go during a test; null means
// no client.
const wire::Link* clientLink() {
    return BaseLayer::exists() ? baseLayer().socket().link() : nullptr;
}

server::Connection& required(server::Connection* connection) {
    if (!connection) throw std::runtime_error("not connected to the test server");
    return *connection;
}

}  // namespace

server::Connection& Peer::connection() {
    return required(server_.otherEndOf(*link_));
}

Peer& Peer::send(Segment request, std::optional<int32_t> destId) {
    // An explicit `destId` wins, then the module's service, then the login's server. The fallbacks
    // are evaluated in any case, so this throws without a connection even when `destId` is given.
    request.setDestId(destId.value_or(serviceOf(request.getMainType()).value_or(connection().login.serverId)));
    inbox.clear();
    link_->send(request);
    server_.settle();
    return *this;
}

std::optional<std::string> Peer::refusal() const {
    const auto error = received<ERROR_Refusal>();
    return error ? std::optional(error->text) : std::nullopt;
}

// Points into `inbox`, so the result is good only until the inbox next changes.
const Segment* Peer::findLast(MessageId id) const {
    const auto found = std::ranges::find(inbox.rbegin(), inbox.rend(), id, &Segment::getId);
    return found == inbox.rend() ? nullptr : &*found;
}

// `reservePort` needs `portKeeper_`, so that member must stay declared before `port_`.
TestServer::TestServer(TestServerOptions options)
    : options_(std::move(options)),
      portKeeper_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      port_(reservePort(portKeeper_)) {
    clock.set(kStartTime);
    start();
}

TestServer::~TestServer() {
    close(portKeeper_);
}

void TestServer::start() {
    server_.emplace(server::ServerOptions{.dataFolder = dataFolder(),
                                          .port = port_,
                                          .veteran = options_.veteran,
                                          .cheapHashes = true,
                                          .quietLimits = options_.quietLimits},
                    clock);
    server_->admitsRequest = [this](auto& connection, auto& request) { return admitRequest(connection, request); };
    server_->hearsReply = [this](auto& connection, MessageId request, MessageId reply) {
        noteReply(connection, request, reply);
    };
    server_->admitsReply = [this](auto& connection, auto& reply) {
        if (withhold(connection, reply, false)) return false;
        // Only marks the cut, because the reply has not gone out yet at this point; `cutIfDue`
        // does the closing.
        if (cutAfterReplies_ && clientLink() && &connection == otherEndOf(*clientLink())) cutDue_ = true;
        return true;
    };
    options_.features(*server_);
}

void TestServer::restart() {
    stop();
    // With no server an open link has no other end, so this waits until the client and the peers
    // have seen their connections close.
    settle();
    start();
}

void TestServer::settle() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the connections never fell quiet");
        if (server_) server_->poll();
        if (BaseLayer::exists()) baseLayer().poll();
        // Must stay between the client's poll and the server's next one, or the server could read
        // what the client sent on receiving the reply.
        cutIfDue();
        if (!peers_.empty()) peerTransport_.poll();
        for (Peer& peer : peers_) {
            while (auto segment = peer.link().receive()) peer.inbox.push_back(std::move(*segment));
        }
    } while (!hasSettled());
}

void TestServer::cutIfDue() {
    if (!cutDue_) return;
    const wire::Link* client = clientLink();
    server::Connection* end = client ? otherEndOf(*client) : nullptr;
    // With the connection already gone there is nothing to cut. If the counts still differ, say
    // 120 sent and 80 received, the flag stays set for the next round.
    if (!end) {
        cutDue_ = false;
    } else if (end->link().traffic().sent == client->traffic().received) {
        // The reply is in, and whatever the client sends in answer is not.
        end->link().close();
        cutDue_ = false;
    }
}

// `open` is compared last because the checks before it do the counting. If the server holds two
// connections but only one link is open, it has yet to drop the other, and polling goes on.
bool TestServer::hasSettled() {
    size_t open = 0;
    const auto hasCaughtUp = [&](const wire::Link* link) {
        if (!link || link->state() == State::Closed) return true;
        server::Connection* other = otherEndOf(*link);
        // The link is still being set up, or the server has not taken it yet.
        if (!other) return false;
        ++open;
        const auto here = link->traffic(), there = other->link().traffic();
        return here.sent == there.received && here.received == there.sent;
    };
    return !(server_ && server_->isBusy()) && hasCaughtUp(clientLink()) &&
           std::ranges::all_of(peers_, [&](Peer& peer) { return hasCaughtUp(&peer.link()); }) &&
           open == (server_ ? server_->connections().size() : 0);
}

// Both ends are in this process, so the client side's local port identifies the server's
// connection.
server::Connection* TestServer::otherEndOf(const wire::Link& link) {
    if (!server_ || link.state() != State::Open) return nullptr;
    for (const auto& connection : server_->connections()) {
        if (connection->link().traffic().peerPort == link.traffic().localPort) return connection.get();
    }
    return nullptr;
}

server::Connection& TestServer::connection() {
    return required(clientLink() ? otherEndOf(*clientLink()) : nullptr);
}

void TestServer::dropConnection() {
    connection().link().close();
    settle();
}

Peer& TestServer::addPeer() {
    // `peers_` is a list, so references handed out earlier stay valid as peers are added.
    Peer& peer = peers_.emplace_back(*this, peerTransport_.connect("127.0.0.1", port_));
    settle();
    return peer;
}

void TestServer::push(Segment segment) {
    connection().send(std::move(segment), connection().login.serverId);
    settle();
}

void TestServer::release() {
    // The list is emptied first, since answering a request may withhold a further message and add
    // to it during the loop.
    for (const Withheld& held : std::exchange(withheld_, {})) {
        const auto connection = held.connection.lock();
        if (!connection) continue;
        if (held.isRequest) {
            // `admitRequest` stopped before noting this one, and the entry must exist before the
            // handler's replies reach `noteReply`.
            if (isClients(*connection)) answers_.push_back({held.segment.getId(), {}});
            server_->answer(*connection, held.segment);
        } else {
            connection->link().send(held.segment);
        }
    }
    settle();
}

// The request is logged first, so `requests()` also holds those that are then refused or withheld.
bool TestServer::admitRequest(server::Connection& connection, const Segment& request) {
    requests_.push_back(request);
    if (refusals_.contains(request.getId())) {
        // Equal keys keep their order of insertion, so after refusals "A" and "B" for one id, the
        // first request gets "A" and the second "B".
        const auto refusal = refusals_.extract(refusals_.lower_bound(request.getId()));
        server::Call{*server_, connection, request.getId(), request.getDestId()}.refuse(refusal.mapped());
        return false;
    }
    if (withhold(connection, request, true)) return false;
    if (isClients(connection)) answers_.push_back({request.getId(), {}});
    return true;
}

bool TestServer::isClients(const server::Connection& connection) {
    const wire::Link* client = clientLink();
    return client && otherEndOf(*client) == &connection;
}

void TestServer::noteReply(const server::Connection& connection, MessageId request, MessageId reply) {
    if (!isClients(connection)) return;
    // The last of its kind: what a call sends later, as a sweep does each fight's result, belongs to its answer too.
    const auto answer = std::ranges::find(answers_.rbegin(), answers_.rend(), request, &Answer::request);
    // A reply whose entry `forgetTraffic` has removed is dropped.
    if (answer != answers_.rend()) answer->replies.push_back(reply);
}

bool TestServer::withhold(server::Connection& connection, const Segment& segment, bool isRequest) {
    const auto wanted = std::ranges::find(toWithhold_, segment.getId());
    if (wanted == toWithhold_.end()) return false;
    // Each entry holds back one message, from whichever connection brings it first; two entries
    // for an id hold back two.
    toWithhold_.erase(wanted);
    withheld_.push_back({connection.weak_from_this(), segment, isRequest});
    return true;
}

}  // namespace velmoran

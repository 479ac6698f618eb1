/*
 * Carries framed segments over TCP with asio, and runs its handlers only inside `poll` or `wait`,
 * so the link state needs no locks. A `Link` fronts a shared `Impl`: arriving bytes go through
 * `chunk` into `frames`, from which `receive` takes segments, while sent bytes gather in `waiting`
 * and move to `writing` for one write at a time. Outgoing links open once resolved and connected,
 * accepted ones when `Transport::accept` hands them out. An error in a link's operation closes
 * that link, whereas a failed accept is tried again.
 */
#include "protocol/transport.h"

#include <algorithm>
#include <deque>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "core/log.h"
#include "protocol/framing.h"

namespace velmoran::wire {
namespace {

using asio::ip::tcp;

constexpr size_t kReadSize = size_t{64} << 10;
// Reading pauses here, so that a flood holds up neither a frame nor much memory.
constexpr size_t kMaxUnreceived = 2 * kMaxFrameSize;
constexpr size_t kMaxUnsent = 16 * kMaxFrameSize;
// After a failed accept, the wait before the next try doubles from the first to the longest.
constexpr std::chrono::milliseconds kFirstAcceptDelay{10};
constexpr std::chrono::milliseconds kLongestAcceptDelay{1000};

}  // namespace

// Shared with the operations under way, which may finish after the link is gone.
struct Link::Impl : std::enable_shared_from_this<Impl> {
    explicit Impl(tcp::socket tcpSocket) : socket(std::move(tcpSocket)) {}

    void connect(const std::string& host, uint16_t port) {
        asio::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        // A numeric address needs no lookup and goes straight to the overload that takes
        // endpoints.
        if (!notNumeric) return connect(std::vector{tcp::endpoint(address, port)});

        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this()](asio::error_code error, const auto& found) {
                                   if (self->survives(error)) self->connect({found.begin(), found.end()});
                               });
    }

    void connect(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(socket, endpoints, [self = shared_from_this()](asio::error_code error, const auto&) {
            if (self->survives(error)) self->open();
        });
    }

    void open() {
        // A connection that has already failed again shows it in the first read.
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        traffic.localPort = socket.local_endpoint(ignored).port();
        traffic.peerPort = socket.remote_endpoint(ignored).port();
        state = State::Open;
        read();
    }

    void read() {
        // One read at a time, since all share `chunk`. At the limit the chain of reads stops, and
        // `Link::receive` starts it again once no whole segment is left.
        if (state != State::Open || isReading || frames.bufferedSize() >= kMaxUnreceived) return;
        isReading = true;
        socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
            self->isReading = false;
            if (!self->survives(error)) return;
            self->traffic.received += size;
            self->frames.feed(ByteView(self->chunk).first(size));
            self->read();
        });
    }

    void write() {
        // The buffer under way must not change until its write ends, so new bytes collect in
        // `waiting` and leave together in the next write.
        if (!writing.empty() || waiting.empty()) return;
        writing.swap(waiting);
        asio::async_write(socket, asio::buffer(writing), [self = shared_from_this()](asio::error_code error, size_t) {
            self->writing.clear();
            if (self->survives(error)) self->write();
        });
    }

    /// Whether the link goes on after an operation that ended this way.
    bool survives(asio::error_code error) {
        // An operation can succeed just before `close` and have its handler run after it, so the
        // absence of an error is not enough to go on.
        if (error) close();
        return state != State::Closed;
    }

    // Leaves `frames` alone, so that segments which came before the peer left can still be
    // received. Cancelled operations still call their handlers later, and each holds a reference
    // that keeps the buffers alive until then.
    void close() {
        state = State::Closed;
        resolver.cancel();
        asio::error_code ignored;
        socket.close(ignored);
    }

    tcp::socket socket;
    tcp::resolver resolver{socket.get_executor()};
    State state = State::Connecting;
    Traffic traffic;
    FrameReader frames;
    Bytes chunk = Bytes(kReadSize);
    bool isReading = false;
    Bytes writing;
    Bytes waiting;
};

Link::Link(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

Link::~Link() {
    impl_->close();
}

Link::State Link::state() const {
    return impl_->state;
}

Link::Traffic Link::traffic() const {
    return impl_->traffic;
}

size_t Link::unsentSize() const {
    return impl_->writing.size() + impl_->waiting.size();
}

void Link::send(const Segment& segment) {
    try {
        // Framing throws before anything is queued, so a segment that cannot be framed is dropped
        // and the link stays open.
        sendBytes(frameOf(segment));
    } catch (const WireError& error) {
        log::fault("{} cannot be sent: {}", nameOf(segment.getId()), error.what());
    }
}

void Link::sendBytes(ByteView bytes) {
    // Bytes sent while still connecting are dropped, not kept for later.
    if (impl_->state != State::Open) return;
    // Counts only what waits; the write under way comes on top, so `unsentSize` can exceed this
    // limit.
    if (impl_->waiting.size() + bytes.size() > kMaxUnsent) {
        log::info("Closing a connection whose peer has stopped reading");
        return close();
    }
    impl_->traffic.sent += bytes.size();
    impl_->waiting.insert(impl_->waiting.end(), bytes.begin(), bytes.end());
    impl_->write();
}

std::optional<Segment> Link::receive() {
    try {
        auto segment = impl_->frames.next();
        if (!segment) impl_->read();
        return segment;
    } catch (const WireError& error) {
        log::fault("Closing a connection that sent {}", error.what());
        close();
        return std::nullopt;
    }
}

size_t Link::unreceivedBytes() const {
    return impl_->frames.bufferedSize();
}

void Link::close() {
    impl_->close();
    // Drops a broken frame too, so a later `receive` finds nothing instead of failing on it again.
    impl_->frames = {};
}

struct Transport::Impl {
    void accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            // `listen` replaces the acceptor and starts its own chain of accepts, so a cancelled
            // one must not go on.
            if (error == asio::error::operation_aborted) return;
            if (error) return acceptLater(error);
            acceptDelay = {};
            accepted.push_back(std::move(socket));
            accept();
        });
    }

    /// An accept that fails, most often for want of file descriptors, fails again at once until one is freed; the
    /// peers wait in the backlog meanwhile.
    void acceptLater(asio::error_code error) {
        // The delay is zero only before the first failure in a row, so a long shortage is logged
        // once.
        if (acceptDelay == std::chrono::milliseconds{}) log::info("Cannot take a connection: {}", error.message());
        // Zero doubled is still zero and is raised to 10 ms; then come 20, 40 and so on to 640,
        // and 1280 is cut to 1000. A successful accept resets it.
        acceptDelay = std::clamp(acceptDelay * 2, kFirstAcceptDelay, kLongestAcceptDelay);
        acceptRetry.expires_after(acceptDelay);
        acceptRetry.async_wait([this](asio::error_code waited) {
            if (!waited) accept();
        });
    }

    // Declared first and so destroyed last, after the acceptor, timer and sockets that use it.
    asio::io_context context{1};
    // Without it the context would stop whenever no link is open.
    asio::executor_work_guard<asio::io_context::executor_type> work{context.get_executor()};
    tcp::acceptor acceptor{context};
    asio::steady_timer acceptRetry{context};
    std::chrono::milliseconds acceptDelay{};
    std::deque<tcp::socket> accepted;
};

Transport::Transport() : impl_(std::make_unique<Impl>()) {}

Transport::~Transport() = default;

std::unique_ptr<Link> Transport::connect(const std::string& host, uint16_t port) {
    auto link = std::make_shared<Link::Impl>(tcp::socket(impl_->context));
    link->connect(host, port);
    // The constructor is private, which rules out `std::make_unique`.
    return std::unique_ptr<Link>(new Link(std::move(link)));
}

uint16_t Transport::listen(uint16_t port) {
    impl_->acceptor = tcp::acceptor(impl_->context, {asio::ip::address_v4::loopback(), port});
    impl_->accept();
    return impl_->acceptor.local_endpoint().port();
}

std::unique_ptr<Link> Transport::accept() {
    if (impl_->accepted.empty()) return nullptr;
    auto link = std::make_shared<Link::Impl>(std::move(impl_->accepted.front()));
    impl_->accepted.pop_front();
    link->open();
    return std::unique_ptr<Link>(new Link(std::move(link)));
}

void Transport::poll() {
    impl_->context.poll();
}

void Transport::wait(std::chrono::milliseconds longest) {
    // Runs at most one handler, so whatever else is ready is left for `poll`.
    impl_->context.run_one_for(longest);
}

void Transport::wake() {
    // The empty handler gives `run_one_for` something to run. Posted before the wait begins, it
    // stays queued and ends that wait, unless a `poll` runs it first.
    asio::post(impl_->context, [] {});
}

}  // namespace velmoran::wire

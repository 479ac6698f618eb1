#include "native/socket.h"

#include "core/log.h"
#include "core/runtime.h"

namespace velmoran {

using State = wire::Link::State;

void Socket::connect() {
    if (link_ && link_->state() != State::Closed) return;
    brennikId_ = sessionId_ = 0;
    link_ = transport_.connect(address_.host, address_.port);
}

bool Socket::isConnected() const {
    return link_ && link_->state() == State::Open;
}

void Socket::close() {
    if (link_) link_->close();
}

void Socket::sendRequest(Segment request) {
    if (request.getDestId() == 0) request.setDestId(defaultDestId_);
    request.setSession(brennikId_, sessionId_);
    if (isConnected()) {
        link_->send(request);
    } else if (!hasConnected_) {
        held_.push_back(std::move(request));
    } else {
        log::info("{} is dropped: the connection is lost", nameOf(request.getId()));
    }
}

void Socket::poll() {
    transport_.poll();
    watchForStall();
    if (hasConnected_ || !isConnected()) return;
    hasConnected_ = true;
    for (const Segment& request : std::exchange(held_, {})) link_->send(request);
}

void Socket::watchForStall() {
    // Every whole segment was taken at the last poll: what is left is a frame's first part.
    if (!isConnected() || link_->unreceivedBytes() == 0) return stalled_.reset();
    // A socket may also be used outside a run, as the bare tests of the wire do; the run's clock can be set.
    const int64_t now = Runtime::exists() ? runtime().clock.nowMs() : Clock().nowMs();
    const uint64_t received = link_->traffic().received;
    if (!stalled_ || stalled_->second != received) {
        stalled_ = {now, received};
    } else if (now - stalled_->first >= static_cast<int64_t>(kFrameDeadline * 1000)) {
        log::info("Closing a connection whose server stopped in the middle of a message");
        stalled_.reset();
        close();
    }
}

std::optional<Segment> Socket::receive() {
    auto segment = link_ ? link_->receive() : std::nullopt;
    if (segment && segment->getBrennikId() != 0) {
        brennikId_ = segment->getBrennikId();
        sessionId_ = segment->getSessionId();
    }
    return segment;
}

}  // namespace velmoran

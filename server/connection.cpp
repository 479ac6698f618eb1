/*
 * Queues outgoing messages and tells when a peer has gone too long without completing a request.
 */
#include "server/connection.h"

#include "protocol/framing.h"

namespace velmoran::server {

void Connection::send(Segment segment, int32_t srcId) {
    segment.setSrcId(srcId);
    segment.setSession(login.accountId, login.sessionId);
    outbox_.push_back(std::move(segment));
}

void Connection::noteRequest(const Segment& request, Time now) {
    takenBytes_ += frameSizeOf(request);
    lastRequest_ = now;
    unfinishedSince_.reset();
}

bool Connection::isQuietPast(const QuietLimits& limits, Time now) {
    const auto secondsSince = [now](Time then) { return std::chrono::duration<double>(now - then).count(); };
    // A difference means that part of a request is waiting. Its clock starts at the first call
    // that notices this, and stops once the counts agree or a whole request is taken.
    if (link_->traffic().received == takenBytes_) {
        unfinishedSince_.reset();
    } else if (!unfinishedSince_) {
        unfinishedSince_ = now;
    }
    if (unfinishedSince_ && secondsSince(*unfinishedSince_) > limits.unfinishedRequest) return true;
    return secondsSince(lastRequest_) > (login.accountId != 0 ? limits.afterLogin : limits.beforeLogin);
}

}  // namespace velmoran::server

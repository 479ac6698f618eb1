#include "server/connection.h"

namespace velmoran::server {

void Connection::send(Segment segment, int32_t srcId) {
    segment.setSrcId(srcId);
    segment.setSession(login.accountId, login.sessionId);
    outbox_.push_back(std::move(segment));
}

}  // namespace velmoran::server

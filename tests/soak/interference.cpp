/*
 * Hooks into the test server to decide whether each request and reply goes on at once, is held or
 * is dropped. While interference is active, one seeded draw settles this, unless the message's
 * direction already holds others, which it then joins. Calls to step() carry out a pending cut and
 * release what is due by the server's clock; flush() releases everything held without waiting.
 */
#include "soak/interference.h"

#include "protocol/error.h"

namespace velmoran {
namespace {

constexpr auto kBusy = "服务器繁忙，请稍后再试";

// The chance of each misdeed, for each request or reply. A player asks the server about once in thirty moves, so
// only half of the requests go through unharmed.
constexpr double kDelayRequest = 0.2;
constexpr double kRefuse = 0.12;
constexpr double kAskForLogin = 0.03;
constexpr double kIgnore = 0.08;
constexpr double kCut = 0.03;
constexpr double kDelayReply = 0.1;
constexpr double kLose = 0.03;
constexpr Seconds kLongestDelay = 6;

}  // namespace

// The hooks capture this, so the object must outlive any call the server makes to them.
Interference::Interference(TestServer& server, uint64_t seed) : server_(server), random_(seed) {
    server_->admitsRequest = [this](auto& connection, auto& request) { return admitRequest(connection, request); };
    server_->admitsReply = [this](auto& connection, auto& reply) { return admitReply(connection, reply); };
}

void Interference::step() {
    // The cut comes before the releases, so held messages are lost with it, even those already
    // due.
    if (std::exchange(cutDue_, false)) cut();
    release(requests_, true, false);
    release(replies_, false, false);
}

void Interference::flush() {
    // Requests go first: replies they cause may queue behind held ones, and the next line sends
    // those in the same flush.
    release(requests_, true, true);
    release(replies_, false, true);
}

void Interference::cut() {
    ++counts_.cuts;
    requests_.held.clear();
    replies_.held.clear();
    for (const auto& connection : server_->connections()) connection->link().close();
}

bool Interference::admitRequest(server::Connection& connection, const Segment& request) {
    ++counts_.requests;
    // Checked before active, so a request cannot overtake held ones even when interference is off.
    if (!requests_.held.empty()) {
        hold(requests_, connection, request);
        return false;
    }
    if (!active) return true;

    // The odds stack up into bands of one draw: below 0.20 delays, then up to 0.35 refuses, 0.43
    // ignores and 0.46 cuts; the rest passes.
    const double draw = random_.real();
    double bound = 0;
    const auto within = [&](double odds) { return draw < (bound += odds); };
    if (within(kDelayRequest)) {
        ++counts_.delayed;
        // The due time belongs to the lane, so requests that queue behind this one go out with it.
        requests_.dueMs = server_.clock.nowMs() + int64_t(random_.real(0.1, kLongestDelay) * 1000);
        hold(requests_, connection, request);
    } else if (within(kRefuse) || within(kAskForLogin)) {
        ++counts_.refused;
        const bool busy = draw < bound - kAskForLogin;
        server::Call{*server_, connection, request.getId(), request.getDestId()}.refuse(busy ? kBusy : "");
    } else if (within(kIgnore)) {
        ++counts_.ignored;
    } else if (within(kCut)) {
        // The request is dropped now; the connection closes at the next step().
        cutDue_ = true;
    } else {
        return true;
    }
    return false;
}

bool Interference::admitReply(server::Connection& connection, const Segment& reply) {
    if (!replies_.held.empty()) {
        hold(replies_, connection, reply);
        return false;
    }
    if (!active) return true;

    const double draw = random_.real();
    if (draw < kDelayReply) {
        ++counts_.delayed;
        replies_.dueMs = server_.clock.nowMs() + int64_t(random_.real(0.1, kLongestDelay) * 1000);
        hold(replies_, connection, reply);
        return false;
    }
    if (draw < kDelayReply + kLose) {
        ++counts_.lost;
        return false;
    }
    return true;
}

void Interference::hold(Lane& lane, server::Connection& connection, const Segment& segment) {
    lane.held.push_back({connection.weak_from_this(), segment});
}

void Interference::release(Lane& lane, bool isRequest, bool all) {
    if (lane.held.empty() || (!all && server_.clock.nowMs() < lane.dueMs)) return;
    // Answering a request may queue replies, but never more requests.
    for (Held& held : std::exchange(lane.held, {})) {
        // A message whose connection is gone or no longer open is dropped, not moved to a newer
        // one.
        const auto connection = held.connection.lock();
        if (!connection || connection->link().state() != wire::Link::State::Open) continue;
        if (isRequest) {
            server_->answer(*connection, held.segment);
        } else {
            connection->link().send(held.segment);
        }
    }
}

}  // namespace velmoran

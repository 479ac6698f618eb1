#pragma once

#include <deque>
#include <memory>

#include "core/random.h"
#include "support/test_server.h"

namespace velmoran {

/// Stands between the client and the test server, and misbehaves as its random numbers say: it delays what crosses
/// either way (in order, as a slow link does), refuses requests or answers them with "log in again", never answers
/// some, loses some replies, and cuts the connection. It starts idle.
class Interference {
public:
    struct Counts {
        int requests = 0;
        int delayed = 0;
        int refused = 0;
        int ignored = 0;
        int lost = 0;
        int cuts = 0;
    };

    Interference(TestServer& server, uint64_t seed);
    Interference(const Interference&) = delete;

    /// While off, everything passes.
    bool active = false;

    /// Lets through what is due. Call after each step, before the server settles.
    void step();
    /// Lets through everything that is held, in order.
    void flush();
    void cut();

    const Counts& counts() const { return counts_; }

private:
    struct Held {
        std::weak_ptr<server::Connection> connection;
        Segment segment;
    };

    /// One direction of the link, which keeps its order: once one message is held, those after it queue behind.
    struct Lane {
        std::deque<Held> held;
        int64_t dueMs = 0;
    };

    bool admitRequest(server::Connection& connection, const Segment& request);
    bool admitReply(server::Connection& connection, const Segment& reply);
    void hold(Lane& lane, server::Connection& connection, const Segment& segment);
    void release(Lane& lane, bool isRequest, bool all);

    TestServer& server_;
    Random random_;
    Counts counts_;
    Lane requests_;
    Lane replies_;
    bool cutDue_ = false;
};

}  // namespace velmoran

/*
 * Tests the server's core with a small feature of its own, a well that adds up wishes for each
 * role. Its handlers cover the ways a feature uses the server: state that is saved, scratch data
 * of a connection, and work set for later. LocalServer moves time by the test's clock and lets the
 * server settle after it. The limits on quiet connections are tested in real time instead, with
 * sleeps.
 */
#include <thread>

#include <gtest/gtest.h>

#include "protocol/destinations.h"
#include "protocol/error.h"
#include "protocol/framing.h"
#include "server/server.h"
#include "support/hex.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace velmoran::server {
namespace {

constexpr MainType kWell{120};

struct WishRequest {
    static constexpr MessageId id{kWell, 1};
    int32_t count = 0;

    void fields(auto& io) { io(count); }
};

struct WishResponse {
    static constexpr MessageId id{kWell, 2};
    int total = 0;

    // Sent as a single signed byte while total is an int, so a total above 127 cannot be encoded.
    // A test uses this to make a handler throw.
    void fields(auto& io) { io(as<int8_t>(total)); }
};

struct SweepRequest {
    static constexpr MessageId id{kWell, 3};
};

struct ListRequest {
    static constexpr MessageId id = Protocol::IPD_SERVERLIST_REQUEST;
};

// Kept per role under its section name, so it outlives both the connection and a restart.
struct Wishes {
    static constexpr auto section = "well";
    int total = 0;
    SAVED_FIELDS(total)
};

// Lives with the connection and is not saved. Resetting the handle ends the timer.
struct Sweep {
    Subscription timer;
};

void wish(Call& call, const WishRequest& request) {
    // Refuses before the state is touched, so a bad count leaves the total as it was.
    if (request.count <= 0) return call.refuse("too few");
    call.reply(WishResponse{call.state<Wishes>().total += request.count});
}

// Sets itself up again after each wish, so it goes on every two seconds. The new handle takes the
// place of the old one in the connection's scratch data, where a test can reach it.
void sweep(Call& call) {
    call.connection.scratch<Sweep>().timer = call.after(2, [](Call& later) {
        wish(later, {1});
        sweep(later);
    });
}

void addWell(Server& server) {
    server.on<WishRequest>(wish);
    server.on<SweepRequest>([](Call& call, SweepRequest) { sweep(call); });
    // Asks for an account alone, unlike the two handlers above, which also need a role.
    server.on<ListRequest>(Needs::Account, [](Call& call, ListRequest) { call.reply(WishResponse{}); });
}

// Throws if the wish was refused, so a test that uses it also states that the peer is being
// served.
int totalAfter(Peer& peer, int wishes) {
    return peer.send(WishRequest{wishes}).received<WishResponse>().value().total;
}

class LocalServer : public testing::Test {
protected:
    // Writes the login straight into the connection instead of sending a login request. Peers with
    // the same roleId share one saved state.
    Peer& logIn(int32_t roleId) {
        Peer& peer = server.addPeer();
        peer.connection().login = {.accountId = 5, .sessionId = 6, .serverId = 2, .roleId = roleId};
        return peer;
    }

    // Opens the file anew, so it sees what has reached the disk and not what the server holds in
    // memory.
    int savedTotal() { return Store(server.dataFolder() / "save.json").role<Wishes>(1).total; }

    void wait(Seconds time) {
        server.clock.advance(time);
        server.settle();
    }

    LogWatch log;
    TestServer server{{.features = addWell}};
    // Initialised through logIn(), which uses server, so it has to stay below it.
    Peer& player = logIn(1);
};

TEST_F(LocalServer, EachRoleKeepsItsStateOverARestart) {
    EXPECT_EQ(totalAfter(player, 3), 3);
    EXPECT_EQ(totalAfter(logIn(2), 10), 10);
    server.restart();
    // 3 from before the restart and 1 now; the ten wishes of role 2 must not show up here.
    EXPECT_EQ(totalAfter(logIn(1), 1), 4);
}

TEST_F(LocalServer, AChangeIsOnDiskBeforeItsReplyLeaves) {
    int onDisk = 0;
    // Runs when a reply is about to leave, notes the total on disk at that moment and lets the
    // reply pass if it is above zero.
    server->admitsReply = [&](Connection&, const Segment&) { return (onDisk = savedTotal()) > 0; };
    player.send(WishRequest{3});
    EXPECT_EQ(onDisk, 3);
}

TEST_F(LocalServer, ARequestWithoutItsLoginIsToldToLogIn) {
    Peer& stranger = server.addPeer();
    Segment claim = createSegment(ListRequest{});
    // A session written into the segment does not count as a login; what the connection itself
    // knows decides.
    claim.setSession(5, 6);
    EXPECT_EQ(stranger.send(claim).refusal(), "");

    // An account is now known but no role, which is enough for the list and too little for a wish.
    stranger.connection().login.accountId = 9;
    EXPECT_TRUE(stranger.send(ListRequest{}).received<WishResponse>());
    EXPECT_EQ(stranger.send(WishRequest{1}).refusal(), "");
}

TEST_F(LocalServer, WhatCannotBeAnsweredGetsAnErrorThatNamesTheRequest) {
    const std::pair<Segment, int32_t> cases[] = {
        {createSegment(WishRequest{0}), 2},                 // refused by the rules
        {Segment({MainType{-9}, -9}, hex("00")), 2},        // unknown
        {Segment(WishRequest::id, hex("0001")), 2},         // malformed
        {createSegment(WishRequest{1}), 3},                 // for another game server
        {createSegment(WishRequest{1}), kAccountCenterId},  // for another service
        {createSegment(ListRequest{}), 2},
    };
    for (const auto& [request, destId] : cases) {
        const auto error = player.send(request, destId).received<ERROR_Refusal>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->request, request.getId());
        EXPECT_NE(error->text, "");
    }
    // Of all these requests just the malformed one is logged as a fault; the others are ordinary
    // refusals.
    EXPECT_EQ(log.takeFaults("malformed"), 1);
    // A total of 1 shows that none of the wishes above was counted, not even the valid ones sent
    // to other destinations.
    EXPECT_EQ(totalAfter(player, 1), 1);
}

TEST_F(LocalServer, NeitherAThrowNorABrokenFrameHurtsOthers) {
    Peer& vandal = logIn(2);
    // 1000 does not fit the reply's one byte, so the handler throws; the peer gets an error and
    // stays connected.
    EXPECT_NE(vandal.send(WishRequest{1000}).refusal().value_or(""), "");
    EXPECT_EQ(log.takeFaults("does not fit"), 1);

    // Plain text where a frame should begin: the server has to drop this link and go on serving
    // the other.
    vandal.link().sendBytes(hex("'GET / HTTP/1.1'"));
    server.settle();
    EXPECT_EQ(vandal.link().state(), wire::Link::State::Closed);
    EXPECT_EQ(log.takeFaults("a frame of"), 1);
    EXPECT_EQ(totalAfter(player, 1), 1);
}

TEST_F(LocalServer, LaterWorkFollowsTheClockAndEndsWithItsHandleLoginOrConnection) {
    const std::function<void(Peer&)> endings[] = {
        [](Peer& peer) { peer.connection().scratch<Sweep>().timer.reset(); },
        [](Peer& peer) { peer.connection().login.sessionId = 7; },
        [](Peer& peer) { peer.link().close(); },
    };
    for (const auto& end : endings) {
        const int before = savedTotal();
        Peer& peer = logIn(1).send(SweepRequest{});
        // The steps add up to 1.9, 2, 3 and 4 seconds, so the timer is due at 2 and at 4 and two
        // replies arrive. The request itself is not answered.
        for (const Seconds time : {1.9, 0.1, 1.0, 1.0}) wait(time);
        EXPECT_EQ(peer.inbox.size(), 2u);
        end(peer);
        server.settle();
        wait(2);
        // The two seconds after the ending would have brought a third wish. The total is compared
        // with before because all rounds share role 1.
        EXPECT_EQ(savedTotal(), before + 2);
    }
}

TEST_F(LocalServer, ATestCanRefuseOrWithholdOneMessage) {
    server.refuseNext<WishRequest>("closed");
    EXPECT_EQ(player.send(WishRequest{1}).refusal(), "closed");

    server.withholdNext<WishRequest>();
    EXPECT_TRUE(player.send(WishRequest{2}).inbox.empty());
    EXPECT_EQ(savedTotal(), 0);
    // The request is still held back here. The first release() lets it through, so the wish is
    // saved while its reply is held; the second lets the reply go.
    server.withholdNext<WishResponse>();
    server.release();
    EXPECT_TRUE(player.inbox.empty());
    EXPECT_EQ(savedTotal(), 2);
    server.release();
    EXPECT_EQ(player.received<WishResponse>().value().total, 2);
    EXPECT_EQ(server.lastRequest<WishRequest>().count, 2);
}

TEST_F(LocalServer, TurnsNewConnectionsAwayOnlyWhileItsMostAreOpen) {
    std::vector<Peer*> crowd;
    while (server->connections().size() < 32) crowd.push_back(&server.addPeer());
    EXPECT_EQ(server.addPeer().link().state(), wire::Link::State::Closed);

    // The server has to settle after the close before the place counts as free for the next peer.
    crowd.front()->link().close();
    server.settle();
    Peer& late = logIn(2);
    EXPECT_EQ(totalAfter(late, 1), 1);
    EXPECT_EQ(totalAfter(player, 2), 2);
}

TEST(LocalServerLimits, LetsGoOfAConnectionThatSendsNothingWholeForLongerThanItsLimit) {
    TestServer server{
        {.quietLimits = {.unfinishedRequest = 0.5, .beforeLogin = 2, .afterLogin = 60}, .features = addWell}};
    Peer& player = server.addPeer();
    player.connection().login = {.accountId = 5, .sessionId = 6, .serverId = 2, .roleId = 1};
    Peer& stranger = server.addPeer();
    Peer& stammerer = server.addPeer();
    // A whole frame but for its last byte, so the server keeps waiting for a request that never
    // ends.
    Bytes frame = frameOf(createSegment(WishRequest{1}));
    frame.pop_back();
    stammerer.link().sendBytes(frame);
    server.settle();

    const auto isOpenAfter = [&](std::chrono::milliseconds time, Peer& peer) {
        std::this_thread::sleep_for(time);
        server.settle();
        return peer.link().state() == wire::Link::State::Open;
    };
    // After 1 second the limit of 0.5 for an unfinished request has passed, but not the 2 seconds
    // before a login. After 2.5 seconds the silent stranger is gone too, while the player has 60.
    EXPECT_FALSE(isOpenAfter(std::chrono::milliseconds(1000), stammerer));
    EXPECT_TRUE(stranger.link().state() == wire::Link::State::Open);
    EXPECT_FALSE(isOpenAfter(std::chrono::milliseconds(1500), stranger));
    EXPECT_EQ(totalAfter(player, 2), 2);
}

}  // namespace
}  // namespace velmoran::server

/*
 * Runs a real client against a test server and checks connecting, sending, delivery and the loss
 * of a connection. The server answers each Ping with a Pong of the same number, and the fixture
 * collects those numbers in heard, so most tests read as a list of what came back. Progress is
 * made in server.settle(); between two calls of it a test can arrange what happens within one
 * exchange.
 */
#include <gmock/gmock.h>

#include "core/runtime.h"
#include "native/base_layer.h"
#include "native/platform.h"
#include "support/hex.h"
#include "support/log_watch.h"
#include "support/test_server.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {
    static constexpr MessageId id{MainType{120}, 1};
    int32_t number = 0;

    // One function lists the fields for both directions, as a Ping is written by the client and
    // read by the server.
    void fields(auto& io) { io(number); }
};

// Inherits the number and its fields but hides the id with its own. The base is a member of the
// aggregate, hence the inner braces in Pong{{1}}.
struct Pong : Ping {
    static constexpr MessageId id{MainType{120}, 2};
};

void addEcho(server::Server& server) {
    server.on<Ping>(server::Needs::Nothing, [](server::Call& call, Ping ping) { call.reply(Pong{ping}); });
}

// The order of the members matters. The client needs the server's port, and the subscription needs
// the client and heard. Destruction runs backwards, so the subscription goes first and the log
// watch last.
class Wire : public testing::Test {
protected:
    void connect() {
        client.connect();
        server.settle();
    }

    void ping(int number) {
        // This free function names no client; the request goes out through the fixture's one.
        sendRequest(Ping{number});
        server.settle();
    }

    LogWatch log;
    TestServer server{{.features = addEcho}};
    BaseLayer client{{.port = server.port()}};
    std::vector<int> heard;
    Subscription listening = client.on<Pong>([this](Pong pong) { heard.push_back(pong.number); });
};

TEST_F(Wire, RequestsWaitForTheFirstConnectionButNeverForALaterOne) {
    server.stop();
    // Requests 1 and 2 are kept, even across a failed attempt to connect, and go out in order once
    // the server is there.
    ping(1);
    connect();
    EXPECT_FALSE(client.socket().isConnected());
    ping(2);
    server.start();
    connect();
    EXPECT_THAT(heard, ElementsAre(1, 2));

    server.dropConnection();
    EXPECT_FALSE(client.socket().isConnected());
    // After the first connection nothing is kept any more. 3 is lost while disconnected, and 4
    // because connect() has not been settled yet; settling inside ping(4) completes it, so 5
    // arrives.
    ping(3);
    client.connect();
    ping(4);
    ping(5);
    EXPECT_THAT(heard, ElementsAre(1, 2, 5));
}

TEST_F(Wire, ConnectingAgainKeepsTheConnection) {
    connect();
    // A mark on the server's side of the connection: a new connection would not have it.
    server.connection().login.accountId = 7;
    connect();
    EXPECT_EQ(server.connection().login.accountId, 7);

    client.socket().close();
    server.settle();
    EXPECT_THAT(server->connections(), IsEmpty());
}

TEST_F(Wire, RequestsCarryTheirDestinationAndTheSession) {
    // The destination is fixed when the request is made, not when it leaves the queue, so the
    // first keeps 3 although the default is 4 by then.
    client.socket().setDefaultDestId(3);
    sendRequest(Ping{});
    client.socket().setDefaultDestId(4);
    connect();
    server.connection().login = {.accountId = 70, .sessionId = 71};
    int source = 0;
    const auto header = client.on<Pong>([&](Pong, const Segment& segment) { source = segment.getSrcId(); });
    sendRequest(Ping{}, 9);
    server.settle();
    EXPECT_EQ(source, 9);
    ping(0);

    // The session is checked on the third request alone, since by then an answer has come back
    // after the login was set.
    const auto& sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].getDestId(), 3);
    EXPECT_EQ(sent[2].getDestId(), 4);
    EXPECT_EQ(sent[2].getBrennikId(), 70);
    EXPECT_EQ(sent[2].getSessionId(), 71);
}

TEST_F(Wire, HandlersMaySendRegisterUnregisterAndThrow) {
    Subscription first, removed, added;
    std::vector<int> heardByAdded;
    // While its message is still being delivered, this handler sends, registers another, removes a
    // later one and itself, and then throws. The removed one must not be called even for this
    // message, the added one hears only the next, and the last still gets both.
    first = client.on<Pong>([&](Pong) {
        sendRequest(Ping{2});
        added = client.on<Pong>([&](Pong pong) { heardByAdded.push_back(pong.number); });
        removed.reset();
        first.reset();
        throw std::runtime_error("clumsy");
    });
    removed = client.on<Pong>([](Pong) { ADD_FAILURE(); });
    int heardByLast = 0;
    const auto last = client.addSegmentHandler([&](const Segment&) { ++heardByLast; });

    connect();
    ping(1);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_THAT(heardByAdded, ElementsAre(2));
    EXPECT_EQ(heardByLast, 2);
    EXPECT_EQ(log.takeFaults("clumsy"), 1);
}

TEST_F(Wire, AMalformedMessageIsDroppedAndABrokenFrameLosesTheConnection) {
    connect();
    // Two bytes are too few for the four of number. Only this message is lost, because its frame
    // was whole.
    server.push(Segment(Pong::id, hex("0001")));
    EXPECT_EQ(log.takeFaults("malformed"), 1);
    EXPECT_TRUE(client.socket().isConnected());

    wire::Link& link = server.connection().link();
    link.send(createSegment(Pong{{1}}));
    // These bytes stand where a frame should begin. After them the stream has no known boundary,
    // so the second Pong cannot be delivered, while the one before it is.
    link.sendBytes(hex("ffffffff"));
    link.send(createSegment(Pong{{2}}));
    server.settle();
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(log.takeFaults("a frame of"), 1);
    EXPECT_FALSE(client.socket().isConnected());

    connect();
    ping(3);
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(Wire, TheLastWordsOfAServerThatHangsUpAreDelivered) {
    connect();
    // Nothing is polled between the send and the hang-up, so the client must read what has arrived
    // before it acts on the close.
    server.connection().link().send(createSegment(Pong{{1}}));
    server.dropConnection();
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Wire, MoreThanTheBuffersHoldArrivesWhole) {
    connect();
    size_t bytes = 0;
    // A segment handler receives messages of any id undecoded, which suits a payload of bare
    // zeros.
    const auto counting = client.addSegmentHandler([&](const Segment& each) { bytes += each.getPayload().size(); });
    for (int i = 0; i < 10; ++i) server.connection().send({Protocol::BATTLE_Init, Bytes(1'000'000)}, 0);
    server.settle();
    EXPECT_EQ(bytes, 10'000'000u);
}

// The server is never polled here, so a send that waited for it would hang the test.
TEST_F(Wire, APeerThatStopsReadingStallsNoFrameAndIsGivenUp) {
    connect();
    // The limit of 100 frames, or 100 MB, ends the loop even if the client never gives up; the
    // check after it then fails.
    for (int frame = 0; frame < 100 && client.socket().isConnected(); ++frame) {
        client.socket().sendRequest({Ping::id, Bytes(1'000'000)});
        client.poll();
    }
    EXPECT_FALSE(client.socket().isConnected());
}

TEST_F(Wire, AHeaderCanAskForANewLogin) {
    connect();
    ping(1);
    EXPECT_FALSE(client.getNeedRelogin());
    Segment segment = createSegment(Pong{});
    segment.askForRelogin();
    server.push(segment);
    EXPECT_TRUE(client.getNeedRelogin());
}

TEST_F(Wire, OnlyHandsetsHaveADeviceToken) {
    client.deviceTokenQuery = [] { return "token"; };
    // The query answers on both platforms, so the empty token on Windows comes from the platform
    // check. Each Runtime ends with its round, before the next is made.
    for (const auto& [platform, token] : {std::pair{Platform::Windows, ""}, std::pair{Platform::Ios, "token"}}) {
        const Runtime run(server.dataFolder(), server.dataFolder(), platform);
        EXPECT_EQ(Util::getDeviceToken(), token);
    }
}

TEST(WireAddress, AHostIsFoundByName) {
    TestServer server{{.features = addEcho}};
    BaseLayer client({"localhost", server.port()});
    client.connect();
    server.settle();
    EXPECT_TRUE(client.socket().isConnected());
}

}  // namespace
}  // namespace velmoran

#include <algorithm>
#include <atomic>
#include <cstring>
#include <list>

#include <gtest/gtest.h>

#include "protocol/account.h"
#include "protocol/destinations.h"
#include "support/server_program.h"
#include "support/temp_folder.h"

namespace velmoran {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

constexpr auto kPatience = 30s;
constexpr auto kOwnChannel = "ACCBRENNIK";

/// How long the server takes to answer the plainest request, or the whole patience when it does not.
Duration timeToAnswer(RawPeer& peer) {
    const auto start = std::chrono::steady_clock::now();
    if (!peer.send(MODULE_ClientLoginRequest{}, kAccountCenterId)) return kPatience;
    if (!peer.receive<MODULE_ClientLoginResponse>(kPatience)) return kPatience;
    return std::chrono::steady_clock::now() - start;
}

std::optional<ACCOUNTCENTER_LoginResponse> logIn(RawPeer& peer, const std::string& name, const std::string& password) {
    peer.send(ACCOUNTCENTER_LoginRequest{name, password, kOwnChannel}, kAccountCenterId);
    return peer.receive<ACCOUNTCENTER_LoginResponse>(kPatience);
}

Duration timeToRefuse(RawPeer& peer, const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    const auto answer = logIn(peer, name, "not-the-password");
    EXPECT_TRUE(answer && answer->result == AccountResult::Refused);
    return std::chrono::steady_clock::now() - start;
}

Duration median(std::vector<Duration> times) {
    std::ranges::nth_element(times, times.begin() + static_cast<ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

/// The real program, as every player's `run.sh` starts it, with peers that do what no client of the game does.
class ServerUnderHostilePeers : public testing::Test {
protected:
    void registerAccount(const std::string& name, const std::string& password) {
        player.send(ACCOUNTCENTER_RegisterRequest{name, password}, kAccountCenterId);
        ASSERT_EQ(player.receive<ACCOUNTCENTER_RegisterResponse>(kPatience).value().result, AccountResult::Accepted);
    }

    TempFolder folder;
    ServerProgram server{folder.path()};
    RawPeer player{server.port()};
};

// Measured only without the sanitizers, whose own memory and slowness hide the server's.
#ifndef __SANITIZE_ADDRESS__
TEST_F(ServerUnderHostilePeers, PeersThatOnlyHoldConnectionsHoldLittleMemory) {
    ASSERT_LT(timeToAnswer(player), 1s);
    const size_t before = server.residentBytes();
    // Each announces the largest frame and sends all of it but its last byte.
    Bytes frameStart(kMaxFrameSize - 1, 0);
    const uint32_t announced = kMaxFrameSize;
    std::memcpy(frameStart.data(), &announced, sizeof announced);
    std::list<RawPeer> crowd;
    for (int each = 0; each < 200; ++each) crowd.emplace_back(server.port()).sendBytes(frameStart);

    EXPECT_LT(timeToAnswer(player), 1s);
    const double grown = static_cast<double>(server.residentBytes() - before) / double(1 << 20);
    EXPECT_LT(grown, 60);
}
#endif

TEST_F(ServerUnderHostilePeers, ALoginBurstStallsNoOtherClient) {
    registerAccount("burst", "secret-1");
    std::list<RawPeer> crowd;
    for (int each = 0; each < 30; ++each) {
        crowd.emplace_back(server.port())
            .send(ACCOUNTCENTER_LoginRequest{"burst", "secret-1", kOwnChannel}, kAccountCenterId);
    }
    Duration longest{};
    for (int each = 0; each < 5; ++each) longest = std::max(longest, timeToAnswer(player));
    EXPECT_LT(longest, 500ms);
    for (RawPeer& peer : crowd) {
        const auto answer = peer.receive<ACCOUNTCENTER_LoginResponse>(kPatience);
        EXPECT_TRUE(answer && answer->result == AccountResult::Accepted);
    }
}

TEST_F(ServerUnderHostilePeers, AWrongPasswordIsRefusedAsSlowlyAsAnUnknownAccount) {
    registerAccount("known", "secret-1");
    std::vector<Duration> known, unknown;
    for (int round = 0; round < 5; ++round) {
        known.push_back(timeToRefuse(player, "known"));
        unknown.push_back(timeToRefuse(player, "nobody"));
    }
    const double ratio = median(known) / median(unknown);
    EXPECT_GT(ratio, 0.5);
    EXPECT_LT(ratio, 2.0);
}

// Measured only without the sanitizers, whose own memory and slowness hide the server's.
#ifndef __SANITIZE_ADDRESS__
TEST_F(ServerUnderHostilePeers, PeersThatSendAndNeverReadStarveNoOneAndHoldLittleMemory) {
    ASSERT_LT(timeToAnswer(player), 1s);
    // The longest answer with no flood, over as long a watch: a busy machine stalls the player by itself, and the
    // flood may not make it much worse.
    Duration quiet{};
    for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
        quiet = std::max(quiet, timeToAnswer(player));
    }
    const size_t before = server.residentBytes();
    Segment request = createSegment(MODULE_ClientLoginRequest{});
    request.setDestId(kAccountCenterId);
    Bytes requests;
    while (requests.size() < (size_t{256} << 10)) {
        const Bytes frame = frameOf(request);
        requests.insert(requests.end(), frame.begin(), frame.end());
    }
    std::list<RawPeer> flooders;
    for (int each = 0; each < 20; ++each) flooders.emplace_back(server.port());
    std::atomic<bool> isFlooding = true;
    std::thread flood([&] {
        // Where each flooder is in the endless row of requests, so that no frame is cut.
        std::vector<size_t> offsets(flooders.size());
        while (isFlooding) {
            size_t sent = 0, index = 0;
            for (RawPeer& flooder : flooders) {
                size_t& offset = offsets[index++];
                const size_t now = flooder.offerBytes(ByteView(requests).subspan(offset));
                offset = (offset + now) % requests.size();
                sent += now;
            }
            if (sent == 0) std::this_thread::sleep_for(1ms);
        }
    });

    Duration longest{};
    for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
        longest = std::max(longest, timeToAnswer(player));
    }
    const double grown = static_cast<double>(server.residentBytes() - before) / double(1 << 20);
    isFlooding = false;
    flood.join();
    EXPECT_LT(longest, std::max<Duration>(500ms, 3 * quiet)) << "without the flood at most " << quiet.count() << " s";
    EXPECT_LT(grown, 100);
}
#endif

// The undefined-behaviour checker tests memory through a pipe of its own, so with no descriptor left it takes
// every virtual call for a fault: the descriptors run out only without the sanitizers.
#ifndef __SANITIZE_ADDRESS__
TEST(ServerOutOfDescriptors, WaitsQuietlyForOneAndAnswersThoseItHas) {
    const TempFolder folder;
    // Room for a few connections beside what the program itself holds open.
    ServerProgram server(folder.path(), 24);
    RawPeer player(server.port());
    ASSERT_LT(timeToAnswer(player), 1s);
    auto crowd = std::make_unique<std::list<RawPeer>>();
    for (int each = 0; each < 40; ++each) crowd->emplace_back(server.port());
    std::this_thread::sleep_for(200ms);

    const Duration before = server.processorTime();
    std::this_thread::sleep_for(1s);
    EXPECT_LT(server.processorTime() - before, 200ms);
    EXPECT_LT(timeToAnswer(player), 1s);

    crowd.reset();
    RawPeer late(server.port());
    EXPECT_LT(timeToAnswer(late), 3s);
}
#endif

}  // namespace
}  // namespace velmoran

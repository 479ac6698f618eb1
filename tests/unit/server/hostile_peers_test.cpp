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

/// How long the server takes to answer the plainest request, or the whole patience when it does not.
Duration timeToAnswer(RawPeer& peer) {
    const auto start = std::chrono::steady_clock::now();
    if (!peer.send(MODULE_ClientLoginRequest{}, kAccountCenterId)) return kPatience;
    if (!peer.receive<MODULE_ClientLoginResponse>(kPatience)) return kPatience;
    return std::chrono::steady_clock::now() - start;
}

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

}  // namespace
}  // namespace velmoran

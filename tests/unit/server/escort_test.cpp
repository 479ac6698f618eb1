/*
 * Checks that the bots' escort runs go on over a long absence and that the board does not repeat
 * old news. One veteran opens the board, opens it again at once, and once more after the server's
 * clock has been moved on.
 */
#include <set>

#include <gmock/gmock.h>

#include "protocol/escort.h"
#include "support/log_watch.h"
#include "support/roles.h"

namespace velmoran::server {
namespace {

/// The escort's road, asked by a bare client.
class EscortRules : public testing::Test {
protected:
    CHARGEDART_InitResponse board() {
        return peer.send(CHARGEDART_InitRequest{}).received<CHARGEDART_InitResponse>().value();
    }

    LogWatch log;
    TestServer server;
    Peer& peer = server.addPeer();
};

TEST_F(EscortRules, TheBotsKeepTheirPlacesThroughALongAbsenceAndABoardHearsTheRoadsNewsOnce) {
    logIn(server, peer.connection(), veteran());
    EXPECT_GT(board().carriers.size(), 5);
    // Each call to received takes a message away: the first board brings two of this type, and the
    // next line reads the second.
    ASSERT_TRUE(peer.received<CHARGEDART_MsgResponse>());
    EXPECT_EQ(peer.received<CHARGEDART_MsgResponse>()->lines.size(), 4) << "the runs that arrived just before";
    board();
    EXPECT_FALSE(peer.received<CHARGEDART_MsgResponse>()) << "nothing new";

    // This is 10817 seconds, nine times the 1200 allowed below as the longest time left, plus 17.
    server.clock.advance(3 * 3600 + 17);
    const CHARGEDART_InitResponse later = board();
    // A set keeps equal times once, so ten carriers would need at least six different ones.
    std::set<int32_t> left;
    for (const CarrierRecord& carrier : later.carriers) {
        EXPECT_THAT(carrier.surplusSeconds, testing::AllOf(testing::Ge(1), testing::Le(1200)));
        left.insert(carrier.surplusSeconds);
    }
    EXPECT_GT(left.size(), later.carriers.size() / 2) << "spread along the road, not all setting out at once";
    EXPECT_EQ(peer.received<CHARGEDART_MsgResponse>()->lines.size(), 8) << "the newest of the arrivals";
}

}  // namespace
}  // namespace velmoran::server

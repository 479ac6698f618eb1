/*
 * Reads chat, friend and prize messages from hand-written bytes and checks the fields that come
 * out, and for the block messages compares the encoded bytes instead. The literals are hex with
 * text in quotes, so they also pin down the width and order of the fields.
 */
#include <gmock/gmock.h>

#include "protocol/chat.h"
#include "protocol/friends.h"
#include "protocol/mail.h"
#include "support/message_bytes.h"

namespace velmoran {
namespace {

using testing::FieldsAre;

TEST(SocialMessages, AChatLineCarriesItsSeventeenFieldsInOrder) {
    const auto line = readBack<CHANNEL_Chat>(
        "00000007 00000002'ab' ffffffff 00000000 00000008'<b>1</b>' 00000007 0000003c 01 05 01 04 00000000 00000000 "
        "00 00 01 00");
    // 0000003c is the level, 60, and the four bytes after it are job, VIP level, sex and quality.
    EXPECT_THAT(std::make_tuple(line.srcId, line.srcName, line.channel, line.text, line.level, line.jobId,
                                line.vipLevel, line.sex, line.quality, line.srcCol),
                FieldsAre(7, "ab", CHANNEL_WORLD, "<b>1</b>", 60, 1, 5, 1, 4, 1));
}

TEST(SocialMessages, ABlockAsksWithAnIntFlagAndIsConfirmedWithAByte) {
    EXPECT_EQ(encode(friends_shildedFriendsRequest{.playerId = 5}), hex("00000005 00000000"));
    EXPECT_EQ(encode(friends_shildedFriendsRequest::confirmed(5)), hex("00000005 01"));
}

TEST(SocialMessages, AFriendListHoldsEachPlayerInABlobOfItsOwn) {
    // 00000028 is the length of the player's blob, 40 bytes from the id 9 to the end, so a change
    // to a friend's fields changes it too.
    const auto reply = readBack<friends_showFriendsResponse>(
        "01 0001 00000028 00000009 00000002 0002'ab' 0000000a 00000003 0000 00 00 01 00 00000002 00000003 0000 03 02 "
        "00 01");
    EXPECT_EQ(reply.list, FriendList::Requests);
    ASSERT_EQ(reply.players.size(), 1u);
    const Friend& other = reply.players[0];
    EXPECT_THAT(std::make_tuple(other.id, other.name, other.level, other.arenaRank, other.online(), other.pkTimes,
                                other.powerState, other.srcCol),
                FieldsAre(9, "ab", 10, 3, true, 3, PowerState::CanCollect, 1));
}

TEST(SocialMessages, APrizeSyncCountsItsMailsInAByteAndEachCarriesWhatItsTypeNeeds) {
    // 00000029 is 41, the number of bytes that follow it, starting with the count 02.
    const auto sync = readBack<USER_SyncPlayerPrize>(
        "00000029 02 00000006 0001'T' 0001'D' 000001f4 00000000 00000014 00000000 00000000 00000004 0001'I' 0000 00");
    ASSERT_EQ(sync.prizes.size(), 2u);
    // 000001f4 is 500 and 00000014 is 20.
    EXPECT_EQ(sync.prizes[0].resources, (std::array<int32_t, 5>{500, 0, 20, 0, 0}));
    EXPECT_EQ(sync.prizes[1].prizeType, PlayerPrize::PRIZE_EVERYDAY_TYPE_ITEM);
    EXPECT_FALSE(sync.prizes[1].item);
}

}  // namespace
}  // namespace velmoran

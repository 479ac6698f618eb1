/*
 * Checks how segments become frames and how FrameReader gets them back from a stream cut at
 * arbitrary points, along with size limits and message names. Frames found in the stream are
 * framed again and compared as bytes, which covers header and body at once.
 */
#include <gtest/gtest.h>

#include "protocol/error.h"
#include "protocol/framing.h"
#include "protocol/protocol_info.h"
#include "support/hex.h"

namespace velmoran {
namespace {

// The length 0x16 = 22 leaves out its own four bytes: 16 for the four ids, 4 for the flags and the
// message type, 2 for the body.
const Bytes kFrame = hex("00000016  00000001 00000002 00000003 fffffffc  01 00 31 06  abcd");

TEST(Framing, TheHeaderIsLaidOutAsDocumented) {
    Segment segment(Protocol::BATTLE_RankListChallengeRequest, hex("abcd"));
    segment.setDestId(1);
    segment.setSrcId(2);
    segment.setSession(3, -4);
    segment.askForRelogin();
    EXPECT_EQ(frameOf(segment), kFrame);

    EXPECT_EQ(encode(ERROR_Refusal{Protocol::BATTLE_Request, "no"}), hex("31 01 00000002 'no'"));
}

TEST(Framing, FramesSurviveBeingSplitAnywhereOrJoined) {
    const Bytes empty = frameOf(createSegment(ERROR_NEEDRELOGIN{}));
    Bytes stream = kFrame;
    stream.insert(stream.end(), empty.begin(), empty.end());
    // Each part is drained before the next is fed, so an unfinished frame has to survive in the
    // reader between calls.
    const auto framesIn = [](const std::vector<ByteView>& parts) {
        FrameReader reader;
        std::vector<Bytes> frames;
        for (const ByteView part : parts) {
            reader.feed(part);
            while (const auto segment = reader.next()) frames.push_back(frameOf(*segment));
        }
        EXPECT_EQ(reader.bufferedSize(), 0u);
        return frames;
    };
    const std::vector expected{kFrame, empty};

    // Both ends are included, so an empty first or last part is tried as well.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        EXPECT_EQ(framesIn({ByteView(stream).first(cut), ByteView(stream).subspan(cut)}), expected) << cut;
    }
    std::vector<ByteView> bytes;
    for (size_t at = 0; at < stream.size(); ++at) bytes.push_back(ByteView(stream).subspan(at, 1));
    EXPECT_EQ(framesIn(bytes), expected);
}

TEST(Framing, ABrokenFrameIsSeenWithoutWaitingForItsBody) {
    // A length of 19 is one short of the 20 header bytes that follow it.
    for (const char* bytes :
         {"00000000", "00000013", "00100001", "ffffffff", "00000014 00000000 00000000 00000000 00000000 00 07 31 01"}) {
        FrameReader reader;
        reader.feed(hex(bytes));
        EXPECT_THROW(reader.next(), WireError) << bytes;
    }
}

TEST(Framing, TheLargestFramePassesAndNoLargerIsMade) {
    FrameReader reader;
    reader.feed(frameOf({Protocol::BATTLE_Init, Bytes(kMaxFrameSize - HEAD_SIZE)}));
    EXPECT_TRUE(reader.next());
    EXPECT_THROW(frameOf({Protocol::BATTLE_Init, Bytes(kMaxFrameSize - HEAD_SIZE + 1)}), WireError);
}

TEST(MessageIds, ASubTypeIsNamedWithinItsModule) {
    // Sub type 2 means different messages in different modules; a number without a name is printed
    // as it is.
    EXPECT_EQ(nameOf({MAIN_BATTLE, 2}), "BATTLE_Init");
    EXPECT_EQ(nameOf({MAIN_ACCOUNTCENTER, 2}), "ACCOUNTCENTER_RegisterRequest");
    EXPECT_EQ(nameOf({MAIN_BUG, 99}), "MAIN_BUG/99");
    EXPECT_EQ(nameOf({MainType{-5}, 1}), "-5/1");
    EXPECT_EQ(MainProtocolInfo::describe(Protocol::USER_LoginGameRequest),
              "\n登陆游戏请求\n主:MAIN_USER\n副:USER_LoginGameRequest");
}

}  // namespace
}  // namespace velmoran

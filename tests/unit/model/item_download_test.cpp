/*
 * Feeds chat link and tag replies to two detail stores, gameItemDownload() and itemDownloadIos(),
 * and checks what each still holds afterwards. The first is looked up by poster, the second by
 * record id. receive() encodes a message and decodes it again before applying it, while
 * hand-written hex is used where a blob must hold bytes that make no record.
 */
#include "model/item_download.h"
#include "native/base_layer.h"
#include "support/test_server.h"
#include "unit/model/model_test.h"

namespace velmoran {
namespace {

using testing::FieldsAre;
using ItemDetails = ModelTest;

TEST_F(ItemDetails, ChatLinksAreKeptByPosterAndTheLatestReplyHolds) {
    const auto post = [](int32_t playerId, int32_t itemId) {
        receive(GAMEITEM_ItemBytesResponse{.kind = ChatLinkKind::Item, .playerId = playerId, .item = piece(7, itemId)});
    };
    // Both posters show a piece with id 7, so only the poster tells them apart. Player 1 then
    // posts that id again with itemId 101, which must replace 100 and leave player 2 at 200.
    post(1, 100);
    post(2, 200);
    post(1, 101);
    for (const char* name : {"old", "new"}) {
        receive(GAMEITEM_ItemBytesResponse{.kind = ChatLinkKind::FortuneSign, .playerId = 1, .sign = {{.name = name}}});
    }
    receive(GAMEITEM_ItemBytesResponse{.kind = ChatLinkKind::Fate, .playerId = 1});
    // The outer reply decodes, hence value(), but its blob is just two bytes. It must leave player
    // 1's item and sign as they were.
    apply(decode<GAMEITEM_ItemBytesResponse>(hex("00000005 00000001 00000007" + inBlob("dead")), "link").value());

    EXPECT_EQ(gameItemDownload().getItem(1, 7)->itemId, 101);
    EXPECT_EQ(gameItemDownload().getItem(2, 7)->itemId, 200);
    EXPECT_EQ(gameItemDownload().getSign(1)->name, "new");
    EXPECT_EQ(gameItemDownload().getSign(2), nullptr) << "another player's sign is not shown for one";
    EXPECT_EQ(gameItemDownload().getFate(1, 0), nullptr);
}

TEST_F(ItemDetails, ATagIsAskedForUntilItIsHeld) {
    TestServer server({.features = [](server::Server&) {}});
    BaseLayer layer({.port = server.port()});
    layer.connect();

    itemDownloadIos().sendRequest(TagKind::Item, 500);
    apply(decode<GAMEITEM_ItemBytesGenResponse>(hex(inBlob("")), "tag").value());
    apply(decode<GAMEITEM_ItemBytesGenResponse>(hex(inBlob("09 dead")), "tag").value());
    // Neither blob above gave an item to hold, so this request goes out again. The one after the
    // valid reply does not, while Fate with the same 500 does, as a held item does not answer for
    // another kind: four calls make three requests.
    itemDownloadIos().sendRequest(TagKind::Item, 500);
    receive(GAMEITEM_ItemBytesGenResponse{{{.kind = PrizeKind::Item, .item = piece(7, 500)}}});
    itemDownloadIos().sendRequest(TagKind::Item, 500);
    itemDownloadIos().sendRequest(TagKind::Fate, 500);
    server.settle();

    EXPECT_EQ(itemDownloadIos().getItem(500)->id, 7);
    EXPECT_THAT(
        server.requests<GAMEITEM_ItemBytesGenRequest>(),
        ElementsAre(FieldsAre(TagKind::Item, 500), FieldsAre(TagKind::Item, 500), FieldsAre(TagKind::Fate, 500)));
}

TEST_F(ItemDetails, EachStoreKeepsItsLatestDetailsAndForgetsTheOldest) {
    // Replies for ever new posters and records: every one was kept for the whole run.
    for (int32_t poster = 1; poster <= 20'000; ++poster) {
        receive(GAMEITEM_ItemBytesResponse{.kind = ChatLinkKind::Item, .playerId = poster, .item = piece(7, 100)});
        receive(GAMEITEM_ItemBytesResponse{.kind = ChatLinkKind::FortuneSign, .playerId = poster, .sign = {{}}});
        receive(GAMEITEM_ItemBytesGenResponse{{{.kind = PrizeKind::Item, .item = piece(7, poster)}}});
        receive(GAMEITEM_ItemBytesGenResponse{{{.kind = PrizeKind::Companion, .companion = {.compID = poster}}}});
        // One link drawn over and over stays, as its reply comes again each time.
        if (poster % 100 == 0) receive(GAMEITEM_ItemBytesGenResponse{{{.kind = PrizeKind::Item, .item = piece(8, 1)}}});
    }
    // With a cap of N the last N posters remain, from 20'001 - N to 20'000; a cap of 1'000 would
    // give 19'001.
    const int32_t oldest = 20'001 - int32_t(kMostDetails);
    EXPECT_NE(gameItemDownload().getItem(oldest, 7), nullptr);
    EXPECT_EQ(gameItemDownload().getItem(oldest - 1, 7), nullptr);
    EXPECT_NE(gameItemDownload().getSign(20'000), nullptr);
    EXPECT_EQ(gameItemDownload().getSign(oldest - 1), nullptr);
    // Record 1 was renewed every 100 rounds and takes one place itself, so the other places reach
    // back only to oldest + 1.
    EXPECT_NE(itemDownloadIos().getItem(oldest + 1), nullptr);
    EXPECT_EQ(itemDownloadIos().getItem(2), nullptr);
    EXPECT_EQ(itemDownloadIos().getItem(1)->id, 8);
    EXPECT_NE(itemDownloadIos().getCompanion(20'000), nullptr);
    EXPECT_EQ(itemDownloadIos().getCompanion(oldest - 1), nullptr);
}

}  // namespace
}  // namespace velmoran

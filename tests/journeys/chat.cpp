/*
 * Drives the chat from both ends: a robot types and taps in the client, while the scripted server
 * receives requests and pushes lines as if a bot had spoken. An incoming line goes into the chat's
 * cache and into waiting lists per channel, from which the window is drawn, and unread whispers
 * are counted for the badges. What becomes of a line depends on whether the window is open and
 * whether the hub is up, so the order of pushes, openChat() and closeChat() matters in these
 * tests. Rows lead on to the menu of a sender, with a view of the player, a friend request and a
 * duel.
 */
#include "features/social/chat/chat.h"

#include <chrono>

#include "content/res_names.h"
#include "core/utf8.h"
#include "engine/label.h"
#include "features/battle/battle.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "features/growth/other_player/other_player.h"
#include "features/hub/home_layer.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_row.h"
#include "features/social/chat/chatting_layer.h"
#include "features/social/mail/information_layer.h"
#include "features/social/mail/message.h"
#include "model/badges.h"
#include "model/battle_context.h"
#include "model/friends.h"
#include "model/item_download.h"
#include "protocol/item_detail.h"
#include "protocol/team.h"
#include "server/role/roster.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "support/journey.h"
#include "support/memory.h"
#include "ui/bag/bag_cell.h"
#include "ui/edit_box.h"
#include "ui/layer.h"

namespace velmoran {
namespace {

constexpr int32_t kStaff = 48;
// Made before any window exists: a target only describes what to look for, and the search happens
// at each use.
const Target kBox = Target::of<QEditBox>();
const Target kTip = Target::of<TipFloater>();
/// Long enough for any fight to be replayed to its end.
constexpr Seconds kFightPatience = 600;

/// The battle scene, which loads for as long as the test runs.
struct BattleStandIn : QLayer, Preparing {
    bool isPrepared() override { return false; }
};

/// What a stranger might send: far too long, all markup, or broken.
std::vector<std::string> hostileLines() {
    // Appends whole pieces, so no markup or character is cut, and the result may pass the wanted
    // size by less than one piece. The 17 bytes of the red line with its break go in 52,942 times,
    // which makes 900,014 bytes. An empty piece would never end.
    const auto repeated = [](std::string_view piece, size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += piece;
        return text;
    };
    constexpr size_t kHuge = 900'000;  // about all that one message can carry
    // Ten huge lines come first, then short broken ones. The byte e4 opens a three-byte UTF-8
    // character, so 4096 of them in a row hold no complete one. The others leave tags open, close
    // tags never opened, or carry numbers that are negative or too large for 32 bits; the last
    // line is empty.
    return {repeated("a", kHuge),
            repeated("字", kHuge),
            repeated("<", kHuge),
            repeated("&lt;", kHuge),
            repeated(",,", kHuge),
            repeated("\n", kHuge),
            repeated("<b>1</b>", kHuge),
            repeated("<i1:2:3:4>[<b>2</b>", kHuge),
            repeated("<cff0000>红</c>\n", kHuge),
            repeated("<s9:1:4>[签]</s>", kHuge),
            std::string(4096, '\xe4'),
            "<c",
            "<cgg>x</c>",
            "<cff0000>没有收尾",
            "<i1:2:3:4>[未完",
            "<b>99999999999</b>",
            "<i-1:-2:-3:-4>[负数]</i>",
            "</c></i></b>",
            ""};
}

// In kilobytes: 150 * 1024 is 153,600, or 150 MB, plus an allowance for builds that run under a
// sanitizer.
constexpr long kMostGrowthKb = 150 * 1024 + kSanitizerSlackKb;

// Speaks for one bot throughout, so that the lines pushed here and the rows looked for by botRow()
// belong to the same sender.
class ChatJourney : public Journey {
protected:
    ChatJourney() : Journey("social") {}

    const server::Role& bot() const { return server::bots().front(); }

    // The returned window is valid until closeChat(); a test that reopens the chat has to take a
    // new reference.
    ChattingLayer& openChat() {
        robot.tap(Resource::RES_HOME_CHAT).waitFor(Target::of<ChattingLayer>()).wait(0.5);
        return *ChattingLayer::inst;
    }

    void closeChat() { robot.tap(Target::of<QButtonClose>()).waitUntilGone(Target::of<ChattingLayer>()); }

    /// A world line from the first bot, as the server sends it.
    void botSays(const std::string& text) {
        // Goes straight to the client as a server message. Sender and level come from the bot's
        // role, so a later look-up or duel finds a player who exists.
        const server::Role& speaker = bot();
        server.push(CHANNEL_Chat{.srcId = speaker.id,
                                 .srcName = speaker.name,
                                 .channel = CHANNEL_WORLD,
                                 .text = text,
                                 .level = speaker.level,
                                 .jobId = int8_t(speaker.job),
                                 .vipLevel = 5,
                                 .sex = speaker.sex});
    }

    /// A private line from the first bot, which comes on a channel of 0 or more.
    void botWhispers(const std::string& text) {
        // The channel of 0 makes it private, and dstName names the player as the one addressed.
        const server::Role& speaker = bot();
        server.push(CHANNEL_Chat{.srcId = speaker.id,
                                 .srcName = speaker.name,
                                 .channel = 0,
                                 .dstName = player().name,
                                 .text = text,
                                 .level = speaker.level,
                                 .sex = speaker.sex});
    }

    // Matches the sender's name anywhere in a row, so it works before and after the row has been
    // redrawn.
    Target botRow() const { return Target::containing(bot().name).in(Target::of<ChatRow>()); }
};

TEST_F(ChatJourney, AWorldLineWithAnEmoticonAndAnItemComesBackDrawnAndItsLinkOpensItsTip) {
    enterHub(veteran().withItem(kStaff));
    ChattingLayer& window = openChat();
    EXPECT_EQ(window.selectChanel, CHANNEL_ALL);
    robot.screenshot("chat_empty");

    // Words, emoticon and item are entered one after another, and must arrive in one line and in
    // this order.
    robot.type(kBox, "看我的新法杖").pressReturn();
    robot.tap(Resource::RES_CHAT_FACE).waitFor(getFaceResName(1)).screenshot("chat_emoticons");
    robot.tap(getFaceResName(3));
    robot.tap(Resource::RES_CHAT_STAGE).tap(strings::chat_equipment);
    // Relies on the staff being the first piece of equipment in the bag. Its icon, name and id are
    // used for the rest of the test.
    const ItemPtr staff = player().gameAnEquipBag().front();
    robot.screenshot("chat_items").tap(Target(getItemResName(staff->iconId)).in(Target::of<QBagCell>()));
    robot.waitFor(kTip).screenshot("chat_insert").tap("插入").waitUntilGone(kTip);
    robot.tap(strings::chat_taking);

    const std::string name = "[" + staff->name + "]";
    // The bracketed name appears only once the line has come back from the server and been drawn
    // as a link, so the request can be read after it.
    robot.waitFor(name);
    const CHANNEL_ChatMessage sent = server.lastRequest<CHANNEL_ChatMessage>();
    EXPECT_EQ(sent.channel, CHANNEL_ALL);
    EXPECT_EQ(sent.dstName, "");
    // What is sent is a short code, not the markup that is drawn: [B:3] for the third emoticon,
    // [E:...] for the item by its record id.
    EXPECT_EQ(sent.text, "看我的新法杖[B:3][E:" + std::to_string(staff->id) + "]");
    // The line was sent on CHANNEL_ALL but returns as a world line.
    EXPECT_EQ(chat().cache().back().channel, CHANNEL_WORLD);
    EXPECT_EQ(chat().cache().back().infoId, player().id);
    EXPECT_TRUE(robot.sees(Target(getFaceResName(3)).in(Target::of<ChatRow>())));
    EXPECT_EQ(server.lastRequest<GAMEITEM_ItemBytesRequest>().recordId, staff->id);
    robot.wait(0.5).screenshot("chat_world_line");
    // A row is its content and 50 more: a line of words is as high as its letters and 10, an emoticon 42, a link's
    // icon 64, and nothing that cannot be read takes no room.
    const std::vector<std::pair<std::string, float>> heights{{"你好", lineHeight(ChatRow::kFontSize) + 10 + 50},
                                                             {"", lineHeight(ChatRow::kFontSize) + 10 + 50},
                                                             {"<b>3</b>", 42 + 50},
                                                             {"<i1:2:3:4>[剑]</i>", 64 + 50},
                                                             {"<x>", 50}};
    // So the emoticon row is 92 high and the link row 114. The empty text still counts as a line
    // of words, while the unreadable tag leaves the bare 50.
    for (const auto& [text, height] : heights) EXPECT_EQ(ChatRow::heightOf({.chatMsg = text}, 600), height) << text;

    robot.tap(Target(getItemResName(staff->iconId)).in(Target::of<ChatRow>())).waitFor(kTip);
    EXPECT_TRUE(robot.sees(Target::containing(staff->name).in(kTip)));
    robot.screenshot("chat_link_tip");

    // The player's own line offers nothing.
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(kTip);
    robot.tap(Target::containing("【天界】")).wait(0.3);
    EXPECT_FALSE(robot.sees(kTip));
}

TEST_F(ChatJourney, AWhisperWhileClosedShowsABadgeAndTheWindowOpensOnThePrivateTab) {
    enterHub(veteran());
    openChat();
    robot.tap(strings::chat_cryptolalia).wait(0.3);
    // On the private tab, box 1 takes the name of the one addressed and box 2 the text.
    robot.type(kBox.nth(1), bot().name).pressReturn();
    robot.tap(strings::chat_taking);
    // The first press had a name but no text and brought only this notice. The request examined
    // below is that of the second press.
    EXPECT_TRUE(robot.sees(strings::chat_sendmsg));
    robot.type(kBox.nth(2), "在吗？").pressReturn().tap(strings::chat_taking);
    robot.waitFor("你对 ");
    EXPECT_EQ(server.lastRequest<CHANNEL_ChatMessage>().channel, CHANNEL_PRIVATE);
    EXPECT_EQ(ChattingLayer::inst->selectChanel, CHANNEL_PRIVATE);
    robot.wait(0.5).screenshot("chat_private");
    closeChat();

    // Nothing is pushed here: the server's bot answers the whisper sent above. The window has to
    // be closed before the answer comes, or it would not count as unread.
    robot.waitUntil([] { return badges().unreadWhispers == 1; }, 5);
    robot.wait(0.5).screenshot("chat_badge");
    EXPECT_EQ(chat().anLookPirvateCount, 1);

    ChattingLayer& window = openChat();
    // The unread whisper makes the window open on the private tab, and opening that tab clears the
    // badge.
    EXPECT_EQ(window.selectChanel, CHANNEL_PRIVATE);
    EXPECT_TRUE(robot.sees(" 对你说:"));
    EXPECT_EQ(badges().unreadWhispers, 0);
    // Opened, the private tab keeps later whispers off the badge, whatever tab is shown.
    robot.tap(strings::chat_composite).type(kBox, "还是说给大家听").pressReturn();
    robot.tap(strings::chat_taking).waitFor("还是说给大家听");
    EXPECT_EQ(chat().anLookPirvateCount, 0);
}

TEST_F(ChatJourney, WhileTheWindowIsClosedLinesWaitUntilMoreThanFiftyAreDrawnIntoIt) {
    enterHub(veteran());
    const size_t waiting = chat().getAddMsg(CHANNEL_WORLD).size();
    for (size_t line = waiting + 1; line <= Chat::kFlushLimit; ++line) botSays("第" + std::to_string(line) + "句");
    // Exactly at the limit the lines still wait; it takes one more to have them drawn.
    EXPECT_EQ(chat().getAddMsg(CHANNEL_WORLD).size(), size_t(Chat::kFlushLimit));
    botSays("第51句");
    EXPECT_TRUE(chat().getAddMsg(CHANNEL_WORLD).empty());
    // A world line also waits for the tab that shows all channels, and the two lists are emptied
    // together.
    EXPECT_TRUE(chat().getAddMsg(CHANNEL_ALL).empty());

    openChat();
    robot.tap(strings::chat_heaven).wait(0.5);
    EXPECT_TRUE(robot.sees("第51句"));
    robot.screenshot("chat_flushed");
}

TEST_F(ChatJourney, AFloodOfLongLinesKeepsOnlyTheNewestAndMakesOnlyTheRowsInView) {
    enterHub(veteran());
    const long before = residentKb();
    std::string words;
    while (decodeUtf8(words).size() < 1300) words += "说个没完";
    // The words are 325 pieces of 4 characters, which is 1300 characters or 3900 bytes. The whole
    // flood is therefore under 8 MB of text, and memory beyond that goes into what is made of the
    // lines.
    for (int line = 1; line <= 2000; ++line) botSays("第" + std::to_string(line) + "句" + words);
    // They took 600 MB, kept in the cache and drawn into the closed window, and the hub's strip over and over.
    EXPECT_LT(residentKb() - before, kMostGrowthKb);
    EXPECT_EQ(chat().cache().size(), size_t(Chat::kKeptLines));
    EXPECT_LE(chat().getAddMsg(CHANNEL_WORLD).size(), size_t(Chat::kKeptLines));
    // The oldest lines are the ones dropped, and the newest is kept whole.
    EXPECT_EQ(chat().cache().back().chatMsg, "第2000句" + words);

    openChat();
    robot.tap(strings::chat_heaven).wait(0.5);
    // The list is scrolled to the end of the newest line.
    const std::vector<Node*> rows = Target::of<ChatRow>().findAll();
    // Searches the rows that exist as nodes. Since rows are made only where the list is in view,
    // finding the newest among them shows that the list stands at its end.
    const auto newest = std::ranges::find_if(
        rows, [](Node* row) { return dynamic_cast<ChatRow&>(*row).tempChat().chatMsg.starts_with("第2000句"); });
    ASSERT_NE(newest, rows.end());
    // A row's grandparent is the list of its tab. A change to that nesting makes the cast give
    // null, which the next check catches.
    const auto* tab = dynamic_cast<const QList*>((*newest)->parent()->parent());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->count(), Chat::kKeptLines);
    // The list counts every kept line, yet at most ten rows may exist as nodes at a time.
    EXPECT_LE(robot.count(Target::of<ChatRow>()), 10);
    robot.screenshot("chat_flood");
}

TEST_F(ChatJourney, TheHubAndThePalaceCountWhispersOnTheirChatButtonsUntilThePrivateTabOpens) {
    enterHub(veteran());
    botWhispers("在吗？");
    EXPECT_EQ(HomeLayer::inst->chatIcon->num->number(), 1);

    robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
    waitForScene(SCENE_ID_HUNT);
    robot.waitUntil([] { return BeautyPalace::inst && BeautyPalace::inst->tipNum; }).wait(0.5);
    // A handle and not a plain pointer, as the badge is watched while the chat window opens and
    // closes over the palace.
    const Handle<QHomeIconNum> badge = BeautyPalace::inst->tipNum;
    EXPECT_EQ(badge->number(), 1);
    botWhispers("看到回我");
    EXPECT_EQ(badge->number(), 2);
    robot.screenshot("chat_palace_badge");

    robot.tap(BeautyPalace::inst->btnChat).waitFor(Target::of<ChattingLayer>()).wait(0.5);
    EXPECT_EQ(ChattingLayer::inst->selectChanel, CHANNEL_PRIVATE);
    EXPECT_FALSE(badge->isVisible());
    robot.screenshot("chat_from_palace");
    // The private tab has been opened in this window, so a whisper that comes now is taken as
    // read.
    botWhispers("我在这里");
    EXPECT_FALSE(badge->isVisible());
    closeChat();
    botWhispers("人呢？");
    // The count starts again at 1: the two whispers read earlier and the one that came while the
    // window was open are not added.
    EXPECT_EQ(badge->number(), 1);
}

TEST_F(ChatJourney, ARowsMenuViewsAndDuelsItsSenderAtTheAskedPrice) {
    makeClient();
    shell().routes.add<route::Battle>([] { return make<BattleStandIn>(); });
    // The purse holds the price of exactly one duel. The reference is to the server's role, so the
    // charge can be read there at the end.
    server::Role& me = enterHub(veteran().withPremium(10));
    botSays("谁敢和我切磋？");
    openChat();
    robot.tap(botRow()).waitFor(kTip);
    for (const TipAction action : {TipAction::LookInfo, TipAction::Talk, TipAction::AddFriend, TipAction::Duel})
        EXPECT_TRUE(ItemTips::inst->button(action)) << titleOf(action);
    const std::vector<Node*> rows = Target::of<ChatRow>().findAll();
    // The cast to a reference throws if a node is no ChatRow, and the search goes by the sender
    // stored in the row, not by what is drawn.
    const auto tapped = std::ranges::find_if(
        rows, [this](Node* row) { return dynamic_cast<ChatRow&>(*row).tempChat().srcName == bot().name; });
    ASSERT_NE(tapped, rows.end());
    EXPECT_TRUE(dynamic_cast<ChatRow&>(**tapped).sel->isVisible()) << "the tapped row is lit";
    robot.screenshot("chat_player_tip");

    // A refused look-up brings the input boxes back.
    server.refuseNext<USER_LookPlayerInfoRequest>("查无此人");
    robot.tap(strings::tips_lookinfo).waitFor("查无此人");
    robot.waitFor(kBox);
    // So does one that is never answered.
    server.withholdNext<USER_LookPlayerInfoRequest>();
    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_lookinfo).wait(1);
    // The input boxes are out of sight for as long as the look-up is open, and each of its endings
    // has to bring them back.
    EXPECT_FALSE(robot.sees(kBox));
    robot.waitFor(strings::sys_waitingOutTime, 40).waitFor(kBox);
    // One that comes back shows the player, and the boxes return when the view closes.
    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_lookinfo).waitFor(Target::of<NetPlayerInfo>()).wait(0.5);
    EXPECT_FALSE(robot.sees(kBox));
    robot.screenshot("chat_player_info");
    robot.tap(Target::of<QButtonClose>().in(Target::of<NetPlayerInfo>()));
    robot.waitUntilGone(Target::of<NetPlayerInfo>()).waitFor(kBox);

    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_addfriend).waitFor(strings::friends_requestSended);
    // The notice alone does not prove the friendship. The menu opened next leaves out the friend
    // entry only once the bot is on the list.
    robot.waitUntil([this] { return friends().isMyFriend(bot().id) != nullptr; });
    robot.tap(botRow()).waitFor(kTip);
    EXPECT_FALSE(ItemTips::inst->button(TipAction::AddFriend)) << "already a friend";
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(kTip);

    // A muted player is not offered, even to one who could pay.
    server.push(BATTLE_PKIosResponse{.cost = 10, .state = BATTLE_PKIosResponse::Muted, .timeMs = 60'000});
    robot.waitFor("对方正在禁言中，请稍后再揍。");
    // Without an OK button there is no way on to a paid duel, although the purse would cover it.
    EXPECT_FALSE(robot.sees(strings::sys_ok));
    // The time is told in whole minutes, the rest dropped.
    server.push(BATTLE_PKIosResponse{.cost = 10, .timeMs = 119'999});
    // 119,999 ms are one millisecond short of two minutes, so the text must say 1; rounding would
    // say 2.
    robot.waitFor(Target::containing(strings::chat_pkMinutes(1))).tap(strings::sys_cancel);

    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_pk);
    robot.waitFor(Target::containing("花费10天币")).screenshot("chat_duel_price");
    // A duel takes two requests: the first, with paid at 0, only asks the price, and OK sends the
    // second with paid at 1.
    EXPECT_EQ(server.lastRequest<BATTLE_PKIosRequest>().paid, 0);
    // A refused fight leaves the next duel open.
    server.refuseNext<BATTLE_PKIosRequest>("对方正在战斗中");
    // The refusal was set up after the price had been asked, so it meets the paid request.
    robot.tap(strings::sys_ok).waitFor("对方正在战斗中");
    waitForScene(SCENE_ID_HOME);
    EXPECT_NE(battleContext().battleResultType, BattleResultType::ChatDuel);

    openChat();
    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_pk).waitFor(Target::containing("花费10天币"));
    // Two duels with two requests each make four: price, refused payment, price, accepted payment.
    robot.tap(strings::sys_ok).waitUntil([this] { return server.requests<BATTLE_PKIosRequest>().size() == 4; });
    EXPECT_TRUE(isUp<route::Battle>());
    const BATTLE_PKIosRequest paid = server.lastRequest<BATTLE_PKIosRequest>();
    EXPECT_EQ(paid.playerId, bot().id);
    EXPECT_EQ(paid.paid, 1);
    // The 10 are gone once; had the refused payment been charged as well, there would have been
    // nothing left for this one.
    EXPECT_EQ(me.premium, 0);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::ChatDuel);
    EXPECT_EQ(battleContext().returnFunctionId, FUNCTION_CHAT);
}

TEST_F(ChatJourney, ADuelPlaysItsFightAndReturnsToTheHub) {
    options.platform = Platform::Android;
    enterHub(veteran().withPremium(20));
    botSays("谁敢和我切磋？");
    openChat();
    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_pk).waitFor(Target::containing("花费10天币"));
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady(); }, kFightPatience)
        .wait(2)
        .screenshot("chat_duel");
    // The price is told once the fight has begun.
    EXPECT_THAT(reportedUses(), testing::ElementsAre("天币 - 聊天室切磋 - 固定价格 - 减少 -  10"));
    // Lines that pass the limit away from the hub wait for it, and are drawn into the window as it comes up.
    for (int line = 0; line <= Chat::kFlushLimit; ++line) botSays("打得好！");
    // The loop runs from 0 through the limit and so pushes 51 lines. In the hub that many are
    // drawn at once; during the battle they stay in the list.
    EXPECT_GT(chat().getAddMsg(CHANNEL_WORLD).size(), size_t(Chat::kFlushLimit));

    // A duel has no result screen of its own: its end leads straight home, and the next duel may start.
    waitForScene(SCENE_ID_HOME, kFightPatience);
    // Coming home has drawn the waiting lines, as the passed limit calls for.
    EXPECT_TRUE(chat().getAddMsg(CHANNEL_WORLD).empty());
    EXPECT_FALSE(Battle::inst);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    robot.wait(1).screenshot("chat_duel_home");
    openChat();
    robot.tap(botRow()).waitFor(kTip).tap(strings::tips_pk).waitFor(Target::containing("花费10天币"));

    // A price told with the opponent's name leads to the plain duel, whose price is not reported.
    robot.tap(strings::sys_cancel).waitUntilGone(Target::containing("花费10天币"));
    // The push carries just a price. The name shown and the player in the request that follows
    // come from the duel asked of the bot and cancelled a moment ago.
    server.push(BATTLE_PKCostResponse{.cost = 10});
    robot.waitFor(Target::containing("（" + bot().name + "）")).tap(strings::sys_ok);
    robot.waitUntil([this] { return !server.requests<BATTLE_PKRequest>().empty(); });
    EXPECT_EQ(server.lastRequest<BATTLE_PKRequest>().playerId, bot().id);
    robot.waitUntil([] { return Battle::inst && Battle::inst->isReady(); }, kFightPatience);
    // Still the single report of the first duel, now that the second fight has begun.
    EXPECT_EQ(reportedUses().size(), 1u);
}

TEST_F(ChatJourney, AnotherRolesLoginForgetsTheWhispersAndTheMailOfTheLast) {
    enterHub(veteran());
    botWhispers("只说给你听");
    robot.waitUntil([] { return chat().anLookPirvateCount == 1; });
    const size_t notices = message().messageCache.size();
    // With no notices to begin with, the comparison at the end could not tell a cleared list from
    // one that was added to.
    ASSERT_GT(notices, 0u);
    ASSERT_EQ(message().prizeCache.size(), 3u);

    // The handle turns false when the first hub is destroyed. HomeLayer::inst alone would not do
    // for the wait, since it is already set by the old hub.
    const Handle<HomeLayer> before = HomeLayer::inst;
    enterHub(newRole());
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    EXPECT_EQ(chat().anLookPirvateCount, 0);
    EXPECT_EQ(badges().unreadWhispers, 0);
    EXPECT_TRUE(
        std::ranges::none_of(chat().cache(), [](const ChatData& line) { return line.chatMsg == "只说给你听"; }));
    // The new role's own notices, not added to the last one's.
    EXPECT_EQ(message().messageCache.size(), notices);
}

TEST_F(ChatJourney, NoLineOfAStrangerHoweverLongOrBrokenStallsTheClient) {
    // Seconds of real time that a line may take at most; one unbounded took half a minute.
    constexpr double kRealSeconds = 10;
    enterHub(veteran());
    openChat();
    const server::Role& speaker = bot();
    const size_t notices = message().messageCache.size();
    // Channels that have no kind of line add no row, not even an empty one.
    const size_t cached = chat().cache().size();
    // Each of these is pushed with a real sender and a text, so only the channel can be the reason
    // that no row appears.
    for (const int32_t channel : {CHANNEL_MAP, CHANNEL_RAID, -11, -25}) {
        server.push(CHANNEL_Chat{.srcId = speaker.id, .srcName = speaker.name, .channel = channel, .text = "无处可去"});
    }
    EXPECT_EQ(chat().cache().size(), cached);
    // The few lines cached so far all fit in view, which is why rows and cached lines can be
    // compared one to one.
    EXPECT_EQ(robot.count(Target::of<ChatRow>()), int(cached));
    EXPECT_EQ(message().messageCache.size(), notices);

    for (const std::string& text : hostileLines()) {
        // Measured on the steady clock and not in the robot's seconds, because a stall shows only
        // in real time.
        const auto started = std::chrono::steady_clock::now();
        // Rows of the chat window, the hub's strip, the banner and the message box.
        for (const int32_t channel : {CHANNEL_WORLD, 0, CHANNEL_SYSTEM, CHANNEL_NEWS, MAIL_MSG}) {
            // Short texts also serve as the sender's name, so names go through the same trial. The
            // huge ones do not, as text and name together would pass what one message can carry.
            server.push(CHANNEL_Chat{.srcId = speaker.id,
                                     .srcName = text.size() < 100 ? text : speaker.name,
                                     .channel = channel,
                                     .dstName = player().name,
                                     .text = text,
                                     .level = speaker.level,
                                     .jobId = int8_t(speaker.job)});
        }
        robot.wait(0.1);
        // What is kept of a line is bounded; the time is a loose guard, for slow builds too.
        EXPECT_LE(chat().cache().back().chatMsg.size(), kMaxChatBytes);
        // MAIL_MSG is pushed last, so the newest entry of the message box comes from the text
        // under test.
        EXPECT_LE(message().messageCache.back().chatMsg.size(), kMaxChatBytes);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        // Only the first 24 bytes go into a failure's output, not the whole 900,000.
        EXPECT_LT(spent.count(), kRealSeconds) << text.substr(0, 24);
    }
    robot.screenshot("chat_hostile");
    closeChat();
    robot.wait(0.5).screenshot("chat_hostile_hub");

    // Timed separately: opening the message box is the first time its hostile entries have to be
    // laid out there.
    const auto started = std::chrono::steady_clock::now();
    robot.tap(Resource::RES_HOME_MESSAGE).waitFor(Target::of<InformationLayer>());
    robot.tap(Target(strings::information_info).in(Target::of<QTabItem>())).wait(0.3);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), kRealSeconds);
    robot.screenshot("chat_hostile_mail");
    // Of the five channels each text was sent on, one adds to the message box, so it grows by one
    // entry per text.
    EXPECT_EQ(message().messageCache.size(), notices + hostileLines().size());
    robot.tap(strings::information_rewards).waitFor(strings::information_receive);
}

TEST_F(ChatJourney, TheFeedbackFormSendsOnlyWhatWasTyped) {
    enterHub(veteran());
    openChat();
    robot.tap(strings::chat_feedback).waitFor("问题反馈").screenshot("chat_feedback");
    // Confirming an empty form must leave it open and send nothing.
    robot.tap("确定").wait(0.3);
    EXPECT_TRUE(robot.sees("问题反馈"));
    EXPECT_TRUE(server.requests<BUG_PlayerReportRequest>().empty());
    // Narrowed to the dialog, because the chat window beneath it has input boxes of its own.
    robot.type(kBox.in(Target::of<QDialog>()), "战斗卡住了").pressReturn().tap("确定");
    robot.waitFor("您的BUG已经提交，感谢您的支持！");
    EXPECT_EQ(server.lastRequest<BUG_PlayerReportRequest>().text, "战斗卡住了");
}

}  // namespace
}  // namespace velmoran

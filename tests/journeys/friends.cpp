/*
 * Plays the friends window from the player's side, together with the tips, chat and duels it leads
 * to. The tests enter the hub, open the window and tap through it, then compare the screen with
 * the client's friend lists and with what the server was asked. The server's bots supply the names
 * and ids, and the fifth place is the friend whom most steps act on. Notices and list changes are
 * awaited separately, since one may come before the other.
 */
#include "model/friends.h"

#include <chrono>

#include "content/util.h"
#include "features/battle/battle.h"
#include "features/battle/battle_result.h"
#include "features/social/chat/chatting_layer.h"
#include "features/social/friends/friend_ui.h"
#include "model/badges.h"
#include "model/battle_context.h"
#include "server/role/roster.h"
#include "shell/tips/item_tips.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/list_item.h"

namespace velmoran {
namespace {

const Target kTip = Target::of<TipFloater>();
const Target kRow = Target::of<QListItemYellow>();
/// Long enough for any fight to be replayed to its end.
constexpr Seconds kFightPatience = 600;

class FriendsJourney : public Journey {
protected:
    FriendsJourney() : Journey("social") {}

    const server::Role& bot(size_t place) const { return server::bots().at(place); }

    // Waits for the modal state to end as well as for the window, so that callers do not tap while
    // a reply is still awaited.
    FriendUI& openFriends() {
        robot.tap(Resource::RES_HOME_HAOYOU).waitFor(Target::of<FriendUI>());
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.5);
        return *FriendUI::inst;
    }

    Target rowOf(const std::string& name) const { return kRow.in(Target::containing(name)); }
    // Matches a name inside a list row, so the same name in a tip or in the chat does not count.
    Target nameIn(const std::string& name) const { return Target::containing(name).in(kRow); }
};

TEST_F(FriendsJourney, ARequestIsAcceptedAndStaminaIsGivenAndTaken) {
    // A reference to the server's own role, so the stamina read later is what the server holds and
    // not what the window shows.
    server::Role& me = enterHub(veteran().withStamina(10));
    // One friend with a gift to collect, and two requests.
    EXPECT_EQ(badges().showFriendCount(), 3);
    openFriends();
    // Counted afresh by each of the three list replies, not added to.
    EXPECT_EQ(badges().showFriendCount(), 3);
    EXPECT_EQ(FriendUI::CurrentState, FriendList::Friends);
    EXPECT_TRUE(robot.sees(nameIn(bot(5).name)));
    EXPECT_TRUE(robot.sees("1/30"));
    robot.screenshot("friends");

    robot.tap("好友申请").wait(0.3).screenshot("friends_requests");
    EXPECT_FALSE(robot.sees(strings::friends_search));
    // The first request in the list is the one from bot(2), which the next line waits to see among
    // the friends.
    robot.tap(Target(Resource::RES_FRIENDS_ACCEED).nth(1));
    robot.waitUntil([&] { return friends().isMyFriend(bot(2).id) != nullptr; });
    EXPECT_EQ(friends().friendApply.size(), 1u);

    robot.tap("我的好友").wait(0.3);
    robot.tap(Target(Resource::RES_FRIENDS_CANGET)).waitFor("领取体力+5");
    // The 10 given at entry plus the gift of 5.
    EXPECT_EQ(me.stamina, 15);
    // The gift is taken and one request accepted, so of the 3 only the other request is left.
    robot.waitUntil([] { return badges().showFriendCount() == 1; });
    // There are two friends by now, the old one and the one just accepted, so the button is picked
    // by place.
    robot.tap(Target(Resource::RES_FRIENDS_SEND).nth(1)).waitFor("赠送体力成功");
    robot.waitFor(Target(Resource::RES_FRIENDS_SENDED));
    robot.wait(1).screenshot("friends_gifts");
}

TEST_F(FriendsJourney, AFriendDuelNamesTheBeatenFriendOnAWinGivesAdviceOnALossAndLeadsHome) {
    const std::string rival = bot(5).name;
    // One duel: the role to fight with, the outcome it must bring, and the name of its screenshot.
    struct Ending {
        RoleBuilder role;
        bool won;
        std::string album;
    };
    // The server's dice are seeded, and the sides far apart: the first fight is won and the second lost.
    const std::vector<Ending> endings{{veteran().withLevel(80).withGear(50, 80), true, "friend_duel_won"},
                                      {veteran().withGear(0), false, "friend_duel_lost"}};
    for (const Ending& ending : endings) {
        // Each round enters again with its own role, so the window has to be opened again too.
        enterHub(ending.role);
        openFriends();
        robot.tap(Target(Resource::RES_FRIENDS_PK));
        // The battle does not exist until its scene is made, so the pointer is tested before it is
        // asked whether it is ready.
        robot.waitUntil([] { return Battle::inst && Battle::inst->isReady(); }, kFightPatience);
        EXPECT_EQ(battleContext().friendPKEnemyName, rival);
        if (ending.won) robot.wait(2).screenshot("friend_duel");

        robot.waitFor(Target::of<BattleResult>(), kFightPatience).wait(1).screenshot(ending.album);
        // An assertion and not an expectation: with the wrong outcome the remaining checks would
        // mean nothing, so the test ends here.
        ASSERT_EQ(BattleResult::inst->kind(), ending.won ? BattleResult::TYPE_SUCCESS : BattleResult::TYPE_FAILURE);
        EXPECT_EQ(robot.sees(Target::containing("痛扁了一顿")), ending.won);
        // On a loss the rival must not be named anywhere on the screen, so this expects false
        // then.
        EXPECT_EQ(robot.sees(Target::containing(rival)), ending.won);
        // A friend duel is filed under the stage result type, whether won or lost.
        EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
        robot.tap(strings::battle_result_ok);
        waitForScene(SCENE_ID_HOME, kFightPatience);
        EXPECT_EQ(server.lastRequest<friends_pkFriendsRequest>().playerId, bot(5).id);
    }
}

TEST_F(FriendsJourney, AListOfTwentyThousandIsCutToItsBoundAndMakesOnlyTheRowsInView) {
    enterHub(veteran());
    openFriends();
    // Nearly a whole frame of players; the window froze for most of a minute over them.
    friends_showFriendsResponse reply{.list = FriendList::Friends};
    for (int32_t place = 0; place < 20'000; ++place) {
        // Ids run from 100000 to 119999 without repeats, and levels go round from 0 to 89.
        reply.players.push_back({.id = 100'000 + place, .name = "f" + std::to_string(place), .level = place % 90});
    }
    // A steady clock, so that a change of the system time cannot spoil the measure. It covers both
    // the push and the short wait after it.
    const auto started = std::chrono::steady_clock::now();
    server.push(reply);
    robot.wait(0.1);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 10) << "a loose guard, for slow builds too";
    // The check must stop the test, because the first entry is read below and an empty list has
    // none.
    ASSERT_EQ(friends().friends.size(), Friends::kMaxEntries);
    // The label shows the length after the cut, set against the limit of 30 friends.
    EXPECT_TRUE(robot.sees(strings::friends_labelMax(int(Friends::kMaxEntries), 30)));
    // Counts the rows that exist, so a window that made one for each entry kept would fail here.
    EXPECT_LE(robot.count(kRow), 10);

    // Taken from the client's list and not assumed to be the first one sent, so the test does not
    // depend on how the list is ordered.
    const Friend& first = friends().friends.front();
    robot.tap(nameIn(first.name)).waitFor(kTip);
    EXPECT_TRUE(robot.sees(Target::containing(first.name).in(kTip)));
}

TEST_F(FriendsJourney, TheSearchFindsByCharactersAndAStrangerByNone) {
    enterHub(veteran());
    openFriends();
    const std::string name = bot(5).name;
    // Its characters in another order still find it.
    std::string reversed;
    // Puts each character in front of the last, so A, B, C becomes CBA. It goes by whole
    // characters, because turning the bytes round would break those that take several.
    for (const std::string& character : Util::getUtfChars(name)) reversed = character + reversed;
    robot.type(Target::of<QEditBox>(), reversed).pressReturn();
    EXPECT_TRUE(robot.sees(nameIn(name)));
    robot.type(Target::of<QEditBox>(), "无名之辈").pressReturn().tap(strings::friends_search);
    robot.waitFor("亲，没有此好友哦~").screenshot("friends_search_none");
    // A search that finds nobody leaves the list as it was, with the friend still in it.
    EXPECT_TRUE(robot.sees(nameIn(name)));
    robot.type(Target::of<QEditBox>(), "").pressReturn().tap(strings::friends_search);
    EXPECT_TRUE(robot.sees(nameIn(name)));
}

TEST_F(FriendsJourney, AFriendIsWhisperedToBlockedAfterAskingAndUnblocked) {
    enterHub(veteran());
    openFriends();
    const std::string name = bot(5).name;
    robot.tap(nameIn(name)).waitFor(kTip).screenshot("friends_tip");
    robot.tap(strings::friends_whisper).waitFor(Target::of<ChattingLayer>());
    EXPECT_EQ(ChattingLayer::inst->selectChanel, CHANNEL_PRIVATE);
    // Only the chat is closed. The friends window stays open beneath it and is used again further
    // down.
    robot.tap(Target::of<QButtonClose>().in(Target::of<ChattingLayer>())).waitUntilGone(Target::of<ChattingLayer>());

    // Blocking a friend asks first, from the chat.
    open(route::Chat{.channel = CHANNEL_WORLD});
    // A line from the friend puts his name into the chat, where it can be tapped to open his tip.
    server.push(CHANNEL_Chat{.srcId = bot(5).id,
                             .srcName = name,
                             .channel = CHANNEL_WORLD,
                             .text = "嗨",
                             .level = 50,
                             .jobId = 1,
                             .sex = 1});
    // The name also stands in the friends window, so it is looked for inside the chat.
    robot.tap(Target::containing(name).in(Target::of<ChattingLayer>())).waitFor(kTip).tap(strings::tips_pingbi);
    robot.waitFor(Target::containing("屏蔽后将解除好友关系")).screenshot("friends_block_confirm").tap(strings::sys_ok);
    robot.waitFor(Target::containing("可在好友的屏蔽列表中查看或解除屏蔽"));
    // Blocking does two things, and both are awaited: the player joins the blocked list and leaves
    // the friends.
    robot.waitUntil([&] { return friends().isIgnore(bot(5).id) != nullptr && friends().friends.empty(); });
    EXPECT_EQ(server.lastRequest<friends_shildedFriendsRequest>().flag, std::vector<int8_t>{1});
    robot.tap(Target::of<QButtonClose>().in(Target::of<ChattingLayer>())).waitUntilGone(Target::of<ChattingLayer>());

    robot.tap("屏蔽玩家").wait(0.3).tap(nameIn(name)).waitFor(kTip);
    // The friendship ended with the block, so the tip opened from the blocked list has no delete
    // button.
    EXPECT_FALSE(ItemTips::inst->button(TipAction::DeleteFriend));
    robot.tap(strings::friends_cancelMask).waitFor("解除屏蔽成功");
    robot.waitUntil([] { return friends().ignores.empty(); });

    // The server fails a block of one that it does not know, with its result 1.
    open(route::Chat{.channel = CHANNEL_WORLD});
    server.push(CHANNEL_Chat{.srcId = 424242, .srcName = "路人甲", .channel = CHANNEL_WORLD, .text = "嗨", .jobId = 2});
    // A stranger is no friend to lose, so no question comes between this tap and the failure
    // notice.
    robot.tap(Target::containing("路人甲").in(Target::of<ChattingLayer>())).waitFor(kTip).tap(strings::tips_pingbi);
    robot.waitFor("屏蔽失败！");
    EXPECT_TRUE(friends().ignores.empty());
}

TEST_F(FriendsJourney, ADeletedFriendLeavesTheList) {
    enterHub(veteran());
    openFriends();
    const std::string name = bot(5).name;
    robot.tap(nameIn(name)).waitFor(kTip).tap(strings::friends_delete);
    robot.waitFor(Target::containing("确定要删除好友")).screenshot("friends_delete").tap(strings::sys_ok);
    robot.waitFor("删除好友成功");
    // He was the only friend, so the list ends up empty. It is awaited apart from the notice,
    // which may come first.
    robot.waitUntil([] { return friends().friends.empty(); });
    EXPECT_FALSE(robot.sees(nameIn(name)));
}

}  // namespace
}  // namespace velmoran

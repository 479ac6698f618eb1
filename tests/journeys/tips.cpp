/*
 * Drives item tips, prize cells and prize reveals through a robot that taps a running client, and
 * checks where they stand, what they answer and when they end. The fixture enters a hub and pushes
 * one window; tests open tips over that window through a helper that collects each tip's answer in
 * a shared list. The open tip is reached through ItemTips::inst, so a test dismisses one tip
 * before it opens the next. The last two tests queue reveals through Dialog::showNewGetItem and
 * follow the queue by the callbacks that run as reveals end.
 */
#include "model/item_download.h"
#include "server/role/records.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/prize_cell.h"
#include "shell/widgets/prize_reveal.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/text.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr int32_t kStaff = 48;
constexpr int32_t kGoldChest = 403;
constexpr int32_t kLotusLamp = 3013;
constexpr int32_t kZhaoYun = 63;

const Target kTip = Target::of<TipFloater>();

class TipsJourney : public Journey {
protected:
    TipsJourney() : Journey("tips") {
        makeClient();
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{70, 110, 140}); });
        enterHub(veteran().withJob(1));
        window = pushUI(make<QWindow>("宝物"));
        window->setEnableTouch(true, true);
    }

    /// Opens a tip as a screen would, after a tap at a point of the screen.
    TipFloater& tipAt(Point point, const auto& subject, const TipContext& context = {}) {
        // showTips is given no position: the tip takes the point of the latest tap, so this must
        // come first.
        robot.tapAt(point);
        ItemTips::showTips(subject, *window, context, [this](TipAction action) { answers.push_back(action); });
        // Needs a subject that really opens a tip, since inst is dereferenced. The reference is
        // good only until that tip closes.
        return *ItemTips::inst;
    }

    void dismiss() { robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(kTip); }

    void expectOnScreen(const TipFloater& tip) {
        // One unit of slack on each side absorbs rounding: a part whose left edge is at -0.5
        // passes, one at -2 fails.
        const Rect screen{{-1, -1}, {sw() + 2, sh() + 2}};
        for (const Owned<Node>& part : tip.children()) {
            const Rect box = part->worldBounds();
            EXPECT_TRUE(screen.contains(box.origin) && screen.contains(box.at(ANCHOR_TOPRIGHT)));
        }
    }

    Handle<QWindow> window;
    // Answers in the order the tips gave them, kept for the whole test. A tip closed without a
    // choice adds TipAction::None.
    std::vector<TipAction> answers;
};

TEST_F(TipsJourney, ATipOpensAtTheFingerAndAnswersOnce) {
    const ItemRecord staff = server::showItem({kStaff});
    // The bounds are copied, because the sale below closes the tip that owns the panel.
    const Rect panel = tipAt({300, 450}, staff, {ITEM_BAG_SCENE}).panel->worldBounds();
    EXPECT_NEAR(panel.left(), 300, 1);
    EXPECT_NEAR(panel.top(), 450, 1);
    robot.screenshot("bag_equipment").tap("卖出").waitUntilGone(kTip);

    // This far right the panel hangs to the left of the finger, so its right edge meets the tap
    // instead of its left.
    EXPECT_NEAR(tipAt({700, 450}, staff, {SHOP_SCENE}).panel->worldBounds().right(), 700, 1);
    EXPECT_TRUE(ItemTips::inst->button(TipAction::Buy));
    // Closing clears inst at once, without a frame in between. The tap in dismiss() must not add a
    // second answer: the list may hold just one None for this tip.
    Dialog::close();
    EXPECT_FALSE(ItemTips::inst);
    robot.screenshot("shop");
    dismiss();
    EXPECT_THAT(answers, testing::ElementsAre(TipAction::Sell, TipAction::None));

    // A null item opens nothing. It is passed directly because tipAt would dereference an empty
    // inst.
    ItemTips::showTips(ItemPtr{}, *window);
    EXPECT_FALSE(robot.sees(kTip));
}

TEST_F(TipsJourney, EveryKindOfTipStaysOnTheScreen) {
    const PlayerCard other{2, "常山赵子龙", 4, 6, 42, "蜀汉", "帮众", 2, 1};
    // Dismisses the tip it is given, so the reference must not be used after the call.
    const auto look = [&](std::string_view name, const TipFloater& tip) {
        SCOPED_TRACE(name);
        expectOnScreen(tip);
        robot.screenshot(name);
        dismiss();
    };
    const TipFloater& chat = tipAt({10, 20}, other, {CHAT_SCENE});
    // Buttons are drawn at 1.2 times their picture. With a bw of 100, the two columns would start
    // at 10 and 110 and the panel at 210.
    const float bw = pictureSize(Resource::RES_DIALOG_BTN).width * 1.2f;
    EXPECT_NEAR(chat.button(TipAction::Duel)->worldBounds().left(), 10, 1) << "the outer column starts at the finger";
    EXPECT_NEAR(chat.button(TipAction::LookInfo)->worldBounds().left(), 10 + bw, 1);
    EXPECT_NEAR(chat.panel->worldBounds().left(), 10 + 2 * bw, 1);
    look("chat_player", chat);
    look("guild_request", tipAt({sw() - 10, 300}, other, {GUILD_REQUEST_SCENE}));
    look("box", tipAt({400, 400}, server::showItem({kGoldChest}), {ITEM_BAG_SCENE}));
    look("fate", tipAt({600, 40}, server::showFate(kLotusLamp), {XUANXIU_SCENE}));
    look("gem",
         tipAt({600, 400}, GemCard{ATTR_GEMSTONE_HP, 3, 240, 3, 644}, {.scene = QIANGQIAN_SCENE, .updateState = true}));
    look("companion", tipAt({300, 200}, server::showCompanion(kZhaoYun)));
    look("sign", tipAt({300, 400}, FortuneSign{0, 5, "上上签", {"宜：强化", "宜：寻宝"}, {"忌：切磋"}, 551}));
    look("biography", tipAt({600, 400}, Biography{"常山真定人，一杆银枪七进七出，于万军之中救得幼主。"}));
}

TEST_F(TipsJourney, AConvoysTimeFollowsTheBoard) {
    std::vector<TotalPlayerInfo>& board = attendActivityData().infos;
    board.emplace_back(CarrierRecord{.myselfID = -7,
                                     .myselfName = "孟德",
                                     .myselfLevel = 40,
                                     .guildName = "魏",
                                     .friendID = -8,
                                     .friendName = "文远",
                                     .friendLevel = 38,
                                     .getMoney = 5200,
                                     .qualityValue = TreasureQuality::Xi,
                                     .getMsg = "还可被打劫2次",
                                     .surplusSeconds = 65,
                                     .nameCol = 1});
    tipAt({300, 500}, board[0], {SKY_YUNBAO_SCENE});
    robot.waitFor("剩余：00:01:05").waitFor("孟德").screenshot("convoy");
    // Takes 6000 ms off the board's 65 s, leaving 59. The open tip has to pick that up within 1.1
    // s, about one tick of its clock.
    board[0].cycle(6000);
    robot.waitFor("剩余：00:00:59", 1.1);
    // Destroys the record that the tip was opened on. The time row goes, but the tip stays and its
    // button still answers.
    board.clear();
    robot.waitUntilGone(Target::containing("剩余"), 1.1).tap("打劫");
    EXPECT_THAT(answers, testing::ElementsAre(TipAction::Rob));
}

TEST_F(TipsJourney, ATipThatGoesWithItsWindowLeavesNothingBehind) {
    attendActivityData().infos.emplace_back(CarrierRecord{.myselfID = -7, .myselfName = "孟德", .surplusSeconds = 65});
    tipAt({300, 500}, attendActivityData().infos[0], {SKY_YUNBAO_SCENE});
    robot.waitFor("剩余：00:01:05");
    window->removeFromParent();
    // Long enough for a clock tick that outlived the tip to show itself.
    robot.wait(2);
    EXPECT_FALSE(robot.sees(kTip));

    window = pushUI(make<QWindow>("宝物"));
    const TipFloater& tip = tipAt({300, 500}, Biography{"燕人张翼德"});
    const auto& line = dynamic_cast<const QWidget&>(robot.find(Target("燕人张翼德").in(kTip)));
    EXPECT_NEAR(tip.panel->h(), line.h() + 26, 1) << "a tip without a picture is as high as its rows";
    robot.wait(1.1);
    EXPECT_FALSE(robot.sees(Target::containing("剩余")));
    dismiss();
    // The single None is the biography's: the tip that went with its window gave no answer.
    EXPECT_THAT(answers, testing::ElementsAre(TipAction::None));
}

TEST_F(TipsJourney, ALinkFetchesItsDetailOnceAndThenOpensItsTip) {
    const std::string markup = "获得了<i5:0:403:403>金宝箱</i>和<f4:0:3013:3013>宝莲灯</f>";
    // Set before the text exists, so that no request for a detail can slip through first.
    server.withholdNext<GAMEITEM_ItemBytesGenResponse>();
    QText& text = window->add<QText>(markup, 600).centered();
    robot.tap(getItemResName(kGoldChest));
    EXPECT_FALSE(robot.sees(kTip)) << "the detail has not come yet";

    server.release();
    robot.step();
    // Builds the same links again after the chest's detail has arrived, which must not ask for it
    // a second time.
    text.setText(markup);
    robot.tap(getItemResName(kGoldChest)).waitFor(Target("金宝箱").in(kTip)).screenshot("link");
    dismiss();
    robot.tap(getItemResName(kLotusLamp)).waitFor(Target("宝莲灯").in(kTip));
    // One request for the chest and one for the lamp, however often their links are built or
    // tapped.
    EXPECT_EQ(server.requests<GAMEITEM_ItemBytesGenRequest>().size(), 2);
}

TEST_F(TipsJourney, APrizeCellIsMarkedWhileItsTipIsOpen) {
    const server::Prize prize{
        .copper = 120000, .items = {{kGoldChest, 2}}, .fates = {kLotusLamp}, .companions = {kZhaoYun}};
    window->add<PrizeRow>(prizesOf(server::showPrize<int8_t>(prize)), PrizeCellOptions{.glowing = true}).centered();
    EXPECT_TRUE(robot.sees("12万"));

    // The prize holds copper, a chest, a lamp and a companion; the fourth cell is the companion's,
    // as the name in its tip confirms.
    auto& cell = dynamic_cast<PrizeCell&>(robot.find(Target::of<PrizeCell>().nth(4)));
    robot.tap(cell).waitFor(Target("赵云").in(kTip)).screenshot("prizes");
    EXPECT_TRUE(cell.sel->isVisible());
    dismiss();
    EXPECT_FALSE(cell.sel->isVisible());
}

TEST_F(TipsJourney, RevealsTakeTurnsAndEndByTapOrTime) {
    // Each callback appends its own word, so the string shows both which reveals have ended and in
    // what order.
    std::string done;
    Dialog::showNewGetItem(server::showItem({kGoldChest, 2}), [&] { done += "chest "; });
    Dialog::showNewGetItem(server::showItems({.copper = 12345}).front(), [&] { done += "copper "; });
    Dialog::showNewGetItem(server::showFate(kLotusLamp), [&] { done += "lamp "; });
    Dialog::showNewGetItem(server::showCompanion(kZhaoYun), [&] { done += "hero"; });

    // The chest is still up after 2.8 s and gives way within another 1.1 s untapped; the copper
    // then ends at the tap.
    robot.waitFor("金宝箱x2").screenshot("reveal").wait(2.8);
    EXPECT_EQ(done, "");
    robot.waitFor("1.2万铜钱", 1.1).tapAt(screenCenter());
    EXPECT_EQ(done, "chest copper ");

    // Leaves while the lamp's reveal is up, neither tapped nor timed out. Its callback must still
    // run, or the companion would wait for ever.
    open(route::Home{});
    robot.wait(0.3);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(done, "chest copper lamp ") << "the queue moves on when a reveal goes with its scene";
    robot.wait(0.8)
        .waitFor(Target(getHeadResName(kZhaoYun)).in(Resource::RES_DIALOG_ICON))
        .wait(0.8)
        .screenshot("reveal_companion");
    EXPECT_FALSE(robot.sees("赵云")) << "a companion has no caption";
    robot.waitUntil([&] { return done.ends_with("hero"); });
}

TEST_F(TipsJourney, AFloodOfPrizesRevealsOnlyTheFirstTwentyAndEndsTheRestAtOnce) {
    int done = 0;
    for (int n = 0; n < 5'000; ++n) {
        Dialog::showNewGetItem(server::showItems({.copper = 100 + n}).front(), [&] { ++done; });
    }
    // Checked before any frame runs: the 4,980 reveals beyond the first twenty have already called
    // back from inside showNewGetItem.
    EXPECT_EQ(done, 5'000 - 20);
    robot.waitFor("100铜钱");
    // The pause gives each reveal time to come up before its tap. The count is checked too, so
    // tapping stops once the last has ended.
    for (int tap = 0; tap < 20 && done < 5'000; ++tap) robot.wait(0.6).tapAt(screenCenter());
    EXPECT_EQ(done, 5'000) << "the player gets through the rest in twenty taps";
}

}  // namespace
}  // namespace velmoran

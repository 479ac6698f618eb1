/*
 * Drives the hub screen with a scripted robot against a server that the tests steer, then checks
 * what is seen on screen, in the player's data and in screenshots. A test sets its window or
 * platform options first, enters the hub with a role, then taps, drags, pushes messages or skips
 * time before it looks. Where the hub takes something up as it opens, the test opens it again. The
 * later tests run at several window shapes: they hide nodes between two screenshots to learn which
 * pixels those draw, keep them as runs in each row, and slide the runs over each other by
 * arithmetic instead of dragging the island to each offset.
 */
#include <climits>
#include <functional>

#include "content/res_names.h"
#include "content/util.h"
#include "features/hub/home_layer.h"
#include "features/hub/notice.h"
#include "features/modes/arena/doushen_temple.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/signals.h"
#include "protocol/chat.h"
#include "protocol/gem.h"
#include "protocol/player_login.h"
#include "protocol/player_sync.h"
#include "protocol/trade.h"
#include "server/role/gains.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "support/pixels.h"
#include "ui/armature.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/screen_stack.h"
#include "ui/title_plate.h"

namespace velmoran {
namespace {

class HubJourney : public Journey {
protected:
    HubJourney() : Journey("hub") {}

    // Looks the hub up at each call, because opening Home again can replace the layer; a reference
    // kept across such a change would dangle. It needs a hub that is up, as the handle is
    // dereferenced unchecked.
    HomeLayer& hub() { return *HomeLayer::inst; }
    /// Where a depth of the island's sky stands on screen.
    static float screenX(const Node& layer) { return layer.toWorld({}).x; }
};

constexpr auto kArenaOpens = "12级开放斗神殿，加油升级吧";
constexpr auto kGuildOpens = "22级开放帮会，加油升级吧";

TEST_F(HubJourney, AVeteranSeesEveryBuildingAndTheIconsOfTheLevelsReached) {
    enterHub(veteran());
    robot.wait(1).screenshot("veteran");
    for (const TableText* building : {&Resource::RES_HOME_FENGSHEN_PALACE, &Resource::RES_HOME_SELECT_ELITE_PALACE,
                                      &Resource::RES_HOME_DOUSHEN_PALACE}) {
        EXPECT_TRUE(robot.sees(*building)) << *building;
    }
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_TIANBANG));
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_SHILIAN));
    EXPECT_TRUE(robot.sees(Target::containing(" 60级")));
    // Guides find the buildings and icons.
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_17).control, hub().findWidget(FUNCTION_DOUSHENDIAN));
    // An icon answers with the button that takes its presses.
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_35).control,
              dynamic_cast<QHomeIcon&>(*hub().findWidget(FUNCTION_QIANGHUA)).button.get());
}

TEST_F(HubJourney, TheHeadFrameDrawsEachCurrencyAsEveryOtherScreenDoes) {
    enterHub(veteran());
    // The head frame's picture beside the one that the shops and the modes show, at its size, on black.
    const auto averageOf = [](const QImage& picture) {
        // The screenshot is taken inside the call, so the picture must already have been drawn
        // where its bounds say.
        const Bitmap screen = engine().screenshot();
        const Rect box = picture.worldBounds();
        // Plain int sums hold the channels, and the division below drops the fraction. The box
        // must cover at least one pixel, or n stays 0 and the division fails.
        int r = 0, g = 0, b = 0, n = 0;
        for (float y = box.bottom(); y < box.top(); y += 1) {
            for (float x = box.left(); x < box.right(); x += 1) {
                const Color color = pixelAt({x, y}, screen);
                r += color.r, g += color.g, b += color.b, ++n;
            }
        }
        return Color{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)};
    };
    const std::pair<const TableText*, const TableText*> pairs[] = {
        {&Resource::RES_HOME_HEAD_TIANBI, &Resource::RES_TIANBI},
        {&Resource::RES_HOME_HEAD_TONGQIAN, &Resource::RES_TIP_TONGBI},
    };
    // The black layer lies over the hub at the dialogs' depth, so the see-through parts of both
    // pictures blend with the same black and not with whatever the hub shows behind them.
    auto& backdrop = runningScene().add<QLayer>(Color{0, 0, 0}).z(ZORDER_DIALOG).get();
    for (const auto& [own, common] : pairs) {
        EXPECT_TRUE(robot.sees(Target(*own)));
        QImage& head = backdrop.add<QImage>(*own).at(sw() / 3, sh() / 2);
        QImage& shown = backdrop.add<QImage>(*common).at(sw() * 2 / 3, sh() / 2);
        // Both must cover the same width for their averages to compare: a head picture 40 wide
        // beside a common one 80 wide scales the latter by 0.5.
        shown.setScale(head.w() / shown.w());
        // Without this step the screenshots would not yet hold the two pictures.
        robot.step();
        const Color a = averageOf(head);
        const Color b = averageOf(shown);
        // The differences of the three channels are summed: (200, 160, 40) against (190, 150, 60)
        // gives 10 + 10 + 20 = 40, which passes. The limit leaves room for scaling, not for
        // another picture.
        EXPECT_LT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 60) << std::string_view(*own);
        backdrop.removeAllChildren();
    }
}

TEST_F(HubJourney, ANewcomerSeesOnlyTheIconsOfTheFirstLevel) {
    enterHub(newRole());
    robot.wait(1).screenshot("newcomer");
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_RENWU));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_TIANBANG));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_SHILIAN));
}

TEST_F(HubJourney, AnotherRoleGetsAHubOfItsOwn) {
    enterHub(veteran());
    // A handle turns false once its layer is gone, which is how the tests tell a new hub from the
    // old one.
    const Handle<HomeLayer> before = HomeLayer::inst;
    enterHub(newRole());
    // Waiting for the scene alone could be met by the hub that is still up, so the old layer must
    // have gone and a new one must stand first.
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    waitForScene(SCENE_ID_HOME);
    EXPECT_TRUE(robot.sees(Target::containing("云小侠")));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_TIANBANG));
}

TEST_F(HubJourney, TheIslandDragsWithItsDepthsAtTheirOwnSpeedsAndStopsAtItsEnds) {
    enterHub(veteran());
    Node& island = *hub().layer3;
    // The first child of the moving node is the sky's depth that is measured here; it travels at a
    // tenth of the island's speed, so 300 px of drag move it by 30.
    Node& sky = *hub().voidNode->children().front();
    const float islandAt = screenX(island);
    const float skyAt = screenX(sky);
    robot.drag(screenCenter(), {-300, 0}).wait(0.5).screenshot("dragged");
    EXPECT_NEAR(screenX(island), islandAt - 300, 1);
    EXPECT_NEAR(screenX(sky), skyAt - 30, 1);
    // This depth does not follow the drag at all.
    EXPECT_NEAR(screenX(*hub().layer1), 0, 0.01);

    // A step past either end is refused whole.
    robot.drag(screenCenter(), {500, 0});
    // The island stood 300 px to the left, so 500 px to the right would carry it 200 px past its
    // rest, and its position must not turn positive.
    EXPECT_LE(hub().voidNode->x(), 0);
    for (int drag = 0; drag < 4; ++drag) robot.drag(screenCenter(), {-400, 0});
    // The farthest the island may go left: what of its width the screen does not show, and 50 px
    // more.
    const float most = hub().csize3.width - sw() + 50;
    EXPECT_GE(hub().voidNode->x(), -most);
    // Since a step too far is refused and not shortened, the island may stop before its end, but
    // by less than one drag of 400 px. With an end at 1000, two drags taken whole reach 800 and a
    // third is refused, and 800 lies between 600 and 1000.
    EXPECT_LT(hub().voidNode->x(), -most + 400);
    robot.screenshot("right_end");
    // The sky's depths still fill the screen from edge to edge.
    for (const TableText* depth :
         {&Resource::RES_HOME_BG, &Resource::RES_HOME_LAYER6, &Resource::RES_HOME_LAYER5, &Resource::RES_HOME_LAYER2}) {
        const Rect bounds = robot.find(*depth).worldBounds();
        EXPECT_LE(bounds.left(), 0) << *depth;
        EXPECT_GE(bounds.right(), sw()) << *depth;
    }
}

TEST_F(HubJourney, AClosedFunctionSaysHowItOpensOnceInEachWindow) {
    enterHub(newRole());
    // The guild's building has to be brought into view first, as the robot taps what is on the
    // screen.
    dragIntoView(Resource::RES_HOME_GUILD_PALACE);
    // The arena is tapped three times and the guild once in between, so the counts show that
    // repeats are swallowed for each function by itself: the guild's words do not let the arena's
    // appear again.
    robot.tap(Resource::RES_HOME_DOUSHEN_PALACE).tap(Resource::RES_HOME_GUILD_PALACE);
    robot.tap(Resource::RES_HOME_DOUSHEN_PALACE).tap(Resource::RES_HOME_DOUSHEN_PALACE);
    EXPECT_EQ(robot.count(kArenaOpens), 1);
    EXPECT_EQ(robot.count(kGuildOpens), 1);
    robot.screenshot("closed");
    // The pause after the words have gone lets the window that swallows repeats run out; a tap
    // made too soon could still fall into it.
    robot.waitUntilGone(kArenaOpens).wait(1.6);
    robot.tap(Resource::RES_HOME_DOUSHEN_PALACE).waitFor(kArenaOpens);
}

TEST_F(HubJourney, ChatAndBountiesWaitForTheirLevels) {
    // Level 9 is one short of the chat's level, which tests the edge of the rule.
    enterHub(newRole().withLevel(9));
    robot.tap(Resource::RES_HOME_CHAT).waitFor("10级开放聊天功能，加油升级吧");
    robot.tap(Resource::RES_HOME_BOUNTYMISSON).waitFor("34级开放悬赏任务功能，加油升级吧");
}

TEST_F(HubJourney, StaminaIsRestoredFreeThenForPremiumThenNoMore) {
    options.platform = Platform::Android;
    // Stamina starts at 0 so that the amounts can be followed: 40 after the free restore, 80 and
    // 120 after the two paid ones, then a refusal.
    enterHub(veteran().withStamina(0).withVip(0));
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("今日还可以免费恢复1次体力"));
    robot.tap(strings::sys_ok).waitFor(Target::containing("40/"));
    // The client names the amount it asks for, so the request is checked beside the result on the
    // screen.
    EXPECT_EQ(server.lastRequest<TRADE_PhsicalPowerRequest>().amount, 40);

    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("花费20天币立即恢复40点体力吗？"));
    robot.screenshot("paid");
    robot.tap(strings::sys_ok).waitFor(Target::containing("80/"));
    EXPECT_EQ(player().currency, 20000 - 20);
    // Contains lets other uses be reported too; the spending must be among them with its amount of
    // 20.
    EXPECT_THAT(reportedUses(), testing::Contains("天币 - 购买体力 -  - 减少 -  20"));

    // The second paid restore is confirmed without a look at its question, so its price is not
    // pinned here.
    robot.tap(Resource::RES_HOME_ADD_POWER).tap(strings::sys_ok).waitFor(Target::containing("120/"));
    robot.tap(Resource::RES_HOME_ADD_POWER).waitFor(Target::containing("今日恢复体力的次数已经用完了。"));
    robot.screenshot("no_more");
}

TEST_F(HubJourney, TheHeadFrameLeavesItsAmountsToTheMoneyTreeWhileItIsUp) {
    enterHub(veteran().withCopper(10'000));
    // A plain layer opens under the money tree's route, so no shake happens except the one that
    // the test emits.
    shell().routes.add<route::MoneyTree>([] { return make<QLayer>(); });
    auto& tree = dynamic_cast<QLayer&>(*open(route::MoneyTree{}));
    // The copper goes from 10,000 to 30,000 and then to 50,000, which the frame writes as 1万, 3万
    // and 5万. While the tree is up, the frame must lag behind the player's real amount.
    const auto grow = [&] { onServer([](server::Call& call) { server::grant(call, {.copper = 20'000}); }); };
    grow();
    robot.wait(1);
    EXPECT_TRUE(robot.sees("1万"));
    // The tree's shake shows its result, and the amounts follow.
    signals().moneyTreeShaken.emit();
    robot.waitFor("3万", 2);
    grow();
    robot.wait(1);
    // One shake releases the amount of that moment and no later one: the second gain is held back
    // again.
    EXPECT_FALSE(robot.sees("5万"));
    // Once it has gone, they catch up by themselves.
    tree.popClose();
    robot.waitFor("5万", 2);
}

TEST_F(HubJourney, TheChatStripPreviewsTheThreeNewestLinesAndLeadsToTheChat) {
    enterHub(veteran());
    for (const auto* text : {"一", "二", "三", "四"}) {
        server.push(CHANNEL_Chat{.srcId = 7, .srcName = "子龙", .channel = -1, .text = text, .vipLevel = 3});
    }
    robot.waitFor("四").wait(0.5).screenshot("chat_strip");
    // Four lines came and three are kept, so the oldest must have dropped out; the sender's name
    // counted three times says the same.
    EXPECT_FALSE(robot.sees("一"));
    EXPECT_TRUE(robot.sees("二"));
    EXPECT_EQ(robot.count("子龙"), 3);
    // World y grows upwards, so the newest line stands at the top of the strip and the older ones
    // below it.
    EXPECT_GT(middleOf(robot.find("四")).y, middleOf(robot.find("二")).y);
    // Ten below a line's words stands the next line, whose sender's line takes ten more above its words.
    EXPECT_NEAR(robot.find("四").worldBounds().top() - robot.find("三").worldBounds().top(), lineHeight(16) + 20, 0.5);

    // An item's link shows its name alone, and an emoticon shows small.
    server.push(CHANNEL_Chat{.srcId = 7, .srcName = "子龙", .channel = -1, .text = "<b>3</b><i2:1:5001:1>青锋剑</i>"});
    robot.waitFor("青锋剑").wait(0.5).screenshot("chat_strip_links");
    // The search is limited to the hub's own layer, so the same picture shown elsewhere would not
    // count.
    EXPECT_FALSE(robot.sees(Target(getItemResName(1)).in(Target::of<HomeLayer>())));
    EXPECT_FLOAT_EQ(robot.find(getFaceResName(3)).scaleX(), 0.6f);
}

TEST_F(HubJourney, ACurrencyThatGrowsGlintsInTheHeadFrame) {
    enterHub(veteran().withCopper(10'000).withPremium(500));
    const HomeHeadFrame& frame = *hub().headframe;
    onServer([](server::Call& call) { server::grant(call, {.copper = 20'000}); });
    // The old amount flashes green before the new one shows; without the gain's mark it would change at once.
    robot.waitUntil([&] { return frame.tongbivalue->tint() == Color{0, 255, 0}; }, 2);
    // The tint is already green while the text is still the old amount, which proves that the
    // flash comes before the change.
    EXPECT_EQ(frame.tongbivalue->getString(), "1万");
    robot.waitFor("3万", 2);
}

TEST_F(HubJourney, ACurrencyGainedAwayFromTheHubGlintsWhenTheHubComesBack) {
    enterHub(veteran().withCopper(10'000).withPremium(500));
    robot.tapAt(middleOf(*hub().findWidget(FUNCTION_DOUSHENDIAN)));
    waitForScene(SCENE_ID_DOUSHEN);
    onServer([](server::Call& call) { server::grant(call, {.copper = 20'000}); });
    // The gain must have reached the player while the arena is up. Were the hub opened earlier,
    // the copper could arrive in front of it, and the test would only repeat the case of a gain
    // made in the hub.
    robot.waitUntil([] { return player().money == 30'000; });

    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    const HomeHeadFrame& frame = *hub().headframe;
    robot.waitUntil([&] { return frame.tongbivalue->tint() == Color{0, 255, 0}; }, 2);
    EXPECT_NE(frame.tianbivalue->tint(), Color(0, 255, 0)) << "only what grew glints";
    robot.waitFor("3万", 2);

    // Once shown, the glint is spent: the next hub shows the amount as it is.
    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    // A single frame is enough here: a glint that was still pending would show the old 1万 first.
    robot.step();
    EXPECT_EQ(hub().headframe->tongbivalue->getString(), "3万");
}

TEST_F(HubJourney, AFinishedQuestIsMarkedAsTheHubOpensAndALastLevelFillsTheBar) {
    enterHub(veteran());
    EXPECT_FALSE(robot.sees(Resource::RES_TASK_TARGET_FINISH));
    // The quest is added to the player without a signal, and the hub is then opened anew, so the
    // mark has to come from what the hub reads as it is built.
    player().addTask(Task({.id = 9001, .taskState = TaskRecord::TASK_STATE_FINISH, .title = "回报"}));
    // Zero stands for a last level, with nothing left to earn. The bar must show 1, full, where
    // dividing by the experience needed would divide by zero.
    player().levelUpExp = 0;
    const Handle<HomeLayer> before = HomeLayer::inst;
    open(route::Home{});
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    waitForScene(SCENE_ID_HOME);
    EXPECT_TRUE(robot.sees(Resource::RES_TASK_TARGET_FINISH));
    EXPECT_EQ(hub().exp->percent(), 1);
}

TEST_F(HubJourney, StaminaGrowsBackOnePointInSixMinutes) {
    enterHub(veteran().withStamina(10));
    // Six minutes give one point, 10 to 11. The 13 minutes that follow hold two whole spans of six
    // and one minute over, so they give two points, 11 to 13, and the odd minute gives none.
    skipTime(6 * 60);
    robot.waitFor(Target::containing("11/"));
    skipTime(13 * 60);
    robot.waitFor(Target::containing("13/"));
}

TEST_F(HubJourney, ARenewedLoginKeepsTheHubAndShowsWhatChanged) {
    server::Role& role = enterHub(veteran());
    const Handle<HomeLayer> before = HomeLayer::inst;
    role.stamina = 77;  // unannounced, as though it had changed while the connection was down
    // The role's stamina was changed on the server without a message, so the answer to this login
    // is what brings the 77 to the client.
    commonData().requestPlayerLogin(role.name, "");
    robot.waitFor(Target::containing("77/")).wait(1);
    // The handle still holds, so the same hub has taken up the new values and was not built again.
    EXPECT_TRUE(before);
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_DOUSHEN_PALACE));
}

TEST_F(HubJourney, TheDaysNoticeShowsOnceAboveLevelOne) {
    enterHub(veteran().withNotice());
    robot.waitFor("游戏公告").wait(0.5).screenshot("notice");
    robot.tap("体力补给").waitFor("体力每6分钟恢复1点").wait(0.3).screenshot("notice_second");
    // Showing the notice uses it up: the text is emptied and the flag is set, and the hub that
    // opens after the map must respect both.
    EXPECT_TRUE(player().systemMsg.empty());
    EXPECT_TRUE(commonData().isOpenSystemMsg);

    // Back from the map, the hub does not show it again.
    robot.tap(Target::of<QButtonClose>()).waitUntilGone("游戏公告");
    robot.tap(Resource::RES_HOME_XIAJIE);
    waitForScene(SCENE_ID_STAGE);
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    EXPECT_FALSE(robot.wait(1).sees("游戏公告"));

    // One that cannot be read says so, and waits for the next visit.
    player().systemMsg = "公告|";
    // The flag was set by the notice shown before and would keep the next one from being tried, so
    // it is cleared by hand.
    commonData().isOpenSystemMsg = false;
    open(route::Home{});
    robot.waitFor("数据错误！无法正确显示公告！");
    // A text that fails to parse is kept, where a notice that was shown is emptied.
    EXPECT_EQ(player().systemMsg, "公告|");

    // Its pictures are named, never reached by a path: such a name shows no picture at all.
    player().systemMsg = "|1|../1|外链|远方|../../2|-1|内容|";
    // The flag is not cleared again before the next visit: the failed notice must have left it
    // false, or the new text would not show.
    robot.waitUntilGone("数据错误！无法正确显示公告！");
    open(route::Home{});
    robot.waitFor("远方");
    // The title's grandparent is the panel whose direct children include the pictures.
    const Node& panel = *robot.find("远方").parent()->parent();
    for (const Owned<Node>& child : panel.children()) {
        // The cast gives null for children that are not pictures, so those pass; a picture may
        // exist as long as it stays hidden.
        EXPECT_FALSE(dynamic_cast<const QImage*>(child.get()) && child->isVisible());
    }
    robot.tap(Target::of<QButtonClose>()).waitUntilGone("远方");

    // The text gives up the height of what a record shows, and takes a margin for each thing that it hides.
    player().systemMsg = "|1|1|素|素题|-1|-1|只有字|2|1|全|全题|1|5|字图钮|";
    commonData().isOpenSystemMsg = false;
    open(route::Home{});
    const auto textHeight = [this] { return robot.find<NoticeWindow>().textArea->h(); };
    robot.waitFor("素题").wait(0.3);
    // The first record has -1 in the two places where the second has 1 and 5, so it shows neither
    // picture nor button. With a picture 100 high and a button 40 high, the full record's text
    // loses 140 and the bare one gains 2 * 15, which makes the difference 170.
    const float bare = textHeight();
    robot.tap("全").waitFor("全题");
    const float button = robot.find("参加活动").parent()->h();
    EXPECT_FLOAT_EQ(bare - textHeight(), 2 * 15 + pictureSize(Resource::RES_NOTICE_IMAGE(1)).height + button);
}

TEST_F(HubJourney, ANewRolesNoticeWaitsUntilItIsAboveLevelOne) {
    enterHub(newRole().withNotice());
    // At level 1 the notice is held back but not used up, so it must still be there once the role
    // has reached level 2.
    EXPECT_FALSE(robot.wait(1).sees("游戏公告"));
    EXPECT_FALSE(player().systemMsg.empty());
    player().level = 2;
    open(route::Home{});
    robot.waitFor("游戏公告");
    EXPECT_TRUE(player().systemMsg.empty());
}

TEST_F(HubJourney, TheTopRowFollowsTheStateOfLaterFeatures) {
    enterHub(veteran());
    Badges& marks = badges();
    // From a row without the icons of the daily gifts.
    marks.onlineGiftDueMs.reset();
    marks.sevenDayDue = false;
    // The marks are plain data, and changing them draws nothing; the signal makes the top row
    // follow them.
    signals().badges.emit();
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_ZAIXIANJIANGLI));
    EXPECT_FALSE(robot.sees(Resource::RES_SEVENDAY_ICON_ANIM));
    // 125,000 ms are two minutes and five seconds, which is the countdown expected below. The time
    // counts from the server's clock, not from the device's.
    marks.onlineGiftDueMs = commonData().serverNowMs() + 125'000;
    marks.onlineGiftPrizes = 3;
    marks.sevenDayDue = true;
    marks.taskIcon = TASKICON_STATE_FINISH;
    marks.dailyTaskTime = 2;
    signals().badges.emit();
    robot.waitFor(strings::sys_time(2, 5)).wait(1.2).screenshot("top_row");
    EXPECT_TRUE(robot.sees(Resource::RES_SEVENDAY_ICON_ANIM));
    EXPECT_TRUE(robot.sees(Resource::RES_TASK_TARGET_FINISH));
    EXPECT_TRUE(robot.sees("2"));
    auto& gift = dynamic_cast<QHomeIcon&>(*hub().findWidget(FUNCTION_ZAIXIANJIANGLI));
    // The number of prizes is hidden while the gift counts down and appears once it is due.
    EXPECT_FALSE(gift.num->isVisible());

    skipTime(125);
    robot.waitFor(strings::online_award, 2);
    EXPECT_TRUE(gift.num->isVisible());

    // The lady who pops up beside the seven-day icon opens it too.
    shell().routes.add<route::SevenLogin>([] { return make<QLayer>(); });
    // The lady from the first building of the row may have come and gone by now, so the row is
    // refreshed to bring her back. Waiting for her words first makes sure she is there to be
    // tapped.
    hub().refreshTopIcons();
    robot.waitFor(Resource::RES_SEVENDAY_TIPTEXT).tap(Resource::RES_SEVENDAY_DAQIAOANIM);
    robot.waitUntil([] { return isUp<route::SevenLogin>(); });
}

TEST_F(HubJourney, TheWorkshopsDotFollowsTheListOfGemSyntheses) {
    // Empty bags keep the dot off at the start, so its later changes come from the pushed lists.
    enterHub(veteran().withEmptyBags());
    const auto dotted = [this] {
        // The icon is looked up at each call, so the answer does not depend on one icon living
        // through the updates.
        return static_cast<bool>(dynamic_cast<QHomeIcon&>(*hub().findWidget(FUNCTION_QIANGHUA)).redDot);
    };
    ASSERT_FALSE(dotted());
    server.push(GEM_OpenSyntheticGemstonesResponse{.rows = {{.gemState = SynthesisState::Ready}}});
    robot.waitUntil(dotted);
    server.push(GEM_OpenSyntheticGemstonesResponse{.rows = {{.gemState = SynthesisState::TooFewGems}}});
    robot.waitUntil([&] { return !dotted(); });
}

TEST_F(HubJourney, TheTopRowHoldsAnIconOnlyWithinItsRule) {
    enterHub(veteran());
    // Returns a setter and does not set anything yet; the level is captured by value, so each row
    // of the table keeps its own.
    const auto vipGift = [](int level) { return [level] { badges().curVipGiftState = level; }; };
    const auto offline = [](int minutes) { return [minutes] { player().offlineExpTime = minutes; }; };
    // The rows test both sides of each limit: VIP gifts show from level 2 to 12, and the offline
    // reward from 5 minutes on.
    const struct {
        const char* what;
        std::function<void()> set;
        FunctionId id;
        bool shown;
    } cases[] = {
        {"VIP gift of level 1", vipGift(1), FUNCTION_VIPGIFT, false},
        {"VIP gift of level 2", vipGift(2), FUNCTION_VIPGIFT, true},
        {"VIP gift of level 12", vipGift(12), FUNCTION_VIPGIFT, true},
        {"VIP gift of level 13", vipGift(13), FUNCTION_VIPGIFT, false},
        {"4 minutes offline", offline(4), FUNCTION_LONGZHU, false},
        {"5 minutes offline", offline(5), FUNCTION_LONGZHU, true},
        {"no online gift", [] { badges().onlineGiftDueMs.reset(); }, FUNCTION_ZAIXIANJIANGLI, false},
        {"an online gift ready",
         [] {
             badges().onlineGiftDueMs = commonData().serverNowMs();
             badges().onlineGiftPrizes = 1;
         },
         FUNCTION_ZAIXIANJIANGLI, true},
    };
    // What one case sets stays set for the next, so each looks only at the icon of its own
    // function. The lookup gives null when the row holds no such icon.
    for (const auto& [what, set, id, shown] : cases) {
        set();
        hub().refreshTopIcons();
        EXPECT_EQ(hub().findWidget(id) != nullptr, shown) << what;
    }
    // The gift's picture carries its level.
    vipGift(12)();
    // The last VIP case left level 13, at which the icon is absent, so level 12 is set again
    // before its picture is looked for.
    hub().refreshTopIcons();
    robot.step();
    EXPECT_TRUE(robot.sees(Resource::RES_HOME_VIP_GIFT(12)));
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_VIP_GIFT(2)));
}

TEST_F(HubJourney, OnTheNarrowestWindowTheFullTopRowKeepsClearOfTheHeadFrame) {
    // The size has to be set before the hub is entered.
    options.window.size = {960, 640};
    enterHub(veteran());
    // Ten hours offline lie well over the limit of 5 minutes, so the row also holds that icon and
    // is at its widest.
    player().offlineExpTime = 600;
    hub().refreshTopIcons();
    robot.wait(0.5);
    ASSERT_TRUE(hub().findWidget(FUNCTION_LONGZHU));
    const Rect row = hub().ticons->worldBounds();
    EXPECT_GE(row.left(), hub().headframe->worldBounds().right());
    EXPECT_LE(row.right(), 960);
    robot.tap(Resource::RES_HOME_LONGZHU);
    robot.waitFor(strings::dragon_experienceCouldGet);
}

TEST_F(HubJourney, TheFormationStandsOnThePlatformsFacingThePlayer) {
    enterHub(veteran());
    const auto standing = [&] {
        std::vector<std::optional<int32_t>> ids;
        // A platform without a figure gives an empty optional, so the list keeps its place for the
        // comparison in order.
        for (const Handle<Lotus>& platform : hub().plats) ids.push_back(platform->id);
        return ids;
    };
    const std::vector<int32_t> team = player().getPetIDs();
    // The copy below takes five ids, and a shorter team would be read past its end.
    ASSERT_GE(team.size(), 5);
    auto& slots = player().formationSlots;
    // Slots that are not written again must be empty, or companions from an earlier formation
    // would still stand there.
    slots.fill(kSlotEmpty);
    std::copy(team.begin(), team.begin() + 5, slots.begin());
    // The figures follow the slots only when they are loaded again. With five companions for four
    // platforms, the first, team[0], is the one left out.
    hub().loadAnimation();
    // The four nearest the end of the formation, the earliest of them beside the player.
    EXPECT_THAT(standing(), testing::ElementsAre(Figure::kPlayer, team[1], team[2], team[3], team[4]));

    slots.fill(kSlotEmpty);
    std::copy(team.begin(), team.begin() + 3, slots.begin());
    hub().loadAnimation();
    // Three companions all find a place from the first on, and the fifth platform stays empty but
    // visible.
    EXPECT_THAT(standing(), testing::ElementsAre(Figure::kPlayer, team[0], team[1], team[2], std::nullopt));
    EXPECT_TRUE(hub().plats[4]->isVisible());
    robot.wait(0.5).screenshot("three_companions");
}

TEST_F(HubJourney, ThePlayersNameBlinksOnlyWhileItsColourSaysSo) {
    enterHub(veteran());
    // The space after the name picks the label in which more words follow it; the cast to a
    // reference throws if the match is not a label.
    auto& name = dynamic_cast<QLabel&>(robot.find(Target::containing(player().name + " ")));
    const Color quality = Util::getCompNameQualityColor(player().quality);
    player().playerNameColor = nameBlinkState;
    hub().refreshRoleLevel();
    robot.wait(0.5);
    EXPECT_TRUE(name.glinting());
    player().playerNameColor = 0;
    hub().refreshRoleLevel();
    robot.wait(0.5);
    // A blink can be stopped at any moment of its course, so the label must also be put back:
    // visible, and in the colour of the player's quality, not in one halfway through.
    EXPECT_FALSE(name.glinting());
    EXPECT_TRUE(name.isVisible());
    EXPECT_EQ(name.tint(), quality);
}

TEST_F(HubJourney, TheAdvertCompanionWalksAcrossTheSkyWhileItIsSwitchedOn) {
    enterHub(veteran());
    const std::string portrait = Figure(169).portrait();
    EXPECT_FALSE(robot.sees(portrait));
    badges().openAd = true;
    badges().adHero = CompanionData{.compName = "貂蝉", .compID = 169};
    // The advert is read as the hub opens, so the test waits for a new hub before it looks for the
    // portrait.
    const Handle<HomeLayer> before = HomeLayer::inst;
    open(route::Home{});
    robot.waitUntil([&] { return !before && HomeLayer::inst; });

    const Node& hero = robot.find(portrait);
    const float halfWidth = hero.size().width / 2;
    // The middle of the figure is taken in world coordinates at each call, since the figure walks.
    const auto at = [&] { return hero.toWorld(hero.size().at(ANCHOR_CENTER)); };
    EXPECT_NEAR(at().x, sw() / 2, 2);
    EXPECT_NEAR(at().y, sh() / 2 - 80, 1);
    // To the left edge in 8 s, to the right one in 8 s, and so on.
    struct Turn {
        float x;
        Seconds when;
    } left{at().x, 0}, right{at().x, 0};
    constexpr Seconds kStep = 0.1;
    for (Seconds time = kStep; time < 20; time += kStep) {
        robot.wait(kStep);
        // The strict comparisons keep the first sample that reaches an extreme, so the time kept
        // is that of arrival. Samples come every 0.1 s, and the 0.3 s allowed below cover three of
        // them.
        if (at().x < left.x) left = {at().x, time};
        if (at().x > right.x) right = {at().x, time};
    }
    // The turning points are uneven: with a half width of 50 on a screen 960 wide, the figure
    // turns at 80 on the left, 30 px short of the edge, and at 910 on the right, where it touches
    // the edge.
    EXPECT_NEAR(left.x, halfWidth + 30, 1);
    EXPECT_NEAR(left.when, 8, 0.3);
    EXPECT_NEAR(right.x, sw() - halfWidth, 1);
    EXPECT_NEAR(right.when, 16, 0.3);
    robot.screenshot("advert");

    // Its depth lies in front of the island and follows it at four tenths of its speed.
    const Node& depth = *hero.parent();
    EXPECT_EQ(depth.z(), 4);
    const float beforeDrag = screenX(depth);
    robot.drag(screenCenter(), {-300, 0});
    EXPECT_NEAR(screenX(depth) - beforeDrag, -120, 1);

    // Without a companion to show, the depth stands empty.
    badges().adHero.reset();
    open(route::Home{});
    waitForScene(SCENE_ID_HOME);
    EXPECT_FALSE(robot.sees(portrait));
}

TEST_F(HubJourney, EveryIconOfAVeteransHubOpensItsScreen) {
    enterHub(veteran());
    // These two do not stand among the icons of the four rows, so they are added by hand. Ids are
    // gathered and not nodes, because the hub is opened again after each tap and old nodes may be
    // gone.
    std::vector<FunctionId> ids{FUNCTION_CHAT, FUNCTION_LIANXUDENGLU};
    for (const Handle<IconRow>& row : {hub().bicons, hub().ticons, hub().ricons, hub().licons}) {
        for (const Handle<QHomeIcon>& icon : row->icons) ids.push_back(icon->funcId);
    }
    // With no icons found the loop would pass without testing anything.
    ASSERT_GE(ids.size(), 20U);
    for (const FunctionId id : ids) {
        SCOPED_TRACE(testing::Message() << "function " << static_cast<int>(id));
        // The press has to land on the part that takes it: the chat's button, the seven-day widget
        // itself, and for the others the button inside the icon.
        Node& face = id == FUNCTION_CHAT           ? *hub().chatIcon->button
                     : id == FUNCTION_LIANXUDENGLU ? *hub().findWidget(id)
                                                   : *dynamic_cast<QHomeIcon&>(*hub().findWidget(id)).button;
        const int screens = ScreenStack::current().topZ;
        robot.tap(face);
        // A screen over the hub, or another scene; never the word that it is not open yet.
        const auto opened = [&] {
            // A screen over the hub raises the topmost depth, while a change of scene shows in the
            // target scene at once, even before it has been built.
            return ScreenStack::current().topZ > screens || shell().scenes.target().id != SCENE_ID_HOME;
        };
        // Waits 3 s at most, 30 times 0.1 s, and then lets the expectation below report the
        // failure under this function's trace.
        for (int tick = 0; tick < 30 && !opened(); ++tick) robot.wait(0.1);
        EXPECT_TRUE(opened());
        EXPECT_FALSE(robot.sees("暂未开启,敬请期待!"));
        open(route::Home{});
        waitForScene(SCENE_ID_HOME);
        // The next round looks its icon up in the hub, so the top row must have been built by
        // then.
        robot.waitUntil([] { return HomeLayer::inst && HomeLayer::inst->ticons; }).wait(0.5);
    }
}

/// A pixel of the screen, from its top left.
struct Pixel {
    int x;
    int y;
};

/// A drawing as the runs of pixels in each row of the screen, each from its first to its last pixel.
class Runs {
public:
    // The pixels must come from left to right within each row, with y below height, for neighbours
    // to join: x of 3, 4, 5 and 9 in one row give the runs (3, 5) and (9, 9).
    Runs(const std::vector<Pixel>& pixels, int height) : rows_(size_t(height)) {
        for (const Pixel pixel : pixels) {
            auto& row = rows_[size_t(pixel.y)];
            if (!row.empty() && row.back().second == pixel.x - 1) {
                row.back().second = pixel.x;
            } else {
                row.emplace_back(pixel.x, pixel.x);
            }
            left_ = std::min(left_, pixel.x);
            right_ = std::max(right_, pixel.x);
            lowest_ = std::max(lowest_, pixel.y);
        }
    }

    // With no pixel, left_ is still INT_MAX and right_ INT_MIN. The other bounds mean nothing
    // then, so the tests ask this first.
    bool empty() const { return right_ < left_; }
    const std::vector<std::pair<int, int>>& row(int y) const { return rows_[size_t(y)]; }
    int height() const { return int(rows_.size()); }
    int left() const { return left_; }
    int right() const { return right_; }
    /// The row of its lowest pixel.
    int lowest() const { return lowest_; }

private:
    std::vector<std::vector<std::pair<int, int>>> rows_;
    int left_ = INT_MAX;
    int right_ = INT_MIN;
    int lowest_ = INT_MIN;
};

/// How a drawing on the island meets one that stands still, at every offset of the island from its rest to `most`
/// px to the left: in how many rows, and up to how high above the moving drawing's lowest row.
struct Contact {
    // Indexed by the island's offset to the left, from 0 to most inclusive, hence one entry more
    // than most.
    std::vector<int> rows;
    std::vector<int> height;

    /// `moving` was drawn with the island `drawnAt` px to the left.
    Contact(const Runs& moving, int drawnAt, const Runs& still, int most)
        : rows(size_t(most) + 1), height(size_t(most) + 1) {
        // The same y is read from both drawings, so both must come from screenshots of one height.
        for (int y = 0; y < moving.height(); ++y) {
            // Moved by `shift` px to the right, a run meets another from `other.first - last` to `other.last - first`;
            // the island `left` px to the left moves the drawing by `drawnAt - left`.
            std::vector<std::pair<int, int>> lefts;
            for (const auto& [first, last] : moving.row(y)) {
                for (const auto& [otherFirst, otherLast] : still.row(y)) {
                    // A run 100 to 110 drawn at offset 50 meets a still run 130 to 140 when
                    // shifted right by 20 to 40, that is with the island 10 to 30 px to the left.
                    lefts.emplace_back(drawnAt - (otherLast - first), drawnAt - (otherFirst - last));
                }
            }
            // Several pairs of runs can meet at the same offset, but a row must count once there.
            // Sorted by their start, the spans are walked with done as the last offset counted:
            // after 10 to 30, a span of 20 to 45 adds 31 to 45.
            std::ranges::sort(lefts);
            int done = -1;
            for (const auto& [from, to] : lefts) {
                // Starting at 0 and ending at most drops the offsets that the island does not
                // take, which also keeps the index in range.
                for (int left = std::max({from, done + 1, 0}); left <= std::min(to, most); ++left) {
                    ++rows[size_t(left)];
                    // The lowest row counts as 1: with the lowest at 400, a meeting in row 391
                    // gives a height of 10.
                    height[size_t(left)] = std::max(height[size_t(left)], moving.lowest() - y + 1);
                }
                done = std::max(done, to);
            }
        }
    }
};

/// The hub and its screens at the window shapes that are not the one they were drawn for.
class HubShapeJourney : public HubJourney, public ::testing::WithParamInterface<Size> {
protected:
    // Set in the constructor, so the size is in place before a test enters the hub.
    HubShapeJourney() { options.window.size = GetParam(); }

    static std::string name(Size size) {
        return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
    }

    /// The hub of a veteran, once the seven-day lady has beckoned and gone.
    void enterVeteransHub() {
        enterHub(veteran());
        // The seven-day icon and the lady beside it are both armatures of the top row, so the icon
        // must be known before she can be told apart from it.
        robot.waitUntil([this] { return hub().ticons && hub().ticons->sevenDay; });
        for (const Owned<Node>& child : hub().ticons->children()) {
            auto* lady = dynamic_cast<QArmature*>(child.get());
            if (!lady || lady == hub().ticons->sevenDay.get()) continue;
            bool came = false;
            robot.waitUntil([&] {
                // Her scale is 0 both before she comes and after she has gone, so the wait must
                // first have seen her. Still moving, she would change pixels between two
                // screenshots and be taken for part of a drawing.
                came = came || lady->scaleX() > 0;
                return came && lady->scaleX() == 0;
            });
        }
        ASSERT_EQ(engine().window.density(), 1) << "the pixels below are design units";
    }

    /// The rows and columns of icons that stand still while the island moves.
    struct Icons {
        const char* name;
        Node* node;
    };
    std::vector<Icons> iconRows() {
        // The left column must stay first: the test of the buildings treats index 0 as the column
        // that they may pass under.
        return {{"the left column", hub().licons.get()},
                {"the right icons", hub().ricons.get()},
                {"the bottom row", hub().bicons.get()},
                {"the top row", hub().ticons.get()},
                {"the chat corner", hub().chatIcon.get()}};
    }
    std::vector<Node*> allIcons() {
        std::vector<Node*> nodes;
        for (const Icons& row : iconRows()) nodes.push_back(row.node);
        return nodes;
    }
    /// The party, each with the name over its head.
    std::vector<Node*> party() {
        std::vector<Node*> nodes;
        for (const Handle<Lotus>& platform : hub().plats) {
            for (const Owned<Node>& child : platform->children()) {
                if (dynamic_cast<LotusRole*>(child.get())) nodes.push_back(child.get());
            }
        }
        return nodes;
    }
    std::vector<Node*> names() {
        std::vector<Node*> nodes;
        for (Node* figure : party()) {
            // All children of a figure count as its name.
            for (const Owned<Node>& child : figure->children()) nodes.push_back(child.get());
        }
        return nodes;
    }

    /// What these nodes draw: the pixels that change when they are hidden, while `aside` is hidden too.
    static Runs drawnBy(const std::vector<Node*>& nodes, const std::vector<Node*>& aside = {}) {
        // The nodes in aside are hidden before the first picture, so what they cover is found too,
        // and they get back the visibility they had. The measured nodes are simply shown again, so
        // they must be visible beforehand.
        std::vector<bool> wasShown;
        for (Node* node : aside) {
            wasShown.push_back(node->isVisible());
            node->setVisible(false);
        }
        const Bitmap shown = engine().screenshot();
        for (Node* node : nodes) node->setVisible(false);
        // No step of the robot runs between the two pictures, so time and animations stand still
        // and the hidden nodes make the difference.
        const Bitmap hidden = engine().screenshot();
        for (Node* node : nodes) node->setVisible(true);
        for (size_t index = 0; index < aside.size(); ++index) aside[index]->setVisible(wasShown[index]);
        // The channel differences are summed and must exceed this: a change of 8 in each of the
        // three gives 24 and is ignored, so very faint edges do not count.
        constexpr int kChange = 24;
        std::vector<Pixel> pixels;
        // Going by rows from left to right gives the order that Runs relies on.
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const Color a = shown.at(x, y);
                const Color b = hidden.at(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kChange) pixels.push_back({x, y});
            }
        }
        return Runs(pixels, shown.height);
    }
};

TEST_P(HubShapeJourney, ThePartyAndItsNamesStandClearOfTheIcons) {
    enterVeteransHub();
    robot.screenshot("party_" + name(GetParam()));
    const std::vector<Node*> icons = allIcons();
    // The names are children of the figures and would be measured with them, so they are put aside
    // and measured apart.
    std::vector<Node*> asideOfFigures = icons;
    for (Node* words : names()) asideOfFigures.push_back(words);
    const Runs figures = drawnBy(party(), asideOfFigures);
    const Runs words = drawnBy(names(), icons);
    ASSERT_FALSE(figures.empty());
    ASSERT_FALSE(words.empty());
    for (const Icons& row : iconRows()) {
        const Runs drawn = drawnBy({row.node});
        // With no travel, just the offset 0 is compared, that is the screen as it stands. The
        // drawn pixels decide, so boxes may overlap where they are transparent.
        EXPECT_EQ(Contact(figures, 0, drawn, 0).rows[0], 0) << "the party meets " << row.name;
        EXPECT_EQ(Contact(words, 0, drawn, 0).rows[0], 0) << "the party's names meet " << row.name;
    }
}

TEST_P(HubShapeJourney, AcrossTheIslandTheBuildingsKeepClearOfTheIconsAndThePartysNames) {
    enterVeteransHub();
    const std::vector<Node*> icons = allIcons();
    std::vector<Runs> rows;
    for (const Icons& row : iconRows()) rows.push_back(drawnBy({row.node}));
    const Runs words = drawnBy(names(), icons);

    std::vector<Node*> everything = icons;
    for (Node* figure : party()) everything.push_back(figure);
    for (const Handle<QButton>& building : hub().funcIcons) everything.push_back(building.get());
    // As far as a drag can take the island: one 2000 wide on a screen of 960 travels 1090 px.
    const int most = int(hub().csize3.width - sw() + 50);
    // The names of the party may cover a building's foot, never the name board that hangs above it.
    constexpr int kBoardClearance = 50;
    for (const Handle<QButton>& building : hub().funcIcons) {
        // The button's tag is its function's id plus a fixed base, so taking the base off gives
        // the id back.
        const std::string picture =
            HomeLayer::getFuncIconResName(FunctionId(building->tag() - HomeLayer::TAG_FUNCTION));
        SCOPED_TRACE(picture);
        // Drawn by itself in the middle of the screen.
        const int drawnAt = int(std::lround(building->worldBounds().center().x - sw() / 2 - hub().voidNode->x()));
        // A building centred at 1200 on a screen of 960 gets 1200 - 480 = 720, and the island
        // moved 720 to the left brings it to the middle, where it is drawn whole. Set directly,
        // the position may also lie past the ends that a drag refuses.
        hub().voidNode->setX(float(-drawnAt));
        std::vector<Node*> aside;
        std::ranges::copy_if(everything, std::back_inserter(aside), [&](Node* node) { return node != building.get(); });
        const Runs drawing = drawnBy({building.get()}, aside);
        hub().voidNode->setX(0);
        ASSERT_FALSE(drawing.empty());

        const auto onScreen = [&](int left) {
            // From the offset it was drawn at, the building moves right by drawnAt - left; both
            // its edges must fall on the screen.
            return drawing.left() + drawnAt - left >= 0 && drawing.right() + drawnAt - left < int(sw());
        };
        std::vector<bool> clear(size_t(most) + 1, true);
        for (size_t row = 0; row < rows.size(); ++row) {
            const Contact met(drawing, drawnAt, rows[row], most);
            // At rest not even the left column may touch a building, though it may once the island
            // moves.
            EXPECT_EQ(met.rows[0], 0) << "at rest it meets " << iconRows()[row].name;
            std::vector<int> offsets;
            for (int left = 0; left <= most; ++left) {
                if (met.rows[size_t(left)] == 0) continue;
                // Marked before the left column is let off below, so the column still counts when
                // a whole view of the building is sought.
                clear[size_t(left)] = false;
                offsets.push_back(left);
            }
            // The left column stands over the island's whole height, the design's own shape too, so the island
            // slides under it; beside it a building is only to be seen whole once.
            if (row == 0 || offsets.empty()) continue;
            ADD_FAILURE() << "it meets " << iconRows()[row].name << " with the island from " << offsets.front()
                          << " to " << offsets.back() << " px to the left, in up to "
                          << *std::ranges::max_element(met.rows) << " rows";
        }
        bool seenWhole = false;
        // One offset is enough, but it must meet both conditions at once.
        for (int left = 0; left <= most; ++left) seenWhole = seenWhole || (clear[size_t(left)] && onScreen(left));
        EXPECT_TRUE(seenWhole) << "it is never seen whole, clear of the icons";

        const Contact covered(drawing, drawnAt, words, most);
        // The greatest height at any offset counts: names that reach 41 rows above the building's
        // lowest row pass, as the limit is 50.
        const int highest = *std::ranges::max_element(covered.height);
        EXPECT_LE(highest, kBoardClearance) << "the party's names cover its lowest " << highest << " rows";
    }
    // The player drags the island just as far.
    for (const int left : {most / 4, most / 2, most * 3 / 4, most}) {
        // The drag is the way from where the island is to where it should be: at -270 with a goal
        // of 540, it is -540 + 270 = -270.
        robot.drag(screenCenter(), {-float(left) - hub().voidNode->x(), 0});
        robot.screenshot("island_" + name(GetParam()) + "_" + std::to_string(left));
    }
    // The last goal is the end itself, so a drag that lands exactly on it must be taken and not
    // refused.
    EXPECT_NEAR(hub().voidNode->x(), -most, 1);
}

TEST_P(HubShapeJourney, TheArenasTitleKeepsClearOfItsTopListButton) {
    enterHub(veteran());
    QWidget& arena = *hub().findWidget(FUNCTION_DOUSHENDIAN);
    robot.tapAt(middleOf(arena));
    waitForScene(SCENE_ID_DOUSHEN);
    // The scene can be reached before its layer is complete, and bounds are read only after it
    // says that it is built.
    robot.waitUntil([] { return DoushenTemple::inst && DoushenTemple::inst->isBuilt(); }).wait(1);
    robot.screenshot("arena_" + name(GetParam()));
    const Rect title = robot.find(Target::of<QFunctionTitle>().in(Target::of<DoushenTemple>())).worldBounds();
    const Rect list = DoushenTemple::inst->rankBtn->worldBounds();
    // Both stand along the top edge at heights that overlap, so only a step aside keeps their boxes apart.
    ASSERT_TRUE(title.bottom() < list.top() && list.bottom() < title.top());
    EXPECT_FALSE(title.intersects(list));
    EXPECT_GE(title.left() - list.right(), 8) << "the title touches the top list's button";
    EXPECT_LE(title.right(), sw());
    // At the top centre wherever that leaves the button room, and no further aside than the room where it does not.
    constexpr float kRoom = 16;
    // The left edge the title would have at the centre: 280 for a title 400 wide on 960. A button
    // ending at 250 leaves 30, so the title stays centred; one ending at 270 leaves 10, too
    // little, and the title starts at 286.
    const float centred = sw() / 2 - title.size.width / 2;
    if (centred - list.right() >= kRoom) {
        EXPECT_NEAR(title.center().x, sw() / 2, 0.5f);
    } else {
        EXPECT_NEAR(title.left(), list.right() + kRoom, 0.5f);
    }
}

const auto kShapeName = [](const ::testing::TestParamInfo<Size>& info) {
    // GoogleTest takes letters, digits and underscores in such a name, so the size is written like
    // 960x720, as in the names of the screenshots.
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
};

INSTANTIATE_TEST_SUITE_P(Shapes, HubShapeJourney, ::testing::Values(Size{1136, 640}, Size{960, 720}, Size{960, 800}),
                         kShapeName);

/// Where the party stands on the island, at the design's own shape as at the others.
class HubGroundJourney : public HubShapeJourney {};

TEST_P(HubGroundJourney, ThePartysFeetStandOnTheIslandsGroundInFrontOfTheBuildings) {
    enterVeteransHub();
    robot.screenshot("ground_" + name(GetParam()));
    Node& island = *hub().layer3->children().front();
    // The ground, the chat strip and the party stand on a layer in front of the island.
    Node* front = hub().plats.front()->parent();
    std::vector<Node*> buildings;
    for (const Handle<QButton>& building : hub().funcIcons) buildings.push_back(building.get());
    std::vector<Node*> aside = allIcons();
    // Hiding the front layer takes the party and the ground away, so neither covers the buildings
    // or the island in the measurement.
    aside.push_back(front);
    const Runs buildingsDrawn = drawnBy(buildings, aside);
    // The buildings join the hidden nodes only now, after their own measurement, so that the whole
    // island behind them is found.
    for (Node* building : buildings) aside.push_back(building);
    const Runs islandDrawn = drawnBy({&island}, aside);
    ASSERT_FALSE(buildingsDrawn.empty());
    ASSERT_FALSE(islandDrawn.empty());

    std::vector<Node*> asideOfFigures = allIcons();
    for (Node* words : names()) asideOfFigures.push_back(words);
    ASSERT_EQ(party().size(), 5U);
    for (Node* figure : party()) {
        // Each figure is measured by itself, for one standing too high or too low would vanish in
        // the bounds of the whole party.
        const Runs drawn = drawnBy({figure}, asideOfFigures);
        ASSERT_FALSE(drawn.empty());
        // Rows of the screen, from its top: the feet below the buildings' feet, and no lower than the island's rock.
        EXPECT_GT(drawn.lowest(), buildingsDrawn.lowest())
            << "a figure's feet stand among the buildings, at x " << drawn.left() << " to " << drawn.right();
        EXPECT_LE(drawn.lowest(), islandDrawn.lowest())
            << "a figure's feet stand " << drawn.lowest() - islandDrawn.lowest() << " px below the island, at x "
            << drawn.left() << " to " << drawn.right();
    }
}

// Parameters belong to a whole suite, so this class of its own lets the design's shape be added
// here without running the other shape tests at it.
INSTANTIATE_TEST_SUITE_P(Shapes, HubGroundJourney,
                         ::testing::Values(STD_DESIGN_SIZE, Size{1136, 640}, Size{960, 720}, Size{960, 800}),
                         kShapeName);

TEST_F(HubJourney, AtTheDesignsOwnShapeThePartyTheRightColumnAndTheIslandStandWhereTheyWereDrawn) {
    options.window.size = STD_DESIGN_SIZE;
    enterHub(veteran());
    robot.screenshot("design_shape");
    // The player's platform comes first, in the middle at 480; the others follow in pairs to its
    // left and right, 150 and then 300 px away.
    const Point platforms[] = {{480, 90}, {330, 80}, {630, 80}, {180, 90}, {780, 90}};
    for (size_t index = 0; index < std::size(platforms); ++index) {
        EXPECT_EQ(hub().plats[index]->worldBounds().center(), platforms[index]) << "platform " << index + 1;
    }
    const Rect column = hub().ricons->worldBounds();
    EXPECT_EQ(column.right(), sw() - 22);
    EXPECT_EQ(column.bottom(), 15 + hub().bicons->h());
    ASSERT_EQ(hub().ricons->icons.size(), 2U);
    // The second icon stands above the first, so the column grows upwards from the bottom row.
    EXPECT_GT(hub().ricons->icons[1]->worldBounds().bottom(), hub().ricons->icons[0]->worldBounds().top());
    const Node& island = *hub().layer3->children().front();
    EXPECT_EQ(island.worldBounds().left(), 80);
    EXPECT_EQ(island.worldBounds().center().y, sh() / 2 + 20);
}

}  // namespace
}  // namespace velmoran

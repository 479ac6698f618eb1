/*
 * Plays the VIP pages and the first recharge panel from the hub against the test server, and
 * checks that screen, player state and sent requests agree. Tests enter the hub with a role, open
 * a layer by tap, route or a rise in level, and wait for dialogs and scrolling to end before they
 * read anything. The server is steered by granting charge, pushing messages, or refusing or
 * withholding the next answer. Pack states are kept in a list that starts at 0 while levels start
 * at 1, so level 7 is read at index 6.
 */
#include "protocol/vip.h"

#include "features/hub/home_layer.h"
#include "features/rewards/first_recharge/first_flush.h"
#include "features/rewards/vip/vip_go_up.h"
#include "features/rewards/vip/vip_intro.h"
#include "features/rewards/vip/vip_level_page.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/player.h"
#include "model/signals.h"
#include "server/role/gains.h"
#include "shell/tips/tip_floater.h"
#include "shell/widgets/prize_cell.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/page_view.h"
#include "ui/radio_button.h"

namespace velmoran {
namespace {

/// What takes the veteran from VIP 6 to VIP 7.
constexpr int64_t kToVip7 = 10000;

class VipJourney : public Journey {
protected:
    VipJourney() : Journey("vip") {}

    // Follows the current instance at each call, so it may be used only while the layer is up.
    static VipIntro& layer() { return *VipIntro::inst; }

    void openPages() {
        robot.tap(Resource::RES_HOME_HEAD_BUTTON).waitFor(Target::of<VipIntro>());
        settle();
    }

    // Waits until no modal dialog is left, then 0.6 seconds more. It follows each opening and each
    // purchase, so that the answer has been worked in before states are read or the next tap is
    // made.
    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.6);
    }

    // Takes the first page view found, so the pages have to be open: front() on an empty list is
    // undefined. The cast to a reference throws if the widget is of another type.
    static QPageView& pages() { return dynamic_cast<QPageView&>(*Target::of<QPageView>().findAll().front()); }

    // One number picks the dot and is then compared with the page view's index; the tests pass the
    // VIP level. Waiting for the scroll to end as well keeps a tap from landing on a page that is
    // still moving.
    void turnTo(int page) {
        robot.tap(Target::of<QRadioButton>().nth(page));
        robot.waitUntil([page] { return !pages().scrolling() && pages().getCurPageIndex() == page; }).wait(0.3);
    }

    // Levels count from 1 and the buttons from 0: level 7 is at(6). A level of 0 or one past the
    // list makes at() throw.
    QButton& buyButtonOf(int level) { return *layer().btnDesc.at(size_t(level - 1)); }
};

TEST_F(VipJourney, PagesAreBuiltAsThePlayerTurnsAndALockedOrBoughtPackSaysWhy) {
    enterHub(veteran());
    openPages();
    robot.screenshot("pages");
    // Only the first two pages exist at the opening; the others are built as the player turns.
    EXPECT_EQ(layer().repeatList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(robot.sees(strings::intro_vip_des(1)));
    auto& goods = robot.find<PrizeCell>();
    robot.tap(goods).waitFor(Target::of<TipFloater>().in(layer()));
    EXPECT_FALSE(goods.sel->isVisible()) << "a pack's goods only open their tip";
    // A tap away from the goods closes the tip, which would otherwise still be up for the turn
    // that follows.
    robot.tapAt(screenCenter() + Point{0, 250}).waitUntilGone(Target::of<TipFloater>());
    turnTo(2);
    EXPECT_EQ(layer().repeatList.size(), 3) << "turning to the last page built builds one more";
    // From three pages to eight: those up to 7, and the one after it.
    turnTo(7);
    EXPECT_EQ(layer().repeatList.size(), 8) << "a dot builds the pages up to it, and the turn one more";
    robot.screenshot("vip7_locked");
    // A locked pack answers with a message that names the level it needs, and no request reaches
    // the server.
    robot.tap(buyButtonOf(7)).waitFor(strings::intro_vip_des2 + "7" + strings::intro_vip_des3);
    EXPECT_TRUE(server.requests<IOS_VIP_BuyPackRequest>().empty());

    turnTo(6);
    // Read before the purchase, so that the price shows as a fall in currency afterwards.
    const int64_t premium = player().currency;
    robot.tap(buyButtonOf(6));
    settle();
    EXPECT_EQ(server.lastRequest<IOS_VIP_BuyPackRequest>().level, 6);
    EXPECT_LT(player().currency, premium);
    EXPECT_EQ(layer().state1[5], kPackBought);
    robot.screenshot("vip6_bought");
    robot.tap(buyButtonOf(6)).waitFor(strings::intro_vip_des4);
    // Still the one request from the first tap: a bought pack is refused by the client itself,
    // with a message.
    EXPECT_EQ(server.requests<IOS_VIP_BuyPackRequest>().size(), 1);
}

TEST_F(VipJourney, ARiseToTheNextLevelCelebratesOnceAndUnlocksItsPackWhichIsThenBought) {
    enterHub(veteran());
    openPages();
    turnTo(6);
    // Level 6 is bought first so that the rise has a bought pack to leave alone, beside the locked
    // one it has to open.
    robot.tap(buyButtonOf(6));
    settle();
    turnTo(7);
    // An assertion, since the unlocking below would prove nothing if the pack were open already.
    ASSERT_EQ(layer().state1[6], kPackLocked);
    onServer([](server::Call& call) { server::grant(call, {.charge = kToVip7}); });
    robot.waitFor(Target::of<VipGoUp>()).wait(0.5);
    robot.screenshot("level_up");
    EXPECT_EQ(robot.count(Target::of<VipGoUp>()), 1);
    EXPECT_EQ(player().vipLevel, 7);
    EXPECT_EQ(layer().state1[6], kPackBuyable) << "the new level's pack can be bought";
    EXPECT_EQ(layer().state1[5], kPackBought) << "and one bought before stays bought";
    // The celebration goes by itself once its life is over, without a tap.
    robot.wait(VipGoUp::kLife).waitUntilGone(Target::of<VipGoUp>());
    EXPECT_EQ(Target::of<VipIntro>().findAll().size(), 1) << "the layer that was up stays the only one";

    robot.tap(buyButtonOf(7));
    settle();
    EXPECT_EQ(server.lastRequest<IOS_VIP_BuyPackRequest>().level, 7);
    EXPECT_EQ(layer().state1[6], kPackBought);
    robot.screenshot("vip7_bought");
}

TEST_F(VipJourney, ARiseOverALevelUnlocksEveryLockedPackItReachesAndNoFurther) {
    enterHub(veteran());
    openPages();
    turnTo(6);
    robot.tap(buyButtonOf(6));
    settle();
    ASSERT_EQ(layer().state1[5], kPackBought);
    // VIP 8 asks for 50000 in all; the veteran has 10000.
    onServer([](server::Call& call) { server::grant(call, {.charge = 40000}); });
    robot.waitFor(Target::of<VipGoUp>()).wait(0.5);
    EXPECT_EQ(player().vipLevel, 8);
    EXPECT_EQ(layer().state1[5], kPackBought) << "a pack bought before stays bought";
    EXPECT_EQ(layer().state1[6], kPackBuyable) << "the level passed over unlocks too";
    // Index 7 is level 8, the level reached: 10000 + 40000 = 50000. Index 6 above is level 7,
    // which was passed over, and index 8 below is level 9.
    EXPECT_EQ(layer().state1[7], kPackBuyable);
    EXPECT_EQ(layer().state1[8], kPackLocked) << "a level not reached stays locked";
}

TEST_F(VipJourney, ARiseWithThePagesClosedOpensThemOverTheHub) {
    enterHub(veteran());
    // The pages were never opened here, so the rise alone has to bring up both the celebration and
    // the layer under it.
    onServer([](server::Call& call) { server::grant(call, {.charge = kToVip7}); });
    robot.waitFor(Target::of<VipGoUp>());
    robot.waitFor(Target::of<VipIntro>());
    settle();
    robot.wait(VipGoUp::kLife).waitUntilGone(Target::of<VipGoUp>());
    turnTo(7);
    EXPECT_EQ(layer().state1[6], kPackBuyable);
}

TEST_F(VipJourney, ARiseShowsThePortraitThatTheServersNamedWithThePlayersState) {
    enterHub(veteran());
    // Pages whose own figures name no portrait, so that only the one named at login can appear.
    server.withholdNext<IOS_VIP_OpenRequest>();
    open(route::VipIntro{});
    robot.waitFor(Target::of<VipIntro>());
    // Takes the place of the withheld answer: one locked state for each level and no portrait
    // named.
    server.push(IOS_VIP_OpenResponse{.states = Bytes(MAX_VIP_LEVEL, kPackLocked)});
    settle();
    const std::string portrait = getNamedResName(Resource::RES_CHARGE_VIP_PORTRAIT, vipPacks().CZUrl);
    ASSERT_FALSE(portrait.empty()) << "the login names the portrait";
    // The portrait must be missing before the rise; otherwise finding it afterwards wouldn't show
    // that the celebration brought it.
    EXPECT_FALSE(robot.sees(portrait));
    onServer([](server::Call& call) { server::grant(call, {.charge = kToVip7}); });
    robot.waitFor(Target::of<VipGoUp>());
    EXPECT_TRUE(robot.sees(portrait));
}

TEST_F(VipJourney, PagesThatAreRefusedOrNeverComeGiveTheHubBack) {
    enterHub(veteran());
    server.refuseNext<IOS_VIP_OpenRequest>("服务器繁忙");
    open(route::VipIntro{});
    robot.waitFor("服务器繁忙").waitUntilGone(Target::of<VipIntro>());
    server.withholdNext<IOS_VIP_OpenRequest>();
    open(route::VipIntro{});
    // Long enough for the unanswered request to be given up, upon which the layer closes by
    // itself.
    robot.wait(31).waitUntilGone(Target::of<VipIntro>());
    // Opening another panel from its icon shows that the hub takes taps again.
    robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).waitFor(Target::of<FirstFlush>());
}

TEST_F(VipJourney, AprivilegeTextIsSplitAtItsBarsAndItsMarkedLinesStandOut) {
    // Two bars give three lines. The mark is taken off the text of the second, and it holds for
    // that line only: the third is plain again.
    const std::vector<VipLevelPage::Line> lines = VipLevelPage::subString("甲|<c>乙|丙");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].text, "乙");
    EXPECT_TRUE(lines[1].marked);
    EXPECT_FALSE(lines[2].marked);
    std::string many;
    // Builds 25 lines, five more than are kept.
    for (int i = 0; i < 25; ++i) many += "行|";
    EXPECT_EQ(VipLevelPage::subString(many).size(), 20) << "twenty lines at the most";
}

class FirstRechargeJourney : public Journey {
protected:
    FirstRechargeJourney() : Journey("first_recharge") {}

    // The panel counts as open once no modal dialog is left and a further second has passed, so
    // its gifts can be counted straight away.
    void openPanel() {
        robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).waitFor(Target::of<FirstFlush>());
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(1);
    }
};

TEST_F(FirstRechargeJourney, TheRewardIsClaimedAndItsPanelAndIconGo) {
    enterHub(veteran());
    ASSERT_TRUE(badges().chargeStateForHome);
    // The server's state takes the icon away at once only when it is 0, and it is offered again from the hub's
    // next rebuild; an icon that still stands opens the panel only while the state is 1.
    for (const auto& [state, shown] : {std::pair<int8_t, bool>{2, true}, {1, true}, {0, false}, {1, false}}) {
        server.push(IOS_Fir_Pay{.state = state});
        robot.wait(0.3);
        EXPECT_EQ(robot.sees(Resource::RES_HOME_FIRSTCHONGZHI), shown) << int{state};
        if (state == 2) {
            robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).wait(0.5);
            EXPECT_FALSE(robot.sees(Target::of<FirstFlush>()));
        }
    }
    // Makes the hub rebuild its icons. The state is 1 by now, so the icon returns and opens the
    // panel.
    signals().badges.emit();
    robot.wait(0.3);
    openPanel();
    robot.screenshot("panel");
    EXPECT_EQ(robot.count(Target::of<PrizeCell>().in(Target::of<FirstFlush>())), FirstFlush::kSlots);
    robot.tap(Resource::RES_CHARGE_VIP_FIRST_AWARD2);
    robot.waitUntilGone(Target::of<FirstFlush>());
    robot.wait(0.5).screenshot("claimed");
    // After the claim the badge state and the hub agree: the reward is marked as shown, and the
    // icon is gone without another rebuild being asked for.
    EXPECT_TRUE(badges().firstShown());
    EXPECT_FALSE(badges().chargeStateForHome);
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_FIRSTCHONGZHI));
}

TEST_F(FirstRechargeJourney, WithoutATopUpTheGiftsShowWithoutAClaimAndFewerGiftsGiveFewerSlots) {
    // A new role has no top-up, so the panel lists its gifts but has no claim button.
    enterHub(newRole());
    openPanel();
    robot.screenshot("no_claim");
    EXPECT_FALSE(robot.sees(Resource::RES_CHARGE_VIP_FIRST_AWARD2));
    robot.tap(Resource::RES_CHARGE_VIP_FIRST_CLOSE).waitUntilGone(Target::of<FirstFlush>());

    // Holds back the server's own gifts, so that the panel is filled by the response pushed below.
    server.withholdNext<IOS_CHARGE_FirstChargeOpenRequest>();
    open(route::FirstRecharge{});
    IOS_CHARGE_FirstChargeOpenResponse three{.state = 1, .picture = "../../secret"};
    // Each gift holds one item and fills one slot, so three gifts give three cells and no empty
    // ones.
    for (int id : {401, 402, 403})
        three.gifts.push_back({.items = {ItemRecord{.name = "宝箱", .iconId = id, .itemId = id}}});
    server.push(three);
    robot.wait(0.5);
    EXPECT_EQ(robot.count(Target::of<PrizeCell>().in(Target::of<FirstFlush>())), 3);
    robot.screenshot("three_gifts");
}

TEST_F(FirstRechargeJourney, APanelThatHasItsGiftsStaysThroughARenewedLogin) {
    const server::Role& role = enterHub(veteran());
    openPanel();
    int logins = 0;
    // Counts finished logins, so the wait below ends on the renewed login and not on the one that
    // entered the hub.
    runningScene().listen(signals().loggedIn, [&] { ++logins; });
    // The end of a renewed login, which forgets every request that is still kept.
    commonData().requestPlayerLogin(role.name, "");
    // The extra second gives the panel time to close, if the login were to close it, before it is
    // looked for.
    robot.waitUntil([&] { return logins == 1; }).wait(1);
    EXPECT_TRUE(robot.sees(Target::of<FirstFlush>()));
    EXPECT_EQ(robot.count(Target::of<PrizeCell>().in(Target::of<FirstFlush>())), FirstFlush::kSlots);
}

TEST_F(FirstRechargeJourney, APanelWhoseGiftsAreRefusedOrNeverComeGivesTheHubBack) {
    enterHub(veteran());
    server.refuseNext<IOS_CHARGE_FirstChargeOpenRequest>("服务器繁忙");
    // A refusal shows the server's text and closes the panel.
    robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).waitFor("服务器繁忙");
    robot.waitUntilGone(Target::of<FirstFlush>());

    server.withholdNext<IOS_CHARGE_FirstChargeOpenRequest>();
    // No answer comes at all this time; after the wait the panel has to be gone without a tap.
    robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).wait(31);
    robot.waitUntilGone(Target::of<FirstFlush>());
    // The hub takes taps again.
    robot.tap(Resource::RES_HOME_FIRSTCHONGZHI).waitFor(Resource::RES_CHARGE_VIP_FIRST_AWARD2);
}

}  // namespace
}  // namespace velmoran

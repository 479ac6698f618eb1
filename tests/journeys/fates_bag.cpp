/*
 * Drives the fate bag and its shop by taps and drags, and checks the screen against the player's
 * model and the requests that reached the test server. Each test enters the hub as the veteran and
 * reaches the bag through the palace, so the expected counts and orders start from five carried
 * fates and three worn ones. The server's answers can be refused, held back and released later, or
 * pushed unasked, which is how the late and failing paths are reached. A refusal or a hold has to
 * be set before the tap that causes the message.
 */
#include "features/companions/fates/bag/fate_bag.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "features/companions/fates/shop/fate_shop_layer.h"
#include "model/player.h"
#include "protocol/fate.h"
#include "server/role/gains.h"
#include "shell/widgets/currency_bar.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

// The veteran wears 宝葫芦, 捆仙绳 and 定海珠, and carries these in the bag, in this order.
constexpr int32_t kGreenBell = 3003;
constexpr int32_t kGreenFlute = 3004;
constexpr int32_t kBlueFan = 3007;
constexpr int32_t kPurpleRing = 3015;
constexpr int32_t kOrangeSword = 3020;

class FateBagJourney : public Journey {
protected:
    FateBagJourney() : Journey("fates") {}

    // Valid only while the bag is open: the instance is null before it opens and again once it has
    // closed.
    FateBag& bag() { return *FateBag::inst; }

    /// By way of the palace's bag button.
    void openBag() {
        robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
        waitForScene(SCENE_ID_HUNT);
        // The scene can be up before the palace has its bag button, and the next line dereferences
        // that button.
        robot.waitUntil([] { return BeautyPalace::inst && BeautyPalace::inst->xianqi; }).wait(0.5);
        robot.tap(BeautyPalace::inst->xianqi);
        robot.waitUntil([] { return bool(FateBag::inst); }).wait(0.5);
    }

    // Cells count from 1, so cell(1) shows the front of `fateInBag` and cell(3) the blue fan. The
    // worn slots in `equips` count from 0 instead, though `equipFates` has its keys from 1:
    // `equips[3]` shows key 4.
    QBagCell& cell(int index) { return *bag().pageview->getCell(index); }

    /// The open cells that show a fate's icon.
    size_t shownFates() {
        size_t shown = 0;
        for (const Handle<QBagCell>& cell : bag().pageview->cells()) {
            // An icon can exist and still be hidden, as it is while its fate is dragged away, so
            // having one is not enough to count.
            if (cell->opened() && cell->icon && cell->icon->isShown()) ++shown;
        }
        return shown;
    }

    // The bag's fates by kind, in bag order. Comparing the whole list catches a wrong order as
    // well as a wrong fate.
    std::vector<int32_t> bagKinds() const {
        std::vector<int32_t> kinds;
        for (const FatePtr& fate : player().fateInBag) kinds.push_back(fate->baseId);
        return kinds;
    }
};

TEST_F(FateBagJourney, OnATallScreenThePalacesCornerButtonsStepAsideForTheBag) {
    options.window.size = {960, 720};
    enterHub(veteran());
    robot.tap(Resource::RES_HOME_SELECT_ELITE_PALACE);
    waitForScene(SCENE_ID_HUNT);
    robot.waitUntil([] { return BeautyPalace::inst && BeautyPalace::inst->xianqi; }).wait(0.5);
    const Target help = Target("说明").in(Target::of<BeautyPalace>());
    // Measured before the bag opens, because the button can no longer be found once it is hidden.
    const Rect helpBounds = robot.find(help).worldBounds();
    robot.tap(BeautyPalace::inst->xianqi).waitUntil([] { return bool(FateBag::inst); }).wait(0.5);
    // The premise of the test: without an overlap, the hidden buttons below would prove nothing
    // about the bag's frame.
    ASSERT_TRUE(bag().worldBounds().intersects(helpBounds)) << "the bag's frame would cut it";
    EXPECT_FALSE(robot.sees(help));
    EXPECT_FALSE(robot.sees(Target(strings::beauty_LAZY).in(Target::of<BeautyPalace>())));
    EXPECT_FALSE(robot.sees(Target::of<QButtonBackToSky>()));
    robot.tap(*bag().backButton).waitUntil([] { return !FateBag::inst; });
    EXPECT_TRUE(robot.sees(help));
    EXPECT_TRUE(robot.sees(Target::of<QButtonBackToSky>()));
}

TEST_F(FateBagJourney, PuttingOnFillsASlotAndRaisesTheFatePower) {
    enterHub(veteran());
    openBag();
    robot.screenshot("bag");
    EXPECT_TRUE(robot.sees(std::string(strings::FateBag_power) + "180"));

    // The bell adds physical attack, which the worn rope adds already.
    robot.tap(cell(1));
    robot.waitFor(strings::tips_puton).tap(strings::tips_puton);
    robot.waitFor(Target::containing("无法装载"));
    // Keys 1 to 3 are worn already, so a bell that was wrongly accepted would appear under 4.
    EXPECT_FALSE(player().equipFates.contains(4));
    robot.wait(0.5).screenshot("refused_put_on");
    robot.wait(3);

    robot.wait(3).tap(cell(3)).waitFor(strings::tips_puton).screenshot("bag_tip").tap(strings::tips_puton);
    robot.waitUntil([] { return player().equipFates.contains(4); }).wait(0.5);
    EXPECT_EQ(player().equipFates.at(4)->baseId, kBlueFan);
    EXPECT_EQ(bag().equips[3]->icon->isShown(), true);
    // The fan adds 60 to the 180 of the three worn fates.
    EXPECT_TRUE(robot.sees(std::string(strings::FateBag_power) + "240"));
    // The list closes up behind the fan: the ring and the sword move to cells 3 and 4.
    EXPECT_EQ(bagKinds(), (std::vector{kGreenBell, kGreenFlute, kPurpleRing, kOrangeSword}));
    // The cell that the last fate left is empty again.
    EXPECT_EQ(shownFates(), 4U);
    robot.screenshot("equipped");

    // A level-60 role has six slots; the seventh opens at 70.
    robot.tap(*bag().equips[6]).waitFor("主角70级开启此仙器栏");
    robot.wait(0.5).screenshot("locked_slot");
}

// An answer that comes after its waiting has given up still dresses the role that was asked for, with the bag closed.
TEST_F(FateBagJourney, APutOnAndATakeOffAnsweredAfterTheBagClosedStillChangeTheRole) {
    enterHub(veteran());
    openBag();
    const FatePtr worn = player().equipFates.at(1);
    server.withholdNext<HUNTFATE_HungUpRequest>();
    robot.tap(cell(3)).waitFor(strings::tips_puton).tap(strings::tips_puton);
    // One second more than the waiting lasts, so that the back button can be tapped while the
    // put-on is still unanswered.
    robot.wait(Dialog::kWaitingSeconds + 1).tap(*bag().backButton).waitUntil([] { return !FateBag::inst; });
    server.release();
    // With the bag closed there is no widget to watch, so the model alone tells that the answer
    // has arrived.
    robot.waitUntil([] { return player().equipFates.contains(4); });
    EXPECT_EQ(player().equipFates.at(4)->baseId, kBlueFan);

    // Closing the bag leads back to the palace, so its button is tapped directly; `openBag` would
    // look for the hub.
    robot.tap(BeautyPalace::inst->xianqi).waitUntil([] { return bool(FateBag::inst); }).wait(0.5);
    server.withholdNext<HUNTFATE_HungDownRequest>();
    robot.tap(*bag().equips[0]).waitFor(strings::tips_takeoff).tap(strings::tips_takeoff);
    robot.wait(Dialog::kWaitingSeconds + 1).tap(*bag().backButton).waitUntil([] { return !FateBag::inst; });
    server.release();
    robot.waitUntil([] { return !player().equipFates.contains(1); });
    // A fate that is taken off joins the end of the bag.
    EXPECT_EQ(player().fateInBag.back()->id, worn->id);
}

TEST_F(FateBagJourney, ADraggedFateAbsorbsAnotherAndDevourAllKeepsTheChosenQualities) {
    enterHub(veteran());
    openBag();
    const Point from = cell(2).toWorld(cell(2).middle());
    const Point onto = cell(1).toWorld(cell(1).middle());
    // Dropped back on its own cell, the fate stays, and the next tap opens its tips as usual.
    robot.drag(from, {20, 0}, 0.3).wait(0.5);
    EXPECT_FALSE(robot.sees(Target::containing(std::string(strings::FateBag_DES3))));
    EXPECT_TRUE(cell(2).icon->isShown());
    robot.tap(cell(2)).waitFor(strings::tips_puton);
    // A tap beside the tips closes them, which clears the cells for the next drag.
    robot.tapAt({20, 20}).waitUntilGone(strings::tips_puton);

    // `drag` takes an offset, not a destination, hence `onto - from`.
    robot.drag(from, onto - from, 0.4).waitFor(Target::containing(std::string(strings::FateBag_DES3)));
    robot.screenshot("merge_confirm");
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return player().fateInBag.size() == 4; }).wait(1);
    // The flute took all that the bell was worth, which is a level's worth.
    EXPECT_EQ(bagKinds(), (std::vector{kGreenFlute, kBlueFan, kPurpleRing, kOrangeSword}));
    // The dragged fate is the one that survives. The bell leaves cell 1, and the flute moves up to
    // the front.
    EXPECT_EQ(player().fateInBag.front()->level, 2);
    robot.screenshot("merged");

    robot.tap(strings::FateBag_arrrefine).waitFor("请选择想要炼化的仙器品质");
    robot.screenshot("devour_picker");
    // The picker is confirmed as it opens, so its preset qualities decide what is devoured: green
    // is among them, blue is not.
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return player().fateInBag.size() == 3; }).wait(1);
    // The green flute went into the best fate that was kept; the blue fan is of a quality that was not chosen.
    EXPECT_EQ(bagKinds(), (std::vector{kBlueFan, kPurpleRing, kOrangeSword}));
    EXPECT_GT(player().fateInBag.back()->exp, 0);
    EXPECT_EQ(shownFates(), 3U);
    robot.screenshot("devoured");
}

TEST_F(FateBagJourney, ARefusedMergeShowsTheDraggedFateAgain) {
    enterHub(veteran());
    openBag();
    server.refuseNext<HUNTFATE_DevourOneRequest>("这两件仙器无法炼化");
    const Point from = cell(2).toWorld(cell(2).middle());
    const Point onto = cell(1).toWorld(cell(1).middle());
    robot.drag(from, onto - from, 0.4).waitFor(Target::containing(std::string(strings::FateBag_DES3)));
    robot.tap(strings::sys_ok).waitFor("这两件仙器无法炼化");
    EXPECT_EQ(player().fateInBag.size(), 5U);
    // The drag hid the icon, and no bag change follows a refusal to redraw the cell, so the
    // refusal itself has to bring it back.
    EXPECT_TRUE(cell(2).icon->isShown());
}

TEST_F(FateBagJourney, TakingAFateOffEmptiesItsSlotAndClosedCellsOpenForPremiumWithinTheVip) {
    enterHub(veteran());
    openBag();
    const FatePtr worn = player().equipFates.at(1);
    robot.tap(*bag().equips[0]).waitFor(strings::tips_takeoff);
    robot.screenshot("take_off_tip");
    robot.tap(strings::tips_takeoff);
    robot.waitUntil([] { return !player().equipFates.contains(1); }).wait(0.5);
    EXPECT_EQ(server.lastRequest<HUNTFATE_HungDownRequest>().fateId, worn->id);
    // The slot loses its icon altogether, while a dragged bag fate's icon is only hidden.
    EXPECT_FALSE(bag().equips[0]->icon);
    EXPECT_EQ(player().fateInBag.back()->id, worn->id);
    EXPECT_EQ(shownFates(), 6U);
    // A worn fate counts towards the power with its `totalExp`.
    EXPECT_TRUE(robot.sees(std::string(strings::FateBag_power) + std::to_string(180 - worn->totalExp)));
    robot.screenshot("taken_off");

    // Cells 11 and 12 cost 10 premium each.
    const int64_t premium = player().currency;
    robot.tap(cell(12)).waitFor(strings::roleinfo_openBagTianbi(20, 2));
    robot.screenshot("expand_confirm");
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return player().openFateSize == 12; }).wait(0.5);
    // The request carries how many cells to open, not which one was tapped: from 10 open cells, a
    // tap on cell 12 asks for 2, at 2 × 10 = 20 premium.
    EXPECT_EQ(server.lastRequest<HUNTFATE_UnfoldBagRequest>().cells, 2);
    EXPECT_EQ(player().currency, premium - 20);
    EXPECT_TRUE(cell(12).opened());
    EXPECT_FALSE(cell(13).opened());
    robot.screenshot("expanded");
}

TEST_F(FateBagJourney, ACellBeyondTheVipNamesTheLevelThatOpensIt) {
    enterHub(veteran().withVip(1));
    openBag();
    robot.tap(cell(16)).waitFor("充值VIP2级可开启");
    // The game turns the tap down by itself, without asking the server.
    EXPECT_TRUE(server.requests<HUNTFATE_UnfoldBagRequest>().empty());
}

TEST_F(FateBagJourney, TheShopExchangesFragmentsForAFate) {
    // Enough for one fate of 20 fragments.
    enterHub(veteran().with([](server::Role& role) { role.fragments = 20; }));
    openBag();
    robot.tap(strings::FateBag_fatecash);
    robot.waitUntil([] { return bool(FateShopLayer::inst); }).wait(0.5);
    robot.screenshot("shop");
    // Finds the label anew at each call, so the colour is the one shown at that moment.
    const auto priceColor = [this] { return dynamic_cast<QLabel&>(robot.find(Target("碎片:20"))).style().color; };
    EXPECT_EQ(priceColor(), COLOR_GREEN);
    robot.tap(*FateShopLayer::inst->goods(1)).waitFor(strings::tips_convert).tap(strings::tips_convert);
    robot.waitUntil([] { return player().fateInBag.size() == 6; }).wait(1);
    EXPECT_EQ(player().centsFragment, 0);
    // What can no longer be paid turns red.
    EXPECT_EQ(priceColor(), COLOR_RED);
    EXPECT_EQ(player().fateInBag.back()->baseId, 3013);
    EXPECT_FALSE(Dialog::state().modal);
    robot.screenshot("bought");

    // The shop's purse flashes red at every change, a gain as well as a cost.
    robot.wait(1);
    onServer([](server::Call& call) { server::grant(call, {.fragments = 30}); });
    // A single step and no longer wait, because the tint passes and must be read while the flash
    // is on.
    robot.waitUntil([] { return player().centsFragment == 30; }).step();
    const Color tint = FateShopLayer::inst->centsFragment->title->tint();
    // An untinted title would have red and green equal.
    EXPECT_GT(tint.r, tint.g);
    EXPECT_EQ(priceColor(), COLOR_GREEN);
}

TEST_F(FateBagJourney, ABuyWithoutABagSyncEndsItsWaitAndABoughtFateCanBeDragged) {
    enterHub(veteran());
    openBag();
    robot.tap(strings::FateBag_fatecash);
    robot.waitUntil([] { return bool(FateShopLayer::inst); }).wait(0.5);
    server.withholdNext<HUNTFATE_SyncFateBag>();
    robot.tap(*FateShopLayer::inst->goods(1)).waitFor(strings::tips_convert).tap(strings::tips_convert);
    robot.waitUntil([this] { return !server.requests<HUNT_SHOP_BuyRequest>().empty(); }).wait(1);
    EXPECT_FALSE(Dialog::state().modal);
    // The buy's answer ends the wait but adds nothing to the bag; the sixth fate comes with the
    // sync, once it is released.
    EXPECT_EQ(player().fateInBag.size(), 5U);
    server.release();
    robot.waitUntil([] { return player().fateInBag.size() == 6; }).wait(0.5);
    robot.tap(Target::of<QButtonClose>().in(Target::of<FateShopLayer>()));
    robot.waitUntil([] { return !FateShopLayer::inst; }).wait(0.5);

    // The sixth cell was empty when the bag opened.
    const Point from = cell(6).toWorld(cell(6).middle());
    const Point onto = cell(1).toWorld(cell(1).middle());
    robot.drag(from, onto - from, 0.4).waitFor(Target::containing(std::string(strings::FateBag_DES3)));
    // The icon stays hidden while the question is up.
    EXPECT_FALSE(cell(6).icon->isShown());
}

TEST_F(FateBagJourney, AListOfMoreThanThirtyTwoFatesTakesMorePages) {
    enterHub(veteran());
    openBag();
    HUNT_SHOP_List_Response list;
    for (int k = 0; k < 40; ++k) list.fates.push_back(*player().fateInBag.front());
    // Pushed without a tap on the shop's button: the list's arrival is what opens the shop.
    server.push(list);
    robot.waitUntil([] { return bool(FateShopLayer::inst); }).wait(0.5);
    EXPECT_EQ(FateShopLayer::inst->pageview->getPageCount(), 3);
    // A page holds 16 fates, so 32 fill two pages, the 33rd begins the third, and 40 need no
    // fourth.
    EXPECT_EQ(FateShopLayer::inst->pageview->pageOf(33), 3);
}

}  // namespace
}  // namespace velmoran

/*
 * Drives the role window of a player built for each test: wearing gear, opening bag cells, using
 * and selling items, buying in the shop and renaming. A test gives the role exact items and money,
 * enters a plain home layer, opens the window and acts through the robot. It then waits until the
 * player model shows the server's answer, and checks amounts, widgets and sent requests. Some
 * tests write to the model directly and emit its signal to reach states the server isn't asked
 * for. Cells, slots and goods are counted from 1 here, while the lists behind them start at 0.
 */
#include "content/strings.h"
#include "features/growth/role_info/rename_dialog.h"
#include "features/growth/role_info/role_info.h"
#include "features/growth/role_info/role_panel.h"
#include "features/growth/shop/item_shop.h"
#include "model/signals.h"
#include "protocol/bag.h"
#include "protocol/shop.h"
#include "server/role/gains.h"
#include "shell/shell.h"
#include "shell/widgets/role_tabs.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/layer.h"
#include "ui/popups/confirm.h"

namespace velmoran {
namespace {

constexpr int32_t kSword = 47;  // for job 2, worn in slot 2
constexpr int kWeaponSlot = 2;
constexpr int32_t kWoodenBox = 401;  // 5000 copper, 2 iron ore and 2 hides
constexpr int32_t kIronOre = 301;
constexpr int32_t kHide = 307;
constexpr int32_t kRenameCard = 412;
constexpr int32_t kPurse = 411;  // 10000 copper

class CharacterJourney : public Journey {
protected:
    CharacterJourney() : Journey("character") {}

    // The home route gets a plain coloured layer, so these tests do not depend on the real hub. It
    // is registered after makeClient, which creates the shell, and before enterHub, which goes
    // there.
    void enter(const RoleBuilder& role) {
        makeClient();
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{60, 90, 120}); });
        enterHub(role);
    }

    // The reference returned is good only while the window is open; a test that closes the window
    // must not use it afterwards.
    RoleInfo& openWindow(route::RoleInfo route = {}) {
        open(route);
        robot.waitFor(Target::of<RoleInfo>()).wait(1);
        return *RoleInfo::inst;
    }

    // Takes the cell number from 1, as the page view does.
    Node& bagCell(int index) { return *RoleInfo::inst->bag->pageview->getCell(index); }
    /// Taps the first cell that holds a stack of that template, and waits for its tip.
    void tapItem(int32_t itemId) {
        const ItemList& bag = player().itemBag;
        // The projection goes through std::invoke, so a pointer to member also works on a list of
        // pointers to items.
        const auto found = std::ranges::find(bag, itemId, &GameItem::itemId);
        // A fatal assertion returns from this helper only, not from the test that called it.
        ASSERT_NE(found, bag.end());
        // The offset in the list starts at 0 and the cells at 1, so the first item of the bag is
        // tapped in cell 1. This holds as long as the bag view shows the items in list order.
        robot.tap(bagCell(static_cast<int>(found - bag.begin()) + 1)).wait(0.3);
    }
    // Slot 2, the weapon's, is equips[1].
    Node& slot(int slot) { return *RoleInfo::inst->panel->equips[static_cast<size_t>(slot - 1)]; }
};

// The sword is the only item in an otherwise empty bag, so it lies in cell 1, and the bag must be
// empty once it is worn.
TEST_F(CharacterJourney, APiecePutOnFillsItsSlotAndRaisesThePowerAndTakenOffReturnsToTheBag) {
    enter(veteran().withJob(2).withGear(0).withEmptyBags().withItem(kSword));
    openWindow();
    // Cut to a whole number, as the window shows it, so that the later comparison and the label
    // check speak of the same figure.
    const int power = static_cast<int>(player().getFightPower());
    robot.screenshot("window");
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_1).control, &bagCell(1));
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_74).control, RoleInfo::inst->bag->shopButton.get());
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_50).control, RoleInfo::inst->backButton.get());
    robot.tap(bagCell(1)).waitFor("装备").screenshot("bag_tip").tap("装备");
    // Index 1 is slot 2. The entry may be null while nothing is worn there, so it is tested before
    // isHave is read.
    robot.waitUntil([] { return player().items[1] && player().items[1]->isHave; });
    EXPECT_TRUE(player().itemBag.empty());
    // A wait of its own, since the power may be updated later than the slot.
    robot.waitUntil([&] { return static_cast<int>(player().getFightPower()) > power; });
    EXPECT_TRUE(robot.sees(std::to_string(static_cast<int>(player().getFightPower()))));
    robot.wait(0.3).screenshot("put_on");

    // A gem of it that can be combined puts a red dot on the piece, and on the top-left corner of the player's tab.
    player().stonesync.push_back(
        {.id = kPlayerRole, .equipId = player().items[1]->id, .data = {{1, SocketState::Combinable}}});
    // The gem state was written straight into the model, so the signal has to be emitted by hand
    // for the window to redraw.
    signals().equipment.emit(kPlayerRole);
    robot.step().screenshot("gem_marks");
    EXPECT_TRUE(robot.sees(Target(Resource::RES_TIP_NUM_BG).in(slot(kWeaponSlot))));
    const Rect tab = RoleInfo::inst->roleTab->get(1)->worldBounds();
    const Rect dot = robot.find(Target(Resource::RES_TIP_NUM_BG).in(Target::of<QRoleTabItem>())).worldBounds();
    // The dot's top-left corner may differ from the tab's by one unit at most, which leaves room
    // for rounding.
    EXPECT_NEAR(dot.left(), tab.left(), 1);
    EXPECT_NEAR(dot.top(), tab.top(), 1);
    player().stonesync.clear();

    robot.tap(slot(kWeaponSlot)).waitFor("卸下").screenshot("slot_tip").tap("卸下");
    robot.waitUntil([] { return player().itemBag.size() == 1; });
    // An empty slot may be a null entry or one whose isHave is false; both count as taken off.
    EXPECT_FALSE(player().items[1] && player().items[1]->isHave);
    EXPECT_EQ(player().itemBag.front()->itemId, kSword);
    EXPECT_FALSE(Dialog::state().modal);
}

TEST_F(CharacterJourney, ALockedCellAsksForCopperAndPremiumAndOpensTheCellsUpToIt) {
    // With 19 cells open, a tap on cell 21 asks for 20 and 21. The price of 300000 copper and 5
    // premium leaves 100000 and 95.
    enter(veteran().withBagSize(19).withCopper(400000).withPremium(100));
    openWindow();
    // Cell 21 is not on the first page, so the pages are dragged to the left before the tap.
    robot.drag(*RoleInfo::inst->bag->pageview->pageview, {-300, 0}).wait(1);
    robot.tap(bagCell(21)).waitFor(Target::containing("30万铜钱和5天币，共开启2格"));
    EXPECT_TRUE(RoleInfo::inst->bag->pageview->getCell(20)->sel->isVisible());
    EXPECT_TRUE(RoleInfo::inst->bag->pageview->getCell(21)->sel->isVisible());
    robot.screenshot("open_cells").tap("确 定");
    robot.waitUntil([] { return player().openCells() == 21; });
    EXPECT_EQ(player().money, 100000);
    EXPECT_EQ(player().currency, 95);
    // The request carries how many cells to open, 2, and not the number of the cell tapped.
    EXPECT_EQ(server.lastRequest<USER_ExpandGoodsBagRequest>().cells, 2);
    EXPECT_TRUE(RoleInfo::inst->bag->pageview->getCell(21)->opened());
    EXPECT_FALSE(RoleInfo::inst->bag->pageview->getCell(22)->opened());

    // 21 cells are open now, so cell 25 asks for 25 - 21 = 4. Cancelling must take the highlight
    // away and open nothing.
    robot.tap(bagCell(25)).waitFor(Target::containing("天币，共开启4格")).tap("取 消");
    robot.waitUntil([] { return !RoleInfo::inst->bag->pageview->getCell(25)->sel->isVisible(); });
    EXPECT_EQ(player().openCells(), 21);

    // Where the VIP level sets the bag's size, the cells opened beyond it are open too, and the count, the price
    // and the highlight start after them.
    player().playerBagState = 0;
    player().openedNum = 2;
    signals().bag.emit();
    // The 2 cells opened beyond the 21 make 23, so cell 25 asks for 25 - 23 = 2, and the highlight
    // covers 24 and 25 but not 23.
    robot.tap(bagCell(25)).waitFor(Target::containing("天币，共开启2格"));
    EXPECT_FALSE(RoleInfo::inst->bag->pageview->getCell(23)->sel->isVisible());
    EXPECT_TRUE(RoleInfo::inst->bag->pageview->getCell(24)->sel->isVisible());
    robot.tap("取 消");
}

TEST_F(CharacterJourney, ABoxIsUsedClaimedAndSortedAndASaleOrAPursePays) {
    // The copper runs through the whole test: 1000 + 5000 from the box = 6000, + 10000 from the
    // purse = 16000, + 500 from the sale = 16500.
    enter(veteran().withEmptyBags().withItem(kWoodenBox).withItem(kPurse).withItem(kIronOre, 3).withCopper(1000));
    openWindow();
    tapItem(kWoodenBox);
    robot.screenshot("box_tip").tap("使用");
    robot.waitUntil([] { return player().findAllItemCount(kWoodenBox) == 0 && player().findAllItemCount(kHide) == 2; });
    // The modal dialog has to be gone before the next tap on the bag, which it would cover.
    robot.waitUntil([] { return !Dialog::state().modal; });
    // The 3 pieces the role began with and 2 from the box.
    EXPECT_EQ(player().findAllItemCount(kIronOre), 5);
    EXPECT_EQ(player().money, 6000);
    // Using one box leads to exactly one sorting of the bag.
    EXPECT_EQ(server.requests<USER_SortBagRequest>().size(), 1U);
    robot.screenshot("box_opened");

    tapItem(kPurse);
    robot.tap("使用").waitFor("打开钱袋，获得10000铜钱");
    robot.waitUntil([] { return player().money == 16000; });

    tapItem(kIronOre);
    // The whole stack of 5 is sold at once for 500, so 100 apiece, and none may remain.
    robot.tap("卖出").waitFor(Target::containing("卖出 铁矿 将获得 500 铜钱")).screenshot("sell").tap("确 定");
    robot.waitUntil([] { return player().money == 16500 && player().findAllItemCount(kIronOre) == 0; });

    // A box whose awards come after the window has closed is claimed all the same.
    onServer([](server::Call& call) { server::grant(call, {.items = {{kWoodenBox, 1}}}); });
    robot.waitUntil([] { return player().findAllItemCount(kWoodenBox) == 1; });
    tapItem(kWoodenBox);
    // Armed before the tap and released only after the window has gone, which puts the awards'
    // answer behind the closing.
    server.withholdNext<GAMEITEM_UseAwardInfoRequest>();
    robot.tap("使用").wait(0.3).tap(RoleInfo::inst->backButton).waitUntilGone(Target::of<RoleInfo>());
    server.release();
    robot.waitUntil([] { return player().findAllItemCount(kWoodenBox) == 0; });
    robot.waitUntil([] { return !Dialog::state().modal; });
}

TEST_F(CharacterJourney, APurchaseOfTheShopArrivesInTheBagAndAFailedOneSaysSo) {
    // 6000 copper pays for one good at 5000 and leaves 1000, too little for a second.
    enter(veteran().withEmptyBags().withCopper(6000));
    openWindow();
    // The window waits for the goods behind the waiting dialog.
    server.withholdNext<SHOP_ListRequest>();
    robot.tap(*RoleInfo::inst->bag->shopButton).waitFor(strings::sys_pleaseWaiting);
    server.release();
    robot.waitFor(Target::of<ShopLayer>()).wait(1);
    EXPECT_FALSE(Dialog::state().modal);
    EXPECT_EQ(ShopLayer::inst->pageview()->getPageCount(), 2);
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_38).control, ShopLayer::inst->goods(2));
    // Each good shows its own price, and its stack count even when it is one.
    EXPECT_TRUE(robot.sees(Target("5000").in(*ShopLayer::inst->goods(1))));
    EXPECT_TRUE(robot.sees(Target("1").in(*ShopLayer::inst->goods(1))));
    EXPECT_TRUE(robot.sees(Target("8000").in(*ShopLayer::inst->goods(4))));
    robot.screenshot("shop");
    robot.tap(*ShopLayer::inst->goods(2)).waitFor("购买").screenshot("shop_tip").tap("购买");
    robot.waitUntil([] { return player().findAllItemCount(46) == 1; });
    EXPECT_EQ(player().money, 1000);
    // The second good is position 1 in the request, since the server counts from 0.
    EXPECT_EQ(server.lastRequest<SHOP_BuyRequest>().position, 1);

    // What costs more than is left shows it, and is not asked for.
    robot.tap(*ShopLayer::inst->goods(1)).tap("购买").waitFor(Target::containing("铜钱不足"));
    robot.screenshot("shop_short").tap("取 消");
    // Still the one request of the purchase above: the shortage is found on the client, and the
    // server isn't asked.
    EXPECT_EQ(server.requests<SHOP_BuyRequest>().size(), 1U);

    // A response with nothing but default values is taken as a refused purchase. It is pushed
    // unasked, so no second purchase is needed.
    server.push(SHOP_BuyResponse{});
    robot.waitFor("购买失败").wait(2);
    robot.drag(*ShopLayer::inst->pageview()->pageview, {-300, 0}).wait(1).screenshot("shop_page2");
}

TEST_F(CharacterJourney, ARenameCardEndsInANewName) {
    enter(veteran().withEmptyBags().withItem(kRenameCard, 2).withPremium(100));
    openWindow();
    tapItem(kRenameCard);
    robot.tap("使用").waitFor(Target::of<RenameDialog>());
    EXPECT_EQ(RenameDialog::inst->con->opacity(), 0) << "the window stays as it was around the dialog";
    robot.type(*RenameDialog::inst->changeNameEdit, "x").pressReturn();
    // One character is below the lower bound of two; the name typed next has five and so sits on
    // the upper bound.
    robot.tap("确 定").waitFor("名字需为2到5个字");
    robot.type(*RenameDialog::inst->changeNameEdit, "太乙救苦尊").pressReturn().screenshot("rename");
    robot.tap("确 定").waitFor(Target::containing("确定改名为“太乙救苦尊”吗")).screenshot("rename_price");
    // The rename dialog behind has a button with the same label, so the tap is limited to the
    // confirmation.
    robot.tap(Target("确 定").in(Target::of<Confirm>())).waitFor("改名成功");
    EXPECT_EQ(player().name, "太乙救苦尊");
    EXPECT_TRUE(robot.sees(Target("太乙救苦尊").in(Target::of<RoleTabs>())));
    robot.wait(1).screenshot("renamed");
    // Five wide characters fit the role's tab, and the heading between the party button and the VIP badge.
    const Node& tabName = robot.find(Target("太乙救苦尊").in(Target::of<RoleTabs>()));
    const Rect tab = tabName.parent()->worldBounds();
    EXPECT_GE(tabName.worldBounds().left(), tab.left());
    EXPECT_LE(tabName.worldBounds().right(), tab.right());
    // A cast to a reference throws std::bad_cast on another type, so teamBtn is not read from a
    // wrong node.
    auto& panel = dynamic_cast<RolePanel&>(robot.find(Target::of<RolePanel>()));
    const Rect heading = robot.find(Target("太乙救苦尊").in(Target(panel))).worldBounds();
    EXPECT_GT(heading.left(), panel.teamBtn->worldBounds().right()) << "the heading runs over the party button";
    EXPECT_LT(heading.right(), robot.find(Target::of<QVipLabel>().in(Target(panel))).worldBounds().left());
    EXPECT_FALSE(robot.sees(Target::of<RenameDialog>()));
    // Of the 2 cards one is spent; the refused one-character name cost none.
    EXPECT_EQ(player().findAllItemCount(kRenameCard), 1);

    // The name confirmed is the one taken, also when the dialog is gone by the time the server agrees.
    robot.wait(2);
    tapItem(kRenameCard);
    robot.tap("使用").waitFor(Target::of<RenameDialog>());
    robot.type(*RenameDialog::inst->changeNameEdit, "云中子").pressReturn();
    robot.tap("确 定").waitFor(Target::containing("确定改名为“云中子”吗"));
    // Closes the rename dialog while the confirmation is still open, so the name has to come from
    // the confirmation and not from the edit field.
    RenameDialog::inst->popClose();
    robot.tap(Target("确 定").in(Target::of<Confirm>())).waitFor("改名成功");
    EXPECT_EQ(player().name, "云中子");
}

}  // namespace
}  // namespace velmoran

/*
 * Checks the widgets that several screens share, such as the bag grid, the currency bar, the role
 * tabs and the dialogs for a missing currency, on bare windows and layers. The tests change the
 * role from outside, by a grant on the server or by a change to the player and a signal, and then
 * look at what the widgets show.
 */
#include "model/badges.h"
#include "model/game_function.h"
#include "model/signals.h"
#include "server/role/gains.h"
#include "server/role/records.h"
#include "shell/shell.h"
#include "shell/tips/tip_floater.h"
#include "shell/widgets/currency_bar.h"
#include "shell/widgets/item_grids.h"
#include "shell/widgets/role_tabs.h"
#include "shell/widgets/shortage.h"
#include "support/journey.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr int32_t kGoldChest = 403;
constexpr int32_t kZhangFei = 62;
constexpr int32_t kZhaoYun = 63;
constexpr int32_t kDiaoChan = 169;

class SharedWidgets : public Journey {
protected:
    SharedWidgets() : Journey("tips") {
        // The client comes first, because the route is added to the shell that it brings.
        // enterHub() then finds a plain layer as its hub.
        makeClient();
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{70, 110, 140}); });
    }
};

TEST_F(SharedWidgets, BagAndPurseFollowAGain) {
    enterHub(veteran().withEmptyBags().withCopper(500).withPremium(80));
    QWindow& window = pushUI(make<QWindow>("背包"));
    PlayerBagGrid& bag = window.add<PlayerBagGrid>().at(window.middle() + Point{170, 0});
    window.add<RoleTabs>(420, RoleTabsOptions{.upgradeMarks = true, .spareTab = "未穿戴"}).at(90, 260, ANCHOR_CENTER);
    const server::Prize prize{.copper = 12000, .items = {{kGoldChest, 2}}, .companions = {kZhaoYun}};
    window.add<PrizeGrid>(prizesOf(server::showPrize<int8_t>(prize)), 7).at(280, 200);
    window.add<CurrencyBar>(CurrencyBarOptions{.named = true, .columns = 1}).at(180, 470);
    pushUI(make<CurrencyBar>());
    // Nothing is in the bag yet, so what the first cell holds later comes from the grant.
    EXPECT_FALSE(bag.itemAt(1));

    onServer([](server::Call& call) { server::grant(call, {.copper = 120000, .items = {{kGoldChest, 3}}}); });
    // 500 and 120000 make 120500 copper, shortened to 12万, as 万 is 10000. One text is the plain
    // bar's, the other the named bar's.
    robot.waitFor("12万").waitFor("铜钱：12万").wait(3).screenshot("shared_widgets");
    EXPECT_EQ(bag.getCell(1)->count(), 3);
    EXPECT_EQ(bag.itemAt(1)->itemId, kGoldChest);
    EXPECT_FALSE(bag.getCell(player().getBagSize() + 1)->opened());

    robot.tap(Target(getHeadResName(kZhaoYun)).in(Target::of<PrizeGrid>()));
    EXPECT_TRUE(robot.sees(Target("赵云").in(Target::of<TipFloater>())));
}

TEST_F(SharedWidgets, RoleTabsKeepTheirRoleWhenTheTeamChanges) {
    enterHub(veteran().withCompanions({kZhangFei, kZhaoYun, kDiaoChan}));
    RoleTabs& tabs = pushUI(make<QLayer>()).add<RoleTabs>(500, RoleTabsOptions{.sorted = false}).centered();
    std::vector<std::string> chosen;
    tabs.onRoleSelected = [&] { chosen.push_back(tabs.role().name); };
    // Deletes before it signals, so that the tabs find the companion gone when they hear of it.
    // The name must be that of a present companion, as the result of the search is dereferenced.
    const auto dismiss = [&](const std::string& name) {
        player().deletePetId(findBy(player().pets, name, &Pet::name)->id);
        signals().formation.emit();
    };

    robot.tap(Target("貂蝉").in(tabs));
    dismiss("张飞");
    // The role itself is at 0 and the companions follow unsorted, so 貂蝉 moves from 3 to 2 and
    // stays chosen without a call.
    EXPECT_EQ(tabs.roleIndex(), 2);
    dismiss("貂蝉");
    EXPECT_THAT(chosen, testing::ElementsAre("貂蝉", "赵云"));
}

TEST_F(SharedWidgets, ShortagesLeadOnWhereThereIsAWay) {
    enterHub(newRole());
    shell().routes.add<route::MoneyTree>([] { return make<QDialog>("摇钱树"); });
    shell().routes.add<route::VipIntro>([] { return make<QDialog>("VIP特权"); });

    Dialog::showTongbi();
    robot.wait(1).screenshot("no_copper").tap(strings::sys_ok).waitFor("摇钱树功能还未开放！");
    gameFunction().openFunction(FUNCTION_YAOQIANSHU);
    Dialog::showTongbi();
    robot.tap(strings::sys_ok).waitFor("摇钱树").tap(Target::of<QButtonClose>());

    int taps = 0;
    QButtonGreen& under = pushUI(make<QLayer>()).add<QButtonGreen>("下界").at(100, 100);
    under.onClicked = [&] { ++taps; };
    for (const bool claimed : {false, true}) {
        badges().setFirstShown(claimed);
        Dialog::showTianbi();
        // The button's centre lies at this point, under the popup, so a tap that fell through
        // would be counted.
        robot.wait(2).waitFor(claimed ? Resource::RES_LVBU : Resource::RES_CHANGE).tapAt({100, 100});
        EXPECT_EQ(taps, 0) << "the popup holds the screen under it";
        robot.screenshot(claimed ? "no_premium" : "no_premium_first");
        // Waits for the text to go, so that the next round cannot take this popup for its own.
        robot.tap(Target::of<QButtonClose>()).waitUntilGone("主人！天币不够啦！");
    }

    Dialog::openVIPConfirm("VIP3开启");
    robot.tap(strings::sys_lookVip).waitFor("VIP特权");
}

}  // namespace
}  // namespace velmoran

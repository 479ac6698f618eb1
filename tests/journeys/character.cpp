#include "features/growth/role_info/role_info.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/layer.h"

namespace velmoran {
namespace {

constexpr int32_t kSword = 47;  // for job 2, worn in slot 2
constexpr int kWeaponSlot = 2;

class CharacterJourney : public Journey {
protected:
    CharacterJourney() : Journey("character") {}

    void enter(const RoleBuilder& role) {
        makeClient();
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{60, 90, 120}); });
        enterHub(role);
    }

    RoleInfo& openWindow(route::RoleInfo route = {}) {
        open(route);
        robot.waitFor(Target::of<RoleInfo>()).wait(1);
        return *RoleInfo::inst;
    }

    Node& bagCell(int index) { return *RoleInfo::inst->bag->pageview->getCell(index); }
    Node& slot(int slot) { return *RoleInfo::inst->panel->equips[static_cast<size_t>(slot - 1)]; }
};

TEST_F(CharacterJourney, APiecePutOnFillsItsSlotAndRaisesThePowerAndTakenOffReturnsToTheBag) {
    enter(veteran().withJob(2).withGear(0).withEmptyBags().withItem(kSword));
    openWindow();
    const int power = static_cast<int>(player().getFightPower());
    robot.screenshot("window");
    robot.tap(bagCell(1)).waitFor("装备").screenshot("bag_tip").tap("装备");
    robot.waitUntil([] { return player().items[1] && player().items[1]->isHave; });
    EXPECT_TRUE(player().itemBag.empty());
    robot.waitUntil([&] { return static_cast<int>(player().getFightPower()) > power; });
    EXPECT_TRUE(robot.sees(std::to_string(static_cast<int>(player().getFightPower()))));
    robot.wait(0.3).screenshot("put_on");

    robot.tap(slot(kWeaponSlot)).waitFor("卸下").screenshot("slot_tip").tap("卸下");
    robot.waitUntil([] { return player().itemBag.size() == 1; });
    EXPECT_FALSE(player().items[1] && player().items[1]->isHave);
    EXPECT_EQ(player().itemBag.front()->itemId, kSword);
    EXPECT_FALSE(Dialog::state().modal);
}

}  // namespace
}  // namespace velmoran

#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/enhance_panel.h"
#include "model/equip_upgrade_data.h"
#include "protocol/equipment.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/check_box.h"
#include "ui/popups/confirm.h"

namespace velmoran {
namespace {

constexpr int kWeaponSlot = 2;
constexpr int32_t kStarterSword = 47;  // for job 2

class WorkshopJourney : public Journey {
protected:
    WorkshopJourney() : Journey("workshop") {}

    Enhance& openWorkshop() {
        robot.tap(Resource::RES_HOME_ZHUANGBEI);
        robot.waitFor(Target::of<Enhance>()).wait(1);
        return *Enhance::inst;
    }

    EnhancePanel& enhancePanel() {
        robot.waitUntil([] { return Enhance::inst && Enhance::inst->panelOf<EnhancePanel>(); });
        return *Enhance::inst->panelOf<EnhancePanel>();
    }

    const ItemPtr& weapon() const { return player().items[kWeaponSlot - 1]; }
};

TEST_F(WorkshopJourney, AFreeSlotIsBoughtAndEnhancedUpToTheRolesLevelWithTheCoolDownPaidOff) {
    enterHub(veteran().withJob(2).withLevel(12).withVip(0).withGear(0).withCopper(200000).withPremium(100));
    openWorkshop();
    robot.screenshot("free_slot");
    robot.tap("青锋剑").waitFor("立即购买").screenshot("starter_gear");
    robot.tap("立即购买");
    robot.waitUntil([&] { return weapon() && weapon()->isHave; });
    EXPECT_EQ(weapon()->itemId, kStarterSword);
    EXPECT_EQ(player().money, 190000);
    EXPECT_EQ(server.lastRequest<EQUIPMENT_BuyRequest>().part, kWeaponSlot - 1);
    enhancePanel();
    robot.waitUntil([&] { return equipUpgradeData().equipId == weapon()->id; });
    robot.wait(0.5).screenshot("enhance_panel");

    bool paidOff = false;
    for (int tries = 0; tries < 40 && weapon()->level < 12; ++tries) {
        const size_t asked = server.requests<EQUIPMENT_UpgradeRequest>().size();
        const int level = weapon()->level;
        robot.tap(*enhancePanel().enhanceBtn);
        if (Dialog::isConfirmUp()) {
            if (!paidOff) robot.screenshot("pay_off_cool_down");
            robot.tap("确 定");
            paidOff = true;
        }
        robot.waitUntil([&] { return server.requests<EQUIPMENT_UpgradeRequest>().size() > asked; });
        robot.waitUntil([&] { return !Dialog::state().modal; }).wait(2.5);
        EXPECT_GE(weapon()->level, level);
    }
    EXPECT_EQ(weapon()->level, 12);
    EXPECT_TRUE(paidOff);
    EXPECT_LT(player().currency, 100);
    EXPECT_TRUE(robot.sees("强化+12"));
    robot.screenshot("enhanced");

    const size_t sent = server.requests<EQUIPMENT_UpgradeRequest>().size();
    robot.tap(*enhancePanel().enhanceBtn).waitFor("装备强化等级不能超过角色等级。");
    EXPECT_EQ(server.requests<EQUIPMENT_UpgradeRequest>().size(), sent);
}

TEST_F(WorkshopJourney, APaidOffCoolDownStaysToPayWhenTheCopperStopsTheEnhancement) {
    enterHub(veteran().withVip(0).withCopper(1000));
    openWorkshop();
    const ItemPtr piece = Enhance::inst->selectedPiece();
    robot.waitUntil([&] { return equipUpgradeData().equipId == piece->id; });
    server.push(EQUIPMENT_UpgradeInfoResponse{.equipId = piece->id, .prob = 50, .cd = 900, .cost = 24500});
    robot.waitUntil([] { return Enhance::inst->settings.needToClearCD; });

    robot.tap(*enhancePanel().enhanceBtn).waitFor(Target::containing("清除冷却")).tap("确 定");
    robot.waitFor(strings::sys_notEnoughTongbi).screenshot("no_copper");
    EXPECT_TRUE(server.requests<EQUIPMENT_UpgradeRequest>().empty());
    EXPECT_TRUE(Enhance::inst->settings.needToClearCD);
    robot.tap("取 消");
    robot.tap(*enhancePanel().enhanceBtn).waitFor(Target::containing("清除冷却"));
}

TEST_F(WorkshopJourney, AnEnhancementWhoseWindowClosesBeforeTheReplyStillLandsOnItsPiece) {
    enterHub(veteran());
    openWorkshop();
    const ItemPtr piece = Enhance::inst->selectedPiece();
    const int level = piece->level;
    robot.waitUntil([&] { return equipUpgradeData().equipId == piece->id; });
    robot.tap(Target::of<QCheckBox>());
    server.withholdNext<EQUIPMENT_UpgradeResponse>();
    robot.tap(*enhancePanel().enhanceBtn);
    robot.waitUntil([&] { return !server.requests<EQUIPMENT_UpgradeRequest>().empty(); });
    robot.waitUntil([] { return !Dialog::state().modal; }, 40);
    robot.tap(*Enhance::inst->backButton).waitUntilGone(Target::of<Enhance>());

    const int32_t companion = player().getSortPets().front();
    open(route::Enhance{.role = companion, .slot = kWeaponSlot});
    robot.waitFor(Target::of<Enhance>()).wait(1);
    const ItemPtr shown = Enhance::inst->selectedPiece();
    const int shownLevel = shown->level;
    server.release();
    robot.waitUntil([&] { return piece->level > level; });
    EXPECT_EQ(shown->level, shownLevel);
    EXPECT_EQ(Enhance::inst->selectedPiece(), shown);
    robot.screenshot("late_reply");
}

}  // namespace
}  // namespace velmoran

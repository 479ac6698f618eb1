/*
 * Plays through the equipment workshop: buying, enhancing, compounding, and inlaying and
 * synthesising gems. Tests enter the hub as a prepared role, open the window by a tap or a route,
 * and compare three things: the requests the server got, the player's items, and what the window
 * shows. The window swaps its panels as it goes, so the fixture's helpers wait for the wanted
 * panel and fetch it anew. Several tests hold a reply back, change what is on screen, and then
 * release it, to see that it reaches the piece it was meant for.
 */
#include "content/res_names.h"
#include "features/growth/workshop/compound_panel.h"
#include "features/growth/workshop/design_map_panel.h"
#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/enhance_panel.h"
#include "features/growth/workshop/gem_synthesis.h"
#include "features/growth/workshop/inlay_panel.h"
#include "features/growth/workshop/workshop_cells.h"
#include "features/story/chapter_map/stage_ui.h"
#include "model/badges.h"
#include "model/equip_upgrade_data.h"
#include "protocol/compound.h"
#include "protocol/equipment.h"
#include "protocol/gem.h"
#include "server/role/gains.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/bag/bag_grid.h"
#include "ui/bag/button_panel.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/list.h"
#include "ui/popups/confirm.h"
#include "ui/role_items.h"

namespace velmoran {
namespace {

// Slots count from 1, while the list of worn items and the part in a buying request count from 0:
// the weapon in slot 2 is items[1].
constexpr int kNeckSlot = 1;
constexpr int kWeaponSlot = 2;
constexpr int kHatSlot = 4;
constexpr int32_t kStarterSword = 47;  // for job 2
constexpr int32_t kIronHat = 40;
constexpr int32_t kIceHat = 1403;  // what the iron hat is compounded into
constexpr int32_t kIceHatDesign = 2403;
constexpr int32_t kVioletHatDesign = 2404;  // makes a hat of level 30 of the ice hat
constexpr int32_t kIronOre = 301;           // 3 for the ice hat
constexpr int32_t kIceCrystal = 315;        // 2 for the ice hat
constexpr int32_t kChisel = 325;
// Five of these make one of the next level, which the counts in the gem tests below rest on.
constexpr int32_t kLifeGem1 = 642;
constexpr int32_t kLifeGem2 = 643;

// Wraps the window in helpers that wait before they return, since panels are put up and replaced
// while the game runs.
class WorkshopJourney : public Journey {
protected:
    WorkshopJourney() : Journey("workshop") {}

    // Takes the way through the hub's icon, so the hub must be on screen. The reference holds
    // until the window closes.
    Enhance& openWorkshop() {
        robot.tap(Resource::RES_HOME_ZHUANGBEI);
        robot.waitFor(Target::of<Enhance>()).wait(1);
        return *Enhance::inst;
    }

    // Fetch the panel again after anything that may replace it: the reference belongs to the panel
    // that is up now.
    EnhancePanel& enhancePanel() {
        robot.waitUntil([] { return Enhance::inst && Enhance::inst->panelOf<EnhancePanel>(); });
        return *Enhance::inst->panelOf<EnhancePanel>();
    }

    // Returns the slot's own pointer, so repeated calls follow whatever piece lies there. Copy it
    // into an ItemPtr to hold on to one piece.
    const ItemPtr& weapon() const { return player().items[kWeaponSlot - 1]; }
    // The slot must be 1 or more: 0 would turn into a huge index after the cast.
    const ItemPtr& worn(int slot) const { return player().items[static_cast<size_t>(slot - 1)]; }

    // Asks for the window before its panel, so it can also be called while the window is still
    // coming up.
    template <class Panel>
    Panel& panel() {
        robot.waitUntil([] { return Enhance::inst && Enhance::inst->panelOf<Panel>(); });
        return *Enhance::inst->panelOf<Panel>();
    }

    // Goes by the route and not by taps, so it works from other scenes than the hub as well.
    void openOn(route::Enhance::Panel panel, RoleId role, int slot) {
        open(route::Enhance{.panel = panel, .role = role, .slot = slot});
        robot.waitFor(Target::of<Enhance>()).wait(1);
    }

    static int gems(int32_t itemId) {
        const ItemPtr stack = player().findStoneItemId(itemId);
        // No stack at all counts as 0, so callers can compare the number without a null test.
        return stack ? stack->count : 0;
    }

    // Waits until the window is gone; otherwise the next wait for a window could be met by the one
    // just closing.
    void close() { robot.tap(*Enhance::inst->backButton).waitUntilGone(Target::of<Enhance>()); }
};

// Follows one weapon from purchase to the role's level. Level 12 sets the ceiling, and the 100 of
// premium currency are there to pay off the cool-down.
TEST_F(WorkshopJourney, AFreeSlotIsBoughtAndEnhancedUpToTheRolesLevelWithTheCoolDownPaidOff) {
    enterHub(
        veteran().withJob(2).withLevel(12).withVip(0).withGear(0).withEmptyBags().withCopper(200000).withPremium(100));
    openWorkshop();
    robot.screenshot("free_slot");
    robot.tap("青锋剑").waitFor("立即购买").screenshot("starter_gear");
    robot.tap("立即购买");
    // Both tests are needed: the slot may be empty, or hold a piece that is shown but not yet
    // owned.
    robot.waitUntil([&] { return weapon() && weapon()->isHave; });
    EXPECT_EQ(weapon()->itemId, kStarterSword);
    // The sword costs 10000: 200000 less 10000 leaves 190000.
    EXPECT_EQ(player().money, 190000);
    EXPECT_EQ(server.lastRequest<EQUIPMENT_BuyRequest>().part, kWeaponSlot - 1);
    enhancePanel();
    // The panel's figures are of use only once the upgrade data speaks of the new weapon, so the
    // cost is read after this.
    robot.waitUntil([&] { return equipUpgradeData().equipId == weapon()->id; });
    robot.wait(0.5).screenshot("enhance_panel");
    EXPECT_TRUE(robot.sees("铜钱: 900")) << "the cost stands after its currency's name and a colon";

    bool paidOff = false;
    // An attempt may leave the level as it was, so the loop runs until level 12 and stops after 40
    // attempts at the latest.
    for (int tries = 0; tries < 40 && weapon()->level < 12; ++tries) {
        // Counted before the tap, so that the wait below notices this attempt's request and not an
        // earlier one.
        const size_t asked = server.requests<EQUIPMENT_UpgradeRequest>().size();
        const int level = weapon()->level;
        robot.tap(*enhancePanel().enhanceBtn);
        // The question comes up only while a cool-down is left to pay, so it is looked for on each
        // attempt and photographed just the first time.
        if (Dialog::isConfirmUp()) {
            if (!paidOff) robot.screenshot("pay_off_cool_down");
            robot.tap("确 定");
            paidOff = true;
        }
        robot.waitUntil([&] { return server.requests<EQUIPMENT_UpgradeRequest>().size() > asked; });
        // The modal state has to end first, and then a pause lets the panel come to rest before
        // the next tap.
        robot.waitUntil([&] { return !Dialog::state().modal; }).wait(2.5);
        EXPECT_GE(weapon()->level, level);
    }
    EXPECT_EQ(weapon()->level, 12);
    EXPECT_TRUE(paidOff);
    // Shows that paying off took premium currency, whatever the amount was.
    EXPECT_LT(player().currency, 100);
    EXPECT_TRUE(robot.sees("强化+12"));
    robot.screenshot("enhanced");

    // At the role's level the client refuses by itself: the notice appears and the number of
    // requests stays the same.
    const size_t sent = server.requests<EQUIPMENT_UpgradeRequest>().size();
    robot.tap(*enhancePanel().enhanceBtn).waitFor("装备强化等级不能超过角色等级。");
    EXPECT_EQ(server.requests<EQUIPMENT_UpgradeRequest>().size(), sent);

    // From the empty bag back to the player, on the piece that is worn.
    close();
    open(route::Enhance{.role = kSpareBagRole});
    robot.waitFor("背包里没有闲置的装备");
    close();
    open(route::Enhance{.role = kPlayerRole});
    robot.waitFor(Target::of<Enhance>());
    // No slot was named in the route. The weapon is the one piece this role owns, so the window
    // has to choose its row.
    EXPECT_EQ(Enhance::inst->selectedRow(), kWeaponSlot);
    EXPECT_TRUE(enhancePanel().pieceId() == weapon()->id);
}

// The cool-down is confirmed first and the copper is checked after that. The refusal must not
// leave the cool-down marked as paid.
TEST_F(WorkshopJourney, APaidOffCoolDownStaysToPayWhenTheCopperStopsTheEnhancement) {
    enterHub(veteran().withVip(0).withCopper(1000));
    openWorkshop();
    const ItemPtr piece = Enhance::inst->selectedPiece();
    // Waits for the server's own data first, so that it cannot arrive later and overwrite the
    // values pushed next.
    robot.waitUntil([&] { return equipUpgradeData().equipId == piece->id; });
    // The cost of 24500 is far above the 1000 copper of this role, and the cool-down makes the
    // window ask about paying.
    server.push(EQUIPMENT_UpgradeInfoResponse{.equipId = piece->id, .prob = 50, .cd = 900, .cost = 24500});
    robot.waitUntil([] { return Enhance::inst->settings.needToClearCD; });

    robot.tap(*enhancePanel().enhanceBtn).waitFor(Target::containing("清除冷却")).tap("确 定");
    robot.waitFor(strings::sys_notEnoughTongbi).screenshot("no_copper");
    // Nothing was sent, so nothing was paid either; the flag below and the second question agree
    // with that.
    EXPECT_TRUE(server.requests<EQUIPMENT_UpgradeRequest>().empty());
    EXPECT_TRUE(Enhance::inst->settings.needToClearCD);
    robot.tap("取 消");
    robot.tap(*enhancePanel().enhanceBtn).waitFor(Target::containing("清除冷却"));
}

// The reply comes when the window already shows the same slot of another role, so it must be
// matched by its own contents and not by the selection.
TEST_F(WorkshopJourney, AStarterPieceBoughtForACompanionGoesToThemWhenTheReplyComesLate) {
    enterHub(veteran().withJob(2).withGear(0).withCopper(200000));
    const RoleId companion = player().getSortPets().front();
    openOn(route::Enhance::PANEL_ENHANCE, companion, kWeaponSlot);
    robot.waitFor("立即购买");
    server.withholdNext<EQUIPMENT_BuyResponse>();
    robot.tap("立即购买");
    robot.waitUntil([&] { return !server.requests<EQUIPMENT_BuyRequest>().empty(); });
    EXPECT_EQ(server.lastRequest<EQUIPMENT_BuyRequest>().role, companion);
    // The waiting dialog takes its time to give up, so this wait is allowed 40 seconds. Until then
    // the window could not be closed by a tap.
    robot.waitUntil([] { return !Dialog::state().modal; }, 40);
    close();
    openOn(route::Enhance::PANEL_ENHANCE, kPlayerRole, kWeaponSlot);

    server.release();
    const AbstractUnit& theirs = *player().findRole(companion);
    // The companion's slot may still be empty, so the pointer is tested before the flag.
    robot.waitUntil([&] { return theirs.items[kWeaponSlot - 1] && theirs.items[kWeaponSlot - 1]->isHave; });
    EXPECT_FALSE(weapon()->isHave);
    EXPECT_EQ(Enhance::inst->selectedRole(), kPlayerRole);
    // The player's own slot still offers its purchase: the late reply neither filled it nor moved
    // the selection.
    EXPECT_TRUE(robot.sees("立即购买"));
}

TEST_F(WorkshopJourney, AnEnhancementWhoseWindowClosesBeforeTheReplyStillLandsOnItsPiece) {
    enterHub(veteran());
    openWorkshop();
    // A shared pointer to the piece itself, so its level can be read after the window and the
    // selection are gone.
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
    // Opens the window on a companion's weapon, so a reply applied to the selected piece would
    // show up as a wrong level there.
    open(route::Enhance{.role = companion, .slot = kWeaponSlot});
    robot.waitFor(Target::of<Enhance>()).wait(1);
    const ItemPtr shown = Enhance::inst->selectedPiece();
    const int shownLevel = shown->level;
    server.release();
    robot.waitUntil([&] { return piece->level > level; });
    EXPECT_EQ(shown->level, shownLevel);
    // Compares the pointers: the reply must not swap the shown piece for another object either.
    EXPECT_EQ(Enhance::inst->selectedPiece(), shown);
    robot.screenshot("late_reply");
}

// The role holds the map for the ice hat and its 3 ore, but no ice crystal. That gives both
// searches: the neck piece lacks a map, and the hat lacks a material.
TEST_F(WorkshopJourney, ADesignMapIsSoughtInTheEliteStagesAndAMaterialInItsStageWhoseHintLeadsBackToTheCompound) {
    enterHub(
        veteran().withJob(2).withLevel(30).withGear(10).withEmptyBags().withItem(kIceHatDesign).withItem(kIronOre, 3));
    openWorkshop();
    robot.tap("装备合成").waitFor(Target::containing("亲，还没有合成图纸呢！"));
    // The window stands on the neck slot, so that is the piece whose map is asked for.
    EXPECT_EQ(server.lastRequest<EQUIPMENT_DesignInfoRequest>().itemId, worn(kNeckSlot)->itemId);
    robot.wait(0.5).screenshot("no_design_map");
    robot.tap("寻找");
    waitForScene(SCENE_ID_STAGE_ELITE);
    robot.wait(0.5).screenshot("design_map_stage");

    openOn(route::Enhance::PANEL_COMB, kPlayerRole, kHatSlot);
    CompoundPanel& compound = panel<CompoundPanel>();
    // The ore is complete at 3 of 3, while the crystal stands at 0 of 2, and so it is the one to
    // look for.
    EXPECT_TRUE(robot.sees("3/3"));
    EXPECT_TRUE(robot.sees("0/2"));
    robot.wait(0.5).screenshot("compound");
    // The third material is the crystal; the hint in its stage shows the same 0/2.
    robot.tap(*compound.material(3)).waitFor("寻找").screenshot("material_tip").tap("寻找");
    waitForScene(SCENE_ID_STAGE);
    robot.waitFor("0/2").wait(0.5).screenshot("material_hint");

    // The hint carries the icon of the piece being made up, and tapping it leads back to that
    // piece's compound panel.
    robot.tap(getItemResName(worn(kHatSlot)->iconId));
    robot.waitUntil([] { return Enhance::inst && Enhance::inst->panelOf<CompoundPanel>(); });
    EXPECT_EQ(Enhance::inst->selectedPiece(), worn(kHatSlot));
    // Over the map it fades in, as it does from the role window's tips.
    EXPECT_LT(Enhance::inst->opacity(), 255);
    robot.wait(1).screenshot("back_to_compound");
    EXPECT_EQ(Enhance::inst->opacity(), 255);
    close();

    // Granted on the server, so the count has to reach the client as news; the wait for 2/2 below
    // depends on it.
    onServer([](server::Call& call) { server::grant(call, {.items = {{kIceCrystal, 2}}}); });
    openOn(route::Enhance::PANEL_COMB, kPlayerRole, kHatSlot);
    robot.waitFor("2/2");
    robot.tap(*panel<CompoundPanel>().comBtn);
    // The slot is read anew on each check, as the finished hat takes the place of the iron one.
    robot.waitUntil([&] { return worn(kHatSlot)->itemId == kIceHat; });
    robot.waitUntil([] { return !Dialog::state().modal; });
    // The 3 ore and the map are used up. The panel then changes to enhancement, with the new hat
    // still selected.
    EXPECT_EQ(player().findAllItemCount(kIronOre), 0);
    EXPECT_EQ(player().findAllItemCount(kIceHatDesign), 0);
    EXPECT_EQ(Enhance::inst->selectedPiece(), worn(kHatSlot));
    EXPECT_TRUE(Enhance::inst->panelOf<EnhancePanel>());
    robot.wait(1).screenshot("compounded");
}

// The tip was opened from a panel that is replaced while the tip is up, so it must not depend on
// that panel staying alive.
TEST_F(WorkshopJourney, AMaterialTipOutlivesTheCompoundPanelThatGainsReplace) {
    enterHub(
        veteran().withJob(2).withLevel(30).withGear(10).withEmptyBags().withItem(kIceHatDesign).withItem(kIronOre, 3));
    openOn(route::Enhance::PANEL_COMB, kPlayerRole, kHatSlot);
    robot.waitFor("0/2");
    robot.tap(*panel<CompoundPanel>().material(3)).waitFor("寻找");
    // As many gains as confirm a compound: the panel goes, and the tip stays up.
    for (int gain = 0; gain < 3; ++gain) {
        // One crystal per call, so the client gets three gains one after another and not a single
        // gain of three.
        onServer([](server::Call& call) { server::grant(call, {.items = {{kIceCrystal, 1}}}); });
    }
    // Used for its wait: once the enhance panel is there, the compound panel has been replaced.
    panel<EnhancePanel>();
    EXPECT_TRUE(robot.sees("寻找"));
    // A tap away from the tip closes it, and the last check makes sure that the window below
    // stays.
    robot.tapAt({40, 40}).wait(0.5);
    EXPECT_FALSE(robot.sees("寻找"));
    EXPECT_TRUE(Enhance::inst);
}

// The same compound for a piece that nobody wears. The route names it by its id, as the bag has no
// slots to go by.
TEST_F(WorkshopJourney, APieceOfTheBagIsCompoundedWhereItLies) {
    enterHub(veteran()
                 .withJob(2)
                 .withLevel(30)
                 .withEmptyBags()
                 .withItem(kIronHat)
                 .withItem(kIceHatDesign)
                 .withItem(kIronOre, 3)
                 .withItem(kIceCrystal, 2));
    const ItemPtr spare = player().gameAnEquipBag().front();
    open(route::Enhance{.panel = route::Enhance::PANEL_COMB, .role = kSpareBagRole, .pieceId = spare->id});
    robot.waitFor(Target::of<Enhance>()).waitFor("2/2");
    robot.tap(*panel<CompoundPanel>().comBtn);
    robot.waitUntil([] { return Enhance::inst->panelOf<EnhancePanel>(); });
    robot.waitUntil([] { return !Dialog::state().modal; });
    // Still one piece: the result replaced the iron hat and was not added beside it. This stops
    // the test if the bag is empty, since front() would then be undefined.
    ASSERT_EQ(player().gameAnEquipBag().size(), 1u);
    const ItemPtr made = player().gameAnEquipBag().front();
    EXPECT_EQ(made->itemId, kIceHat);
    EXPECT_EQ(Enhance::inst->selectedPiece(), made);
    EXPECT_TRUE(robot.sees("寒冰冠"));
    robot.wait(1).screenshot("spare_compounded");
}

TEST_F(WorkshopJourney, BelowTheVipLevelThatFillsMaterialsACompoundWithoutThemCannotBeMade) {
    // The map is there and the materials are not, so the VIP level alone decides whether the
    // compound could go ahead.
    enterHub(veteran().withJob(2).withLevel(30).withVip(0).withGear(10).withEmptyBags().withItem(kIceHatDesign));
    openOn(route::Enhance::PANEL_COMB, kPlayerRole, kHatSlot);
    robot.waitFor("材料不足，点击所需材料去寻找吧").waitFor("0/3");
    EXPECT_TRUE(robot.sees("VIP5可用天币补齐材料"));
    EXPECT_FALSE(panel<CompoundPanel>().comBtn->enabled());
    robot.wait(0.5).screenshot("compound_short");
    // The button is tapped though it is disabled, to prove that no request goes out and not just
    // that it looks inactive.
    robot.tap(*panel<CompoundPanel>().comBtn).wait(1);
    EXPECT_TRUE(server.requests<GAMEITEM_MakeRequest>().empty());
}

// The map makes a hat of level 30 and the role is at 24, so the result could not be worn.
TEST_F(WorkshopJourney, AMapHeldForAPieceTooHighToWearLeadsToTheEnhancePanel) {
    enterHub(veteran().withJob(2).withLevel(24).withGear(20).withEmptyBags().withItem(kVioletHatDesign));
    openOn(route::Enhance::PANEL_ENHANCE, kPlayerRole, kHatSlot);
    robot.tap("装备合成").waitFor("合成后的装备您将无法穿戴。");
    EXPECT_TRUE(panel<EnhancePanel>().pieceId() == worn(kHatSlot)->id);
    // Neither the map's data nor the compound's is asked for: the client turns the tap down on its
    // own.
    EXPECT_TRUE(server.requests<EQUIPMENT_DesignInfoRequest>().empty());
    EXPECT_TRUE(server.requests<GAMEITEM_MakeInfoRequest>().empty());
}

// One socket goes through its whole life: locked, opened with a chisel, filled, raised a level and
// emptied again.
TEST_F(WorkshopJourney, ASocketIsOpenedAndAGemInlaidRaisedAndTakenOut) {
    enterHub(veteran().withLevel(30).withGear(10).withEmptyBags().withItem(kLifeGem1, 12).withItem(kChisel));
    openOn(route::Enhance::PANEL_ENBED, kPlayerRole, kNeckSlot);
    // A pointer and not a reference, because it is set again once opening the socket may have
    // replaced the panel.
    InlayPanel* inlay = &panel<InlayPanel>();
    const ItemPtr piece = worn(kNeckSlot);
    robot.wait(0.5).screenshot("inlay");
    EXPECT_TRUE(robot.sees("点击可解锁"));

    // A tap beyond the socket to open does nothing; declining to open leaves the socket chosen.
    robot.tap(*inlay->socketCell(3)).wait(0.5);
    EXPECT_FALSE(Dialog::isConfirmUp());
    // Cells count from 1 and the piece's sockets from 0, so cell 2 is sockets[1] in the checks
    // below.
    robot.tap(*inlay->socketCell(2));
    robot.waitFor(Target::containing("开启第2个宝石孔")).tap("取 消").wait(0.3);
    EXPECT_TRUE(inlay->buttonPanel->getCell(2)->sel->isVisible());
    robot.tap(*inlay->socketCell(2));
    robot.waitFor(Target::containing("开启第2个宝石孔")).screenshot("open_socket").tap("确 定");
    // A locked socket does not count as empty, so this becomes true only when the server has
    // opened it.
    robot.waitUntil([&] { return piece->sockets[1].isEmpty(); });
    EXPECT_EQ(player().findAllItemCount(kChisel), 0);

    inlay = &panel<InlayPanel>();
    robot.tap(*inlay->pageview->getCell(1)).waitFor("镶嵌").tap("镶嵌");
    robot.waitUntil([&] { return piece->sockets[1].stoneValue == kLifeGem1; });
    robot.wait(1).screenshot("inlaid");
    // The gem that can be raised marks the player's tab as it marks the row: with the upgrade sign, not a dot.
    const Target tabs = Target::of<QRoleTabItem>();
    EXPECT_TRUE(robot.sees(Target(Resource::RES_LEVELUP_SIGN).in(tabs)));
    EXPECT_FALSE(robot.sees(Target(Resource::RES_TIP_NUM_BG).in(tabs)));

    robot.tap(*panel<InlayPanel>().socketCell(2)).waitFor("合成").tap("合成");
    robot.waitUntil([&] { return piece->sockets[1].stoneValue == kLifeGem2; });
    robot.waitFor("成功合成2级生命宝石");
    // Of 12 gems one went into the socket, which leaves 11. Raising it takes 4 more to make up
    // five, and 7 remain.
    EXPECT_EQ(gems(kLifeGem1), 7);

    robot.tap(*panel<InlayPanel>().socketCell(2)).waitFor("卸下").tap("卸下");
    robot.waitFor(Target::containing("铜钱，卸载宝石")).tap("确 定");
    robot.waitUntil([&] { return piece->sockets[1].isEmpty(); });
    robot.waitFor("取下2级生命宝石，已放入宝石背包。").screenshot("taken_out");
}

// Takes a gem out of the player's piece and shows a companion's before the reply is let through.
TEST_F(WorkshopJourney, AGemReplyLandsOnThePieceOfItsRequestWhicheverPieceIsShownByThen) {
    enterHub(veteran().withLevel(30).withEmptyBags());
    openOn(route::Enhance::PANEL_ENBED, kPlayerRole, kNeckSlot);
    const ItemPtr mine = worn(kNeckSlot);
    // The test needs a gem to take out, so it stops here if the prepared gear has none.
    ASSERT_TRUE(mine->sockets[0].hasGem());
    server.withholdNext<GEM_RemoveResponse>();
    robot.tap(*panel<InlayPanel>().socketCell(1)).waitFor("卸下").tap("卸下");
    robot.waitFor(Target::containing("铜钱，卸载宝石")).tap("确 定");
    robot.waitUntil([&] { return !server.requests<GEM_RemoveRequest>().empty(); });

    const int32_t companion = player().getSortPets().front();
    // Opened by the route, since no tap would get through while the request is waiting for its
    // reply.
    open(route::Enhance{.panel = route::Enhance::PANEL_ENBED, .role = companion, .slot = kNeckSlot});
    robot.waitUntil([&] { return Enhance::inst->selectedRole() == companion; }).wait(0.5);
    const ItemPtr theirs = Enhance::inst->selectedPiece();
    // A copy, so that a change to the companion's socket can be told from its state before the
    // reply.
    const GemSocket before = theirs->sockets[0];
    server.release();
    robot.waitUntil([&] { return mine->sockets[0].isEmpty(); });
    EXPECT_EQ(theirs->sockets[0].stoneValue, before.stoneValue);
    EXPECT_EQ(theirs->id, Enhance::inst->selectedPiece()->id);

    // A piece that comes unasked is put in place all the same.
    ItemRecord emptied = *theirs;
    emptied.sockets[0] = {.stonekey = 1};
    // No request precedes this one, so the reply has to find its piece by the record it carries.
    server.push(GEM_RemoveResponse{.piece = emptied});
    // The selected piece is asked for anew, as the reply may put a new object in the place of the
    // old.
    robot.waitUntil([&] { return Enhance::inst->selectedPiece()->sockets[0].isEmpty(); });
}

// Covers the list of recipes from its first placeholder rows to an empty reply, with the reply to
// its opening held back at first.
TEST_F(WorkshopJourney, TwelveGemsMakeTwoOfTheNextLevelAndTheRowChosenWhenPressedIsMade) {
    enterHub(veteran().withLevel(30).withEmptyBags().withItem(kLifeGem1, 12));
    openOn(route::Enhance::PANEL_ENBED, kPlayerRole, kNeckSlot);
    server.withholdNext<GEM_OpenSyntheticGemstonesResponse>();
    robot.tap(*panel<InlayPanel>().synthesisButton);
    auto& synthesis = robot.waitFor(Target::of<QMVGemSynthesize>()).find<QMVGemSynthesize>();
    robot.wait(0.5);
    // Until the reply comes the list stands at its fixed number of rows; a larger count later
    // shows that the real ones have arrived.
    EXPECT_EQ(synthesis.gemList->count(), QMVGemSynthesize::kRows);
    robot.screenshot("synthesis_waiting");
    server.release();
    robot.waitUntil([&] { return synthesis.gemList->count() > QMVGemSynthesize::kRows; });
    robot.wait(1).screenshot("synthesis");
    EXPECT_EQ(synthesis.listIndex(), 1);
    // 12 gems at five for each result make 2, with 2 gems left over.
    EXPECT_EQ(synthesis.gemComposeCount(), 2);
    EXPECT_TRUE(robot.sees("2/2"));

    robot.tap(*synthesis.gemComposeBtn);
    // Another row is chosen straight after the press. The request must still name the first gem
    // and its count, as they stood when the button was pressed.
    robot.tap(*synthesis.gemList->get(2));
    robot.waitUntil([&] { return !server.requests<GEM_SyntheticGemstonesRequest>().empty(); });
    const auto sent = server.lastRequest<GEM_SyntheticGemstonesRequest>();
    EXPECT_EQ(sent.gemId, kLifeGem1);
    EXPECT_EQ(sent.count, 2);
    robot.waitUntil([] { return gems(kLifeGem2) == 2; });
    // Two results took 10 of the 12 gems.
    EXPECT_EQ(gems(kLifeGem1), 2);
    robot.wait(1).screenshot("synthesised");
    // Two gems light two slots with 1; the other slots, like the result, read 0.
    const Target window = Target::of<QMVGemSynthesize>();
    EXPECT_TRUE(robot.sees("0/0"));
    EXPECT_EQ(robot.count(Target("1").in(window)), 2);
    // Three of the five slots are unlit, and together with the result that makes four zeros.
    EXPECT_EQ(robot.count(Target("0").in(window)), 4);

    // The last row lies outside the visible part, so it is scrolled into view before the tap.
    synthesis.gemList->scrollTo(synthesis.gemList->count());
    robot.tap(*synthesis.gemList->get(synthesis.gemList->count())).wait(0.5);
    EXPECT_TRUE(Dialog::isConfirmUp());
    robot.screenshot("unlock_page");

    robot.tap("取 消");
    // A state that the window does not know makes nothing.
    const GemstoneSyntheticData unknown{.gemKind = static_cast<GemKind>(1),
                                        .gemLevel = 2,
                                        .gemState = static_cast<SynthesisState>(3),
                                        .gemCount = 10,
                                        .gemId = kLifeGem1,
                                        .gemIconId = kLifeGem1,
                                        .gemNextId = kLifeGem2,
                                        .gemNextIconId = kLifeGem2};
    server.push(GEM_OpenSyntheticGemstonesResponse{.rows = {unknown}});
    robot.waitUntil([&] { return synthesis.gemList->count() == 1; });
    // Counted again here, because the synthesis above has already sent a request.
    const size_t made = server.requests<GEM_SyntheticGemstonesRequest>().size();
    robot.tap(*synthesis.gemComposeBtn).wait(2);
    EXPECT_EQ(server.requests<GEM_SyntheticGemstonesRequest>().size(), made);
    // However many rows a server sends, the list keeps to every gem at every level.
    server.push(GEM_OpenSyntheticGemstonesResponse{.rows = std::vector(20'000, unknown)});
    robot.waitUntil([&] { return synthesis.gemList->count() == QMVGemSynthesize::kMostRows; });
    // The list may still be filling when it first reaches its limit, so the count is read once
    // more after a pause to see that it stays there.
    robot.wait(0.5);
    EXPECT_EQ(synthesis.gemList->count(), QMVGemSynthesize::kMostRows);
    // A reply without rows empties the list and also clears the badge, as nothing is left to make.
    server.push(GEM_OpenSyntheticGemstonesResponse{});
    robot.waitUntil([&] { return synthesis.gemList->count() == 0; });
    EXPECT_FALSE(badges().gemComposeState);
}

// Starts one level below 25, where the inlay function opens, and goes on to choosing a bag piece
// by its id.
TEST_F(WorkshopJourney, TheInlayButtonOpensOnceTheFunctionOpensAndTheBagIsListedByIds) {
    enterHub(veteran().withLevel(24).withEmptyBags());
    openWorkshop();
    robot.tap("宝石镶嵌").wait(0.5);
    EXPECT_FALSE(Enhance::inst->panelOf<InlayPanel>());
    close();
    // Grants the experience that level 24 asks for, which lifts the role to 25 by the ordinary way
    // of gaining it.
    onServer([](server::Call& call) { server::grant(call, {.exp = server::gameData().level(24).exp}); });
    robot.waitUntil([] { return player().level == 25; });
    // Notices may follow each other after the new level, and their number is not fixed. Eight
    // rounds of a second each close whatever has come up, as they would catch the taps below.
    for (int wait = 0; wait < 8; ++wait) {
        if (robot.wait(1).sees("知道啦")) robot.tap("知道啦");
    }
    open(route::Enhance{});
    robot.waitFor(Target::of<Enhance>()).wait(1);
    robot.tap("宝石镶嵌");
    panel<InlayPanel>();

    close();
    open(route::Enhance{.role = kSpareBagRole});
    robot.waitFor("背包里没有闲置的装备").wait(0.5).screenshot("empty_bag");
    close();

    onServer([](server::Call& call) {
        server::grant(call, {.items = {{40}, {41}, {42}, {43}, {45}, {46}, {47}, {1403}}});
    });
    // The pieces reach the client some time after the grant, and back() is the eighth only once
    // all are in.
    robot.waitUntil([] { return player().gameAnEquipBag().size() == 8; });
    const ItemPtr eighth = player().gameAnEquipBag().back();
    open(route::Enhance{.panel = route::Enhance::PANEL_ENHANCE, .role = kSpareBagRole, .pieceId = eighth->id});
    robot.waitFor(Target::of<Enhance>()).wait(1);
    // A late place in the list shows that the id decides the selection, and not the first row.
    EXPECT_EQ(Enhance::inst->selectedPiece(), eighth);
    EXPECT_EQ(panel<EnhancePanel>().pieceId(), eighth->id);
    close();

    // Here the inlay panel is a scene of its own and not a window over the hub, so the way back is
    // checked by the scene it leads to.
    open(route::GemInlayScene{});
    waitForScene(SCENE_ID_JEWEL_EMBED);
    panel<InlayPanel>();
    robot.wait(0.5).screenshot("inlay_scene");
    robot.tap(*Enhance::inst->backButton);
    waitForScene(SCENE_ID_HOME);
}

}  // namespace
}  // namespace velmoran

#include "content/res_names.h"
#include "content/strings.h"
#include "features/battle/skill_board.h"
#include "features/growth/role_info/role_info.h"
#include "features/story/chapter_map/stage_icon_node.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/dragon_ball/dragon_ball.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "features/story/stage_rewards/pass_stage_ui2.h"
#include "features/story/stage_window/elite_ectype.h"
#include "features/story/stage_window/stage_inst_ui.h"
#include "features/story/stage_window/stage_tao_fa.h"
#include "features/story/story_data.h"
#include "model/badges.h"
#include "model/battle_context.h"
#include "model/material_hint.h"
#include "model/player.h"
#include "model/signals.h"
#include "model/vip_tables.h"
#include "native/base_layer.h"
#include "protocol/battle.h"
#include "protocol/guide.h"
#include "protocol/player_sync.h"
#include "protocol/quest.h"
#include "protocol/stage.h"
#include "protocol/trade.h"
#include "protocol/user_dragon_ball.h"
#include "server/story/dragon_ball.h"
#include "shell/fights.h"
#include "shell/hub_functions.h"
#include "shell/jump_interface.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "shell/tutorial/celebrations.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "shell/widgets/home_icon.h"
#include "support/journey.h"
#include "ui/bag/bag_cell.h"
#include "ui/bag/bag_grid.h"
#include "ui/buttons.h"
#include "ui/camera_frame.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/guide_highlight.h"
#include "ui/line.h"
#include "ui/list.h"
#include "ui/popups/fly_string.h"
#include "ui/popups/waiting_dialog.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// The sweep's sums rest on this cost: 23 stamina pays for four fights and leaves 3.
constexpr int32_t kStaminaPerFight = 5;

/// Stands for the battle scene: the server's fight reply is all there is of the fight.
struct BattleStandIn : QLayer {
    // The caption is the mark that leaveBattle() waits for, so the two texts must stay the same.
    BattleStandIn() { add<QLabel>("battle").centered(); }
};

/// The stage window's three fights from left to right: the label under each flag, and its colour.
std::vector<std::pair<std::string, Color>> fightStrip() {
    // The captions are looked up one after another, so the labels come in grouped by text and not
    // by place. A search matches the whole caption: if 挑战 also matched 未挑战, the same label would
    // be listed twice.
    std::vector<QLabel*> labels;
    for (const char* text : {"挑战", "未挑战", "已通过"}) {
        for (Node* node : Target(text).in(Target::of<StageInstUI>()).findAll()) {
            labels.push_back(&dynamic_cast<QLabel&>(*node));
        }
    }
    // Sorting by the left edge on screen turns the groups back into the order in which the player
    // sees the flags.
    std::ranges::sort(labels, {}, [](const QLabel* label) { return label->worldBounds().left(); });
    std::vector<std::pair<std::string, Color>> strip;
    strip.reserve(labels.size());
    for (const QLabel* label : labels) strip.emplace_back(label->getString(), label->style().color);
    return strip;
}

// Holds the steps that the journeys share. enter() comes first, since it makes the client;
// openMap() then expects the hub to be up, and leaveBattle() expects a fight that was just asked
// for.
class StoryJourney : public Journey {
protected:
    StoryJourney() : Journey("story") {}

    // Returns the server's own role, which stays current while the journey runs. Reading it after
    // a fight shows what the server booked, whereas player() shows what the client was told.
    server::Role& enter(const RoleBuilder& role) {
        makeClient();
        shell().routes.add<route::Battle>([] { return make<BattleStandIn>(); });
        return enterHub(role);
    }

    // Goes by the hub's own button. That matters to the tests which tell this way apart from a
    // jump or a quest's lead, because the map picks its page differently for each.
    void openMap() {
        robot.tap(Resource::RES_HOME_XIAJIE);
        waitForScene(SCENE_ID_STAGE);
        robot.wait(0.5);
    }

    /// The fight has been played: back to where it was asked.
    void leaveBattle(SceneId map = SCENE_ID_STAGE) {
        // The fight must be up before it is left, as the reply to the request brings the scene. An
        // elite fight returns to another map, which its caller names in the argument.
        robot.waitFor("battle");
        Fights::current().leaveAfter(0.1);
        waitForScene(map);
        robot.wait(0.5);
    }
};

// With two stages passed, the third stage of chapter 1 is the one to play. The win must show in
// four places: the server's stamina, the client's stamina, the won fight and the next open fight.
TEST_F(StoryJourney, AWonFightPassesOneMoreFightForFiveStamina) {
    server::Role& role = enter(veteran().withStagesPassed(2).withStamina(50));
    openMap();
    EXPECT_EQ(StageUI::inst->nowstageid(), 1);
    robot.screenshot("chapter_map");

    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).waitFor("副本信息").wait(0.5);
    EXPECT_TRUE(robot.sees("推荐等级3-5"));
    EXPECT_TRUE(robot.sees("黄巾弓手")) << "the leader on the map is named before his own fight";
    // The colours do not follow the captions alone. The first flag keeps this colour whether its
    // fight is due or won, while the second takes the next one when its turn comes.
    const Color toPlay{255, 255, 19};
    const Color next{243, 255, 12};
    const Color ahead{184, 184, 184};
    using Strip = std::vector<std::pair<std::string, Color>>;
    EXPECT_EQ(fightStrip(), (Strip{{"挑战", toPlay}, {"未挑战", ahead}, {"未挑战", ahead}}));
    robot.screenshot("stage_window");
    robot.tap("讨  伐");
    // The three numbers are chapter, stage and fight: chapter 1, stage 3, first fight.
    const PackedProgress fight = packProgress(1, 3, 1);
    // The same packed value goes into the request and into the battle context, which also notes
    // the function to return to.
    EXPECT_EQ(server.lastRequest<BATTLE_Request>().fight, fight);
    EXPECT_EQ(battleContext().requestNpcId, fight);
    EXPECT_EQ(battleContext().returnFunctionId, FUNCTION_XIAJIE);

    leaveBattle();
    // 50 less one fight's 5 leaves 45, on the server and on the client alike.
    EXPECT_EQ(role.stamina, 45);
    EXPECT_EQ(player().physicalPower, 45);
    EXPECT_TRUE(player().stageInfo.isFightWon(fight));
    // Only the fight number moves on, from 1 to 2; the stage stays 3 until its last fight is won.
    EXPECT_EQ(player().openProgress, packProgress(1, 3, 2));
    robot.screenshot("after_fight");

    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).waitFor("副本信息");
    EXPECT_EQ(robot.find<StageInstUI>().scaleX(), 1) << "it stands at once at its size";
    EXPECT_EQ(fightStrip(), (Strip{{"已通过", toPlay}, {"挑战", next}, {"未挑战", ahead}}));
}

TEST_F(StoryJourney, ALevelUpEarnedInAFightWaitsForTheMap) {
    // The role stands one point of experience below the level's mark, so whatever the single fight
    // pays lifts it from 20 to 21.
    enter(veteran().withLevel(20).withStagesPassed(2).withStamina(50).with(
        [](server::Role& role) { role.exp = server::gameData().level(role.level).exp - 1; }));
    openMap();
    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).waitFor("讨  伐").tap("讨  伐");
    // The extra second gives a celebration time to appear too early. Without it, its absence below
    // would prove little.
    robot.waitFor("battle").wait(1);
    // The new level is already in the client's model while the battle is up, so only the
    // celebration is held back.
    EXPECT_EQ(player().level, 21);
    EXPECT_FALSE(robot.sees(Target::of<Celebration>()));

    leaveBattle();
    robot.waitFor(Target::of<Celebration>());
    EXPECT_TRUE(StageUI::inst);
    robot.wait(0.5).screenshot("level_up");
}

TEST_F(StoryJourney, ASweepOfFourFightsSumsItsPrizesAndFinishes) {
    // 23 stamina allows 23 / 5 = 4 fights, and that number stands in the sweep button's caption.
    server::Role& role = enter(veteran().withStamina(23));
    openMap();
    robot.tap(Resource::RES_STAGE_ICON_PRE(38)).waitFor("讨伐4次").wait(0.5);
    robot.screenshot("passed_stage_window");
    // All three won, the last in the colour of a fight under way.
    const Color won{255, 255, 19};
    EXPECT_EQ(fightStrip(), (std::vector<std::pair<std::string, Color>>{
                                {"已通过", won}, {"已通过", won}, {"已通过", Color{243, 255, 12}}}));
    robot.tap("讨伐4次").waitFor("第1战");
    robot.screenshot("sweep_running");
    // A renewed login that the message layer asks for waits, as the tutorial does, for the sweep to end.
    baseLayer().setNeedRelogin(true);
    // The request for a login must still be standing after this pause, which shows that nobody
    // acted on it during the sweep. It is then taken back so that it does not fire once the sweep
    // ends.
    robot.wait(0.5);
    EXPECT_TRUE(baseLayer().getNeedRelogin());
    baseLayer().setNeedRelogin(false);
    // Only the first result ends a wait: a later one leaves whatever waits then.
    Dialog::openWaiting("别的等待");
    // The foreign wait was opened between the first and the second result. If the second closed
    // waits as the first does, the dialog would be gone here.
    robot.waitFor("第2战");
    EXPECT_TRUE(robot.sees(Target::of<WaitingDialog>()));
    Dialog::close();
    // Besides the window's own word of each drop, what the fights bring rises over it as it does everywhere.
    robot.waitFor(Target::containing("铜钱")).screenshot("sweep_counting");
    // Once the last fight's rising texts have gone.
    robot.waitFor(Resource::RES_FUBEN2_TAOFA_FINISH).waitUntil([this] {
        // Both the dialog state's list of texts and the nodes on screen are checked, as either one
        // alone could be empty while the other still holds something.
        return Dialog::state().flyStrings.empty() && !robot.sees(Target::of<FlyString>());
    });
    robot.screenshot("sweep_finished");
    // Each fight adds 15030, so the sum reads 60120.
    EXPECT_TRUE(robot.sees("：" + std::to_string(4 * 15030)));
    // Four fights' stamina, less what the level gained on the way gives back.
    EXPECT_EQ(role.stamina, 23 - 4 * kStaminaPerFight + server::gameData().level(role.level).staminaGift);
    EXPECT_EQ(player().physicalPower, role.stamina);
    // Nobody tapped the stop button here: the client sends one stop by itself when the sweep has
    // run its course.
    EXPECT_EQ(server.requests<BATTLE_AutoBattleStopRequest>().size(), 1);

    // Each drop has a bag cell of its own; the chosen one alone is framed in gold and shows its tip.
    const Target drop = Target::of<SweepDrop>();
    // The number is kept for later, when a result without a real drop must leave it unchanged.
    const int drops = robot.count(drop);
    // The taps below need a first and a second drop, so the test ends here if there are fewer.
    ASSERT_GE(drops, 2);
    // Lists the places of the framed drops, counted from 1 as nth() counts them. Comparing the
    // whole list proves both that the chosen drop is framed and that no other is.
    const auto framed = [this, &drop] {
        std::vector<int> places;
        for (int place = 1; place <= robot.count(drop); ++place) {
            if (dynamic_cast<SweepDrop&>(robot.find(drop.nth(place))).sel->isVisible()) places.push_back(place);
        }
        return places;
    };
    EXPECT_TRUE(framed().empty());
    robot.tap(drop.nth(2)).waitFor(Target::of<TipFloater>());
    EXPECT_EQ(framed(), std::vector{2});
    robot.screenshot("sweep_drop_tip");
    // The old tip is taken away by hand; otherwise the next wait for a tip would be met at once by
    // the one already up.
    ItemTips::inst->removeFromParent();
    robot.wait(0.2).tap(drop.nth(1)).waitFor(Target::of<TipFloater>());
    EXPECT_EQ(framed(), std::vector{1});
    ItemTips::inst->removeFromParent();

    // A result after the finish still counts; an item of no amount is no drop.
    server.push(BATTLE_AutoBattleResponse{.more = 1, .copper = 1, .exp = 1, .item = ItemRecord{.name = "龙鳞"}});
    EXPECT_TRUE(robot.sees("：" + std::to_string(4 * 15030 + 1)));
    EXPECT_EQ(robot.count(drop), drops);
    // However large, the sum of experience keeps clear of the copper.
    server.push(BATTLE_AutoBattleResponse{.more = 1, .copper = 1, .exp = 99'999'999});
    const Rect expSum = robot.find(Target::containing("：100").in(Target::of<StageTaoFa>())).worldBounds();
    EXPECT_LE(expSum.right(), robot.find(Resource::RES_FUBEN2_TONGMONEY).worldBounds().left());
    EXPECT_FALSE(robot.sees(Target::containing("获得龙鳞")));
    // The level gained on the way is celebrated once the window has gone.
    EXPECT_FALSE(robot.sees(Target::of<Celebration>()));
    robot.tap("返  回").waitUntilGone("讨伐");
    robot.waitFor(Target::of<Celebration>());
}

// Closing the window sends a stop whose answer comes later. StageTaoFa::isOut marks that such an
// answer is owed, and as a static it outlives the window. The next stop answer clears the mark and
// shows no finish, even when it belongs to a newer sweep.
TEST_F(StoryJourney, ClosingASweepSwallowsTheNextStopAnswerWhicheverSweepItEnds) {
    enter(veteran());
    openMap();
    const Target stage = Resource::RES_STAGE_ICON_PRE(38);
    // Starts a sweep of ten and returns once its first result is in. The wait at its head lets
    // pending celebrations pass, as these would stand between the robot and the stage.
    const auto sweep = [this, &stage] {
        // A level that the last sweep gained is celebrated first.
        robot.waitUntil([this] { return !notifyCenter().hasNotify() && !robot.sees(Target::of<Celebration>()); }, 20);
        robot.tap(stage).waitFor("讨伐10次").tap("讨伐10次").waitFor("第1战");
    };
    const Target close = Target::of<QButtonClose>().in(Target::of<StageTaoFa>());
    sweep();
    // One second is enough for the answer to arrive when nothing holds it back.
    robot.tap(close).wait(1);
    EXPECT_FALSE(StageTaoFa::isOut) << "the close's own stop was answered";

    // While the close's stop is unanswered its mark stays, and the next answer, a later sweep's, shows no finish.
    sweep();
    // Only the next stop answer is held back. The mark from this close is therefore still set when
    // the following sweep starts.
    server.withholdNext<BATTLE_AutoBattleStopResponse>();
    robot.tap(close).wait(1);
    EXPECT_TRUE(StageTaoFa::isOut);
    sweep();
    // This stop is answered, and the answer is used up by the mark of the earlier close. The flag
    // falls, but the finish sign does not appear.
    robot.tap("停  止").waitUntil([] { return !StageTaoFa::isOut; }).wait(0.5);
    EXPECT_FALSE(robot.sees(Resource::RES_FUBEN2_TAOFA_FINISH));
    robot.tap("返  回").waitUntilGone(Target::of<StageTaoFa>());
    // With the mark gone, the same steps show the finish again, so only one answer was swallowed.
    sweep();
    robot.tap("停  止").waitFor(Resource::RES_FUBEN2_TAOFA_FINISH);

    // A first result after its wait has timed out leaves whatever waits by then.
    robot.tap("返  回").waitUntilGone(Target::of<StageTaoFa>());
    // The stop answer held back earlier is let go first, so that the next release() concerns the
    // sweep's request alone.
    server.release();
    robot.waitUntil([this] { return !notifyCenter().hasNotify() && !robot.sees(Target::of<Celebration>()); }, 20);
    server.withholdNext<BATTLE_AutoBattleRequest>();
    // The limit of 31 seconds outlasts the client's own wait, after which the timeout text
    // appears.
    robot.tap(stage).waitFor("讨伐10次").tap("讨伐10次").waitFor(strings::sys_waitingOutTime, 31);
    Dialog::openWaiting("别的等待");
    // The first result now arrives late, when its own wait is over and a foreign one is up. It
    // must start the count of fights without closing that dialog.
    server.release();
    robot.waitFor("第1战");
    EXPECT_TRUE(robot.sees("别的等待"));
    Dialog::close();
}

TEST_F(StoryJourney, WithThreeStaminaTheFightButtonOffersARestore) {
    // 3 stamina is below the 5 that a fight costs, so the tap must lead to the offer and send no
    // battle request.
    enter(veteran().withStamina(3));
    openMap();
    robot.tap(Resource::RES_STAGE_ICON_PRE(38)).waitFor("讨  伐");
    robot.tap("讨  伐").waitFor(Target::containing("恢复"));
    robot.screenshot("restore_offer");
    EXPECT_TRUE(server.requests<BATTLE_Request>().empty());
    // The caption is a label inside the button, so the button is its parent. The casts by
    // reference throw if the window is ever built differently.
    const auto enabled = [this](std::string_view caption) {
        return dynamic_cast<QButton&>(*robot.find(Target(caption).in(Target::of<StageInstUI>())).parent()).enabled();
    };
    EXPECT_FALSE(enabled("讨  伐"));

    // The stamina restored asks for the stage again, without a wait, and its answer wakes the buttons of the one
    // window, leaving alone whatever waits then.
    robot.tap("确 定");
    // The foreign wait opens before the stage's answer can arrive. If that answer closed waits,
    // the check for the dialog below would fail.
    Dialog::openWaiting("别的等待");
    robot.waitUntil([&] { return enabled("讨  伐"); });
    EXPECT_TRUE(robot.sees(Target::of<WaitingDialog>()));
    Dialog::close();
    // The restore adds 40 to the 3 that were left.
    EXPECT_EQ(server.lastRequest<TRADE_PhsicalPowerRequest>().amount, 40);
    // One request came from opening the window and one from the restore.
    EXPECT_EQ(server.requests<BATTLE_OpenInstanceUIRequest>().size(), 2);
    EXPECT_EQ(robot.count(Target::of<StageInstUI>()), 1);
    // 43 stamina pays for 43 / 5 = 8 fights, so the caption has been worked out anew from the
    // restored amount.
    EXPECT_TRUE(enabled("讨伐8次"));

    // Without the records of the privilege, no restore is left.
    player().physicalPower = 3;
    // The privilege is removed from the list and from the settings, so neither table can still
    // offer a purchase.
    VipTables& vip = vipTables();
    std::erase_if(vip.vipInfos, [](const VIPInfo& info) { return info.id == VIP_ID_PHYSICAL_POWER_BUY; });
    vip.vipSettings.erase(VIP_ID_PHYSICAL_POWER_BUY);
    robot.tap("讨  伐").waitFor(Target::containing(strings::tips_buyPower5));
    // The count stays at the one restore made earlier; the tip came without asking the server.
    EXPECT_EQ(server.requests<TRADE_PhsicalPowerRequest>().size(), 1);
}

TEST_F(StoryJourney, TheMapOpensOnAnOpenChapterPutsAFinishedQuestFirstAndTakesNoTapOnAStageWithoutFights) {
    enter(veteran().withStagesPassed(2));
    // A quest's stage in a chapter that is still shut.
    StageUI::setOpenStage(packProgress(3, 1, 1));
    // This state covers finished and new quests at once, which makes the order of the two visible:
    // the finished mark is the one shown.
    badges().taskState = Badges::TaskState::Both;
    velmoran::Stage& first = player().stageInfo.allstages.front();
    // The third stage of the first chapter loses its fights before the map is built, so the map is
    // drawn from the changed record. The iterator stays good because nothing is added to or taken
    // from the list itself.
    const auto empty = std::ranges::find(first.stageitems, 3, &StageItems::itemId);
    ASSERT_NE(empty, first.stageitems.end());
    empty->stageprogress.clear();

    openMap();
    // Chapter 3 was asked for, but with two stages passed only the first is open, so the map falls
    // back to it.
    EXPECT_EQ(StageUI::inst->nowstageid(), 1);
    EXPECT_TRUE(robot.sees(empty->itemTitle));
    EXPECT_TRUE(robot.sees(Resource::RES_TASK_TARGET_FINISH));
    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).wait(0.5);
    // Neither a request nor a waiting dialog may follow the tap. A wait without a request would
    // never be answered.
    EXPECT_TRUE(server.requests<BATTLE_OpenInstanceUIRequest>().empty());
    EXPECT_FALSE(robot.sees(Target::of<WaitingDialog>()));
}

TEST_F(StoryJourney, TheDevelopersSwitchPutsThePaceBoardOnTheMap) {
    // The switch is static and would leak into the tests that follow. The destructor puts it back
    // on every way out, also when an assertion ends the test early.
    struct Switch {
        Switch() { route::SkillBoard::show = true; }
        ~Switch() { route::SkillBoard::show = false; }
    } on;
    enter(veteran());
    openMap();
    robot.screenshot("pace_board_button");
    robot.tap("调整技能").waitFor(Target::of<SkillBoard>());
    // The board lies over the map and does not replace it.
    EXPECT_TRUE(StageUI::inst);
    robot.tap(SkillBoard::inst->backButton).waitUntilGone(Target::of<SkillBoard>());
}

TEST_F(StoryJourney, TheWorkshopsMaterialHintShowsOnTheMapAndFindsTheStageThatDropsIt) {
    enter(veteran());
    const PackedProgress drops = packProgress(1, 3, 1);
    // Fills the hint with two materials: the sword is complete at 1 of 1, the scales stand at 10
    // of 30. Only the scales carry a stage, which is where the find button leads.
    const auto sendForScales = [](PackedProgress stage) {
        materialHint() = {
            .items = {{.item = {.name = "玄铁剑", .iconId = 2006, .itemId = 2006}, .currCount = 1, .needCount = 1},
                      {.item = {.name = "龙鳞", .iconId = 310, .itemId = 310},
                       .currCount = 10,
                       .needCount = 30,
                       .stage = stage}}};
    };
    // Goes to the map as the workshop does, asking for the boxes with needShow. openMap() takes
    // the hub's button instead and brings none.
    const auto openMapOnHint = [&] {
        gotoXiajie({.isComeFromXiaJie = true, .needShow = true});
        waitForScene(SCENE_ID_STAGE);
        robot.wait(0.5);
    };
    // No chapter 99 exists, so finding the material ends in the tip that the stage is not open.
    sendForScales(packProgress(99, 1, 1));
    openMapOnHint();
    EXPECT_TRUE(robot.sees("10/30"));
    EXPECT_TRUE(robot.sees("1/1"));
    robot.screenshot("material_hint");
    const Target scales{getItemResName(310)};
    robot.tap(scales).tap(strings::tips_find).waitFor("该关卡还未开启");

    // The boxes show once: the hub's way to the map shows none.
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    openMap();
    EXPECT_FALSE(robot.sees("10/30"));

    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    sendForScales(drops);
    openMapOnHint();
    // The handle empties when its map is destroyed. Finding a stage builds the map anew, so the
    // test waits until the old one is gone and another stands; otherwise it could read the old
    // map's stage.
    const Handle<StageUI> first = StageUI::inst;
    robot.tap(scales).tap(strings::tips_find);
    robot.waitUntil([&] { return !first && StageUI::inst; });
    waitForScene(SCENE_ID_STAGE);
    EXPECT_EQ(StageUI::inst->openStage(), drops);
    // The boxes come along to the new map, unlike on the way through the hub.
    robot.waitFor("10/30");

    // A compound that succeeds takes the boxes away.
    materialHint().clear();
    // The hint is emptied before the signal goes out, so whoever listens to it finds no materials
    // left.
    signals().bag.emit();
    EXPECT_FALSE(robot.sees("10/30"));
}

TEST_F(StoryJourney, TheRewardBoxShowsWhatPassingTheStageUnlocks) {
    enter(veteran().withStagesPassed(2));
    // What a stage unlocks is filed under its last fight, here the third fight of stage 3.
    const PackedProgress finalFight = packProgress(1, 3, 3);
    server.push(DUPLICATE_OpenFunRequest{{{finalFight, {{StageUnlock::Function, FUNCTION_SHILIAN, "试炼"}}}}});
    openMap();
    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).waitFor("副本信息").wait(0.5);
    robot.screenshot("unlocks_function");
    robot.tap(Target(Resource::RES_HOME_SHILIAN).in(Target::of<StageInstUI>())).waitFor("通关后可解锁");
    EXPECT_TRUE(robot.sees("试炼"));
    robot.wait(0.5).screenshot("unlocks_list");
    robot.tap("关  闭").waitUntilGone("通关后可解锁");
    // The list came entirely from what the server had pushed, so opening it asks for nothing.
    EXPECT_TRUE(server.requests<BATTLE_LookPassedInstenceRewardRequest>().empty());

    // A companion goes before a function.
    server.push(DUPLICATE_OpenFunRequest{
        {{finalFight, {{StageUnlock::Function, FUNCTION_SHILIAN, "试炼"}, {StageUnlock::Companion, 169, "貂蝉"}}}}});
    // The window is closed and opened again so that it is built from the new push.
    robot.tap(Target::of<QButtonClose>().in(Target::of<StageInstUI>())).waitUntilGone("副本信息");
    robot.tap(Resource::RES_STAGE_ICON_PRE(55)).waitFor("貂蝉").wait(0.5);
    robot.screenshot("unlocks_companion");
    // The window lists them in the order of the stage data, one row under the other.
    robot.tap(Target(Figure(169).portrait()).in(Target::of<StageInstUI>())).waitFor("通关后可解锁");
    const Target unlocks = Target::of<PassStageUI2>();
    // Heights grow upwards, so the function, first in the data, has its lower edge above the
    // companion's upper edge. The box on the stage window picks the companion all the same.
    EXPECT_GT(robot.find(Target("试炼").in(unlocks)).worldBounds().bottom(),
              robot.find(Target("貂蝉").in(unlocks)).worldBounds().top());
}

TEST_F(StoryJourney, ALockedStageShowsWhatPassingItPays) {
    enter(veteran().withStagesPassed(2));
    openMap();
    // The first closed stage on the page is tapped. Its window is filled from a request, unlike
    // the list of unlocks, which needs none.
    robot.tap(Target(Resource::RES_STAGE_CLOSESTAGE).nth(1)).waitFor("通关后可获得");
    // It stands at once at its size, over the map as it was.
    auto& reward = robot.find<PassStageUI2>();
    EXPECT_EQ(reward.scaleX(), 1);
    // The layer around the window is fully transparent, so the map is not darkened.
    EXPECT_EQ(reward.con->opacity(), 0);
    robot.wait(0.5).screenshot("stage_reward");
    const PackedProgress asked = server.lastRequest<BATTLE_LookPassedInstenceRewardRequest>().fight;
    // The question names the stage's last fight, because that is the one that passes it.
    EXPECT_EQ(getProgressId(asked), kFightsPerStage);
    // Stage 3 is the open one, so a locked stage must have a higher number.
    EXPECT_GT(getInstanceId(asked), 3);
    robot.tap("关  闭").waitUntilGone("通关后可获得");
}

TEST_F(StoryJourney, APassedEliteStageIsResetForItsPriceAndFought) {
    server::Role& role = enter(veteran().withPremium(100));
    robot.tap(Resource::RES_HOME_SHILIAN);
    waitForScene(SCENE_ID_STAGE_ELITE);
    robot.wait(0.5).screenshot("elite_map");
    // Taken before the first fight, which is free. The whole visit must cost no more than the one
    // reset.
    const int64_t premium = role.premium;

    robot.tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor("花费：0").wait(0.5);
    robot.screenshot("elite_window");
    EXPECT_EQ(robot.find<EliteEctype>().con->opacity(), 0) << "the map stays as it was around the window";
    // The description stands over two lines, and each drop shows its tip and alone wears the gold frame, which
    // stays once the tip is closed.
    EXPECT_EQ(robot.count(Target::of<QLine>().in(Target::of<EliteEctype>())), 2);
    const Target dropCell = Target::of<QBagCell>().in(Target::of<EliteEctype>());
    ASSERT_EQ(robot.count(dropCell), 2);
    // After each tap both cells are checked, so the frame must also leave the cell chosen before.
    for (int chosen : {1, 2}) {
        robot.tap(dropCell.nth(chosen)).waitFor(Target::of<TipFloater>());
        for (int place : {1, 2}) {
            EXPECT_EQ(dynamic_cast<QBagCell&>(robot.find(dropCell.nth(place))).sel->isVisible(), place == chosen);
        }
        if (chosen == 2) robot.screenshot("elite_drop_tip");
        // A tap near the corner of the screen closes the tip; the frame has to survive it.
        robot.tapAt({20, 20}).waitUntilGone(Target::of<TipFloater>()).wait(0.2);
        EXPECT_TRUE(dynamic_cast<QBagCell&>(robot.find(dropCell.nth(chosen))).sel->isVisible());
    }
    // One page of drops still has its dot under the cells.
    EXPECT_TRUE(robot.find<QBagGrid>().pagenum->isVisible());
    // A state below -1 is neither a price nor the end of the day's fights: the button does nothing.
    stageReplies().elite.state = -2;
    robot.tap(strings::fuben_elite_fight).wait(0.5);
    EXPECT_TRUE(server.requests<BATTLE_ResetEliteStageRequest>().empty());
    EXPECT_TRUE(server.requests<BATTLE_EliteRequest>().empty());
    EXPECT_TRUE(robot.sees(Target::of<EliteEctype>()));
    // The state is put back to 0, which means a free fight, so the same button now works.
    stageReplies().elite.state = 0;
    robot.tap(strings::fuben_elite_fight);
    leaveBattle(SCENE_ID_STAGE_ELITE);

    // The day's first fight has been used, so the price rises from 0 to 10.
    robot.tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor("花费：10");
    EXPECT_EQ(robot.find<EliteEctype>().scaleX(), 1) << "it stands at once at its size";
    server.withholdNext<BATTLE_ResetEliteStageRequest>();
    // The first tap sends the reset and locks the button until the answer comes, so the second tap
    // must not send another.
    robot.tap(strings::fuben_elite_fight).tap(strings::fuben_elite_fight);
    EXPECT_EQ(server.requests<BATTLE_ResetEliteStageRequest>().size(), 1);
    // The reset has to name the very stage that the window was opened for.
    EXPECT_EQ(server.lastRequest<BATTLE_ResetEliteStageRequest>().globalStageId,
              server.lastRequest<BATTLE_OpenEliteInstUIRequest>().fight);
    // Without an answer the button takes taps again.
    robot.wait(31).tap(strings::fuben_elite_fight).waitFor("battle");
    EXPECT_EQ(server.requests<BATTLE_ResetEliteStageRequest>().size(), 2);
    // Two resets were asked for, but the price of 10 is paid once.
    EXPECT_EQ(role.premium, premium - 10);
    // One is the free fight, the other the one after the reset.
    EXPECT_EQ(server.requests<BATTLE_EliteRequest>().size(), 2);
}

TEST_F(StoryJourney, AFullBagWarnsBeforeASweepAndAnEliteFightWhichGoOnOrLeadToTheBag) {
    // One item in a bag of one place fills it, which is what brings the warning up.
    enter(veteran().withEmptyBags().withItem(301).withBagSize(1).withPremium(100));
    ASSERT_TRUE(player().isBagFull());
    const std::string warning = "您的背包已满，继续讨伐将无法获得物品，是否继续？";
    openMap();
    // The stage window goes at once, whichever button the player takes.
    robot.tap(Resource::RES_STAGE_ICON_PRE(38)).waitFor("讨伐10次").tap("讨伐10次").waitFor(warning);
    robot.waitUntilGone(Target::of<StageInstUI>());
    EXPECT_TRUE(server.requests<BATTLE_AutoBattleRequest>().empty());
    // The tidy button opens the bag and drops the sweep: the list of requests is still empty
    // afterwards.
    robot.tap("整  理").waitFor(Target::of<RoleInfo>());
    EXPECT_TRUE(server.requests<BATTLE_AutoBattleRequest>().empty());
    RoleInfo::inst->popClose();
    robot.waitUntilGone(Target::of<RoleInfo>());
    // The stage window went away with the warning, so the journey has to start again from the map.
    robot.tap(Resource::RES_STAGE_ICON_PRE(38)).waitFor("讨伐10次").tap("讨伐10次").waitFor(warning);
    robot.tap("继  续").waitFor("第1战");
    // The ten of the caption must survive the detour through the warning.
    EXPECT_EQ(server.lastRequest<BATTLE_AutoBattleRequest>().count, 10);
    robot.tap("停  止")
        .waitFor(Resource::RES_FUBEN2_TAOFA_FINISH)
        .tap("返  回")
        .waitUntilGone(Target::of<StageTaoFa>());

    // The elite window stays under the bag, and its fight goes on from the warning.
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // Fights won in the sweep may have raised the level. Those celebrations have to pass before
    // the hub takes taps.
    robot.waitUntil([this] { return !notifyCenter().hasNotify() && !robot.sees(Target::of<Celebration>()); }, 20);
    robot.tap(Resource::RES_HOME_SHILIAN);
    waitForScene(SCENE_ID_STAGE_ELITE);
    robot.wait(0.5).tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor(strings::fuben_elite_fight);
    robot.tap(strings::fuben_elite_fight).waitFor(warning).tap("整  理").waitFor(Target::of<RoleInfo>());
    EXPECT_TRUE(robot.sees(Target::of<EliteEctype>()));
    RoleInfo::inst->popClose();
    robot.waitUntilGone(Target::of<RoleInfo>());
    // Since the elite window stayed under the bag, its button is tapped again straight away,
    // without going through the map.
    robot.tap(strings::fuben_elite_fight).waitFor(warning).tap("继  续");
    leaveBattle(SCENE_ID_STAGE_ELITE);
    // Of the two taps on the fight button, only the one that was confirmed reached the server.
    EXPECT_EQ(server.requests<BATTLE_EliteRequest>().size(), 1);
}

TEST_F(StoryJourney, ThePassedChapterOpensTheNextOnceAndASwipeTurnsBack) {
    // One fight short of the end of the first chapter.
    enter(veteran().withStagesPassed(7).with([](server::Role& role) { role.fightsWon[0] += 2; }));
    openMap();
    // This is the eighth stage of the chapter with two of its fights won, so a single win ends the
    // chapter.
    robot.tap(Resource::RES_STAGE_ICON_PRE(221)).waitFor("讨  伐").tap("讨  伐");
    leaveBattle();
    EXPECT_EQ(dueChapterOpening(), packProgress(2, 1, 1));
    // Only a flag of 1 asks for the opening.
    for (const auto& [flag, intro] : {std::pair<int8_t, PackedProgress>{2, 0}, {1, packProgress(2, 1, 1)}}) {
        server.push(BATTLE_OpenStageInstanceResponse{.progress = packProgress(2, 1, 1), .intro = flag});
        robot.waitUntil([&] { return dueChapterOpening() == intro; });
    }

    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // The button is the same one as ever, but with an opening due it leads to the opening scene,
    // which then moves on to the map by itself.
    robot.tap(Resource::RES_HOME_XIAJIE);
    waitForScene(SCENE_ID_OPEN_CHAPTER);
    robot.waitFor("虎牢烽烟").wait(2.5).screenshot("chapter_opening");
    waitForScene(SCENE_ID_STAGE);
    EXPECT_EQ(StageUI::inst->nowstageid(), 2);
    robot.wait(0.5).screenshot("new_chapter");

    // Dragging to the right turns back a chapter, dragging to the left goes forward.
    robot.drag(screenCenter(), {300, 0}).wait(1);
    EXPECT_EQ(StageUI::inst->nowstageid(), 1);
    // A swipe turns the page only once it is longer than 100 px.
    robot.drag(screenCenter(), {-100, 0}).wait(1);
    EXPECT_EQ(StageUI::inst->nowstageid(), 1);
    // One pixel more than the drag before is what turns the page.
    robot.drag(screenCenter(), {-101, 0}).wait(1);
    EXPECT_EQ(StageUI::inst->nowstageid(), 2);

    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // The opening was played above and is no longer due, so the button now brings the map.
    robot.tap(Resource::RES_HOME_XIAJIE);
    waitForScene(SCENE_ID_STAGE);
}

TEST_F(StoryJourney, AStageInAChapterThatNoneHasOpensTheFirstChapter) {
    enter(veteran());
    // The default page must not be the first, or landing on it below would prove nothing about the
    // fallback.
    ASSERT_GT(player().stageInfo.getCurrentStageIndex(), 1);
    StageUI::setOpenStage(packProgress(99, 1, 1));
    openMap();
    EXPECT_EQ(StageUI::inst->nowstageid(), 1);
}

TEST_F(StoryJourney, AQuestLeadsToItsStageAndIsHandedInAfterTheWin) {
    // The quest's stage, in the last chapter, is down to its last fight.
    server::Role& role = enter(veteran().withStagesPassed(42).with([](server::Role& role) { role.fightsWon[0] += 2; }));
    robot.tap(Resource::RES_HOME_TASK).waitFor("讨伐天河").wait(0.5);
    robot.screenshot("quests");
    // Guides find the go button by this widget id, so the anchor has to give the very button of
    // the panel.
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_4).control, TaskUI::inst->panel().button.get());
    robot.tap(strings::task_leaveFor);
    waitForScene(SCENE_ID_STAGE);
    robot.wait(1);
    // The quest itself chooses the page: its stage lies in the sixth chapter.
    EXPECT_EQ(StageUI::inst->nowstageid(), 6);
    ASSERT_TRUE(QGuide::inst);
    robot.screenshot("quest_arrow");

    robot.tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor("讨  伐").tap("讨  伐");
    leaveBattle();
    EXPECT_TRUE(player().findTask(1042)->isFinished());
    // Read after the win, so that the fight's own copper stays out of the comparison below.
    const int64_t copper = role.copper;

    robot.tap(Resource::RES_HOME_TASK).waitFor("领取奖励").wait(0.5);
    robot.screenshot("quest_finished");
    robot.tap("领取奖励").waitUntilGone("讨伐天河");
    // The hand-in pays 2 × 18900 = 37800 copper.
    EXPECT_EQ(role.copper, copper + 2 * 18900);
    EXPECT_FALSE(robot.sees(Target::of<WaitingDialog>()));
    // The window takes no tap until the hand-in's own celebration has played, after those of the levels. The gains
    // of the hand-in rise meanwhile from where every gain rises, 50 px left of the middle.
    bool celebrated = false;
    int risen = 0;
    int elsewhere = 0;
    // Looks at the running window again and again until its mask is gone or 20 seconds are over.
    // Meanwhile it notes whether the hand-in's notice was up and where the gains rise.
    robot.waitUntil(
        [&] {
            const NotifyCenter::Notice* up = notifyCenter().front();
            // A notice that has been shown and has not finished is the one playing now; for that
            // time the window must be masked.
            if (up && std::holds_alternative<NotifyCenter::TaskFinished>(up->kind) && up->hadShow && !up->isFinish) {
                celebrated = true;
                EXPECT_TRUE(TaskUI::inst->isMasked());
            }
            for (Node* gain : Target::of<FlyString>().findAll()) {
                // Counts sightings, not texts: one text is counted again on each look while it
                // rises.
                ++risen;
                elsewhere +=
                    std::abs(gain->children().front()->worldBounds().center().x - (screenCenter().x - 50)) > 0.5f;
            }
            return !TaskUI::inst->isMasked();
        },
        20);
    EXPECT_TRUE(celebrated);
    // Without a single sighting the check for stray positions would pass on nothing.
    EXPECT_GT(risen, 0);
    EXPECT_EQ(elsewhere, 0);
    // The celebrations of the hand-in and of the levels that it brought go first.
    robot.waitFor("讨伐瑶池").waitUntil([] { return !notifyCenter().hasNotify(); }, 20).wait(0.5);
    // No finished quest is left to announce on the map, but a new one is: the button shows it once the window goes.
    robot.tap(*TaskUI::inst->backButton).waitUntilGone(Target::of<TaskUI>());
    // The map has its own quest button, so the search is kept inside the map's node.
    const Target taskButton = Target::of<QHomeIcon>().in(Target::of<StageUI>());
    EXPECT_FALSE(robot.sees(Target(Resource::RES_TASK_TARGET_FINISH).in(taskButton)));
    EXPECT_TRUE(robot.sees(Target(Resource::RES_TASK_NEW).in(taskButton)));
    robot.tap(taskButton).waitFor("讨伐瑶池").wait(0.5);
    robot.tap(strings::task_leaveFor);
    waitForScene(SCENE_ID_STAGE);
    robot.screenshot("next_quest");
}

TEST_F(StoryJourney, AQuestFollowedOnItsOwnChaptersPageKeepsItsStageOverTheFightAndNoFurther) {
    enter(veteran().withStagesPassed(42));
    openMap();
    ASSERT_EQ(StageUI::inst->nowstageid(), 6);
    // Coming from the hub without following a quest, the map has no stage to keep.
    EXPECT_EQ(StageUI::inst->openStage(), kNoProgress);
    robot.tap(Target::of<QHomeIcon>().in(Target::of<StageUI>())).waitFor("讨伐天河").wait(0.5);
    // The quest's condition carries the packed stage that the map has to remember.
    const int32_t stage = player().findTask(1042)->conditions.front().conductParam;
    // The map is already up, so there is no change of scene to wait for, only the window closing.
    robot.tap(strings::task_leaveFor).waitUntilGone(Target::of<TaskUI>());
    EXPECT_TRUE(QGuide::inst) << "the arrow points at the stage on the page that is up";

    robot.tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor("讨  伐").tap("讨  伐");
    leaveBattle();
    // The map is entered anew after the fight and must still know the quest's stage.
    EXPECT_EQ(StageUI::inst->openStage(), stage);
    // The exit to the hub keeps nothing.
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    openMap();
    EXPECT_EQ(StageUI::inst->openStage(), kNoProgress);
}

// The pointer that followed into a stage's window and came back when it closed still leaves with the page it was on.
TEST_F(StoryJourney, APointerBackFromAClosedStageWindowGoesWithAPageTurn) {
    enter(veteran().withStagesPassed(42));
    openMap();
    robot.tap(Target::of<QHomeIcon>().in(Target::of<StageUI>())).waitFor("讨伐天河").wait(0.5);
    robot.tap(strings::task_leaveFor).waitUntilGone(Target::of<TaskUI>());
    ASSERT_TRUE(QGuide::inst);
    // Counts only the frames that are shown, so one that exists but is hidden does not count as a
    // pointer.
    const auto pointers = [] {
        return std::ranges::count_if(Target::of<CameraFrame>().findAll(),
                                     [](const Node* frame) { return frame->isShown(); });
    };
    // The pointer moves into the window when it opens; closing the window sends it back to the
    // stage.
    robot.tap(Resource::RES_STAGE_ICON_PRE(148)).waitFor("讨  伐");
    robot.tapAt(middleOf(*StageInstUI::inst->backButton)).waitUntilGone(Target::of<StageInstUI>());
    EXPECT_EQ(pointers(), 1) << "the pointer is back on its stage";
    // A turn back from chapter 6 leads to 5, where the quest's stage is not on the page.
    robot.drag(screenCenter(), {300, 0}).wait(1);
    EXPECT_EQ(StageUI::inst->nowstageid(), 5);
    EXPECT_EQ(pointers(), 0) << "nothing points at another chapter's stage";
}

TEST_F(StoryJourney, OnlyTheHubsWayToTheMapOpensItOnThePageOfTheFightLastStartedThere) {
    enter(veteran().withStagesPassed(42));
    // The remembered page differs from the current chapter, 6, so the result tells which of the
    // two was used.
    stageMapMemory().xiajienowstageid = 2;
    openMap();
    EXPECT_EQ(StageUI::inst->nowstageid(), 2);
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // A jump does not look at the memory and opens the current chapter.
    JumpInterface::getFunc(0);
    waitForScene(SCENE_ID_STAGE);
    EXPECT_EQ(StageUI::inst->nowstageid(), 6);
}

TEST_F(StoryJourney, AGuideLeadsThroughTheQuestWindowsGoButtonToTheQuestsStage) {
    enter(veteran());
    // Builds a step that asks for a press on a widget, named by its container and its own name.
    const auto press = [](std::string container, std::string widget, std::string tip) {
        return GuideStepRecord{.photoId = GuideContent::kOperation,
                               .linkContainer = std::move(container),
                               .linkWidget = std::move(widget),
                               .guideTip = std::move(tip)};
    };
    const PushedGuideRecord guide{
        .fireType = Guide::FIRE_TYPE_PUSH,
        .steps = {press("gridMenuUI", "button_mtask", "点击任务"), press("frmTaskUI", "task_con_goto_0", "点击前往")}};
    onServer([&](server::Call& call) { call.reply(BATTLE_SendGuideResponse{guide}); });
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    // The step's widget is found only once its window stands, so the test waits for it before
    // tapping its middle.
    robot.waitUntil([] { return guideManager().guideWidget() != nullptr; });
    robot.tapAt(middleOf(*guideManager().guideWidget()));
    // The second step must point at the panel's own button; another widget there would lead the
    // player astray.
    robot.waitUntil([] { return TaskUI::inst && guideManager().guideWidget() == TaskUI::inst->panel().button.get(); });
    robot.wait(0.5).screenshot("quest_go_guide");
    // The quest shown first, whichever line it belongs to.
    const int32_t stage = player().findTask(*TaskUI::inst->panel().taskId())->conditions.front().conductParam;
    robot.tapAt(middleOf(*TaskUI::inst->panel().button));
    // Both conditions are needed: the map has to be up and the quest window gone before the stage
    // is read.
    robot.waitUntil([] { return StageUI::inst && !TaskUI::inst; });
    EXPECT_EQ(StageUI::inst->openStage(), stage);
}

TEST_F(StoryJourney, AtTheShapeTheScreensWereDrawnForTheMapsCornerButtonsStandAsDrawnUnderTheQuestWindow) {
    // The size is set before enter(), because that is where the client and its window are made.
    options.window.size = {960, 640};
    enter(veteran());
    openMap();
    const Target quests = Target(Resource::RES_HOME_TASK).in(Target::of<StageUI>());
    const Target way = Target::of<QButtonBackToSky>().in(Target::of<StageUI>());
    const Rect questsBounds = robot.find(quests).worldBounds();
    robot.tap(quests).waitFor(Target::of<TaskUI>()).wait(0.5);
    // If the window did not reach over the button, the checks that the button can still be seen
    // would say nothing about this overlap.
    ASSERT_TRUE(TaskUI::inst->worldBounds().intersects(questsBounds)) << "the window's frame stands over the button";
    EXPECT_TRUE(robot.sees(quests));
    EXPECT_TRUE(robot.sees(Target(Resource::RES_HOME_MESSAGE).in(Target::of<StageUI>())));
    EXPECT_TRUE(robot.sees(way));
    robot.tap(*TaskUI::inst->backButton).waitUntilGone(Target::of<TaskUI>());
    EXPECT_TRUE(robot.sees(quests));
    EXPECT_TRUE(robot.sees(way));
}

TEST_F(StoryJourney, AQuestLeadsToTheRoleAndTheWorkshopAlsoFromTheMap) {
    enter(veteran());
    openMap();
    // Each case joins the code that a quest carries with a test for what it opens: 4 the role's
    // window, 5 the workshop.
    struct Case {
        int32_t code;
        std::function<bool()> opened;
    };
    for (const Case& lead :
         {Case{4, [] { return isUp<route::RoleInfo>(); }}, Case{5, [] { return isUp<route::Enhance>(); }}}) {
        SCOPED_TRACE(lead.code);
        const TaskCondition condition{.id = 1,
                                      .conductType = TaskCondition::TYPE_OPEN_UI,
                                      .conductParam = lead.code,
                                      .title = "看看",
                                      .needCount = 1};
        // The code goes into id and title, giving 9004 and 9005, so the second round cannot pick
        // the quest of the first.
        server.push(TASK_SendNewTasks{.tasks = {{.id = 9000 + lead.code,
                                                 .taskType = TaskRecord::TYPE_BRANCH,
                                                 .title = "整备" + std::to_string(lead.code),
                                                 .conditions = {condition}}}});
        robot.tap(Target(Resource::RES_HOME_TASK).in(Target::of<StageUI>()));
        robot.tap(Target("整备" + std::to_string(lead.code)).in(Target::of<QList>())).tap(strings::task_leaveFor);
        robot.waitUntil(lead.opened);
        // What was opened must leave the map alive underneath.
        EXPECT_TRUE(StageUI::inst);
        // Goes back to the map so that the next case starts from the same place.
        switchToSceneById(SCENE_ID_STAGE);
        waitForScene(SCENE_ID_STAGE);
        robot.wait(0.5);
    }
}

TEST_F(StoryJourney, TheQuestPanelShowsAndActsOnWhatEachQuestAsks) {
    enter(veteran());
    // The cast lets a quest carry a kind of lead that the enumeration does not name, such as the
    // -2 used below.
    const auto condition = [](int8_t conduct) {
        return TaskCondition{.id = 1,
                             .conductType = TaskCondition::Conduct(conduct),
                             .conductParam = packProgress(1, 1, 1),
                             .title = "前去",
                             .needCount = 1};
    };
    const std::vector<TaskPrize> prizes{{TaskPrize::TASK_BONUS_EXP, 10}, {TaskPrize::TASK_BONUS_EXP2, 5}};
    // Both quests carry the same prizes, so a prize missing from the first comes from how the
    // panel treats it and not from its data.
    server.push(TASK_SendNewTasks{.tasks = {{.id = 9101,
                                             .taskType = TaskRecord::TYPE_BRANCH,
                                             .title = "升级到30级",
                                             .conditions = {condition(TaskCondition::TYPE_STAGE_GUIDE)},
                                             .prizes = prizes},
                                            {.id = 9102,
                                             .taskType = TaskRecord::TYPE_BRANCH,
                                             .taskState = TaskRecord::TASK_STATE_ASSIGN,
                                             .title = "另有其事",
                                             .conditions = {condition(-2)},
                                             .prizes = prizes}}});
    robot.tap(Resource::RES_HOME_TASK).waitFor(Target::of<TaskUI>()).wait(0.5);
    const TaskPanel& panel = TaskUI::inst->panel();
    const Target bonus = Target(Resource::RES_TASK_BONUS_NEWEXP).in(Target::of<TaskPanel>());

    // A quest of levels shows no button and no prize, under its heading all the same.
    robot.tap(Target("升级到30级").in(Target::of<QList>())).wait(0.5);
    EXPECT_FALSE(panel.button->isVisible());
    EXPECT_FALSE(robot.sees(bonus));
    EXPECT_TRUE(robot.sees("获得奖励："));

    // An offered quest's button reads as an acceptance; only experience of the first kind counts.
    robot.tap(Target("另有其事").in(Target::of<QList>())).wait(0.5);
    // The caption follows from the quest's state, assigned but not yet accepted.
    EXPECT_TRUE(robot.sees(Target("接 受").in(Target::of<TaskPanel>())));
    EXPECT_TRUE(robot.sees(bonus));
    // The prizes are 10 of the first kind and 5 of the second; adding them would show 15.
    EXPECT_TRUE(robot.sees(Target("10").in(Target::of<TaskPanel>())));
    // A way of leading that no one knows is no target: the button does nothing, and the celebrations wait on.
    notifyCenter().notifyLevelUp();
    // The waiting level-up shows whether the tap counted as leaving: had it done so, the window
    // would be gone and the notice free to play.
    robot.tap("接 受").wait(0.5);
    EXPECT_TRUE(notifyCenter().hasNotify());
    EXPECT_TRUE(TaskUI::inst);
}

TEST_F(StoryJourney, AHandInWhoseCelebrationIsCrowdedOutStillFreesTheWindow) {
    enter(veteran());
    robot.tap(Resource::RES_HOME_TASK).waitFor(Target::of<TaskUI>());
    // Mask and notice are set by hand, as a hand-in would leave them, so no quest has to be
    // finished.
    TaskUI::inst->addMask();
    notifyCenter().playTaskFinish();
    // Held back, as behind a scene's change, while more news than the queue keeps comes in.
    guideManager().setState(GuideManager::STATE_CHANGE_SCENE);
    // The hand-in's notice already takes one place. Before the last round the queue is exactly
    // full and the window still masked; the one notice more pushes the hand-in's out, and losing
    // it must lift the mask.
    for (int32_t id = 1; id <= int32_t(NotifyCenter::kMostWaiting); ++id) {
        EXPECT_TRUE(TaskUI::inst->isMasked());
        notifyCenter().notifyNewFunction(FunctionId(id));
    }
    EXPECT_FALSE(TaskUI::inst->isMasked());
}

TEST_F(StoryJourney, ARefusedHandInFreesTheWindow) {
    enter(veteran().withStagesPassed(42));
    // Only the client is told that the quest is done. The server's role knows better and refuses
    // the hand-in.
    server.push(
        TASK_SyncProgress{.taskId = 1042, .conditionId = 1, .haveCount = 1, .conditionDone = true, .taskDone = true});
    robot.tap(Resource::RES_HOME_TASK).waitFor("领取奖励");
    robot.tap("领取奖励").waitFor("任务尚未完成");
    // The second try gets through only if the refusal took the mask away.
    robot.tap("领取奖励").waitFor("任务尚未完成");
    EXPECT_EQ(server.requests<TASK_FinishRequest>().size(), 2);
    // Nor does a hand-in that is never answered hold the window once its wait has run out.
    robot.waitUntilGone("任务尚未完成");
    server.withholdNext<TASK_FinishRequest>();
    robot.tap("领取奖励").wait(31);
    robot.tap("领取奖励").waitFor("任务尚未完成");
    // Two refused, one never answered and one refused after the wait ran out make four.
    EXPECT_EQ(server.requests<TASK_FinishRequest>().size(), 4);
}

TEST_F(StoryJourney, WithoutAQuestTheWindowsButtonDoesNothing) {
    enter(veteran());
    // The quests are removed on the client before the window is built, so the panel has nothing to
    // show.
    player().tasks.clear();
    robot.tap(Resource::RES_HOME_TASK).waitFor(Target::of<TaskUI>()).wait(0.5);
    // The button exists even while hidden, so a guide could still press it without a tap on the
    // screen.
    QButton& button = *TaskUI::inst->panel().button;
    EXPECT_FALSE(button.isVisible());
    // As a guide's press would.
    button.onClicked();
    robot.wait(0.5);
    EXPECT_TRUE(TaskUI::inst);
    // The press must neither send a hand-in for a missing quest nor leave a wait open.
    EXPECT_TRUE(server.requests<TASK_FinishRequest>().empty());
    EXPECT_FALSE(robot.sees(Target::of<WaitingDialog>()));
}

TEST_F(StoryJourney, TheKettlePaysOutAndItsIconGoes) {
    server::Role& role = enter(veteran());
    // The server books 125 minutes of rest, which the kettle shows as 2 hours and 5 minutes.
    onServer([](server::Call& call) { server::restOffline(call, 125); });
    // The hub shows the kettle when it is built again.
    openMap();
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    robot.tap(Resource::RES_HOME_LONGZHU).waitFor(strings::dragon_receive);
    // Pushed over the hub as it is, at its size.
    EXPECT_EQ(robot.find<DragonBall>().scaleX(), 1);
    robot.wait(0.5);
    EXPECT_TRUE(robot.sees(strings::dragon_deltaTime(2, 5)));
    // The name depends on how many minutes the kettle holds, so both outcomes are allowed as long
    // as name and size agree.
    EXPECT_EQ(robot.sees("神龙珠"), kettleMinutes() >= DragonBall::kDivineMinutes);
    robot.screenshot("kettle");

    const int64_t exp = role.totalExp();
    // The text names 2 experience for each minute and level. At level 40 that would be 125 × 2 ×
    // 40 = 10000.
    robot.tap(strings::dragon_receive).waitFor(strings::dragon_getExpFinish(125 * 2 * role.level));
    EXPECT_TRUE(server.lastRequest<USER_DragonBallExpRequest>().vipSix);
    // The request carried the flag for VIP 6, so twice the named amount arrives: 20000 in the same
    // example.
    EXPECT_EQ(role.totalExp(), exp + 2 * 125 * 2 * role.level);
    robot.waitUntilGone(strings::dragon_receive).wait(0.5);
    EXPECT_FALSE(robot.sees(Resource::RES_HOME_LONGZHU));
    robot.screenshot("kettle_claimed");
}

TEST_F(StoryJourney, ASmallKettleOfALowVipShowsItsHint) {
    enter(veteran().withVip(2));
    // 30 minutes are enough for the kettle to appear after the hub is built again.
    onServer([](server::Call& call) { server::restOffline(call, 30); });
    openMap();
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    robot.tap(Resource::RES_HOME_LONGZHU).waitFor(strings::dragon_VIP4).wait(0.5);
    EXPECT_TRUE(robot.sees("龙珠"));
    robot.screenshot("kettle_small");

    // More time than the kettle holds fills it to the brim, not above.
    robot.tap(Target::of<QButtonClose>().in(Target::of<DragonBall>())).waitUntilGone(strings::dragon_receive);
    // Four times the capacity would raise the water far above the brim if the level were not
    // capped.
    server.push(USER_SyncDragonBallExp{.offlineExpTime = 4 * kettleMinutes(), .offlineExp = 9000});
    robot.tap(Resource::RES_HOME_LONGZHU).waitFor(strings::dragon_receive);
    // Gives the height on screen of a node's upper edge, with its scale and its parents taken into
    // account.
    const auto top = [](const Node& node) { return node.toWorld({0, dynamic_cast<const QWidget&>(node).h()}).y; };
    // Starts at the largest number, so if no piece of water is found the comparison at the end
    // fails. Taking the lowest of the upper edges means that every piece has to reach the brim.
    float water = std::numeric_limits<float>::max();
    for (const Node* piece : Target(Resource::RES_DRAGON_WATER_PRE(0)).findAll()) water = std::min(water, top(*piece));
    EXPECT_NEAR(water, top(robot.find(Resource::RES_DRAGON_BALL)), 1);
}

TEST_F(StoryJourney, AKettleOfVipFourPromisesHalfAgainAndAsksWithoutTheFlag) {
    enter(veteran().withVip(4));
    onServer([](server::Call& call) { server::restOffline(call, 30); });
    openMap();
    robot.tap("回天界");
    waitForScene(SCENE_ID_HOME);
    // The hint now speaks of the next step, VIP 6, since the one for VIP 4 has been reached.
    robot.tap(Resource::RES_HOME_LONGZHU).waitFor(strings::dragon_VIP6);
    EXPECT_TRUE(robot.sees(strings::dragon_multiple("1.5")));
    EXPECT_FALSE(robot.sees(strings::dragon_VIP4));
    robot.tap(strings::dragon_receive).waitUntilGone(strings::dragon_receive);
    // The flag that doubles the payment belongs to VIP 6 and must stay off here.
    EXPECT_FALSE(server.lastRequest<USER_DragonBallExpRequest>().vipSix);
}

TEST_F(StoryJourney, TheStagesOfAPageStandClearOfEachOther) {
    // The widest figure, a beast, and the height of a figure with its name and stars below its feet.
    constexpr Size kFootprint{190, 210};
    enter(veteran());
    // All three kinds of stages are laid out by the same rule, so each is checked.
    for (const StageType type : {StageType::TYPE_COMMON, StageType::TYPE_ELITE, StageType::TYPE_ACTIVITY}) {
        for (const velmoran::Stage& chapter : player().stagesOf(type).allstages) {
            for (auto one = chapter.stageitems.begin(); one != chapter.stageitems.end(); ++one) {
                // The inner loop starts behind the outer one, so each pair is compared once and no
                // stage with itself.
                for (auto other = std::next(one); other != chapter.stageitems.end(); ++other) {
                    // Distance on one axis is enough. Two stages 100 apart sideways are clear at
                    // 210 in height, but 189 sideways with 209 in height overlap.
                    const bool apart = std::abs(one->x - other->x) >= kFootprint.width ||
                                       std::abs(one->y - other->y) >= kFootprint.height;
                    EXPECT_TRUE(apart) << chapter.stageTitle << ": " << one->itemTitle << " and " << other->itemTitle;
                }
            }
        }
    }
}

TEST_F(StoryJourney, AFourByThreeScreenSeesEveryStageOfAChapterClearOfTheArrows) {
    // A narrower shape than the others leaves the least room at the sides, where the arrows stand.
    options.window.size = {960, 720};
    enter(veteran());
    openMap();
    const std::vector<Node*> arrows = Target(Resource::RES_STAGE_ARROW).findAll();
    ASSERT_EQ(arrows.size(), 2U);
    const std::vector<Node*> stages = Target::of<StageIconNode>().findAll();
    // An empty list would let the loop below pass without checking a stage.
    ASSERT_FALSE(stages.empty());
    for (const Node* stage : stages) {
        const Rect place = stage->worldBounds();
        EXPECT_GE(place.left(), 0);
        // 960 is the width of the window set at the start of the test.
        EXPECT_LE(place.right(), 960);
        for (const Node* arrow : arrows) {
            // Only the middle of an arrow has to be free: a stage may reach over its edge.
            EXPECT_FALSE(place.contains(arrow->worldBounds().center())) << place.left() << "," << place.bottom();
        }
    }
}

// The count is the smallest of the stage's bound, the fights that the stamina pays for and ten. If
// the bound or the stamina is 0, the answer is ten.
TEST(RepeatCount, FollowsTheBoundAndTheStamina) {
    struct Case {
        int16_t bound;
        int32_t stamina;
        int count;
    };
    // Bound 3 with 23 stamina gives 3, as the bound is below the 4 fights paid for; bound 10 with
    // the same stamina gives 4. With bound 30 and 100 stamina, 20 fights are paid for and ten
    // remain.
    for (const auto& [bound, stamina, count] :
         {Case{3, 0, 10}, Case{0, 7, 10}, Case{3, 7, 1}, Case{3, 23, 3}, Case{30, 100, 10}, Case{10, 23, 4}}) {
        EXPECT_EQ(repeatCount(bound, stamina), count) << bound << " " << stamina;
    }
}

}  // namespace
}  // namespace velmoran

#include "engine/director.h"
#include "features/battle/battle.h"
#include "features/battle/battle_result.h"
#include "features/companions/formation/bu_zhen.h"
#include "features/companions/recruit/fengshen.h"
#include "features/growth/workshop/enhance.h"
#include "features/growth/workshop/enhance_panel.h"
#include "features/hub/home_layer.h"
#include "features/login/create_role/create_role.h"
#include "features/login/create_role/dice_button.h"
#include "features/login/screen/login.h"
#include "features/modes/arena/doushen_temple.h"
#include "features/modes/money_tree/money_tree.h"
#include "features/rewards/sign_in/sign_every_day.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "model/player.h"
#include "protocol/starter_gear.h"
#include "server/world/game_data.h"
#include "shell/shell.h"
#include "shell/tutorial/celebrations.h"
#include "shell/tutorial/guide_manager.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/list_item.h"
#include "ui/talk.h"
#include "ui/widgets.h"
#include "ui/window.h"

namespace velmoran {
namespace {

constexpr auto kEnter = "进入游戏";
constexpr Seconds kLongestFight = 900;
constexpr int kWeaponSlot = 2;
/// Where a new role stands on the arena's ladder.
constexpr int32_t kArenaFoot = 300;
/// What a careful player keeps back when buying gear.
constexpr int64_t kCopperToKeep = 20000;

/// A new player's first hour, from the first start of the game, by taps alone: the journey reads what the game
/// shows and holds, and does what a player would do next.
class FirstHourJourney : public Journey {
protected:
    FirstHourJourney() : Journey("first_hour") {
        // The game itself keeps whether the prologue has been seen.
        firstRun = true;
    }

    Seconds playedFor() const { return static_cast<Seconds>(server.clock.now() - TestServer::kStartTime); }

    void milestone(std::string_view name) {
        robot.wait(0.5).screenshot(name);
        std::printf("%-16s level %2d, stamina %3d, copper %7lld, after %4.0f s\n", std::string(name).c_str(),
                    player().level, player().physicalPower, static_cast<long long>(player().money), playedFor());
    }

    /// The title, the account that the game made up or remembers, the notice, and the buttons.
    void reachLoginButtons(bool registering) {
        robot.waitFor(strings::logo_point_begin, 30).wait(1);
        robot.tapAt(screenCenter());
        if (registering) {
            robot.waitUntil([] { return Login::inst && !Login::inst->registerPanel().account().empty(); }).wait(0.5);
            milestone("register");
            robot.tap(strings::logo_click_to_register);
        }
        robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); }, 30).wait(1.2);
        robot.waitFor(strings::logo_noticeTitle).tap(Target::of<QButtonClose>()).wait(0.3);
    }

    /// Answers whatever the game puts in front until it has been quiet for a moment: a line of talk, a celebration,
    /// the notice, the control that a guide highlights.
    void answerTheGame(Seconds quiet = 1.5) {
        Seconds still = 0;
        for (int round = 0; round < 600 && still < quiet; ++round) {
            if (engine().director.isChanging() || engine().director.isFading()) {
                robot.wait(0.25);
            } else if (QTalk::inst) {
                robot.tapAt(screenCenter()).wait(0.6);
            } else if (robot.sees(Target::of<NewFunctionUI>()) || robot.sees(Target::of<NewPetUI>())) {
                robot.wait(0.8).screenshot("unlocked_" + std::to_string(++unlocks_) + "_at_" +
                                           std::to_string(player().level));
                robot.tap("知道啦").wait(0.5);
            } else if (robot.sees(Target::of<PassStageUI>())) {
                robot.wait(0.5).tap(strings::information_receive).wait(0.5);
            } else if (robot.sees(Target::of<Celebration>())) {
                robot.wait(0.5);
            } else if (SignEveryDay::inst && robot.sees(strings::sign_title)) {
                robot.wait(0.5).screenshot("sign_in");
                if (robot.sees("签到")) {
                    robot.tap("签到").waitFor(strings::sign_tips2).wait(0.3).tap(strings::sys_ok);
                    robot.waitUntilGone(strings::sign_tips2);
                }
                robot.tap(SignEveryDay::inst->backButton).waitUntilGone(strings::sign_title);
            } else if (robot.sees("游戏公告")) {
                robot.wait(0.5).tap(Target::of<QButtonClose>()).wait(0.5);
            } else if (QWidget* control = guideManager().guideWidget(); control && QGuide::inst) {
                robot.wait(0.5).screenshot("guide_" + std::to_string(++guides_));
                robot.tapAt(middleOf(*control)).wait(0.5);
            } else {
                robot.wait(0.25);
                still += 0.25;
                continue;
            }
            still = 0;
        }
    }

    /// Finishes what a guide began on a screen of its own, as a player would, and comes back.
    void finishOnItsScreen() {
        if (Fengshen::inst && Fengshen::inst->zhaomu) {
            Fengshen& hall = *Fengshen::inst;
            milestone("recruit_hall");
            // The free companion that the hall shows first, unless a guide has had them recruited already.
            if (player().pets.empty() && !hall.reveal) robot.tap(hall.zhaomu);
            if (hall.reveal || player().pets.empty()) {
                robot.waitUntil([&hall] { return hall.reveal && hall.reveal->zhaomuAniBtn; }).wait(1);
                milestone("recruited");
                robot.tap(hall.reveal->zhaomuAniBtn).wait(1);
            }
            EXPECT_FALSE(player().pets.empty());
            robot.tap(hall.backButton);
            waitForScene(SCENE_ID_HOME, 30);
            answerTheGame();
        }
        if (HomeLayer::inst && hasBenched()) placeNewcomers();
        if (Enhance::inst) gearUp();
        if (MoneyTree::inst) {
            milestone("money_tree");
            robot.tap(MoneyTree::inst->rockOneBtn).wait(0.5);
            if (robot.sees(Target::containing("现在狂摇"))) robot.tap(strings::sys_ok);
            robot.waitFor("立即收取").wait(0.5).tap("立即收取").waitFor("恭喜获得铜钱").wait(0.5);
            milestone("shaken");
            robot.waitUntilGone("恭喜获得铜钱", 5);
            robot.tap(Target::of<QButtonClose>().in(Target::of<MoneyTree>())).waitUntilGone(Target::of<MoneyTree>());
            answerTheGame();
        }
    }

    static bool hasBenched() {
        return std::ranges::any_of(player().pets, [](const Pet& pet) {
            return std::ranges::find(player().formationSlots, pet.id) == player().formationSlots.end();
        });
    }

    /// A recruit stands on the bench until the formation window puts them on the board, in its first empty slot.
    void placeNewcomers() {
        robot.tap(Resource::RES_HOME_ZHENXING).waitFor(strings::buzhen_title).wait(0.5);
        milestone("formation");
        while (BuZhen::inst->list->count() > 0 && robot.sees(Target::of<QListItem>().in(Target::of<BuZhen>()))) {
            const int benched = BuZhen::inst->list->count();
            robot.tap(*BuZhen::inst->list->get(1)).wait(0.3);
            if (BuZhen::inst->list->count() == benched) break;  // the board is full
        }
        milestone("formation_placed");
        robot.tap(BuZhen::inst->backButton).waitFor("布阵成功").waitUntilGone(strings::buzhen_title);
        EXPECT_EQ(std::ranges::count_if(player().formationSlots, [](int32_t slot) { return slot > 0; }),
                  std::ssize(player().pets));
        answerTheGame();
    }

    /// Once the workshop opens, the player buys the starter pieces that the copper allows, the weapon first, and
    /// enhances the weapon while the cool-down lets them without paying it off.
    void gearUp() {
        if (!Enhance::inst) robot.tap(Resource::RES_HOME_ZHUANGBEI);
        robot.waitFor(Target::of<Enhance>()).wait(1);
        milestone("workshop");
        geared_ = true;
        for (const int slot : {kWeaponSlot, 1, 3, 4, 5, 6}) {
            if ((worn(slot) && worn(slot)->isHave) || player().money < starter_gear::priceOf(slot) + kCopperToKeep) {
                continue;
            }
            robot.tap(rowOf(slot)).waitFor("立即购买").wait(0.3);
            robot.tap("立即购买").waitUntil([slot] { return worn(slot) && worn(slot)->isHave; }).wait(1);
        }
        milestone("gear_bought");
        robot.tap(rowOf(kWeaponSlot)).wait(0.5);
        robot.waitUntil([] { return Enhance::inst->panelOf<EnhancePanel>() != nullptr; });
        for (int tries = 0; tries < 10 && worn(kWeaponSlot)->level < player().level; ++tries) {
            const int level = worn(kWeaponSlot)->level;
            robot.tap(*Enhance::inst->panelOf<EnhancePanel>()->enhanceBtn).wait(0.5);
            if (Dialog::isConfirmUp()) {
                robot.tap("取 消").wait(0.5);
                break;
            }
            robot.waitUntil([] { return !Dialog::state().modal; }).wait(2.5);
            EXPECT_GE(worn(kWeaponSlot)->level, level);
        }
        milestone("enhanced");
        EXPECT_GT(worn(kWeaponSlot)->level, 1);
        robot.tap(*Enhance::inst->backButton).waitUntilGone(Target::of<Enhance>());
        answerTheGame();
    }

    static const ItemPtr& worn(int slot) { return player().items[static_cast<size_t>(slot - 1)]; }

    /// A row of the workshop's list, by the name of what the slot holds or would be bought with.
    static Target rowOf(int slot) {
        const int32_t piece =
            worn(slot) && worn(slot)->isHave ? worn(slot)->itemId : starter_gear::itemFor(player().jobId, slot).value();
        return Target(server::gameData().items.get(piece).name).in(Target::of<Enhance>());
    }

    /// Any other scene that a guide has led to is looked at and left for the hub.
    void leaveOtherScenes() {
        // A window that a guide opened over the hub, such as the guilds', is looked at and closed.
        while (!TaskUI::inst && robot.sees(Target::of<QButtonClose>().in(Target::of<QWindow>()))) {
            milestone("window_" + std::to_string(++windows_));
            robot.tap(Target::of<QButtonClose>().in(Target::of<QWindow>())).wait(0.5);
            answerTheGame();
        }
        const auto* scene = dynamic_cast<GameScene*>(&runningScene());
        if (!scene || scene->sceneID == SCENE_ID_HOME || scene->sceneID == SCENE_ID_STAGE || !robot.sees("回天界")) {
            return;
        }
        milestone("visited_" + std::to_string(scene->sceneID));
        robot.tap("回天界");
        waitForScene(SCENE_ID_HOME, 30);
        answerTheGame();
    }

    void openQuests() {
        leaveOtherScenes();
        if (!TaskUI::inst) robot.tap(Target(Resource::RES_HOME_TASK)).waitUntil([] { return TaskUI::inst != nullptr; });
        robot.wait(0.5);
    }

    /// The main quest of the quest window, handed in first if it is finished.
    const TaskRecord& mainQuest() {
        openQuests();
        if (robot.sees("领取奖励")) {
            milestone("quest_done_at_" + std::to_string(player().level));
            robot.tap("领取奖励").waitUntilGone("领取奖励");
            answerTheGame();
            finishOnItsScreen();
            openQuests();
        }
        const TaskRecord* quest = player().findTask(*TaskUI::inst->panel().taskId());
        EXPECT_EQ(quest->taskType, TaskRecord::TYPE_MAIN) << quest->title;
        return *quest;
    }

    /// Follows the main quest to its stage, and fights there until the stage is passed.
    void playMainQuest() {
        const PackedProgress first = mainQuest().conditions.front().conductParam;
        const int32_t icon = server::gameData().findStage(first)->icon;
        for (int fights = 0; !player().isStagePassed(finalFightId(first)); ++fights) {
            ASSERT_LT(fights, 9) << "stuck at stage " << first;
            if (TaskUI::inst || !StageUI::inst || !robot.sees(Resource::RES_STAGE_ICON_PRE(icon))) {
                openQuests();
                robot.tap(strings::task_leaveFor).waitUntil([] { return !TaskUI::inst; });
                // A quest's own guide may have a word first.
                answerTheGame();
                waitForScene(SCENE_ID_STAGE, 30);
                answerTheGame();
            }
            robot.tap(Resource::RES_STAGE_ICON_PRE(icon)).waitFor("讨  伐").wait(0.3).tap("讨  伐");
            if (!fightThrough()) ++losses_;
            waitForScene(SCENE_ID_STAGE, 30);
            answerTheGame();
            finishOnItsScreen();
        }
    }

    /// Plays a fight to its result, and leaves it.
    bool fightThrough() {
        robot.waitUntil(
            [this] {
                if (QTalk::inst && !engine().director.isFading()) robot.tapAt(screenCenter()).wait(0.5);
                return BattleResult::inst != nullptr;
            },
            kLongestFight);
        robot.wait(1.5);
        const bool won = BattleResult::inst->kind() == BattleResult::TYPE_SUCCESS;
        if (!won) robot.screenshot("lost_" + std::to_string(losses_ + 1));
        robot.tap(strings::battle_result_ok);
        return won;
    }

    bool geared_ = false;
    int guides_ = 0;
    int unlocks_ = 0;
    int windows_ = 0;
    int losses_ = 0;
};

TEST_F(FirstHourJourney, ANewPlayerPlaysFromThePrologueToTheFirstArenaFight) {
    startClient();
    // The cartoon ends on a line that waits for a tap, and the prologue's fight plays on to the login.
    robot.waitUntil([] { return static_cast<bool>(QTalk::inst); }, 60).wait(0.5);
    robot.tapAt(screenCenter());
    robot.waitUntil([] { return Battle::inst && Battle::inst->battleStar >= 8; }, 200).wait(1.5);
    milestone("prologue");
    robot.waitUntil(
        [this] {
            if (QTalk::inst) robot.tapAt(screenCenter());
            return isUp<route::Login>();
        },
        400);

    reachLoginButtons(true);
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    // A woman of the second job, turned to the front by a swipe, with the name that the dice give.
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    robot.drag(screenCenter(), {-120, 0}).wait(1);
    robot.tap(Target::of<DiceButton>()).wait(0.5);
    milestone("create_role");
    const std::string name = CreateRole::inst->getRoleName();
    EXPECT_EQ(CreateRole::inst->getJob(), 2);
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME, 30);
    EXPECT_EQ(player().name, name);
    milestone("hub");
    answerTheGame();
    // The welcome leads through the quests to the first stage; only the story's line is offered yet.
    waitForScene(SCENE_ID_STAGE, 30);
    milestone("first_stage");
    openQuests();
    EXPECT_FALSE(robot.sees("支线"));
    milestone("first_quest");

    while (player().level < 7) playMainQuest();
    milestone("before_restart");
    const int32_t level = player().level;
    const int64_t copper = player().money;

    // The game is closed and started again: a tap on the title and the enter button bring the role back.
    stopClient();
    startClient();
    reachLoginButtons(false);
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME, 30);
    EXPECT_EQ(player().name, name);
    EXPECT_EQ(player().level, level);
    EXPECT_EQ(player().money, copper);
    milestone("after_restart");
    answerTheGame();

    while (player().level < 10) playMainQuest();
    // The workshop has opened, with starter gear for copper, and the player goes there if no guide has yet.
    if (!geared_) {
        if (StageUI::inst) robot.tap("回天界");
        waitForScene(SCENE_ID_HOME, 30);
        answerTheGame();
        gearUp();
    }
    while (player().level < 12) playMainQuest();
    milestone("arena_open");

    // The arena has opened, and its guide leads from the hub to a challenge of the first of the five above.
    if (!Battle::inst && StageUI::inst) {
        robot.tap("回天界");
        waitForScene(SCENE_ID_HOME, 30);
        answerTheGame();
    }
    if (!Battle::inst) {
        if (!DoushenTemple::inst) robot.tap(Resource::RES_HOME_DOUSHEN_PALACE);
        waitForScene(SCENE_ID_DOUSHEN, 30);
        robot.waitUntil([] { return DoushenTemple::inst && DoushenTemple::inst->isBuilt(); });
        milestone("arena");
        robot.tap(Target(strings::doushen_beatHim).nth(1));
    }
    const bool won = fightThrough();
    waitForScene(SCENE_ID_DOUSHEN, 30);
    robot.wait(4);
    milestone(won ? "arena_won" : "arena_lost");
    EXPECT_TRUE(won);
    EXPECT_LT(player().arenaRank, kArenaFoot) << "the win climbs the ladder";
    EXPECT_EQ(losses_, 0);
}

}  // namespace
}  // namespace velmoran

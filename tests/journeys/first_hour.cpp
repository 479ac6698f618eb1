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
#include "features/story/stage_window/stage_inst_ui.h"
#include "model/player.h"
#include "protocol/starter_gear.h"
#include "server/role/roster.h"
#include "server/role/strength.h"
#include "server/world/game_data.h"
#include "shell/shell.h"
#include "shell/tutorial/celebrations.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "shell/tutorial/widget_ids.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/camera_frame.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/list_item.h"
#include "ui/talk.h"
#include "ui/widgets.h"
#include "ui/window.h"

namespace velmoran {
namespace {

using testing::ElementsAre;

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
                pointedAt_.push_back(idOf(*control));
                // The quest window's button goes to the quest's stage, or hands in a won quest; the tip says which.
                if (TaskUI::inst && control == TaskUI::inst->panel().button.get()) {
                    const bool handsIn = TaskUI::inst->panel().button->title->getString() == "领取奖励";
                    EXPECT_EQ(robot.sees("点击领取奖励"), handsIn) << "at level " << player().level;
                    EXPECT_EQ(robot.sees("点击前往"), !handsIn) << "at level " << player().level;
                }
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
        if (MoneyTree::inst) {
            milestone("money_tree");
            robot.tap(MoneyTree::inst->rockOneBtn).wait(0.5);
            if (robot.sees(Target::containing("现在狂摇"))) robot.tap(strings::sys_ok);
            robot.waitFor("立即收取").wait(0.5).tap("立即收取").waitFor("恭喜获得铜钱").wait(0.5);
            milestone("shaken");
            shookTree_ = true;
            robot.waitUntilGone("恭喜获得铜钱", 5);
            robot.tap(Target::of<QButtonClose>().in(Target::of<MoneyTree>())).waitUntilGone(Target::of<MoneyTree>());
            // The tree is the player's own to shake; once it has shown what the shake brought, the fairy leads on.
            answerTheGame();
        }
    }

    /// The fights of the game are measured against `guidedRole`, which must be no stronger than the role that the
    /// guides really leave the player: the same team in the same slots, wearing the same pieces, and no more fight
    /// power.
    void expectGuidedRoleAsPlayed() {
        const server::Role& played = *server::findAnyRole(*server, server.connection().login.roleId);
        const server::Role guided = guidedRole(played.job, played.level).build();
        const auto worn = [](const server::Role& role) {
            std::vector<std::pair<int32_t, int32_t>> pieces;  // the wearer and the piece's template
            for (const server::Unit& unit : role.team) {
                for (const auto& piece : unit.equipment) {
                    if (piece) pieces.emplace_back(unit.id, piece->itemId);
                }
            }
            return pieces;
        };
        EXPECT_EQ(guided.formation, played.formation) << "at level " << played.level;
        EXPECT_EQ(worn(guided), worn(played)) << "at level " << played.level;
        EXPECT_LE(server::fightPowerOf(guided), server::fightPowerOf(played)) << "at level " << played.level;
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

    /// Does what the game shows or points at next, until `done` holds: the control under a guide's hand or under the
    /// arrow of a map or window, the quest that came up by itself, the fight and its result. Where nothing leads on
    /// for a while, the player is stranded, and the journey fails there.
    void followTheGame(const std::function<bool()>& done) {
        constexpr Seconds kStranded = 20;
        Seconds idle = 0;
        for (int round = 0; round < 4000; ++round) {
            if (DoushenTemple::inst) sawArena_ = true;
            if (done()) return;
            if (idle == kStranded / 2) robot.screenshot("stranded_at_" + std::to_string(player().level));
            ASSERT_LT(idle, kStranded) << "nothing leads on at level " << player().level;
            if (step()) {
                idle = 0;
            } else {
                robot.wait(0.25);
                idle += 0.25;
            }
        }
        FAIL() << "the journey went round and round";
    }

    /// The tutorial has nothing more to say or show, and the player stands on the hub or the stage map.
    static bool isQuiet() {
        return !guideManager().hasGuide() && !notifyCenter().hasNotify() && !QTalk::inst && !TaskUI::inst &&
               !Battle::inst && !engine().director.isChanging() && (HomeLayer::inst || StageUI::inst);
    }

    /// One thing that the game asks for, if it asks for anything.
    bool step() {
        if (engine().director.isChanging() || engine().director.isFading()) return robot.wait(0.25), true;
        if (QTalk::inst || robot.sees(Target::of<NewFunctionUI>()) || robot.sees(Target::of<NewPetUI>()) ||
            robot.sees(Target::of<PassStageUI>()) || robot.sees(Target::of<Celebration>()) ||
            (guideManager().guideWidget() && QGuide::inst) || robot.sees("游戏公告") ||
            (SignEveryDay::inst && robot.sees(strings::sign_title))) {
            answerTheGame(0.25);
            return true;
        }
        if (Battle::inst) {
            if (!fightThrough()) ++losses_;
            return true;
        }
        if (TaskUI::inst) {
            if (robot.sees("领取奖励")) {
                milestone("quest_done_at_" + std::to_string(player().level));
                robot.tap("领取奖励").waitUntilGone("领取奖励").wait(0.5);
            } else {
                milestone("quest_at_" + std::to_string(player().level));
                robot.tap(strings::task_leaveFor).waitUntil([] { return !TaskUI::inst; });
            }
            return true;
        }
        // What the player does of their own accord on a screen that a guide has opened, once the guide is over.
        if (!guideManager().hasGuide() && !TaskUI::inst &&
            (MoneyTree::inst || (Fengshen::inst && Fengshen::inst->zhaomu) || (HomeLayer::inst && hasBenched()))) {
            finishOnItsScreen();
            return true;
        }
        // The arrow of the stage map, or of a stage's window, which leaves the rest of the screen free.
        if (QGuide::inst && !guideManager().guideWidget() && QGuide::inst->isVisible()) {
            if (StageInstUI::inst) {
                milestone("stage_window_" + std::to_string(player().level));
                EXPECT_TRUE(robot.seesInFront("点击讨伐")) << "the arrow points at the window's fight";
            }
            // Where the hand taps: the arrow itself takes no touches.
            robot.tapAt(middleOf(robot.find(Target::of<CameraFrame>().in(Target(*QGuide::inst))))).wait(0.5);
            return true;
        }
        return false;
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

    /// The quest icon or the quest window's button, by its id, for each control that a guide had pressed; empty for
    /// any other.
    static std::string idOf(const QWidget& control) {
        for (const WidgetId id : {WIDGET_ID_2, WIDGET_ID_4}) {
            if (shell().anchors.resolve(id).control == &control) return std::string(id);
        }
        return {};
    }

    bool sawArena_ = false;
    bool shookTree_ = false;
    int guides_ = 0;
    std::vector<std::string> pointedAt_;
    int unlocks_ = 0;
    int losses_ = 0;
};

TEST_F(FirstHourJourney, ANewPlayerPlaysFromThePrologueToTheFirstArenaFight) {
    startClient();
    // The cartoon ends on a line that waits for a tap, and the prologue's fight plays on to the login.
    robot.waitUntil([] { return static_cast<bool>(QTalk::inst); }, 60).wait(0.5);
    robot.tapAt(screenCenter());
    robot.waitUntil([] { return Battle::inst && Battle::inst->battleStar() >= 8; }, 200).wait(1.5);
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
    ASSERT_TRUE(QGuide::inst) << "the map points at the quest's stage";
    EXPECT_FALSE(robot.sees("支线"));

    // From here on the game leads, and the player only taps what it shows or points at.
    followTheGame([] { return player().level >= 10 && isQuiet(); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shookTree_) << "the tree that the guide opened is the player's to shake before anything leads on";
    // Up to here the player has done only what the guides asked.
    expectGuidedRoleAsPlayed();
    // Before closing the game the player spends the copper of the first hour on the starter gear that the workshop
    // offers. No guide leads there: the game points at the story's next stage, and the purchase is the player's own
    // choice, as the shake of the tree and the formation are. From the map the way to the workshop is the map's own
    // way home, the button in its corner, which every map shows.
    if (!HomeLayer::inst) {
        robot.tap(Target::of<QButtonBackToSky>());
        waitForScene(SCENE_ID_HOME, 30);
        answerTheGame();
    }
    gearUp();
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
    // Back in the game, the guide leads the player through the quest window to the quest that was left.
    const auto pointedBefore = std::ssize(pointedAt_);
    answerTheGame();
    EXPECT_THAT(std::vector(pointedAt_.begin() + pointedBefore, pointedAt_.end()),
                ElementsAre(std::string(WIDGET_ID_2), std::string(WIDGET_ID_4)))
        << "the quest icon and the quest window's button";
    followTheGame([this] { return Battle::inst && sawArena_; });
    if (HasFatalFailure()) return;
    const bool won = fightThrough();
    waitForScene(SCENE_ID_DOUSHEN, 30);
    robot.wait(4);
    milestone(won ? "arena_won" : "arena_lost");
    EXPECT_GE(player().level, 12);
    EXPECT_TRUE(won);
    EXPECT_LT(player().arenaRank, kArenaFoot) << "the win climbs the ladder";
    EXPECT_EQ(losses_, 0);
}

}  // namespace
}  // namespace velmoran

#include "engine/director.h"
#include "features/battle/battle.h"
#include "features/battle/battle_result.h"
#include "features/companions/fates/fate_data.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "features/companions/recruit/fengshen.h"
#include "features/growth/role_info/role_info.h"
#include "features/growth/workshop/enhance.h"
#include "features/hub/home_layer.h"
#include "features/modes/arena/doushen_temple.h"
#include "features/story/chapter_map/stage_icon_node.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "model/player.h"
#include "protocol/guide.h"
#include "server/role/gains.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "shell/tutorial/celebrations.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/camera_frame.h"
#include "ui/guide_highlight.h"
#include "ui/talk.h"

namespace velmoran {
namespace {

constexpr Seconds kLineTime = 0.5;
constexpr Seconds kLongestFight = 600;
constexpr int32_t kDiaoChan = 169;

/// A new role is led by the server's guides, by taps alone, from its first quest to each function that opens.
class GuidesJourney : public Journey {
protected:
    GuidesJourney() : Journey("guides") {}

    /// The role comes one level short of `level`, and reaches it on the server.
    void enterOneLevelShortOf(int32_t level) {
        enterHub(newRole().withGuides().withLevel(level - 1));
        onServer([level](server::Call& call) {
            server::changeRole(call, [level](server::Role& role) { role.level = level; });
        });
    }

    /// Lets the celebrations that wait go by: some end by themselves, others by their button.
    void letCelebrationsPass() {
        robot.wait(0.5);
        for (int turn = 0; turn < 200 && notifyCenter().hasNotify(); ++turn) {
            for (const Target& popup : {Target::of<NewFunctionUI>(), Target::of<NewPetUI>(), Target::of<PassStageUI>()}) {
                if (robot.sees(popup)) robot.wait(0.6).tap(Target::of<QButtonGreen>().in(popup));
            }
            robot.wait(0.3);
        }
        EXPECT_FALSE(notifyCenter().hasNotify());
    }

    /// Reads each line of the talk by a tap on it.
    void talkThrough(std::string_view shot = {}) {
        robot.waitFor(Target::of<QTalk>()).wait(kLineTime);
        if (!shot.empty()) robot.screenshot(shot);
        while (QTalk::inst) robot.wait(kLineTime).tapAt(middleOf(*QTalk::inst)).wait(0.2);
    }

    /// Where the latest highlight's frame stands.
    Point pointerCentre() {
        return robot.find(Target::of<CameraFrame>().in(Target(QGuide::inst))).worldBounds().center();
    }

    /// Waits for the highlight over the control that `find` gives, checks that it points at it, and taps it.
    void press(std::string_view shot, const std::function<QWidget*()>& find) {
        robot.waitUntil([&] {
            QWidget* control = find();
            return control && QGuide::inst && guideManager().guideWidget() == control;
        });
        robot.wait(0.6).screenshot(shot);
        QWidget& control = *find();
        const Rect bounds = control.worldBounds();
        EXPECT_NEAR(pointerCentre().x, bounds.center().x, 2) << shot;
        EXPECT_NEAR(pointerCentre().y, bounds.center().y, 2) << shot;
        EXPECT_GE(bounds.left(), 0) << shot;
        EXPECT_LE(bounds.right(), sw()) << shot;
        EXPECT_GE(bounds.bottom(), 0) << shot;
        EXPECT_LE(bounds.top(), sh()) << shot;
        robot.tapAt(middleOf(control));
    }

    void press(std::string_view shot, WidgetId id) {
        press(shot, [id] { return shell().anchors.resolve(id).control; });
    }

    /// The guide is over, and the touches are the player's again.
    void expectGuidesDone() {
        robot.waitUntil([] { return !guideManager().hasGuide() && !guideManager().hasTouchDelegate(); });
    }

    /// Plays a fight out, tapping through its talks, and leaves its result.
    void fightThrough() {
        robot.waitUntil([] { return Battle::inst && Battle::inst->isReady && !engine().director.isFading(); });
        for (Seconds waited = 0; !BattleResult::inst && waited < kLongestFight; waited += kLineTime) {
            if (QTalk::inst) robot.tapAt(screenCenter());
            robot.wait(kLineTime);
        }
        robot.waitFor(Target::of<BattleResult>()).wait(1.5);
        robot.screenshot("fought");
        robot.tap(strings::battle_result_ok);
    }
};

TEST_F(GuidesJourney, TheFirstQuestIsFollowedByItsGoButtonAndTheMapPointsAtItsStage) {
    enterHub(newRole().withGuides());
    talkThrough("welcome");
    press("first_quest_icon", WIDGET_ID_2);
    press("first_quest_go", WIDGET_ID_4);
    waitForScene(SCENE_ID_STAGE);
    expectGuidesDone();

    // The map's own pointer takes over, at the quest's stage.
    robot.waitUntil([] { return StageUI::inst && QGuide::inst; }).wait(0.6).screenshot("first_stage_pointer");
    StageIconNode* first = StageUI::inst->iconOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->worldBounds().contains(pointerCentre()));
    robot.tap(*first).waitFor("讨  伐").wait(0.5).screenshot("first_stage_window");
    // The stage is won by its last fight.
    for (int fight = 0; fight < 3 && !player().findTask(1000)->isFinished(); ++fight) {
        if (fight > 0) robot.tap(*StageUI::inst->iconOf(1)).waitFor("讨  伐");
        robot.tap("讨  伐");
        fightThrough();
        waitForScene(SCENE_ID_STAGE);
        letCelebrationsPass();
    }
    ASSERT_TRUE(player().findTask(1000)->isFinished());

    // The won quest is handed in, and the next one brings a word of the fairy's when it is followed.
    robot.wait(2);
    if (!TaskUI::inst) robot.tap(Target(Resource::RES_HOME_TASK).in(Target::of<StageUI>()));
    robot.waitFor("领取奖励").wait(0.5).screenshot("first_quest_done");
    robot.tap("领取奖励");
    robot.waitUntil([] { return player().findTask(1001) != nullptr; }, 20);
    EXPECT_EQ(player().findTask(1001)->linkedGuide.size(), 1U);
    letCelebrationsPass();
    if (!TaskUI::inst) robot.tap(Target(Resource::RES_HOME_TASK).in(Target::of<StageUI>()));
    robot.waitFor(strings::task_leaveFor).wait(0.5).tap(strings::task_leaveFor);
    talkThrough("second_quest_word");
    waitForScene(SCENE_ID_STAGE);
    expectGuidesDone();
    robot.waitUntil([] { return StageUI::inst && QGuide::inst; }).wait(0.6).screenshot("second_stage_pointer");
    ASSERT_NE(StageUI::inst->iconOf(2), nullptr);
    EXPECT_TRUE(StageUI::inst->iconOf(2)->worldBounds().contains(pointerCentre()));
}

TEST_F(GuidesJourney, TheRecruitHallOpensWithAGuideThatRecruitsTheFirstCompanion) {
    enterOneLevelShortOf(4);
    letCelebrationsPass();
    talkThrough("recruit_word");
    press("recruit_hall", WIDGET_ID_6);
    waitForScene(SCENE_ID_RECRUIT);
    press("recruit_card", WIDGET_ID_9);
    talkThrough("recruit_card_word");
    press("recruit_button", WIDGET_ID_10);
    press("recruit_confirm", WIDGET_ID_10_1);
    EXPECT_TRUE(player().getPet(kDiaoChan));
    press("recruit_leave", WIDGET_ID_44);
    waitForScene(SCENE_ID_HOME);
    talkThrough("recruit_thanks");
    expectGuidesDone();
}

TEST_F(GuidesJourney, TheWorkshopsGuideIsPrecededByOneThatPutsOnTheWeaponFromTheBag) {
    enterOneLevelShortOf(10);
    ASSERT_FALSE(player().items[1]->isHave);
    letCelebrationsPass();
    // First the piece to enhance: the one that the new role has carried in its bag.
    talkThrough("gear_word");
    press("gear_character", WIDGET_ID_0);
    press("gear_bag_cell", WIDGET_ID_1);
    press("gear_put_on", WIDGET_ID_5);
    robot.waitUntil([] { return player().items[1]->isHave; });
    talkThrough();
    press("gear_close", WIDGET_ID_50);
    const int32_t before = player().items[1]->level;

    talkThrough("enhance_word");
    press("enhance_icon", WIDGET_ID_35);
    press("enhance_button", WIDGET_ID_40);
    robot.waitUntil([&] { return player().items[1]->level > before; });
    talkThrough("enhance_done");
    press("enhance_close", WIDGET_ID_59);
    expectGuidesDone();
}

TEST_F(GuidesJourney, TheArenaOpensWithAGuideToItsFirstChallenge) {
    enterOneLevelShortOf(12);
    letCelebrationsPass();
    talkThrough("arena_word");
    press("arena_hall", WIDGET_ID_17);
    waitForScene(SCENE_ID_DOUSHEN);
    press("arena_challenge", WIDGET_ID_18);
    fightThrough();
    waitForScene(SCENE_ID_DOUSHEN);
    expectGuidesDone();
}

TEST_F(GuidesJourney, TheFatePalaceOpensWithAGuideToAFirstDraw) {
    enterOneLevelShortOf(20);
    letCelebrationsPass();
    talkThrough("fate_word");
    press("fate_palace", WIDGET_ID_7);
    waitForScene(SCENE_ID_HUNT);
    press("fate_draw", WIDGET_ID_11);
    press("fate_bubble", WIDGET_ID_12);
    talkThrough("fate_done");
    expectGuidesDone();
    EXPECT_FALSE(fateData().fateCount.empty());
}

}  // namespace
}  // namespace velmoran

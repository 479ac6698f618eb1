#include "engine/director.h"
#include "features/battle/battle.h"
#include "features/battle/battle_result.h"
#include "features/companions/fates/fate_data.h"
#include "features/companions/fates/palace/beauty_palace.h"
#include "features/companions/pavilion/treasure_cabinet.h"
#include "features/companions/recruit/fengshen.h"
#include "features/growth/role_info/bag_view.h"
#include "features/growth/role_info/role_info.h"
#include "features/growth/shop/item_shop.h"
#include "features/growth/workshop/enhance.h"
#include "features/hub/home_layer.h"
#include "features/modes/arena/doushen_temple.h"
#include "features/modes/escort/sky_xun_bao.h"
#include "features/modes/escort/xun_bao.h"
#include "features/modes/money_tree/money_tree.h"
#include "features/modes/peach_garden/companion_picker.h"
#include "features/modes/peach_garden/pantao.h"
#include "features/modes/peach_garden/seed_dialog.h"
#include "features/modes/peach_garden/select_plant.h"
#include "features/story/chapter_map/stage_icon_node.h"
#include "features/story/chapter_map/stage_ui.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "features/story/stage_window/elite_ectype.h"
#include "features/story/stage_window/stage_inst_ui.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "protocol/guide.h"
#include "protocol/guild.h"
#include "server/fates/fate_palace.h"
#include "server/role/gains.h"
#include "server/social/guilds.h"
#include "server/story/dragon_ball.h"
#include "server/world/game_data.h"
#include "shell/requests.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "shell/tutorial/celebrations.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/camera_frame.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/list.h"
#include "ui/paged_grid.h"
#include "ui/talk.h"

namespace velmoran {
namespace {

constexpr Seconds kLineTime = 0.5;
constexpr Seconds kLongestFight = 600;
constexpr int32_t kDiaoChan = 169;
constexpr int32_t kZhangLiao = 324;
constexpr int32_t kHuangZhong = 314;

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
            for (const Target& popup :
                 {Target::of<NewFunctionUI>(), Target::of<NewPetUI>(), Target::of<PassStageUI>()}) {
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

    /// The pointer's words stand wholly inside or wholly outside `frame`, across none of its edges.
    void expectTipClearOf(const Node& frame, std::string_view shot) {
        const Rect words = robot.find(Target::of<QLabel>().in(Target(QGuide::inst))).worldBounds();
        const Rect box = frame.worldBounds();
        const bool inside = box.contains(words.origin) && box.contains(words.at(ANCHOR_TOPRIGHT));
        EXPECT_TRUE(inside || !words.intersects(box))
            << shot << ": the words at " << words.left() << ", " << words.bottom() << " cross the frame";
    }

    /// Waits for the highlight over the control that `find` gives, checks that it points at it, and taps it.
    void press(std::string_view shot, const std::function<QWidget*()>& find,
               const std::function<void(QWidget&)>& alsoCheck = {}) {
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
        if (alsoCheck) alsoCheck(control);
        robot.tapAt(middleOf(control));
    }

    void press(std::string_view shot, WidgetId id, const std::function<void(QWidget&)>& alsoCheck = {}) {
        press(
            shot, [id] { return shell().anchors.resolve(id).control; }, alsoCheck);
    }

    /// The recruit button, whose words keep to the panel of terms that holds it.
    void pressRecruit(std::string_view shot) {
        press(shot, WIDGET_ID_10, [this, shot](QWidget& button) { expectTipClearOf(*button.parent(), shot); });
    }

    /// A guide that ends on the hub leads back to the quest, through the quest window's go button.
    void backToTheQuest(const std::string& shots) {
        press(shots + "_quests", WIDGET_ID_2);
        press(shots + "_go", WIDGET_ID_4);
        waitForScene(SCENE_ID_STAGE);
    }

    /// The guide is over, and the touches are the player's again.
    void expectGuidesDone() {
        robot.waitUntil([] { return !guideManager().hasGuide() && !guideManager().hasTouchDelegate(); });
    }

    /// The level brings a companion for nothing, and its guide leads from the hub to his card and into the team.
    void recruitTheGiftOf(int32_t level, int32_t companion, WidgetId card, JadeColor price, const std::string& shots) {
        enterOneLevelShortOf(level);
        letCelebrationsPass();
        talkThrough(shots + "_word");
        press(shots + "_hall", WIDGET_ID_6);
        waitForScene(SCENE_ID_RECRUIT);
        press(shots + "_card", card);
        talkThrough();
        pressRecruit(shots + "_button");
        press(shots + "_confirm", WIDGET_ID_10_1);
        EXPECT_TRUE(player().getPet(companion));
        // Nothing was asked for him, and he fights from the next battle on.
        EXPECT_EQ(player().jadeCount(price), 0);
        robot.waitUntil([companion] { return std::ranges::count(player().formationSlots, companion) == 1; });
        press(shots + "_leave", WIDGET_ID_44);
        waitForScene(SCENE_ID_HOME);
        talkThrough(shots + "_thanks");
        backToTheQuest(shots);
        expectGuidesDone();
    }

    /// Plays a fight out, tapping through its talks, and leaves its result after a screenshot named `shot`.
    void fightThrough(const std::string& shot) {
        robot.waitUntil([] { return Battle::inst && Battle::inst->isReady() && !engine().director.isFading(); });
        for (Seconds waited = 0; !BattleResult::inst && waited < kLongestFight; waited += kLineTime) {
            if (QTalk::inst) robot.tapAt(screenCenter());
            robot.wait(kLineTime);
        }
        robot.waitFor(Target::of<BattleResult>()).wait(1.5);
        robot.screenshot(shot);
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
    // The window's own pointer at its fight, with words clear of its frame.
    robot.waitUntil([] { return StageInstUI::inst && QGuide::inst; }).wait(0.3).screenshot("first_stage_fight_pointer");
    EXPECT_TRUE(robot.seesInFront("点击讨伐"));
    expectTipClearOf(*StageInstUI::inst, "first_stage_window");
    // The stage is won by its last fight. The map keeps no stage across a fight: after each one before the last, a
    // guide leads from the hub through the quest back to the stage, which the map points at again.
    for (int fight = 0; fight < 3 && !player().findTask(1000)->isFinished(); ++fight) {
        if (fight > 0) {
            waitForScene(SCENE_ID_HOME);
            letCelebrationsPass();
            backToTheQuest("back_to_stage_" + std::to_string(fight));
            expectGuidesDone();
            robot.waitUntil([] { return StageUI::inst && QGuide::inst; }).wait(0.6);
            EXPECT_TRUE(StageUI::inst->iconOf(1)->worldBounds().contains(pointerCentre()));
            robot.tap(*StageUI::inst->iconOf(1)).waitFor("讨  伐");
        }
        robot.tap("讨  伐");
        fightThrough("first_stage_fought_" + std::to_string(fight + 1));
    }
    waitForScene(SCENE_ID_STAGE);
    letCelebrationsPass();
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
    pressRecruit("recruit_button");
    press("recruit_confirm", WIDGET_ID_10_1);
    EXPECT_TRUE(player().getPet(kDiaoChan));
    press("recruit_leave", WIDGET_ID_44);
    waitForScene(SCENE_ID_HOME);
    talkThrough("recruit_thanks");
    backToTheQuest("recruit");
    expectGuidesDone();
}

TEST_F(GuidesJourney, LaterLevelsBringAFreeCompanionWhomTheGuideRecruitsIntoTheFormation) {
    recruitTheGiftOf(16, kZhangLiao, WIDGET_ID_45, JadeColor::Green, "second_recruit");
}

// The hall turns to his page for the guide.
TEST_F(GuidesJourney, ALaterFreeCompanionIsFoundOnTheHallsThirdPage) {
    recruitTheGiftOf(36, kHuangZhong, WIDGET_ID_57, JadeColor::Blue, "fifth_recruit");
}

TEST_F(GuidesJourney, ALevelWonInAFightCelebratesOnTheMapAndThenLeadsFromTheHubToTheRecruitHall) {
    enterHub(newRole().withGuides().withLevel(3).withStagesPassed(2).with(
        [](server::Role& role) { role.exp = server::gameData().level(role.level).exp - 1; }));
    robot.tap(Resource::RES_HOME_XIAJIE);
    waitForScene(SCENE_ID_STAGE);
    robot.wait(0.5).tap(*StageUI::inst->iconOf(3)).waitFor("讨  伐").tap("讨  伐");
    fightThrough("level_up_fought");
    waitForScene(SCENE_ID_STAGE);
    EXPECT_EQ(player().level, 4);
    robot.waitFor(Target::of<Celebration>(), 10).wait(0.5).screenshot("level_up_on_map");
    EXPECT_TRUE(StageUI::inst);
    letCelebrationsPass();

    // The guide goes to the hub by itself, and on from there.
    waitForScene(SCENE_ID_HOME);
    talkThrough("recruit_after_fight");
    press("recruit_hall_after_fight", WIDGET_ID_6);
    waitForScene(SCENE_ID_RECRUIT);
    EXPECT_TRUE(guideManager().hasGuide());
}

TEST_F(GuidesJourney, TheWorkshopsGuideIsPrecededByOneThatPutsOnTheWeaponFromTheBag) {
    enterOneLevelShortOf(10);
    ASSERT_FALSE(player().items[1]->isHave);
    letCelebrationsPass();
    // First the piece to enhance: the one that the new role has carried in its bag.
    talkThrough("gear_word");
    press("gear_character", WIDGET_ID_0);
    press("gear_bag_cell", WIDGET_ID_1);
    // The tip stands on the side that its step names, left of the button over the item's window, and on the screen.
    robot.waitUntil([this] { return ItemTips::inst && QGuide::inst && robot.sees("点击装备"); });
    const Rect words = robot.find("点击装备").worldBounds();
    const Rect putOn = ItemTips::inst->button(TipAction::PutOn)->worldBounds();
    EXPECT_LT(words.right(), putOn.left());
    EXPECT_NEAR(words.center().y, putOn.center().y, 1);
    EXPECT_GE(words.left(), 0);
    EXPECT_LE(words.right(), sw());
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
    backToTheQuest("enhance");
    expectGuidesDone();
}

TEST_F(GuidesJourney, AGuideToTheShopIsPrecededByOneThatRecruitsAFirstCompanion) {
    enterHub(newRole().withLevel(4));
    ASSERT_TRUE(player().pets.empty());
    const auto pressing = [](WidgetId id) {
        const size_t bar = id.find('|');
        return GuideStepRecord{.photoId = GuideContent::kOperation,
                               .linkContainer = std::string(id.substr(0, bar)),
                               .linkWidget = std::string(id.substr(bar + 1)),
                               .guideTip = "点这里"};
    };
    const PushedGuideRecord toTheShop{
        .fireType = Guide::FIRE_TYPE_PUSH,
        .steps = {{.photoId = 35, .photoName = "引路仙子", .guideContent = "商店里有好东西。"},
                  pressing(WIDGET_ID_0),
                  pressing(WIDGET_ID_74)}};
    onServer([&](server::Call& call) { call.reply(BATTLE_SendGuideResponse{toTheShop}); });
    robot.wait(0.5);
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);

    // First a companion: from the hub to the hall, her card, the recruit and its reveal, and back.
    talkThrough("companion_first");
    press("companion_hall", WIDGET_ID_6);
    waitForScene(SCENE_ID_RECRUIT);
    press("companion_card", WIDGET_ID_9);
    talkThrough();
    press("companion_recruit", WIDGET_ID_10);
    press("companion_confirm", WIDGET_ID_10_1);
    press("companion_leave", WIDGET_ID_44);
    waitForScene(SCENE_ID_HOME);
    // Her three lines and the player's answer end that guide.
    robot.waitFor(Target::of<QTalk>());
    EXPECT_TRUE(guideManager().getTopGuide()->isDone());
    talkThrough("companion_lines");
    EXPECT_TRUE(player().getPet(kDiaoChan));

    // Then the guide that asked for her.
    talkThrough();
    press("shop_character", WIDGET_ID_0);
    press("shop_button", WIDGET_ID_74);
    robot.waitUntil([] { return static_cast<bool>(ShopLayer::inst); });
    expectGuidesDone();
}

TEST_F(GuidesJourney, TheMoneyTreeIsTheRolesOwnToShakeAndItsFirstShakeLeadsBackToTheQuest) {
    // The level comes with a gain, as a fight or a quest brings it, which lays out the hub's top row anew.
    enterHub(newRole().withGuides().withLevel(6));
    onServer([](server::Call& call) {
        server::changeRole(call, [](server::Role& role) { role.level = 7; });
        server::grant(call, {.copper = 100});
    });
    letCelebrationsPass();
    talkThrough("tree_word");

    press("tree_icon", WIDGET_ID_31);
    robot.waitFor(Target::of<MoneyTree>());
    expectGuidesDone();
    robot.tap(MoneyTree::inst->rockOneBtn).wait(0.5);
    if (robot.sees(Target::containing("现在狂摇"))) robot.tap(strings::sys_ok);
    robot.waitFor("立即收取").wait(0.3).tap("立即收取").waitFor("恭喜获得铜钱");
    // Nothing cuts the shake's result short.
    EXPECT_FALSE(guideManager().hasGuide());
    EXPECT_FALSE(QTalk::inst);
    robot.waitUntilGone("恭喜获得铜钱", 5);
    robot.tap(Target::of<QButtonClose>().in(Target::of<MoneyTree>())).waitUntilGone(Target::of<MoneyTree>());

    // Back on the hub the fairy sends the player on, and the quest window comes up with the quest to follow.
    talkThrough("tree_after");
    robot.waitUntil([] { return static_cast<bool>(TaskUI::inst); });
    robot.screenshot("tree_quest");
    EXPECT_EQ(TaskUI::inst->panel().button->title->getString(), strings::task_leaveFor);
    robot.tap(strings::task_leaveFor);
    waitForScene(SCENE_ID_STAGE);
    expectGuidesDone();
}

TEST_F(GuidesJourney, TheArenaOpensWithAGuideToItsFirstChallenge) {
    enterOneLevelShortOf(12);
    letCelebrationsPass();
    talkThrough("arena_word");
    press("arena_hall", WIDGET_ID_17);
    waitForScene(SCENE_ID_DOUSHEN);
    press("arena_challenge", WIDGET_ID_18);
    fightThrough("arena_fought");
    waitForScene(SCENE_ID_DOUSHEN);
    expectGuidesDone();
}

// The map's pointer at the side quest's stage follows the tap into the stage's window, where it can be tapped.
TEST_F(GuidesJourney, TheSideQuestsPointerFollowsIntoTheEliteStagesWindowOntoItsFight) {
    enterHub(newRole().withLevel(15));
    robot.tap(Resource::RES_HOME_SHILIAN);
    waitForScene(SCENE_ID_STAGE_ELITE);
    robot.wait(0.5).tap(Target(Resource::RES_HOME_TASK).in(Target::of<StageUI>()));
    robot.waitFor("镇压黄天残影").tap("镇压黄天残影").wait(0.3).tap(strings::task_leaveFor);
    robot.waitUntil([] { return StageUI::inst && QGuide::inst && !TaskUI::inst; })
        .wait(0.6)
        .screenshot("elite_pointer");
    robot.tapAt(pointerCentre()).waitFor(Target::of<EliteEctype>());
    robot.waitUntil([] { return QGuide::inst != nullptr; }).wait(0.3).screenshot("elite_fight_pointer");
    EXPECT_TRUE(robot.seesInFront("点击挑战"));
    EXPECT_TRUE(robot.find(Target(strings::fuben_elite_fight).in(Target::of<EliteEctype>()))
                    .worldBounds()
                    .contains(pointerCentre()));
    expectTipClearOf(*EliteEctype::inst, "elite_fight_pointer");
    robot.tap(strings::fuben_elite_fight);
    fightThrough("elite_fought");
    waitForScene(SCENE_ID_STAGE_ELITE);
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

/// Each control that a guide can name, on the screen where it stands, reached by taps from the hub.
class WidgetIdJourney : public GuidesJourney {
protected:
    /// Of the server's guides, only the controls that their steps press.
    struct PressingStep {
        std::string press;
        SAVED_FIELDS(press)
    };
    struct ServersGuide {
        int32_t id = 0;
        std::vector<PressingStep> steps;
        SAVED_FIELDS(id, steps)
    };
    struct ServersGuides {
        std::vector<ServersGuide> guides;
        SAVED_FIELDS(guides)
    };

    struct Stop {
        std::string_view screen;
        std::function<void()> reach;
        std::vector<WidgetId> ids;
        /// Looked for here in vain: each look a miss that counts towards giving the guide up.
        std::vector<WidgetId> missed{};
        /// Looked for here while still on the way: awaited, and no miss.
        std::vector<WidgetId> awaited{};
    };

    /// The control of an id, once it is there; a recruit card waits for its page to turn.
    QWidget* sight(WidgetId id) {
        for (int look = 0; look < 30 && !shell().anchors.resolve(id).control; ++look) robot.wait(0.1);
        return shell().anchors.resolve(id).control;
    }

    void expectOnScreen(WidgetId id) {
        const QWidget* control = sight(id);
        ASSERT_NE(control, nullptr) << id;
        const Rect bounds = control->worldBounds();
        EXPECT_TRUE(control->isShown()) << id;
        EXPECT_GT(bounds.size.width, 0) << id;
        EXPECT_GE(bounds.center().x, 0) << id;
        EXPECT_LE(bounds.center().x, sw()) << id;
        EXPECT_GE(bounds.center().y, 0) << id;
        EXPECT_LE(bounds.center().y, sh()) << id;
    }

    void backHome() {
        switchToSceneById(SCENE_ID_HOME);
        waitForScene(SCENE_ID_HOME);
        robot.wait(0.5);
    }
};

TEST_F(WidgetIdJourney, EveryControlThatAGuideCanNameIsFoundOnItsScreen) {
    enterHub(veteran().withPremium(1000));
    sendRequest(Guild_ApplyRequest{server::guilds(*server).list.front().id});
    robot.waitUntil([] { return player().guildId != 0; }, 30);
    onServer([](server::Call& call) {
        server::palaceOf(call).veil = 2;
        // The dragon ball's icon stands while its kettle holds something.
        server::restOffline(call, 125);
    });
    backHome();
    const auto tapped = [this](const Handle<QButton>& button) { robot.tap(*button).wait(0.8); };

    const Stop stops[] = {
        {"hub",
         [] {},
         {WIDGET_ID_0, WIDGET_ID_2, WIDGET_ID_6, WIDGET_ID_7, WIDGET_ID_8, WIDGET_ID_17, WIDGET_ID_30, WIDGET_ID_31,
          WIDGET_ID_32, WIDGET_ID_35, WIDGET_ID_62, WIDGET_ID_75}},
        {"quests", [] { open(route::Tasks{}); }, {WIDGET_ID_4}},
        {"character", [] { open(route::RoleInfo{}); }, {WIDGET_ID_1, WIDGET_ID_42, WIDGET_ID_74, WIDGET_ID_50}},
        {"bag_tip",
         [this] { robot.tap(*RoleInfo::inst->bag->pageview->getCell(1)).wait(0.8); },
         {WIDGET_ID_5, WIDGET_ID_16}},
        {"shop",
         [&] {
             backHome();
             open(route::RoleInfo{});
             robot.wait(0.8);
             tapped(RoleInfo::inst->bag->shopButton);
         },
         {WIDGET_ID_38, WIDGET_ID_41}},
        {"shop_tip", [this] { robot.tap(*ShopLayer::inst->goods(2)).wait(0.8); }, {WIDGET_ID_39}},
        {"workshop",
         [this] {
             backHome();
             open(route::Enhance{});
         },
         {WIDGET_ID_40, WIDGET_ID_59}},
        {"recruit",
         [this] {
             backHome();
             open(route::Recruit{});
             waitForScene(SCENE_ID_RECRUIT);
             robot.waitUntil([] { return Fengshen::inst && Fengshen::inst->zhaomu; }).wait(0.5);
         },
         {WIDGET_ID_9, WIDGET_ID_45, WIDGET_ID_46, WIDGET_ID_52, WIDGET_ID_53, WIDGET_ID_54, WIDGET_ID_55, WIDGET_ID_56,
          WIDGET_ID_57, WIDGET_ID_58, WIDGET_ID_10, WIDGET_ID_44, WIDGET_ID_44_1},
         // Away from the hub its icons are awaited, but the two buildings at the island's far end count; the reveal's
         // button comes with a recruit.
         {WIDGET_ID_8, WIDGET_ID_75, WIDGET_ID_44_3},
         {WIDGET_ID_0, WIDGET_ID_6, WIDGET_ID_17, WIDGET_ID_10_1}},
        {"recruit_reveal",
         [this] {
             constexpr int32_t kMulan = 171;
             const auto& rows = growthTables().companionData;
             const int row = int(std::ranges::find(rows, kMulan, &RecruitableCompanion::id) - rows.begin()) + 1;
             CompanionCard& card = *Fengshen::inst->getPortrait(row);
             Fengshen::inst->pagenum->setFocusIndex(card.page);
             robot.wait(1).tap(card).wait(0.3).tap(*Fengshen::inst->zhaomu);
             robot.waitUntil([] { return Fengshen::inst->reveal && Fengshen::inst->reveal->zhaomuAniBtn; }).wait(1);
         },
         {WIDGET_ID_10_1}},
        {"pavilion",
         [this] {
             robot.tap(*Fengshen::inst->reveal->zhaomuAniBtn).wait(1);
             robot.tap(*Fengshen::inst->jianbao);
             robot.waitUntil([] { return TreasureCabinet::inst && !TreasureCabinet::inst->dealbtn.empty(); }).wait(0.5);
         },
         {WIDGET_ID_44_2}},
        {"pavilion_dealt",
         [this] {
             robot.tap(*TreasureCabinet::inst->dealbtn.front());
             robot.waitUntil([] { return TreasureCabinet::inst->moveOk; }).wait(0.2);
         },
         {WIDGET_ID_44_3}},
        {"fate_palace",
         [this] {
             backHome();
             open(route::FatePalace{});
             waitForScene(SCENE_ID_HUNT);
             robot.waitUntil([] { return BeautyPalace::inst && BeautyPalace::inst->belle; }).wait(0.5);
         },
         {WIDGET_ID_11, WIDGET_ID_47, WIDGET_ID_14}},
        {"fate_bubble",
         [this] {
             robot.tap(*BeautyPalace::inst->belle);
             robot.waitUntil([] { return static_cast<bool>(BeautyPalace::inst->btnBubble); }).wait(0.3);
         },
         {WIDGET_ID_12}},
        {"fate_tip",
         [this] {
             robot.tapAt({100, 400});
             robot.waitUntil([] { return !BeautyPalace::inst->btnBubble; }).wait(0.5);
             robot.tap(*BeautyPalace::inst->bagGrid->getCell(1)).wait(0.8);
         },
         {WIDGET_ID_13}},
        {"fate_bag",
         [&] {
             backHome();
             open(route::FateBag{});
             robot.wait(0.8);
         },
         {WIDGET_ID_15}},
        {"arena",
         [this] {
             backHome();
             open(route::Arena{});
             waitForScene(SCENE_ID_DOUSHEN);
             robot.waitUntil([] { return DoushenTemple::inst && DoushenTemple::inst->isBuilt(); }).wait(0.5);
         },
         {WIDGET_ID_48, WIDGET_ID_18, WIDGET_ID_49}},
        {"arena_top_list", [&] { tapped(DoushenTemple::inst->rankBtn); }, {WIDGET_ID_51}},
        {"peach_garden",
         [this] {
             backHome();
             open(route::PeachGarden{});
             waitForScene(SCENE_ID_FARM);
             robot.waitUntil([] { return Pantao::inst && Pantao::inst->hadInited(); }).wait(0.5);
         },
         {WIDGET_ID_19}},
        {"plant_type",
         [this] {
             robot.tap(*Pantao::inst->Blocks[0]).waitFor(Target::of<PanTaoSelectPlant>());
             // The chooser springs past its size before it settles, and only then is the tree's button there.
             robot.waitUntil([] {
                 const bool settled = PanTaoSelectPlant::inst->scaleX() == 1;
                 EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_21).control != nullptr, settled);
                 return settled;
             });
         },
         {WIDGET_ID_21}},
        {"companion_picker",
         [this] { robot.tap(*PanTaoSelectPlant::inst->expTree).waitFor(Target::of<PanTaoExpTree>()).wait(0.5); },
         {WIDGET_ID_23}},
        {"seed",
         [this] {
             // 张飞 trails the team, further down the list.
             robot.drag(Target::of<QList>().in(Target::of<PanTaoExpTree>()), {0, 260}, 0.5).wait(1);
             robot.tap("张飞").waitFor(Target::of<PanTaoPlant>()).wait(0.5);
         },
         {WIDGET_ID_26}},
        {"sky_activities",
         [this] {
             backHome();
             open(route::SkyActivities{});
             robot.wait(1.2);
         },
         {WIDGET_ID_63, WIDGET_ID_65, WIDGET_ID_66}},
        {"escort",
         [this] {
             backHome();
             open(route::Escort{});
             waitForScene(SCENE_ID_SKY_XUNBAO);
             robot.waitUntil([] { return SkyXunBao::inst && !SkyXunBao::inst->isFirst(); }).wait(0.5);
         },
         {WIDGET_ID_67}},
        {"escort_quality",
         [this] {
             robot.tap(*SkyXunBao::inst->yunBaoBtn);
             if (robot.waitUntil([] { return XunBao::inst || Dialog::isConfirmUp(); }); Dialog::isConfirmUp()) {
                 robot.tap(strings::sys_ok);
             }
             robot.waitUntil([] { return static_cast<bool>(XunBao::inst); }).wait(0.8);
         },
         {WIDGET_ID_69}},
    };

    std::set<WidgetId> sighted;
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.screen);
        stop.reach();
        for (const WidgetId id : stop.ids) {
            EXPECT_TRUE(shell().anchors.has(id)) << id;
            expectOnScreen(id);
            sighted.insert(id);
        }
        for (const WidgetId id : stop.missed) EXPECT_TRUE(shell().anchors.resolve(id).isMiss()) << id;
        for (const WidgetId id : stop.awaited) {
            const Sighting sighting = shell().anchors.resolve(id);
            EXPECT_TRUE(!sighting.control && sighting.isComing) << id;
        }
        robot.screenshot(fmt::format("ids_{}", stop.screen));
    }
    EXPECT_EQ(sighted.size(), 58U) << "one text is named twice";
    // The server's guides press only controls that were found above.
    for (const ServersGuide& guide : server::loadData<ServersGuides>("guides").guides) {
        for (const PressingStep& step : guide.steps) {
            if (step.press.empty()) continue;  // a line that someone says
            EXPECT_TRUE(sighted.contains(step.press)) << "guide " << guide.id << ": " << step.press;
        }
    }
}

}  // namespace
}  // namespace velmoran

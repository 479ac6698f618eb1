#include <chrono>

#include "features/companions/recruit/fengshen.h"
#include "features/hub/home_layer.h"
#include "features/story/quests/task_panel.h"
#include "features/story/quests/task_ui.h"
#include "model/badges.h"
#include "model/growth_tables.h"
#include "protocol/game_login.h"
#include "protocol/guide.h"
#include "protocol/quest.h"
#include "protocol/role_sync.h"
#include "server/role/gains.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "support/journey.h"
#include "support/memory.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/guide_highlight.h"
#include "ui/panel.h"
#include "ui/popups/confirm.h"
#include "ui/talk.h"
#include "ui/toolkit.h"

namespace velmoran {
namespace {

constexpr Seconds kLineTime = 0.5;
/// Longer than the fairy's level-up dance.
constexpr Seconds kLevelUpTime = 2.5;

class TutorialJourney : public Journey {
protected:
    TutorialJourney() : Journey("tutorial") {}

    static HomeLayer& hub() { return *HomeLayer::inst; }

    /// The control that takes the presses of a function's icon or building.
    static QWidget& controlOf(FunctionId id) {
        QWidget* found = hub().findWidget(id);
        if (auto* icon = dynamic_cast<QHomeIcon*>(found)) return *icon->button;
        return *found;
    }

    /// A guide pushed by the server: a line of the fairy's, then a press. It waits for the next occasion to show.
    void sendGuide(std::string_view control, std::string_view tip = "点这里") {
        const size_t bar = control.find('|');
        const PushedGuideRecord guide{
            .fireType = Guide::FIRE_TYPE_PUSH,
            .steps = {{.photoId = 35, .photoName = "引路仙子", .guideContent = "来，跟我走。"},
                      {.photoId = GuideContent::kOperation,
                       .linkContainer = std::string(control.substr(0, bar)),
                       .linkWidget = std::string(control.substr(bar + 1)),
                       .guideTip = std::string(tip)}}};
        onServer([&](server::Call& call) { call.reply(BATTLE_SendGuideResponse{guide}); });
    }

    /// A guide pushed while the hub is idle, shown at once as if the hub had been entered.
    void pushGuide(std::string_view control, std::string_view tip = "点这里") {
        sendGuide(control, tip);
        guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    }

    void talkThrough() {
        robot.waitFor(Target::of<QTalk>());
        while (QTalk::inst) robot.wait(kLineTime).tapAt(middleOf(*QTalk::inst)).wait(0.2);
    }

    /// Waits for the highlight, and says whether it is over that control.
    bool highlights(const QWidget& control) {
        robot.waitFor(Target::of<QGuide>());
        return guideManager().guideWidget() == &control;
    }

    /// Screenshots a celebration, which nothing may cover.
    void celebrationShot(const Target& popup, std::string_view name) {
        robot.screenshot(name);
        EXPECT_TRUE(robot.seesInFront(popup)) << name << " is covered";
    }

    void levelUpTo(int32_t level) {
        onServer([level](server::Call& call) {
            server::changeRole(call, [level](server::Role& role) { role.level = level; });
        });
    }
};

TEST_F(TutorialJourney, ANewRoleIsWelcomedAndLedToItsQuestsWhileOtherTapsDoNothing) {
    enterHub(newRole().withGuides());
    robot.waitFor(Target::of<QTalk>()).wait(kLineTime).screenshot("welcome");
    EXPECT_TRUE(robot.sees(Target::containing("引路仙子")));
    talkThrough();

    QWidget& quests = controlOf(FUNCTION_TASK);
    ASSERT_TRUE(highlights(quests));
    robot.screenshot("quest_icon");
    const float islandX = hub().voidNode->x();
    robot.tapAt(middleOf(controlOf(FUNCTION_RENWU))).drag(middleOf(hub()), {-300, 0}).wait(0.5);
    EXPECT_EQ(hub().voidNode->x(), islandX);
    EXPECT_TRUE(guideManager().hasGuide());
    EXPECT_TRUE(QGuide::inst);

    // The quest window's go button ends it.
    robot.tapAt(middleOf(quests));
    robot.waitUntil([] { return TaskUI::inst && guideManager().guideWidget() == TaskUI::inst->panel().button.get(); });
    robot.tapAt(middleOf(*TaskUI::inst->panel().button)).wait(0.5);
    EXPECT_FALSE(guideManager().hasGuide());
    robot.wait(1);
    EXPECT_FALSE(guideManager().hasTouchDelegate());
}

TEST_F(TutorialJourney, ALevelUpAndAnUnlockDuringAGuideWaitForItsEndAndThenShowInOrder) {
    // A new role that has followed its welcome to the map and come back, held by a guide to its character.
    enterHub(newRole().withGuides());
    talkThrough();
    robot.tapAt(middleOf(controlOf(FUNCTION_TASK)));
    robot.waitUntil([] { return TaskUI::inst && guideManager().guideWidget() == TaskUI::inst->panel().button.get(); });
    robot.tapAt(middleOf(*TaskUI::inst->panel().button));
    waitForScene(SCENE_ID_STAGE);
    switchToSceneById(SCENE_ID_HOME);
    waitForScene(SCENE_ID_HOME);
    robot.wait(1);
    ASSERT_FALSE(guideManager().hasGuide());
    pushGuide("gridMenuUI|角色", "点击人物");
    talkThrough();
    ASSERT_TRUE(highlights(controlOf(FUNCTION_RENWU)));

    // The recruit hall opens at level 4, with its first companion and a guide.
    levelUpTo(4);
    robot.wait(1);
    EXPECT_FALSE(robot.sees(Target::of<Celebration>()));
    EXPECT_TRUE(notifyCenter().hasNotify());

    // The window that the tap opens comes a moment after the celebration, and goes beneath it. The level has
    // rebuilt the icon.
    robot.waitUntil([] { return guideManager().guideWidget() == &controlOf(FUNCTION_RENWU); });
    robot.tapAt(middleOf(controlOf(FUNCTION_RENWU)));
    const Target levelUp = Target::of<NotifyCenterArmatureUI>();
    robot.waitFor(levelUp).wait(1);
    EXPECT_TRUE(isUp<route::RoleInfo>());
    celebrationShot(levelUp, "level_up");
    // The fairy's dance ends it, 2.1 s after its start.
    robot.wait(1.2);
    EXPECT_FALSE(robot.sees(levelUp));

    // Each level on the way opens something of its own, which only its button ends.
    const Target newFunction = Target::of<NewFunctionUI>();
    robot.waitFor(newFunction).wait(3);
    celebrationShot(newFunction, "new_function");
    while (robot.sees(newFunction)) robot.tap("知道啦").wait(0.5);
    const Target newPet = Target::of<NewPetUI>();
    robot.waitFor(newPet).wait(0.6);
    celebrationShot(newPet, "new_pet");
    robot.tap("知道啦");

    // Then the guide to the hall.
    talkThrough();
    QWidget& hall = controlOf(FUNCTION_FENGSHENDIAN);
    ASSERT_TRUE(highlights(hall));
    const Rect onScreen = hall.worldBounds();
    EXPECT_GT(onScreen.center().x, 0);
    EXPECT_LT(onScreen.center().x, sw());
}

TEST_F(TutorialJourney, EachNewFunctionShowsItsOwnPictureTheChatsCornerToo) {
    enterHub(veteran().withLevel(9).withGuides());
    levelUpTo(10);
    robot.waitFor(Target::of<NotifyCenterArmatureUI>()).wait(kLevelUpTime);
    const Target newFunction = Target::of<NewFunctionUI>();
    robot.waitFor(newFunction);
    // An icon with a caption of its own is shown without it.
    std::string enhance = Resource::RES_HOME_ZHUANGBEI.str();
    enhance.replace(enhance.rfind(".pvr.ccz"), std::string_view(".pvr.ccz").size(), "_notitle.pvr.ccz");
    const std::string chat = Resource::RES_HOME_CHAT.str();
    std::vector<std::string> shown;
    while (robot.sees(newFunction)) {
        robot.wait(0.6);
        for (const std::string& picture : {enhance, chat}) {
            if (robot.sees(Target(picture).in(newFunction))) shown.push_back(picture);
        }
        robot.screenshot("new_function_" + std::to_string(shown.size()));
        robot.tap("知道啦").wait(0.5);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre(enhance, chat));
}

TEST_F(TutorialJourney, AFarBuildingIsScrolledIntoView) {
    enterHub(veteran().withLevel(17).withGuides());
    hub().voidNode->setX(0);
    levelUpTo(18);
    robot.waitFor(Target::of<NotifyCenterArmatureUI>()).wait(kLevelUpTime);
    robot.waitFor(Target::of<NewFunctionUI>()).wait(0.6);
    while (robot.sees(Target::of<NewFunctionUI>())) robot.tap("知道啦").wait(0.5);
    talkThrough();

    QWidget& garden = controlOf(FUNCTION_PANTAOYUAN);
    ASSERT_TRUE(highlights(garden));
    robot.wait(0.6).screenshot("far_building");
    const Rect onScreen = garden.worldBounds();
    EXPECT_GE(onScreen.left(), 0);
    EXPECT_LE(onScreen.right(), sw());
    EXPECT_LT(hub().voidNode->x(), 0);
}

TEST_F(TutorialJourney, EveryBuildingThatAGuidePointsAtIsBroughtIntoViewFromEitherEndOfTheIsland) {
    enterHub(veteran());
    const float farthest = hub().csize3.width - sw();
    ASSERT_GT(farthest, 0);
    for (const WidgetId id : {WIDGET_ID_6, WIDGET_ID_7, WIDGET_ID_17, WIDGET_ID_75, WIDGET_ID_8}) {
        for (const float islandX : {0.0f, -farthest}) {
            hub().voidNode->setX(islandX);
            const QWidget* building = shell().anchors.resolve(id).control;
            ASSERT_NE(building, nullptr) << id;
            const Rect onScreen = building->worldBounds();
            EXPECT_GE(onScreen.left(), 0) << id << " from " << islandX;
            EXPECT_LE(onScreen.right(), sw()) << id << " from " << islandX;
        }
    }
}

TEST_F(TutorialJourney, ACelebrationThatCutsIntoAGuideTakesItsOwnTapsAndThenLetsTheGuideGoOn) {
    enterHub(veteran());
    pushGuide("gridMenuUI|角色", "点击人物");
    talkThrough();
    ASSERT_TRUE(highlights(controlOf(FUNCTION_RENWU)));
    const Handle<QGuide> highlight = QGuide::inst;

    // A stage's rewards wait behind the guide; a finished quest does not, and brings them along.
    onServer([](server::Call& call) { call.reply(BATTLE_GetPassedInstenceRewardResponse{.copper = 120}); });
    robot.wait(1);
    EXPECT_FALSE(robot.sees(Target::of<Celebration>()));
    notifyCenter().playTaskFinish();
    robot.waitFor(Target::of<PassStageUI>()).wait(0.5);
    celebrationShot(Target::of<PassStageUI>(), "mid_guide");
    EXPECT_FALSE(highlight);
    robot.tap(strings::information_receive);
    robot.waitFor(Target::of<NotifyCenterArmatureUI>()).waitUntilGone(Target::of<NotifyCenterArmatureUI>(), 5);

    QWidget& character = controlOf(FUNCTION_RENWU);
    ASSERT_TRUE(highlights(character));
    robot.tapAt(middleOf(character)).wait(0.5);
    EXPECT_FALSE(guideManager().hasGuide());
}

TEST_F(TutorialJourney, AGainInMidGuideMovesTheHighlightToTheRebuiltIcon) {
    enterHub(veteran());
    pushGuide("gridMenuUI|角色", "点击人物");
    talkThrough();
    const Handle<QWidget> before = controlOf(FUNCTION_RENWU);
    ASSERT_TRUE(highlights(*before));

    onServer([](server::Call& call) { server::grant(call, {.copper = 100}); });
    robot.waitUntil([&] { return !before; });
    QWidget& rebuilt = controlOf(FUNCTION_RENWU);
    robot.waitUntil([&] { return guideManager().guideWidget() == &rebuilt; });
    robot.wait(0.6).screenshot("rebuilt_icon");
    EXPECT_EQ(robot.count(Target::of<QGuide>()), 1) << "the highlight of the icon that went is left behind";
    robot.tapAt(middleOf(rebuilt)).wait(0.5);
    EXPECT_FALSE(guideManager().hasGuide());
}

TEST_F(TutorialJourney, AGuideFindsARecruitCardByItsPlaceInTheHallAndTurnsThePageToIt) {
    enterHub(veteran());
    open(route::Recruit{});
    waitForScene(SCENE_ID_RECRUIT);
    robot.waitUntil([] { return Fengshen::inst && Fengshen::inst->zhaomu; }).wait(0.5);
    const auto& offered = growthTables().companionData;
    ASSERT_GT(offered.size(), 10U);

    // The first place is the companion that the recruiting guide names.
    for (const auto& [control, place] : {std::pair{"recruit|compCompanion_0", 0}, {"recruit|compCompanion_10", 10}}) {
        pushGuide(control, "选择伙伴");
        talkThrough();
        robot.waitFor(Target::of<QGuide>());
        auto* card = dynamic_cast<CompanionCard*>(guideManager().guideWidget());
        ASSERT_NE(card, nullptr) << control;
        EXPECT_EQ(card->companionId, offered[place].id);
        EXPECT_EQ(Fengshen::inst->pagenum->focusIndex(), card->page);
        if (place == 0) {
            EXPECT_EQ(offered[0].name, "貂蝉");
            robot.screenshot("recruit_card");
        }
        robot.tapAt(middleOf(*card)).wait(0.5);
        EXPECT_FALSE(guideManager().hasGuide());
    }
}

TEST_F(TutorialJourney, AGuideWhoseControlNeverComesEndsByItself) {
    enterHub(newRole());
    // Nothing answers this id: a counted miss at every tick.
    pushGuide("frmPKRankList|idlist");
    talkThrough();
    robot.wait(2.5);
    EXPECT_FALSE(guideManager().hasGuide());

    // The elite icon stands from level 15: the hub is waited for, but not for ever.
    pushGuide("gridMenuUI|topmenu_elitestage");
    talkThrough();
    robot.wait(10).screenshot("control_awaited");
    EXPECT_TRUE(guideManager().hasGuide());
    robot.wait(21);
    EXPECT_FALSE(guideManager().hasGuide());
    robot.wait(1);
    EXPECT_FALSE(guideManager().hasTouchDelegate());

    // The hub is the player's again.
    robot.tap(Resource::RES_HOME_TASK);
    robot.waitUntil([] { return isUp<route::Tasks>(); });
    robot.wait(0.5).screenshot("given_up");
}

TEST_F(TutorialJourney, AHighlightedControlThatRefusesPressesEndsItsGuide) {
    enterHub(veteran());
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "tapped" : "left alone");
        pushGuide("gridMenuUI|角色", "点击人物");
        talkThrough();
        auto& button = dynamic_cast<QButton&>(controlOf(FUNCTION_RENWU));
        ASSERT_TRUE(highlights(button));
        button.setEnabled(false);

        // A control that is disabled for a moment keeps its guide.
        robot.wait(3);
        EXPECT_TRUE(guideManager().hasGuide());
        if (tapped) {
            // Its presses go nowhere, so the first tap that it refuses frees the hub.
            robot.tapAt(middleOf(button)).wait(0.5);
            EXPECT_FALSE(isUp<route::RoleInfo>());
        } else {
            // Left alone, it is given up after half a minute.
            robot.wait(GuideManager::kMostWaits * GuideManager::kTick - 3);
        }
        EXPECT_FALSE(guideManager().hasGuide());
        robot.wait(0.5);
        EXPECT_FALSE(guideManager().hasTouchDelegate());

        // The hub is the player's again.
        button.setEnabled(true);
        robot.tapAt(middleOf(button));
        robot.waitUntil([] { return isUp<route::RoleInfo>(); });
        switchToSceneById(SCENE_ID_HOME);
        waitForScene(SCENE_ID_HOME);
        robot.wait(0.5);
    }
}

TEST_F(TutorialJourney, AKickDuringAGuideCanBeAnswered) {
    enterHub(veteran());
    pushGuide("gridMenuUI|角色");
    talkThrough();
    ASSERT_TRUE(highlights(controlOf(FUNCTION_RENWU)));
    onServer([](server::Call& call) { call.reply(USER_RickOldClientSync{}); });
    // Once it has popped up, it is the size of every other system dialog, over the highlight.
    robot.waitFor("您的账号在其他设备登录，您被迫下线。").wait(1).screenshot("kicked");
    EXPECT_TRUE(robot.seesInFront("您的账号在其他设备登录，您被迫下线。"));
    robot.tap(Target::containing("确"));
    waitForScene(SCENE_ID_LOGO);
    EXPECT_FALSE(Dialog::isConfirmUp());
}

TEST_F(TutorialJourney, AConnectionLostWhileTheFairyTalksIsAskedAboutOverHerAndTheRetryTakesTheTap) {
    enterHub(veteran());
    pushGuide("gridMenuUI|角色");
    robot.waitFor(Target::of<QTalk>());
    server.stop();
    robot.waitFor("请检查网络连接后重试", 40).wait(0.5).screenshot("offline_during_talk");
    ASSERT_TRUE(QTalk::inst) << "the talk waits behind the question";
    // The question stands over the talk's strips and portrait: its words, the lady beside its frame and its button.
    EXPECT_TRUE(robot.seesInFront("请检查网络连接后重试"));
    EXPECT_TRUE(robot.seesInFront(Target(Resource::RES_HULIJING).in(Target::of<Confirm>())));
    EXPECT_TRUE(robot.seesInFront(Target(strings::sys_ok).in(Target::of<Confirm>())));
    // The tap is the question's: the talk, whose one line a tap would end, waits on.
    robot.tap(strings::sys_ok).wait(0.5);
    EXPECT_FALSE(Dialog::isConfirmUp());
    EXPECT_TRUE(QTalk::inst);
    server.start();
}

TEST_F(TutorialJourney, AStageRewardAndAFinishedQuestCelebrate) {
    enterHub(veteran());
    // A pointer of the screen's own, as the chapter map's at its next stage, is no business of the tutorial's.
    const Handle<QGuide> pointer =
        QGuide::show(controlOf(FUNCTION_LIANXUDENGLU), GuideContent::ARROW_DIR_UP, "点击七日", QGuide::Mask::Off);
    pointer->setZ(100);
    onServer([](server::Call& call) {
        call.reply(BATTLE_GetPassedInstenceRewardResponse{.exp = 0, .copper = 120, .yueli = 0, .prestige = 5});
    });
    robot.waitFor(Target::of<PassStageUI>()).wait(0.3);
    celebrationShot(Target::of<PassStageUI>(), "stage_clear");
    EXPECT_TRUE(pointer);
    EXPECT_TRUE(robot.sees("铜钱"));
    EXPECT_TRUE(robot.sees("声望"));
    EXPECT_FALSE(robot.sees("经验"));
    robot.tap(strings::information_receive);
    robot.waitUntilGone(Target::of<PassStageUI>());
    // Nor does a guide that is given up take it down.
    Guide lost;
    lost.guideContents.push_back(
        {.photoId = GuideContent::kOperation, .linkContainer = "frmPKRankList", .linkWidget = "idlist"});
    guideManager().addGuide(std::move(lost));
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    robot.wait(2.5);
    EXPECT_FALSE(guideManager().hasGuide());
    EXPECT_TRUE(pointer);

    // Four rows make the popup taller, each between the title and the button.
    onServer([](server::Call& call) {
        call.reply(BATTLE_GetPassedInstenceRewardResponse{.exp = 300, .copper = 120, .yueli = 40, .prestige = 5});
    });
    robot.waitFor(Target::of<PassStageUI>()).wait(0.3);
    celebrationShot(Target::of<PassStageUI>(), "stage_clear_all");
    const Rect rows = robot.find(Target::of<QPanelText>().in(Target::of<PassStageUI>())).worldBounds();
    const Rect button = robot.find(strings::information_receive).worldBounds();
    for (const char* row : {"经验", "铜钱", "阅历", "声望"}) {
        const Rect label = robot.find(row).worldBounds();
        EXPECT_GE(label.bottom(), rows.bottom()) << row;
        EXPECT_LE(label.top(), rows.top()) << row;
        EXPECT_GT(label.bottom(), button.top()) << row;
    }
    robot.tap(strings::information_receive);
    robot.waitUntilGone(Target::of<PassStageUI>());

    // Its animation's start does not end it; its end does. Two of a kind each have their own.
    notifyCenter().playTaskFinish();
    notifyCenter().playTaskFinish();
    const Target finished = Target::of<NotifyCenterArmatureUI>();
    robot.waitFor(finished).wait(0.8);
    celebrationShot(finished, "quest_finished");
    // A green button held as a celebration went is let go.
    QButton& held = hub().add<QButtonGreen>("按住").get();
    toolkit().heldGreenButton = &held;
    robot.waitUntilGone(finished, 5).waitFor(finished).waitUntilGone(finished, 5);
    EXPECT_FALSE(notifyCenter().hasNotify());
    EXPECT_FALSE(toolkit().heldGreenButton);

    // Lists of unequal lengths give as many companions as the shortest.
    onServer([](server::Call& call) {
        call.reply(
            BATTLE_SendUnlockCompanion{.companionIds = {169, 170}, .portraitIds = {169}, .names = {"貂蝉", "x"}});
    });
    robot.waitFor(Target::of<NewPetUI>()).tap("知道啦").waitUntilGone(Target::of<NewPetUI>()).wait(1);
    EXPECT_FALSE(notifyCenter().hasNotify());

    // The fairy's dance as pictures alone ends by itself too.
    const DiaochanUI& dance = pushUI(make<DiaochanUI>());
    robot.wait(1);
    celebrationShot(Target::of<DiaochanUI>(), "fairy_dance");
    robot.wait(1.2);
    EXPECT_TRUE(dance.isFinish());
}

TEST_F(TutorialJourney, AGuideForTheEliteMapEndsOnTheHubAndOneForTheStageMapThere) {
    enterHub(veteran());
    for (const auto& [function, scene] :
         {std::pair{FUNCTION_SHILIAN, SCENE_ID_HOME}, {FUNCTION_XIAJIE, SCENE_ID_STAGE}}) {
        const Handle<HomeLayer> before = HomeLayer::inst;
        Guide guide;
        guide.guideContents.push_back({.photoId = 35, .photoName = "引路仙子", .guideContent = "该动身了。"});
        guide.toFunctionId = function;
        guideManager().addGuide(std::move(guide));
        guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
        talkThrough();
        robot.waitUntil([&] { return !before; });
        waitForScene(scene);
        EXPECT_FALSE(guideManager().hasGuide());
        EXPECT_EQ(static_cast<bool>(HomeLayer::inst), scene == SCENE_ID_HOME);
    }
}

TEST_F(TutorialJourney, AnotherRolesLoginForgetsTheGuidesAndCelebrationsThatWaitedForTheLast) {
    enterHub(veteran());
    // Both wait while the tutorial is busy.
    guideManager().setState(GuideManager::STATE_CHANGE_SCENE);
    sendGuide("gridMenuUI|角色");
    onServer([](server::Call& call) { call.reply(BATTLE_GetPassedInstenceRewardResponse{.copper = 120}); });
    robot.wait(1);
    ASSERT_TRUE(guideManager().hasGuide());
    ASSERT_TRUE(notifyCenter().hasNotify());

    const Handle<HomeLayer> before = HomeLayer::inst;
    enterHub(newRole());
    robot.waitUntil([&] { return !before && HomeLayer::inst; });
    robot.wait(2);
    EXPECT_FALSE(guideManager().hasGuide());
    EXPECT_FALSE(notifyCenter().hasNotify());
    EXPECT_FALSE(robot.sees(Target::of<QTalk>()));
    EXPECT_FALSE(robot.sees(Target::of<Celebration>()));
}

TEST_F(TutorialJourney, FloodsOfGuidesAndCelebrationsKeepTheFirstGuidesAndTheLatestCelebrations) {
    enterHub(veteran());
    guideManager().setState(GuideManager::STATE_CHANGE_SCENE);
    const long before = residentKb();
    // Frames full of them: each guide and each unlock waited for the player's taps, for days.
    TASK_SendNewTasks quests{.tasks = {{.id = 901, .title = "初入天界"}}};
    for (int32_t guide = 1; guide <= 6'000; ++guide) {
        const auto fire = guide % 2 ? Guide::FIRE_TYPE_TASK : Guide::FIRE_TYPE_TASK_LINK;
        quests.guides.push_back({.fireType = fire, .progressId = 901, .steps = {{.guideContent = "走吧。"}}});
    }
    BATTLE_SendUnlockFunction unlocks;
    for (int32_t id = 0; id < 30'000; ++id) unlocks.functionIds.push_back(id % 100);
    unlocks.functionIds.push_back(99);
    BATTLE_SendUnlockCompanion companions;
    for (int32_t id = 1; id <= 30'000; ++id) {
        companions.companionIds.push_back(id % 3);
        companions.portraitIds.push_back(1);
        companions.names.push_back("小倩");
    }
    const auto started = std::chrono::steady_clock::now();
    onServer([&](server::Call& call) {
        call.reply(quests);
        for (int push = 0; push < 5; ++push) call.reply(unlocks);
        call.reply(companions);
    });
    robot.wait(0.5);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 5) << "a loose guard, for slow builds too";
    EXPECT_LT(residentKb() - before, 100 * 1024 + kSanitizerSlackKb);

    EXPECT_EQ(guideManager().guideCount(), GuideManager::kMostGuides);
    EXPECT_EQ(player().findTask(901)->linkedGuide.size(), GuideManager::kMostGuides);
    // The three companions stand for the thirty thousand, and the latest functions fill the rest.
    std::vector<std::string> waiting;
    while (const NotifyCenter::Notice* notice = notifyCenter().front()) {
        if (const auto* pet = std::get_if<NotifyCenter::NewPet>(&notice->kind)) {
            waiting.push_back("pet " + std::to_string(pet->companionId));
        } else {
            waiting.push_back(std::to_string(int(std::get<NotifyCenter::NewFunction>(notice->kind).id)));
        }
        notifyCenter().popFront();
    }
    ASSERT_EQ(waiting.size(), NotifyCenter::kMostWaiting);
    EXPECT_EQ(waiting[waiting.size() - 5], "98");
    EXPECT_EQ(waiting[waiting.size() - 4], "99") << "once, though it came twice";
    EXPECT_THAT(std::vector(waiting.end() - 3, waiting.end()), testing::ElementsAre("pet 1", "pet 2", "pet 0"));
}

TEST_F(TutorialJourney, NewQuestsQueueTheirGuideAndKeepTheOneLinkedToAQuest) {
    enterHub(veteran());
    const auto step = [](std::string_view says) {
        return GuideStepRecord{.photoId = 35, .guideContent = std::string(says)};
    };
    const TASK_SendNewTasks push{
        .tasks = {{.id = 901, .title = "初入天界"}, {.id = 902, .title = "下界除妖"}},
        .guides = {{.fireType = Guide::FIRE_TYPE_TASK, .progressId = 901, .steps = {step("有新任务啦！")}},
                   {.fireType = Guide::FIRE_TYPE_TASK_LINK, .progressId = 902, .steps = {step("去下界吧。")}},
                   {.fireType = Guide::FIRE_TYPE_TASK_LINK, .progressId = 999, .steps = {step("无主之言。")}}}};
    onServer([&](server::Call& call) { call.reply(push); });
    robot.waitFor(Target::of<QTalk>());
    ASSERT_TRUE(player().findTask(902));
    EXPECT_EQ(player().findTask(902)->linkedGuide.size(), 1U);
    EXPECT_TRUE(player().findTask(901)->isNew);
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_NEW);
    ASSERT_TRUE(guideManager().getTopGuide());
    EXPECT_TRUE(guideManager().getTopGuide()->openTaskOnEnd);

    // The guide ends by opening the quest window.
    talkThrough();
    robot.wait(0.5);
    EXPECT_FALSE(guideManager().hasGuide());
    notifyCenter().clearNotifyNewTask();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_CLEAR);
    robot.step();
    EXPECT_FALSE(dynamic_cast<QHomeIcon&>(*hub().findWidget(FUNCTION_TASK)).num->isVisible());
}

TEST_F(TutorialJourney, AGuideThatEndsInThePauseAfterAPressComesToRestInsteadOfLookingForMore) {
    enterHub(veteran());
    Guide guide;
    guide.guideContents = {{.photoId = GuideContent::kOperation, .linkContainer = "gridMenuUI", .linkWidget = "角色"},
                           {.photoId = 35, .photoName = "引路仙子", .guideContent = "装备都在背包里。"}};
    guideManager().addGuide(std::move(guide));
    guideManager().setState(GuideManager::STATE_SHOW_GUIDE);
    ASSERT_TRUE(highlights(controlOf(FUNCTION_RENWU)));
    robot.tapAt(middleOf(controlOf(FUNCTION_RENWU)));
    // Ended another way before its line came, as when a screen's entry showed the line and it was read at once.
    guideManager().removeTopGuide();
    robot.wait(2.5);
    // At rest, a finished quest that asks to come up would have done so on the way.
    EXPECT_EQ(guideManager().getState(), GuideManager::STATE_NOP);
}

}  // namespace
}  // namespace velmoran

#include "features/modes/sky_activity/sky_activity.h"
#include "model/player.h"
#include "shell/routes.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/label.h"
#include "ui/list_item.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

// Expected when a locked row is entered, and expected to be absent when the hub has no row.
constexpr auto kTooLow = "主人，级别不够，不能参加活动哟！";

/// A window that stands in for an activity's own, and says which it is.
struct StandIn : QLayer {
    explicit StandIn(std::string_view name) { add<QLabel>(name).centered(); }
};

class SkyActivitiesJourney : public Journey {
protected:
    SkyActivitiesJourney() : Journey("sky_activities") {}

    void enter(const RoleBuilder& role = veteran()) {
        makeClient();
        standIn<route::Fortune>("签筒");
        standIn<route::GemHunt>("寻宝洞");
        enterHub(role);
    }

    template <class R>
    static void standIn(const std::string& name) {
        // The name is captured by value because the route builds its window later, when the string
        // passed in is gone.
        shell().routes.add<R>([=] { return make<StandIn>(name); });
    }

    void openHub() { robot.tap(Resource::RES_HOME_TIANJIEHUODONG).waitFor(strings::skyact_enterActivit).wait(1.2); }

    // By default the entry opens from the very first stage, so a test that is not about locking
    // meets no condition.
    static ActivityData entry(SkyActivityId id, std::string title, bool open = true) {
        return {.id = id,
                .title = std::move(title),
                .desc = "活动说明",
                .openStage = open ? packProgress(1, 1, kFightsPerStage) : player().openProgress,
                .openInfo = "通关天外天后开放",
                .prizeInfo = "铜钱"};
    }
};

TEST_F(SkyActivitiesJourney, ALockedActivitySaysWhatOpensItAndAnOpenOneGoesThere) {
    // Seize treasure opens at the end of the last chapter.
    enter(veteran().withStagesPassed(42));
    openHub();
    robot.screenshot("hub");
    EXPECT_EQ(robot.count(Target::of<QListItemYellow>()), 6);
    EXPECT_FALSE(robot.sees("开放条件："));

    // Measured while an open row is selected, then compared exactly after the locked row brings up
    // its condition.
    const float rewardAt = robot.find("奖励").worldBounds().center().y;
    robot.tap("夺宝").waitFor("开放条件：").wait(0.3).screenshot("locked");
    EXPECT_FALSE(SkyActivity::inst->joinBtn->enabled());
    EXPECT_EQ(robot.find("奖励").worldBounds().center().y, rewardAt) << "the condition shows in a place of its own";
    // The button is disabled and yet the tap must still be answered with the reason.
    robot.tap(strings::skyact_enterActivit).waitFor(kTooLow);

    robot.tap("大仙解签").waitUntilGone("开放条件：");
    robot.tap(strings::skyact_enterActivit).waitFor("签筒");
    EXPECT_FALSE(SkyActivity::inst) << "a window that opens closes the hub";
}

TEST_F(SkyActivitiesJourney, TheFifthRowLeadsToTheActivityStagesWhateverItsId) {
    enter();
    // The fourth and fifth rows share the id 3, so the row alone can explain why one opens the
    // stages and the other nothing.
    player().activityInfos = {entry(SkyActivityId::Escort, "运宝"), entry(SkyActivityId::Fortune, "解签"),
                              entry(SkyActivityId{7}, "第三"), entry(SkyActivityId{3}, "第四"),
                              entry(SkyActivityId{3}, "第五")};
    openHub();
    // Nothing should appear here, so there is nothing to wait for but a fixed time.
    robot.tap("第四").tap(strings::skyact_enterActivit).wait(0.5);
    EXPECT_TRUE(SkyActivity::inst) << "an unknown activity off the fifth row opens nothing";
    robot.tap("第五").tap(strings::skyact_enterActivit);
    robot.waitUntil([] { return isUp<route::ActivityMap>(); });
}

TEST_F(SkyActivitiesJourney, TheGemHuntOnTheFifthRowIsTheGemHunt) {
    enter();
    // A known id on the fifth row wins over the rule that this row leads to the activity stages.
    player().activityInfos = {entry(SkyActivityId::Escort, "运宝"), entry(SkyActivityId::Fortune, "解签"),
                              entry(SkyActivityId::Adventure, "闯关"), entry(SkyActivityId{3}, "副本"),
                              entry(SkyActivityId::GemHunt, "寻宝")};
    openHub();
    robot.tap("寻宝").tap(strings::skyact_enterActivit).waitFor("寻宝洞");
    EXPECT_FALSE(isUp<route::ActivityMap>());
}

TEST_F(SkyActivitiesJourney, AnOpenHubKeepsItsListAndTheNextShowsTheNewOne) {
    enter();
    openHub();
    // The push arrives with the hub up, so the old row can still be tapped; opening the fortune
    // window closes that hub, and the next one is built from the new list.
    server.push(USER_SyncActivityInfos{{entry(SkyActivityId::GemHunt, "新寻宝")}});
    robot.tap("大仙解签").tap(strings::skyact_enterActivit).waitFor("签筒");
    openHub();
    EXPECT_TRUE(robot.sees("新寻宝"));
    EXPECT_FALSE(robot.sees("大仙解签"));
}

TEST_F(SkyActivitiesJourney, OpeningTheHubAgainShowsTheNewListOnTheOldRowsFromTheFirst) {
    enter();
    openHub();
    robot.tap("闯天关");
    player().activityInfos = {entry(SkyActivityId::Fortune, "新签")};
    // The route is opened while its window is still up, which refreshes the hub in place.
    open(route::SkyActivities{});
    robot.wait(0.5);
    EXPECT_TRUE(robot.sees("大仙解签")) << "the rows stay as built";
    // The first row keeps its old caption but now stands for the new list's only entry, so looking
    // up Fortune gives the row labelled 天界运宝.
    EXPECT_EQ(SkyActivity::inst->findWidget(SkyActivityId::Fortune), robot.find("天界运宝").parent());
    // The third row was selected before; landing at the fortune window shows that the selection
    // went back to the first.
    robot.tap(strings::skyact_enterActivit).waitFor("签筒");
}

TEST_F(SkyActivitiesJourney, AnEmptyListGivesAnEmptyHubThatGoesNowhere) {
    enter();
    player().activityInfos.clear();
    openHub();
    robot.screenshot("empty");
    EXPECT_FALSE(SkyActivity::inst->joinBtn->enabled());
    EXPECT_FALSE(robot.sees("奖励")) << "no caption stands over a reward that is not there";
    // Unlike a locked row, an empty hub gives no reason when its disabled button is tapped.
    robot.tap(strings::skyact_enterActivit).wait(0.5);
    EXPECT_FALSE(robot.sees(kTooLow));
    EXPECT_TRUE(SkyActivity::inst);
}

TEST_F(SkyActivitiesJourney, FindsTheFortuneRowOnlyWhileTheHubIsUp) {
    enter();
    openHub();
    // The handle turns false when the hub is destroyed, which lets the test wait for its real end
    // and not just for the tap.
    const Handle<SkyActivity> hub = SkyActivity::inst;
    ASSERT_TRUE(hub->findWidget(SkyActivityId::Fortune));
    robot.tap(Target::of<QButtonClose>().in(Target::of<SkyActivity>()));
    robot.waitUntil([&] { return !hub; });
    // With the hub gone the anchor must give null and not a pointer to a destroyed row.
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_63).control, nullptr);
}

}  // namespace
}  // namespace velmoran

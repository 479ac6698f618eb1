/*
 * Checks the popups opened through Dialog: waits, toasts, flying lines, notices, confirmations and
 * the quality selector. Most tests open one or more, let a robot pass time or tap, and compare
 * what is on the screen with the callbacks noted so far. Dialog::state() holds what the popups
 * share, such as the queues of lines and notices still to be shown. Many expectations lie just
 * before and just after a moment in a popup's life, so the waits within a test add up and cannot
 * be changed one at a time.
 */
#include "content/strings.h"
#include "engine/director.h"
#include "engine/scheduler.h"
#include "support/scenery_test.h"
#include "ui/check_box.h"
#include "ui/dialog.h"
#include "ui/popups/notice_bar.h"
#include "ui/popups/toast.h"
#include "ui/popups/waiting_dialog.h"
#include "ui/text.h"
#include "ui/window.h"

namespace velmoran {
namespace {

class DialogTest : public SceneryTest {
protected:
    /// A callback that notes its name.
    Callback<> note(const std::string& name) {
        return [this, name] { calls += name; };
    }

    // Callbacks append to it as they run, so one comparison shows their order as well as any that
    // ran twice or should not have run.
    std::string calls;
};

TEST_F(DialogTest, WaitingBlocksTapsAndTimesOutAfterThirtySeconds) {
    const Subscription link = Dialog::state().timedOut.connect(note("signal "));
    Dialog::openWaiting("旧的", note("replaced "));
    EXPECT_FALSE(touchesReachTheScreen());

    // A second wait takes the place of the first, whose callback is dropped: "replaced " never
    // appears in calls.
    Dialog::openWaiting(strings::sys_pleaseWaiting, note("timeout"));
    robot.wait(0.5).screenshot("waiting");
    EXPECT_EQ(robot.count(Target::of<WaitingDialog>()), 1);
    EXPECT_TRUE(robot.sees("29秒"));
    // The countdown rounds down. After 0.5 s there are 29.5 s left, shown as 29; after 29.9 s
    // there is 0.1 s left, shown as 0. The timeout comes within the next 0.6 s, the signal before
    // the callback.
    EXPECT_TRUE(robot.wait(29.4).sees("0秒"));
    EXPECT_EQ(calls, "");

    EXPECT_TRUE(robot.wait(0.6).sees("网络状态不好，请稍后重试!"));
    EXPECT_EQ(calls, "signal timeout");
    EXPECT_TRUE(touchesReachTheScreen());
}

TEST_F(DialogTest, AShortWaitRunsItsFunctionOnceItIsGoneUnlessItWasReplaced) {
    Dialog::openWitingForFunc("", note("replaced"));
    // The function looks for the dialog itself, to prove that the dialog has gone before it runs.
    Dialog::openWitingForFunc("",
                              [this] { calls += robot.sees(Target::of<WaitingDialog>()) ? "under it" : "after it"; });
    robot.wait(0.45);
    EXPECT_EQ(calls, "");
    robot.wait(1);
    EXPECT_EQ(calls, "after it");
}

TEST_F(DialogTest, PopupsEndSilentlyWithAScreenThatIsPutAside) {
    auto& window = pushUI(make<QWindow>("背包"));
    Dialog::openWaiting(window, "", note("timeout"));
    Dialog::openErrorMessage("提示", {.onDone = note("toast"), .parent = &window});
    const Confirm& confirm = Dialog::openConfirm("确定吗？", note("ok"), {}, window);
    // The confirmation is a child of the window but still centres on the screen.
    EXPECT_EQ(middleOf(confirm), screenCenter());

    // Detaching the window and showing it again ends the popups on it without calling them back.
    pushUI(window.detach());
    EXPECT_FALSE(Dialog::isConfirmUp());
    Dialog::openErrorMessage("提示");
    // The new toast has the same text as the one that ended with the window, and must not be taken
    // for its repeat.
    EXPECT_EQ(robot.wait(0.5).count(Target::of<Popup>()), 1);
    // Longer than the thirty seconds of a wait, so a timeout that had survived would show up in
    // calls.
    robot.wait(31);
    EXPECT_EQ(calls, "");
}

TEST_F(DialogTest, AToastShowsOnceWhileAnotherTextShowsAtOnce) {
    Dialog::openErrorMessage("铜钱不足", {.onDone = note("first ")});
    // While the same text is showing, a repeat is dropped together with its callback, so "twin "
    // never appears.
    Dialog::openErrorMessage("铜钱不足", {.onDone = note("twin ")});
    robot.wait(0.6).screenshot("toast");
    // An empty text is replaced by "Erro Message".
    Dialog::openErrorMessage("", {.onDone = note("second"), .hold = 3});
    EXPECT_EQ(robot.wait(0.5).count(Target::of<Toast>()), 2);
    EXPECT_TRUE(robot.sees("Erro Message"));
    EXPECT_TRUE(touchesReachTheScreen());

    robot.wait(3);
    // The second toast opened at 0.6 s with a hold of 3 s. It has not ended at 4.1 s but has by
    // 4.4 s, so the hold is less than its whole life.
    EXPECT_EQ(calls, "first ");
    robot.wait(0.3);
    EXPECT_EQ(calls, "first second");

    Dialog::openErrorMessage("获得<cffa800>青龙偃月刀</c>一把");
    EXPECT_TRUE(robot.wait(0.6).screenshot("toast_rich").sees("青龙偃月刀"));

    // Its function runs while it is still the one remembered: the same text asked for then is not shown twice.
    robot.wait(2);
    Dialog::openErrorMessage("背包已满", {.onDone = [] { Dialog::openErrorMessage("背包已满"); }});
    robot.wait(1.9);
    EXPECT_FALSE(robot.wait(0.5).sees("背包已满"));
}

TEST_F(DialogTest, FlyStringsStartHalfASecondApartUntilTheyAreReset) {
    Dialog::showFlyString(
        {.message = "获得", .color = COLOR_PURPLE, .icon = getItemResName(1004), .count = 3, .quality = 4});
    Dialog::showFlyString("经验+200", COLOR_GREEN);
    Dialog::showFlyString("丢弃");

    robot.waitFor("获得").wait(0.3).screenshot("fly_string");
    EXPECT_TRUE(robot.sees("X3") && robot.sees(Resource::RES_BEAUTY_PURPLE));
    EXPECT_FALSE(robot.sees("经验+200"));
    // By now 0.55 s have passed since the first line was seen, so the second has joined it.
    EXPECT_EQ(robot.wait(0.25).count(Target::of<FlyString>()), 2);
    Dialog::resetFlyString();
    // The reset also drops the third line, which was still waiting and never sets out.
    EXPECT_EQ(robot.wait(0.7).count(Target::of<FlyString>()), 0);

    Dialog::showFlyString({.message = "战利品", .fast = true});
    robot.waitFor("战利品");
    // An ordinary line lives about 0.64 s, so a fast one is gone after about 0.32 s.
    EXPECT_FALSE(robot.wait(0.35).sees(Target::of<FlyString>())) << "gone in half the time";

    // -1 is no quality at all, and leaves the icon bare.
    for (const auto& [quality, frame] :
         {std::pair<int, std::string_view>{3, Resource::RES_BAG_UNLOCK}, {-1, ""}, {0, Resource::RES_BEAUTY_GREY}}) {
        const std::string message = "品质" + std::to_string(quality);
        Dialog::showFlyString({.message = message, .icon = getItemResName(1004), .quality = quality});
        robot.waitFor(message);
        for (const std::string_view each : {Resource::RES_BAG_UNLOCK.view(), Resource::RES_BEAUTY_GREY.view()}) {
            // Looks for both frames each time, so a wrong frame fails as much as a missing one.
            EXPECT_EQ(robot.sees(Target(each).in(Target::of<FlyString>())), each == frame) << message;
        }
        EXPECT_TRUE(robot.sees(getItemResName(1004))) << message;
        // Waits for the line to go, as its frame would otherwise be found when the next quality is
        // checked.
        robot.waitUntilGone(Target::of<FlyString>(), 2);
    }
}

TEST_F(DialogTest, AGainRisesFromFiftyLeftOfTheMiddleAndAHundredBelowItTwiceAndGoes) {
    Dialog::showFlyString({.message = "经验+200", .color = COLOR_GREEN, .icon = getItemResName(1004), .count = 2});
    robot.waitFor(Target::of<FlyString>());
    const Handle<Node> line = robot.find(Target::of<FlyString>());
    // These three are parts of the line and end with it, so they are used only while the handle in
    // the loop below is still set.
    const Node& words = robot.find(Target("经验+200").in(Target::of<FlyString>()));
    const Node& icon = robot.find(Target(getItemResName(1004)).in(Target::of<FlyString>()));
    const Node& count = robot.find(Target("X2").in(Target::of<FlyString>()));
    // The line's sheet covers the screen from its middle as it sets out; how far it has gone up is how far the
    // sheet has.
    const auto risen = [&] { return line->worldBounds().center() - screenCenter(); };
    Seconds lived = 0;
    Point highest;
    for (; line; robot.step(), lived += kStep) {
        const Point from = words.worldBounds().center() - risen();
        EXPECT_NEAR(from.x, screenCenter().x - 50, 0.01);
        EXPECT_NEAR(from.y, screenCenter().y - 100, 0.01);
        EXPECT_NEAR(icon.worldBounds().left(), words.worldBounds().right(), 0.01);
        EXPECT_NEAR(count.worldBounds().left(), icon.worldBounds().right(), 0.01);
        // Half a step either way picks the one step nearest to 0.24 s. The line has risen about
        // 120 by then and is still there at 0.36 s; the second rise adds about 64.
        if (std::abs(lived - 0.24) < kStep / 2) {
            EXPECT_NEAR(risen().y, 120, 9) << "its first rise";
        }
        if (std::abs(lived - 0.36) < kStep / 2) {
            EXPECT_NEAR(risen().y, 120, 0.01) << "it holds";
        }
        // Noted in every round, since the line can no longer be asked once it has gone.
        highest = risen();
    }
    EXPECT_NEAR(highest.y, 120 + 64, 9);
    EXPECT_EQ(highest.x, 0);
    EXPECT_NEAR(lived, 0.64, 2 * kStep);
}

TEST_F(DialogTest, NoticesTakeTurnsAndOutliveLoadingAndSceneChanges) {
    for (const char* text : {"恭喜<c70e970>子龙</c>招募了吕布！", "第二条", "第三条"}) Dialog::showRtoLString(text);
    EXPECT_TRUE(robot.wait(4).screenshot("notice_bar").sees("子龙"));
    const Node& bar = robot.find(Target(Resource::RES_SEPERATOR_TITLE));
    // The text is looked for inside the bar, and it sits 5 below the bar's middle.
    const Node& line = robot.find(Target::of<QText>().in(Target(Resource::RES_SEPERATOR_TITLE)));
    EXPECT_NEAR(line.worldBounds().center().y, bar.worldBounds().center().y - 5, 0.01);
    EXPECT_EQ(robot.wait(5.1).count(Target::of<NoticeBar>()), 1);
    // The next sets out as soon as the first has gone, 9.2 s after it began.
    EXPECT_EQ(robot.wait(0.15).count(Target::of<NoticeBar>()), 1);
    // The second notice has left the queue by the time it shows, so the third alone is waiting.
    EXPECT_EQ(Dialog::state().notices, std::deque<std::string>{"第三条"});
    EXPECT_TRUE(robot.wait(2.55).sees("第二条"));

    auto loading = make<QLayer>();
    // Announced before the layer is moved into the scene, as the variable does not hold it
    // afterwards.
    announceHost(PopupHost::Loading, *loading);
    engine().director.replaceScene(make<QScene>(std::move(loading)));
    EXPECT_FALSE(robot.wait(2).sees(Target::of<NoticeBar>()));
    engine().director.replaceScene(make<QScene>());
    // The third notice waited in the shared state through the loading scene and shows once an
    // ordinary scene is back.
    robot.waitFor("第三条");
}

TEST_F(DialogTest, AFloodOfToastsKeepsOnlyTheNewestOnTheScreenAndEndsTheRestAtOnce) {
    // As many refusals as a frame of a server can bring, each of its own text; they used to stall the screen for
    // seconds and stay on it as tens of thousands of nodes.
    int ended = 0;
    for (int text = 1; text <= 20'000; ++text) {
        Dialog::openErrorMessage("繁忙" + std::to_string(text), {.onDone = [&ended] { ++ended; }});
    }
    EXPECT_EQ(robot.count(Target::of<Toast>()), int(DialogState::kMostToasts));
    // A toast pushed out by newer ones still runs its callback, at once. If the bound were 3,
    // 19,997 would end in the loop and the last three after their time, which makes 20,000 in all.
    EXPECT_EQ(ended, 20'000 - int(DialogState::kMostToasts));
    EXPECT_TRUE(robot.wait(0.6).sees("繁忙20000"));
    EXPECT_FALSE(robot.sees("繁忙19997"));
    robot.wait(2);
    EXPECT_EQ(ended, 20'000);
    EXPECT_EQ(robot.count(Target::of<Toast>()), 0);
}

TEST_F(DialogTest, AFloodOfGainsOrNewsKeepsOnlyItsNewestWaiting) {
    // A flood that a server can send in a few frames; the news alone would have crossed the screen for ten days.
    struct Queue {
        std::function<void(const std::string&)> add;
        std::function<std::vector<std::string>()> waiting;
        size_t bound;
    };
    const Queue queues[] = {
        {[](const std::string& text) { Dialog::showFlyString(text); },
         [] {
             // Flying lines wait as whole contents, while notices wait as plain strings, so each
             // queue brings its own way to list its texts.
             std::vector<std::string> texts;
             for (const FlyString::Content& each : Dialog::state().flyStrings) texts.push_back(each.message);
             return texts;
         },
         DialogState::kMostFlyStrings},
        {[](const std::string& text) { Dialog::showRtoLString(text); },
         [] { return std::vector<std::string>(Dialog::state().notices.begin(), Dialog::state().notices.end()); },
         DialogState::kMostNotices},
    };
    for (const Queue& queue : queues) {
        for (int line = 1; line <= 100'000; ++line) queue.add("第" + std::to_string(line) + "条");
        const std::vector<std::string> waiting = queue.waiting();
        // Asserted before back and front are read, which an empty list does not allow.
        ASSERT_EQ(waiting.size(), queue.bound);
        EXPECT_EQ(waiting.back(), "第100000条");
        // With a bound of 50, the oldest still waiting would be 100,001 - 50 = 99,951, which with
        // the newest, 100,000, makes fifty.
        EXPECT_EQ(waiting.front(), "第" + std::to_string(100'001 - queue.bound) + "条");
    }
}

TEST_F(DialogTest, ALongOrBrokenNoticeCrossesAsOneLineAndShowsItsBeginningAtRest) {
    std::string text;
    // Gives 800 characters, far wider than the screen, and the line break added below must not
    // make a second line.
    for (int part = 0; part < 400; ++part) text += "仙界";
    Dialog::showRtoLString(text + "\n第二行");
    robot.wait(3).screenshot("notice_bar_long");
    // The cast to a reference throws if the node found is not a QText, so the checks after it can
    // rely on the type.
    const auto& line = dynamic_cast<const QText&>(robot.find(Target::containing("仙界")));
    EXPECT_EQ(line.lineCount(), 1);
    EXPECT_TRUE(line.caption().ends_with("…"));
    EXPECT_GT(line.w(), winSize().width) << "it is long";
    EXPECT_GE(line.worldBounds().left(), 0) << "its beginning is in view";
    robot.waitUntilGone(Target::of<NoticeBar>(), 20);
}

TEST_F(DialogTest, ConfirmationsStackAndCloseOnlyByTheirOwnButtons) {
    Dialog::openConfirm("主人，是否花费<cff6000>20天币</c>购买40点体力？今日还可购买3次。", note("ok "),
                        note("cancel "));
    robot.wait(1).screenshot("confirm");
    Dialog::openConfirmOneBtn("网络已断开，请重新连接。", note("one "));
    // Dialog::close leaves confirmations alone: both are still there to be answered below.
    Dialog::close();
    // Both have an OK button, and the tap reaches the one opened last; the first stays up and
    // keeps blocking touches.
    robot.wait(1).screenshot("confirm_one_button").tap(strings::sys_ok);
    EXPECT_TRUE(Dialog::isConfirmUp());
    EXPECT_FALSE(touchesReachTheScreen());

    robot.tap(strings::sys_cancel);
    EXPECT_EQ(calls, "one cancel ");
    EXPECT_FALSE(Dialog::isConfirmUp());

    toolkit().openVipIntro = note("vip");
    Dialog::openVIPConfirm("VIP等级不足");
    robot.tap(strings::sys_lookVip);
    EXPECT_EQ(calls, "one cancel vip");
    EXPECT_TRUE(touchesReachTheScreen());
}

TEST_F(DialogTest, AWaitOpenedByAnAnswerOutlivesItsConfirmation) {
    Dialog::openConfirm("购买？", [] { Dialog::openWaiting(); });
    // The callback opens the wait while its confirmation is being answered, so closing the
    // confirmation must not take the wait away with it.
    EXPECT_TRUE(robot.tap(strings::sys_ok).wait(1).sees(Target::of<WaitingDialog>()));
}

TEST_F(DialogTest, TheQualitySelectorWantsAtLeastOneTick) {
    std::optional<Qualities> chosen;
    Dialog::openQualitySelect("请选择想要炼化的仙器品质", [&](Qualities flags) { chosen = flags; });
    const Target box = Target::of<QCheckBox>();
    // The first box is ticked at the start, so this tap leaves none ticked. The refusal keeps the
    // selector open, and the next taps go on with it.
    robot.screenshot("quality_select").tap(box.nth(1)).tap(strings::sys_ok).waitFor("至少要选择一个品质");
    EXPECT_FALSE(chosen);

    robot.tap(box.nth(3)).tap(strings::sys_ok);
    // The third box maps to the third flag, and the first stays off from the tap before.
    EXPECT_EQ(chosen, (Qualities{false, false, true, false, false}));

    // Cancelling runs onCancel alone, so the empty handler for the choice is never needed.
    Dialog::openQualitySelect("", {}).onCancel = note("cancel");
    robot.tap(strings::sys_cancel);
    EXPECT_EQ(calls, "cancel");
    EXPECT_TRUE(touchesReachTheScreen());
}

}  // namespace
}  // namespace velmoran

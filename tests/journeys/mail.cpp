/*
 * Plays the mail box end to end: a robot taps the interface while the test pushes mails or refuses
 * requests from the server side, and the checks read the requests sent, the client's caches and
 * the labels drawn. Every test enters the hub before it opens the box. A claim names a mail by its
 * place in the list, so the rows drawn and the prize cache have to stay in step, and several tests
 * exist to hold that.
 */
#include "protocol/mail.h"

#include <chrono>

#include "features/social/mail/information_layer.h"
#include "features/social/mail/message.h"
#include "model/badges.h"
#include "model/player.h"
#include "protocol/chat.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/list_item.h"

namespace velmoran {
namespace {

const Target kBox = Target::of<InformationLayer>();

class MailJourney : public Journey {
protected:
    MailJourney() : Journey("social") {}

    // Works only from the hub, since the button it taps is a home one. Tests that want their mails
    // there from the first drawing push them before this call.
    void openBox() { robot.tap(Resource::RES_HOME_MESSAGE).waitFor(kBox).wait(0.5); }
};

TEST_F(MailJourney, TheThirdOfThreePrizeMailsIsClaimedByItsIndexAndTheBoxClosesAfterTheLast) {
    server::Role& me = enterHub(veteran());
    // Three prize mails and two notices; the badge counts all until the box is first seen.
    EXPECT_EQ(badges().infomationNumber(), 5);
    openBox();
    EXPECT_EQ(InformationLayer::inst->selectChanel, 2);
    // 5 less the two notices leaves 3. Prize mails go on counting until they are claimed, so the
    // badge reaches 0 only after the last claim below.
    EXPECT_EQ(badges().infomationNumber(), 3);
    EXPECT_TRUE(robot.sees(Target::containing("铜钱+5000  体力+20")));
    robot.screenshot("mail_prizes");

    // Taken before the tap, because the reference shows the role as it changes.
    const size_t fates = me.fateBag.size();
    robot.tap(Target(strings::information_receive).nth(3));
    // The cache shrinks from 3 to 2 once the claim is answered, so the checks on the request and
    // the fate bag have to come after this wait.
    robot.waitUntil([] { return message().prizeCache.size() == 2; });
    // The robot counts matches from 1 and the request counts from 0, so the third button sends 2.
    EXPECT_EQ(server.lastRequest<USER_PlayerPrizeGetRequest>().index, 2);
    EXPECT_EQ(me.fateBag.size(), fates + 1);
    EXPECT_FALSE(Dialog::state().modal);

    robot.tap(Target(strings::information_info).in(Target::of<QTabItem>())).wait(0.3);
    EXPECT_TRUE(robot.sees(Target::containing("蟠桃会今日")));
    robot.screenshot("mail_messages");
    robot.tap(strings::information_rewards).wait(0.3);
    robot.tap(Target(strings::information_receive).nth(1));
    robot.waitUntil([] { return message().prizeCache.size() == 1; });
    // One button is left, so no place is needed to pick it. Nothing taps a close button: the last
    // claim has to close the box by itself.
    robot.tap(strings::information_receive).waitUntilGone(kBox);
    EXPECT_EQ(badges().infomationNumber(), 0);
}

TEST_F(MailJourney, EverySyncRedrawsTheTabShownSoThatAClaimGoesToTheRowSeen) {
    enterHub(veteran());
    openBox();
    // Other mails under the same count: the rows follow them, since a claim goes by place.
    USER_SyncPlayerPrize changed;
    // Three titles replace three mails, so a box that redrew only on a changed count would still
    // show the old rows, and a claim would go to a mail other than the one read.
    for (const char* title : {"甲等奖励", "乙等奖励", "丙等奖励"}) {
        changed.prizes.push_back(
            {.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_COIN, .prizeTitle = title, .prizeDesc = "铜钱一袋"});
    }
    server.push(changed);
    robot.step();
    EXPECT_TRUE(robot.sees("丙等奖励"));
    EXPECT_FALSE(robot.sees("新手礼包"));

    // Another count while the message tab is shown leaves the messages there.
    robot.tap(Target(strings::information_info).in(Target::of<QTabItem>())).wait(0.3);
    changed.prizes.pop_back();
    server.push(changed);
    robot.step();
    EXPECT_TRUE(robot.sees(Target::containing("蟠桃会今日")));
    // No claim button in sight shows that the push did not draw prize rows over the messages. The
    // two rows appear once their tab is chosen again.
    EXPECT_FALSE(robot.sees(strings::information_receive));
    robot.tap(strings::information_rewards).wait(0.3);
    EXPECT_EQ(robot.count(strings::information_receive), 2);
}

TEST_F(MailJourney, ABodysColourGroupsStandOnItsLineAndOnlyABreakSoonAfterOneStartsTheNext) {
    enterHub(veteran());
    // What follows the last group is drawn as it stands, its break and all.
    server.push(CHANNEL_Chat{.channel = MAIL_MSG, .text = "白字 <cff0000>红字</c>\n末行"});
    // Any tag letter opens a group, and a break at the tenth letter after it starts no new line.
    server.push(CHANNEL_Chat{.channel = MAIL_MSG, .text = "甲<x00ff00>绿字</x>一二三四五六七八九\n乙"});
    openBox();
    robot.tap(Target(strings::information_info).in(Target::of<QTabItem>())).wait(0.3);
    robot.screenshot("mail_colours");
    // The cast to a reference throws when the node found is no QLabel, so a wrong match ends the
    // test here.
    const auto label = [this](std::string_view text) -> QLabel& { return dynamic_cast<QLabel&>(robot.find(text)); };
    const Rect white = label("白字").worldBounds();
    const Rect red = label("红字").worldBounds();
    // The break stays in the label's text, so the lookup has to include it.
    const Rect last = label("\n末行").worldBounds();
    EXPECT_EQ(label("白字").style().color, COLOR_WHITE);
    EXPECT_EQ(label("红字").style().color, (Color{255, 0, 0}));
    EXPECT_EQ(label("\n末行").style().color, COLOR_WHITE);
    EXPECT_NEAR(red.left(), white.right(), 1);
    EXPECT_NEAR(red.top(), white.top(), 1);
    EXPECT_NEAR(last.left(), white.left(), 1);
    // Heights grow upwards, so one line down is a subtraction, here of the red group's height.
    EXPECT_NEAR(last.top(), white.top() - red.size.height, 1);

    const Rect green = label("绿字").worldBounds();
    EXPECT_EQ(label("绿字").style().color, (Color{0, 255, 0}));
    const Rect rest = label("一二三四五六七八九\n乙").worldBounds();
    EXPECT_NEAR(rest.left(), green.right(), 1);
    // Nine letters come before this break, so the label starts on the green group's line although
    // its text holds a break.
    EXPECT_NEAR(rest.top(), green.top(), 1);
}

TEST_F(MailJourney, AFloodOfNoticesKeepsTheNewestAndTheBoxMakesOnlyTheRowsInView) {
    enterHub(veteran());
    for (int notice = 1; notice <= 1000; ++notice) {
        server.push(CHANNEL_Chat{.channel = MAIL_MSG, .text = "通知" + std::to_string(notice)});
    }
    // Stops the test on a mismatch, since front() and back() of an empty cache would be undefined.
    // Notices 801 to 1000 make 200 kept.
    ASSERT_EQ(message().messageCache.size(), Message::kKeptMessages);
    EXPECT_EQ(message().messageCache.front().chatMsg, "通知801");
    EXPECT_EQ(message().messageCache.back().chatMsg, "通知1000");

    USER_SyncPlayerPrize many;
    // As many as a sync holds.
    for (int mail = 1; mail <= 127; ++mail) {
        many.prizes.push_back({.prizeType = PlayerPrize::PRIZE_EVERYDAY_TYPE_COIN,
                               .prizeTitle = "奖励" + std::to_string(mail),
                               .prizeDesc = "铜钱一袋"});
    }
    server.push(many);
    const auto started = std::chrono::steady_clock::now();
    openBox();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 10) << "a loose guard, for slow builds too";
    EXPECT_TRUE(robot.sees("奖励1"));
    // Far below the 127 mails pushed, so the bound fails if rows out of view are built as well.
    EXPECT_LE(robot.count(strings::information_receive), 10);
    robot.tap(Target(strings::information_info).in(Target::of<QTabItem>())).wait(0.3);
    EXPECT_TRUE(robot.sees("通知801"));
    EXPECT_LE(robot.count(Target::of<QListItemYellow>().in(kBox)), 12);
}

TEST_F(MailJourney, ARefusedClaimClosesItsWaitingDialog) {
    enterHub(veteran());
    openBox();
    // Set before the tap, because it applies to the next such request only; the second tap on the
    // same row goes through.
    server.refuseNext<USER_PlayerPrizeGetRequest>("背包已满");
    robot.tap(Target(strings::information_receive).nth(1)).waitFor("背包已满");
    robot.waitUntil([] { return !Dialog::state().modal; }, 2);
    // A refusal takes nothing from the cache, so the mail can still be claimed.
    EXPECT_EQ(message().prizeCache.size(), 3u);
    robot.tap(Target(strings::information_receive).nth(1));
    robot.waitUntil([] { return message().prizeCache.size() == 2; });

    // A row that the server no longer holds: its answer refuses, and the box is usable again.
    USER_SyncPlayerPrize stale{.prizes = {{}, {}, {.prizeTitle = "过期的奖励"}}};
    // The push gives the client three rows while the role has two mails left after the claim
    // above. The third button therefore asks for index 2, which the server cannot find.
    server.push(stale);
    robot.tap(Target(strings::information_receive).nth(3)).waitFor("该奖励已领取");
    robot.waitUntil([] { return !Dialog::state().modal; }, 2);
    EXPECT_TRUE(robot.sees("过期的奖励"));
}

}  // namespace
}  // namespace velmoran

/*
 * Plays the seven-day login reward through a running client and its test server, from the hub's
 * icon to the claimed prize. The tests act on the window as a player would and then compare three
 * places: the client's list of days, the hub's badges and the requests that reached the server.
 * The fixture's helpers work on a hub that is already up, so a test enters the hub before it opens
 * the window or claims. A test that needs other days or another answer pushes them from the
 * server.
 */
#include "features/rewards/seven_login/seven_login.h"

#include "features/hub/home_layer.h"
#include "features/rewards/seven_login/seven_login_data.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/signals.h"
#include "shell/shell.h"
#include "shell/widgets/prize_cell.h"
#include "support/journey.h"
#include "ui/dialog.h"

namespace velmoran {
namespace {

constexpr Seconds kDay = 24 * 60 * 60;
// The companion that the hub advertises at first; the grid test gives this id to both of its
// companion prizes, which there differ in name and quality alone.
constexpr int32_t kChangE = 173;

class SevenLoginJourney : public Journey {
protected:
    SevenLoginJourney() : Journey("seven_login") {}

    // Dereferences the window's own instance pointer, which is null while no window is up. Call it
    // between openWindow() and the closing.
    SevenLogin& window() { return *SevenLogin::inst; }

    // Goes through the hub's icon, so it works only while that icon is shown.
    void openWindow() { robot.tap(Resource::RES_SEVENDAY_ICON_ANIM).waitFor(strings::sevenLogin_title).wait(0.5); }

    // Claims whichever day is selected and returns once the answer has been dealt with. The new
    // request is awaited first: before the tap takes effect no dialog is modal, and the second
    // wait alone could pass too early.
    void claimSelected() {
        const size_t before = server.requests<Campaign_sevenLoginRequest>().size();
        robot.tap(window().getPrizeButton());
        robot.waitUntil([&] { return server.requests<Campaign_sevenLoginRequest>().size() == before + 1; });
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.3);
    }
};

TEST_F(SevenLoginJourney, DayOneIsClaimedAndDayTwoSelectedWhichMustWait) {
    enterHub(veteran());
    EXPECT_TRUE(badges().sevenDayDue);
    ASSERT_TRUE(badges().adHero);
    EXPECT_EQ(badges().adHero->compID, kChangE);
    openWindow();
    robot.screenshot("day_one");
    EXPECT_EQ(window().selectDay, 1);
    const int64_t copper = player().money;

    claimSelected();
    EXPECT_EQ(server.lastRequest<Campaign_sevenLoginRequest>().day, 1);
    // Measured as a difference, so what the veteran role owned before does not matter.
    EXPECT_EQ(player().money, copper + 50000);
    EXPECT_EQ(window().selectDay, 2);
    // The list counts from zero and the days from one, so day 1 is entry 0.
    EXPECT_EQ(sevenLoginData().prizeData[0].activityBtn, SevenLoginDay::Claimed);
    EXPECT_TRUE(robot.sees(Resource::RES_SEVENDAY_OVERGET_SIGN));
    robot.wait(0.5).screenshot("day_two_selected");

    // A day still to come, and one claimed, only say so.
    const size_t sent = server.requests<Campaign_sevenLoginRequest>().size();
    // The claim above left day two selected, so this tap asks for a day still to come. Selecting
    // day one then gives the claimed case.
    robot.tap(window().getPrizeButton()).waitFor(strings::sevenLogin_errorTip2);
    robot.tap(Resource::RES_SEVENDAY_ONE_DAY(1)).waitFor("已领取");
    robot.tap(window().getPrizeButton()).waitFor(strings::sevenLogin_errorTip1);
    // The client turned both taps away by itself: nothing more was sent.
    EXPECT_EQ(server.requests<Campaign_sevenLoginRequest>().size(), sent);
}

TEST_F(SevenLoginJourney, AfterTheLastDayTheHubsIconIsGone) {
    const std::string name = enterHub(veteran()).name;
    // A day passes at each midnight for a role that stays.
    for (int day = 2; day <= 7; ++day) skipTime(kDay);
    // Six midnights on top of the first day make seven days due. The next day is still 1, as none
    // has been claimed, and it is 0 further down, once all are.
    robot.waitUntil([] { return sevenLoginData().getNextDay() == 1; });
    openWindow();
    for (int day = 1; day <= 7; ++day) {
        // The loop never picks a day itself; it relies on each claim moving the selection on. A
        // wrong selection ends the test here, before later rounds claim the wrong days.
        ASSERT_EQ(window().selectDay, day);
        if (day == 7) robot.screenshot("last_day");
        const int asked = badges().topRowAsked;
        claimSelected();
        EXPECT_EQ(badges().topRowAsked - asked, day == 2 ? 1 : 0) << "day 2 alone has the hub build its top row afresh";
    }
    EXPECT_FALSE(badges().sevenDayDue);
    EXPECT_FALSE(badges().adHero);
    EXPECT_EQ(player().findAllItemCount(403) >= 3, true);
    robot.tap(window().backButton).waitUntilGone(strings::sevenLogin_title);
    robot.wait(0.5).screenshot("hub_without_icon");
    EXPECT_FALSE(robot.sees(Resource::RES_SEVENDAY_ICON_ANIM));
    // The old row's address, kept for comparison alone, since the row may be gone once the hub has
    // built another.
    const Node* topRow = HomeLayer::inst->ticons.get();
    // The count goes up before the signal, so that the hub finds the request when it hears of the
    // badges.
    ++badges().topRowAsked;
    signals().badges.emit();
    EXPECT_NE(HomeLayer::inst->ticons.get(), topRow) << "asked, the hub builds its top row afresh";
    // The next midnight's list keeps it away.
    skipTime(kDay);
    robot.wait(0.5);
    EXPECT_FALSE(robot.sees(Resource::RES_SEVENDAY_ICON_ANIM));

    // Nor does it come back when both programs start again and the role logs in anew.
    const auto login = server.connection().login;
    stopClient();
    server.restart();
    makeClient();
    shell().startup.start();
    // The server's connection below means the new client's, so that client has to be connected
    // first.
    robot.waitUntil([] { return baseLayer().socket().isConnected(); });
    server.connection().login = login;
    baseLayer().socket().setDefaultDestId(kTestServerId);
    commonData().requestPlayerLogin(name, "");
    robot.step();
    waitForScene(SCENE_ID_HOME);
    robot.wait(0.5);
    EXPECT_EQ(player().name, name);
    // The seven days still arrive, so their states keep the icon away and not an empty list.
    EXPECT_EQ(sevenLoginData().prizeData.size(), 7U);
    EXPECT_EQ(sevenLoginData().getNextDay(), 0);
    EXPECT_FALSE(badges().sevenDayDue);
    EXPECT_FALSE(robot.sees(Resource::RES_SEVENDAY_ICON_ANIM));
}

TEST_F(SevenLoginJourney, AConfirmationAfterTheWindowClosedStillMarksTheDay) {
    enterHub(veteran());
    openWindow();
    // Holds the server's own answer back, which leaves time to close the window between the claim
    // and its confirmation.
    server.withholdNext<Campaign_sevenLoginRequest>();
    robot.tap(window().getPrizeButton());
    window().popClose();
    robot.waitUntil([] { return !SevenLogin::inst; });
    server.push(Campaign_sevenLoginResponse{.code = 0});
    // Read from the list and not from the window, which is gone by now. No step is needed, as the
    // pushed message is handled within push().
    EXPECT_EQ(sevenLoginData().prizeData[0].activityBtn, SevenLoginDay::Claimed);
}

TEST_F(SevenLoginJourney, TheGridHasACellForEachPrizeOfTheSelectedDay) {
    enterHub(veteran());
    // With day one claimed and day two claimable the window opens on day two.
    Campaign_sevenLoginList list{.days = {{.prizes = {{ItemRecord{.name = "蟠桃", .iconId = 320}}, {}, {}},
                                           .day = 1,
                                           .state = SevenLoginDay::Claimed}}};
    SevenLoginDay second{.day = 2, .state = SevenLoginDay::Claimable};
    for (int count = 0; count < 4; ++count) second.prizes.items.push_back(ItemRecord{.name = "钱袋", .iconId = 411});
    list.days.push_back(second);
    server.push(list);
    openWindow();
    EXPECT_EQ(window().selectDay, 2);
    // Equal prizes are not merged: four of the same make four cells, and day one's single prize
    // makes one.
    EXPECT_EQ(robot.count(Target::of<PrizeCell>()), 4);
    robot.tap(Resource::RES_SEVENDAY_ONE_DAY(1)).wait(0.3);
    EXPECT_EQ(robot.count(Target::of<PrizeCell>()), 1);
    robot.screenshot("one_prize");

    // Each prize on the background of its quality, and a shine from blue up; a companion counts a quality above its
    // own, and shines only from purple.
    const struct {
        Prize prize;
        std::string background;
        // Empty when neither shine may show: an empty optional equals no string, so both
        // comparisons below then expect false.
        std::optional<std::string> shine;
        std::string count;
    } cells[] = {
        {ItemRecord{.count = 2, .name = "蟠桃", .quality = 2, .iconId = 320}, Resource::RES_BEAUTY_GREEEN, {}, "2"},
        {ItemRecord{.count = 1, .name = "钱袋", .quality = 3, .iconId = 411}, Resource::RES_BAG_UNLOCK,
         std::string(Resource::RES_ITEM_EFFECT_BLUE), "1"},
        {CompanionData{.compName = "哪吒", .compID = kChangE, .compQuality = 2}, Resource::RES_BAG_UNLOCK, {}, "1"},
        {CompanionData{.compName = "嫦娥", .compID = kChangE, .compQuality = 3}, Resource::RES_BEAUTY_PURPLE,
         std::string(Resource::RES_ITEM_EFFECT_PURPLE), "1"},
    };
    SevenLoginDay third{.day = 3, .state = SevenLoginDay::Waiting};
    // Items and companions go into separate lists, which loses the order between the kinds. The
    // table therefore has its items first, as the grid shows them.
    for (const auto& cell : cells) {
        if (const ItemRecord* item = cell.prize.item()) third.prizes.items.push_back(*item);
        if (const CompanionData* companion = cell.prize.companion()) third.prizes.companions.push_back(*companion);
    }
    list.days.push_back(third);
    server.push(list);
    // Closed and opened again, so that the window is built from the list with three days.
    window().popClose();
    robot.waitUntil([] { return !SevenLogin::inst; });
    openWindow();
    robot.tap(Resource::RES_SEVENDAY_ONE_DAY(3)).wait(0.3).screenshot("qualities");
    std::vector<Node*> shown = Target::of<PrizeCell>().findAll();
    // Sorted from left to right, so that a cell's index is that of its row in the table.
    std::ranges::sort(shown, {}, [](const Node* cell) { return cell->worldBounds().left(); });
    ASSERT_EQ(shown.size(), std::size(cells));
    for (size_t at = 0; at < shown.size(); ++at) {
        auto& cell = dynamic_cast<PrizeCell&>(*shown[at]);
        const auto& wanted = cells[at];
        // The companion of quality 2 at index 2 has the background of the item of quality 3 at
        // index 1, but no shine.
        EXPECT_EQ(cell.bg->picture(), wanted.background) << at;
        EXPECT_EQ(cell.num->getString(), wanted.count) << at;
        EXPECT_EQ(robot.sees(Target(Resource::RES_ITEM_EFFECT_BLUE).in(cell)),
                  wanted.shine == std::string(Resource::RES_ITEM_EFFECT_BLUE))
            << at;
        EXPECT_EQ(robot.sees(Target(Resource::RES_ITEM_EFFECT_PURPLE).in(cell)),
                  wanted.shine == std::string(Resource::RES_ITEM_EFFECT_PURPLE))
            << at;
    }
}

TEST_F(SevenLoginJourney, ADayInAStateThatTheServerNeverNamesIsNeitherClaimedNorLeftToClaim) {
    enterHub(veteran());
    // Day one has to be claimed for the window to select day two, whose state is cast from a bare
    // number.
    server.push(Campaign_sevenLoginList{
        .days = {{.day = 1, .state = SevenLoginDay::Claimed}, {.day = 2, .state = SevenLoginDay::State(3)}}});
    robot.wait(0.3);
    EXPECT_FALSE(badges().sevenDayDue);
    // Opened by its route, so the test does not depend on the hub showing an icon when nothing is
    // due.
    open(route::SevenLogin{});
    robot.waitFor(strings::sevenLogin_title).wait(0.3);
    ASSERT_EQ(window().selectDay, 2);
    const size_t sent = server.requests<Campaign_sevenLoginRequest>().size();
    robot.tap(window().getPrizeButton()).wait(0.3);
    EXPECT_EQ(server.requests<Campaign_sevenLoginRequest>().size(), sent);
    EXPECT_FALSE(Dialog::state().modal);
}

TEST_F(SevenLoginJourney, ARefusedClaimKeepsTheDay) {
    enterHub(veteran());
    openWindow();
    server.withholdNext<Campaign_sevenLoginRequest>();
    robot.tap(window().getPrizeButton());
    // Takes the place of the withheld answer. The code 1 refuses, where the 0 of the test above
    // confirms.
    server.push(Campaign_sevenLoginResponse{.code = 1});
    robot.waitFor("领取失败");
    // Selection and state are as before the tap, so the day can be claimed again.
    EXPECT_EQ(window().selectDay, 1);
    EXPECT_EQ(sevenLoginData().prizeData[0].activityBtn, SevenLoginDay::Claimable);
}

}  // namespace
}  // namespace velmoran

/*
 * These journeys recruit companions in the hall and check the terms, the reveal, the tokens spent
 * and the team on both player and server. Selecting a card judges its terms for tokens and level,
 * the recruit button sends a request only when they are met, and the answer adds the companion and
 * starts the reveal. The same response type also arrives when someone joins unasked, so several
 * tests hold replies back or push them to keep the two cases apart. Rows count from 1 in the order
 * of the growth table, and openHall must run before any card is touched.
 */
#include <chrono>

#include "features/companions/recruit/fengshen.h"
#include "features/growth/role_info/role_info.h"
#include "model/growth_tables.h"
#include "model/player.h"
#include "protocol/role_sync.h"
#include "protocol/team.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/figure.h"
#include "ui/panel.h"

namespace velmoran {
namespace {

class RecruitJourney : public Journey {
protected:
    RecruitJourney() : Journey("companions") {}

    Fengshen& hall() { return *Fengshen::inst; }

    void openHall() {
        robot.tap(Resource::RES_HOME_FENGSHEN_PALACE);
        waitForScene(SCENE_ID_RECRUIT);
        // The recruit button exists only once the companion list has been answered, so its
        // presence tells that the cards can be used.
        robot.waitUntil([this] { return Fengshen::inst && hall().zhaomu; }).wait(0.5);
    }

    /// The row, counted from 1, of a companion of the hall's list.
    static int rowOf(int32_t companion) {
        const auto& rows = growthTables().companionData;
        const auto found = std::ranges::find(rows, companion, &RecruitableCompanion::id);
        // Rows start at 1, which leaves 0 free to mean that the companion is not in the list.
        return found == rows.end() ? 0 : static_cast<int>(found - rows.begin()) + 1;
    }

    /// Shows the card of a row on its page and taps it.
    void selectRow(int row) {
        // The card can be looked up while its page is out of sight, and it names the page to turn
        // to. The row must exist, as the result is dereferenced at once.
        CompanionCard& card = *hall().getPortrait(row);
        hall().pagenum->setFocusIndex(card.page);
        robot.wait(1).tap(card).wait(0.3);
    }
};

TEST_F(RecruitJourney, TokensRecruitACompanionWhoIsRevealedAndGetsATabInTheRoleWindow) {
    const server::Role& role = enterHub(veteran());
    openHall();
    robot.screenshot("recruit_hall");
    // Each card shows its portrait at nine tenths, its face through a window that keeps it inside the card.
    const int page = hall().pagenum->focusIndex();
    // The first row of page p is (p - 1) * COUNT_PER_PAGE + 1. The loop ends at the first card of
    // the next page, or where the rows run out on the last page.
    for (int row = (page - 1) * Fengshen::COUNT_PER_PAGE + 1;
         hall().getPortrait(row) && hall().getPortrait(row)->page == page; ++row) {
        CompanionCard& card = *hall().getPortrait(row);
        const Node& portrait = robot.find(Target(Figure(card.iconId).portrait()).in(card));
        EXPECT_FLOAT_EQ(portrait.scaleX(), 0.9f) << row;
        // The portrait's parent is the window that clips it, so its bounds and not the portrait's
        // are compared with the card.
        const Rect window = portrait.parent()->worldBounds();
        const Rect frame = card.worldBounds();
        // Checking the origin and the opposite corner is enough for an upright rectangle to lie
        // inside the card.
        EXPECT_TRUE(frame.contains(window.origin) && frame.contains(window.at({1, 1}))) << row;
        // The portrait is wider than its window, so without the clipping it would show beyond it.
        EXPECT_GT(portrait.worldBounds().size.width, window.size.width) << row;
    }
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_10).control, hall().zhaomu.get());
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_44).control, hall().backButton.get());
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_44_1).control, hall().jianbao.get());
    // The veteran's own companions are offered too, flagged as recruited.
    EXPECT_GT(growthTables().companionData.size(), player().pets.size());

    constexpr int32_t kMulan = 171;  // 30 green tokens, from level 10
    const int row = rowOf(kMulan);
    // Row 0 has no card, so the test has to stop here rather than go on to selectRow.
    ASSERT_GT(row, 0);
    selectRow(row);
    EXPECT_EQ(hall().selectId, row);
    EXPECT_TRUE(hall().plateEnabled);
    EXPECT_TRUE(hall().levelEnabled);
    // The count is read before recruiting, so the price of 30 can be checked as a difference on
    // both sides.
    const int32_t tokens = player().jadeCount(JadeColor::Green);

    robot.tap(hall().zhaomu);
    // The reveal comes up first and its button later, so both are waited for before the button is
    // used.
    robot.waitUntil([this] { return hall().reveal && hall().reveal->zhaomuAniBtn; }).wait(1);
    robot.screenshot("recruit_reveal");
    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_10_1).control, hall().reveal->zhaomuAniBtn.get());
    EXPECT_EQ(server.lastRequest<USER_CompanionRecuritRequest>().companionId, kMulan);
    EXPECT_TRUE(player().getPet(kMulan));
    EXPECT_TRUE(role.findUnit(kMulan));
    EXPECT_EQ(player().jadeCount(JadeColor::Green), tokens - 30);
    EXPECT_EQ(role.jade[0], tokens - 30);
    EXPECT_TRUE(robot.sees(strings::fengshen_recruited));

    robot.tap(hall().reveal->zhaomuAniBtn).wait(0.2);
    // The figure fades under an OK that keeps its look.
    ASSERT_TRUE(hall().reveal);
    EXPECT_TRUE(hall().reveal->zhaomuAniBtn->enabled());
    // The reveal was still there 0.2 seconds after the tap and must be gone after a full second.
    robot.wait(0.8);
    EXPECT_FALSE(hall().reveal);
    // Recruited twice, he is refused.
    robot.tap(hall().zhaomu).waitFor("这位伙伴已在队伍中");

    robot.tap(hall().backButton);
    waitForScene(SCENE_ID_HOME);
    open(route::RoleInfo{.petId = kMulan});
    robot.waitFor(Target::of<RoleInfo>()).wait(1);
    // The role window was opened with his id, so the tab in front must be his and not the hero's.
    EXPECT_EQ(RoleInfo::inst->roleTab->roleId(), kMulan);
    robot.screenshot("recruit_role_tab");
}

TEST_F(RecruitJourney, OneWhoJoinsUnaskedIsNotRevealedAsTheHallsRecruit) {
    enterHub(veteran());
    openHall();
    constexpr int32_t kMulan = 171;
    selectRow(rowOf(kMulan));
    // The hall's own request stays open while another companion arrives, so the hall has to tell
    // the two answers apart.
    server.withholdNext<USER_CompanionRecuritRequest>();
    robot.tap(hall().zhaomu).wait(0.5);
    ASSERT_TRUE(Dialog::state().modal);

    // Another joins meanwhile, as a gift would bring him, whose card is on another page.
    const int page = hall().pagenum->focusIndex();
    // The one chosen is not the one asked for, not yet in the team and on another page, so a wrong
    // page turn would show. The search result is dereferenced, so the table must hold such a row.
    const RecruitableCompanion& other =
        *std::ranges::find_if(growthTables().companionData, [this, page](const auto& row) {
            return row.id != kMulan && !player().getPet(row.id) && hall().getPortrait(rowOf(row.id))->page != page;
        });
    // This is the type that also answers a recruit request. Only the companion's id shows that it
    // is not the hall's recruit.
    USER_CompanionRecuritResponse joined;
    joined.companion.unit.profile.id = other.id;
    joined.companion.unit.profile.name = other.name;
    joined.companion.unit.profile.portraitId = other.portrait;
    joined.refining.ownerId = other.id;
    server.push(joined);
    robot.wait(0.5);
    EXPECT_FALSE(hall().reveal);
    // The waiting dialog belongs to the request still open, so a stranger's arrival must not take
    // it down.
    EXPECT_TRUE(Dialog::state().modal);
    EXPECT_TRUE(player().getPet(other.id));
    // The hall stays on its page, and his card is relabelled where it is.
    EXPECT_EQ(hall().pagenum->focusIndex(), page);
    EXPECT_FALSE(hall().waitingTurnpage);
    CompanionCard& his = *hall().getPortrait(rowOf(other.id));
    hall().pagenum->setFocusIndex(his.page);
    robot.wait(1);
    EXPECT_TRUE(robot.sees(Target(strings::fengshen_recruited).in(his)));

    // Now the held answer arrives, and only this one starts the reveal and ends the waiting.
    server.release();
    robot.waitUntil([this] { return hall().reveal && hall().reveal->zhaomuAniBtn; });
    EXPECT_TRUE(player().getPet(kMulan));
    EXPECT_FALSE(Dialog::state().modal);
}

TEST_F(RecruitJourney, AFloodOfJoinersStopsAtTheTeamsBoundAndLeavesTheWindowAnswering) {
    enterHub(veteran());
    // Each change of the team is followed by the team's tabs of the windows kept built.
    constexpr int32_t kJoiners = 3'000;
    // A steady clock is used because it measures real time and does not jump when the system's
    // time is set.
    const auto started = std::chrono::steady_clock::now();
    for (int32_t id = 1; id <= kJoiners; ++id) {
        USER_CompanionRecuritResponse joined;
        // The ids run from 900,001 to 903,000 in order of arrival, so the first and last ids tell
        // which end of the flood was kept.
        joined.companion.unit.profile.id = 900'000 + id;
        joined.companion.unit.profile.name = "伙伴" + std::to_string(id);
        server.push(joined);
    }
    robot.step();
    // Ten seconds for 3,000 joiners allows about 3.3 milliseconds for each.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 10);
    ASSERT_EQ(player().pets.size(), Player::kMostPets);
    // The first who came are kept.
    EXPECT_TRUE(player().getPet(900'001));
    EXPECT_FALSE(player().getPet(900'000 + kJoiners));
    // The role window has a tab for each member of the team, so opening it shows that a full team
    // can still be displayed.
    open(route::RoleInfo{});
    robot.waitUntil([] { return RoleInfo::inst.get() != nullptr; });
    EXPECT_TRUE(robot.sees(player().name));
}

TEST_F(RecruitJourney, UnmetTermsSayWhatIsLackingAndSendNothing) {
    // These amounts fail one term at a time: 5 green tokens are short of 10, and level 35 is short
    // of 40 although the 100 orange tokens would cover 60.
    enterHub(veteran().withLevel(35).with([](server::Role& role) { role.jade = {5, 120, 0, 100}; }));
    openHall();
    // The tokens came with the login.
    EXPECT_EQ(player().jadeCount(JadeColor::Green), 5);
    EXPECT_EQ(player().jadeCount(JadeColor::Purple), 0);
    const auto tapAndSee = [this](int32_t companion, std::string_view message) {
        selectRow(rowOf(companion));
        // The wait after each message lets it go before the next tap, so that an old message is
        // not taken for a new one.
        robot.tap(hall().zhaomu).waitFor(message).wait(1.5);
    };
    tapAndSee(185, strings::fengshen_DES2);  // 10 green tokens
    robot.screenshot("recruit_terms_unmet");
    constexpr int32_t kJiang = 308;  // from level 40, for 60 orange tokens
    tapAndSee(kJiang, strings::fengshen_DES1);
    // With 10 orange tokens instead of 100, level and tokens are both lacking, which has a message
    // of its own.
    player().jadeBrand[JadeColor::Orange] = 10;
    // The count was changed behind the hall's back, so setInfo is called to judge the row's terms
    // again.
    hall().setInfo(rowOf(kJiang));
    robot.tap(hall().zhaomu).waitFor(strings::fengshen_DES3).wait(1.5);
    tapAndSee(322, strings::fengshen_DES2);  // purple tokens, of which there are none
    EXPECT_TRUE(server.requests<USER_CompanionRecuritRequest>().empty());

    // A swipe across a card turns the page and selects nothing.
    const int selected = hall().selectId;
    const int page = hall().pageview->getCurPageIndex();
    // This is the first card of the current page, so the swipe starts on something that a tap
    // would select.
    CompanionCard& swiped = *hall().getPortrait((page - 1) * Fengshen::COUNT_PER_PAGE + 1);
    robot.drag(swiped, {-200, 0}).wait(1);
    EXPECT_EQ(hall().selectId, selected);
    EXPECT_EQ(hall().pageview->getCurPageIndex(), page + 1);
    // The page view and the page numbers below it are separate controls and must agree after a
    // swipe.
    EXPECT_EQ(hall().pagenum->focusIndex(), page + 1);
}

TEST_F(RecruitJourney, OneWhoLeftIsCalledBackWithoutTokens) {
    // Without a single token, a return can succeed only if the usual price is waived.
    const server::Role& role = enterHub(veteran().with([](server::Role& changed) { changed.jade = {}; }));
    const int32_t leaving = player().getPetIDs().back();
    sendRequest(USER_CompanionLeaveRequest{leaving});
    // The hall is opened only after the player's team has lost him, so that his card is built for
    // someone who left.
    robot.waitUntil([&] { return !player().getPet(leaving); });
    openHall();
    selectRow(rowOf(leaving));
    EXPECT_TRUE(robot.sees(strings::fengshen_reportDuty));
    EXPECT_TRUE(hall().plateEnabled);
    robot.screenshot("recruit_rejoin");
    robot.tap(hall().zhaomu);
    robot.waitUntil([this] { return hall().reveal && hall().reveal->zhaomuAniBtn; });
    EXPECT_TRUE(player().getPet(leaving));
    EXPECT_TRUE(role.findUnit(leaving));
    // The tokens as they are now judge his term again, and his count still reads 0.
    EXPECT_FALSE(hall().plateEnabled);
    EXPECT_TRUE(robot.sees(Target("0").in(Target::of<QPanelT1>())));
}

TEST_F(RecruitJourney, AHallWithoutItsListCanStillBeLeft) {
    enterHub(veteran());
    // Without the list the hall builds no recruit button. openHall would wait for that button, so
    // the way in is written out here.
    server.withholdNext<USER_CompanionListRequest>();
    robot.tap(Resource::RES_HOME_FENGSHEN_PALACE);
    waitForScene(SCENE_ID_RECRUIT);
    robot.wait(1).screenshot("recruit_unanswered");
    EXPECT_FALSE(hall().zhaomu);
    robot.tap(hall().backButton);
    waitForScene(SCENE_ID_HOME);
}

TEST_F(RecruitJourney, AnEmptyHallSaysSoAndGoesBackToTheHub) {
    // A new role of level 3 has nobody to be offered. The test taps nothing after the message, so
    // the hall has to return to the hub by itself.
    enterHub(newRole().withLevel(3));
    open(route::Recruit{});
    waitForScene(SCENE_ID_RECRUIT);
    robot.waitFor("封神殿里没有伙伴，通关更多副本可获得新伙伴");
    waitForScene(SCENE_ID_HOME);
}

}  // namespace
}  // namespace velmoran

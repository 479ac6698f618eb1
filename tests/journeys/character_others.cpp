/*
 * Opens the read-only window on another player's team and the role window on the player's own. A
 * look starts with a route and ends in a server reply, which alone fills the window; one test
 * pushes such a reply itself, with data left out on purpose. The checks then go from tab to tab
 * and compare what is drawn with the looked-at team or the player model. The window has to be up
 * before its singleton is used, so the tests wait for it after opening or pushing.
 */
#include "content/strings.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "features/growth/other_player/other_player.h"
#include "features/growth/role_info/role_info.h"
#include "model/player.h"
#include "protocol/team.h"
#include "server/growth/spirit_nodes.h"
#include "server/role/records.h"
#include "server/role/roster.h"
#include "shell/shell.h"
#include "shell/tips/item_tips.h"
#include "support/journey.h"
#include "ui/layer.h"
#include "ui/notice_ui.h"
#include "ui/popups/confirm.h"
#include "ui/progress_bar.h"
#include "ui/role_items.h"

namespace velmoran {
namespace {

constexpr int32_t kBot = 9001;  // 剑指苍穹, with four companions and four fates
// The player and the four companions, one tab each.
constexpr int kTeam = 5;

class OthersJourney : public Journey {
protected:
    OthersJourney() : Journey("character") {}

    void enter(const RoleBuilder& role = veteran()) {
        makeClient();
        // A plain layer serves as home, registered between the creation of the shell and the entry
        // to the hub.
        shell().routes.add<route::Home>([] { return make<QLayer>(Color{60, 90, 120}); });
        enterHub(role);
    }
};

TEST_F(OthersJourney, AnotherPlayersTabsGearRefiningAndFatesAreShownReadOnly) {
    enter();
    // The wait says that the player is being read, but for the boards' places, which wait as any request does.
    using Waiting = route::OtherPlayer::Waiting;
    for (const auto& [waiting, text] :
         {std::pair<Waiting, std::string_view>{Waiting::Plain, strings::sys_pleaseWaiting},
          {Waiting::ReadingPlayer, strings::sys_readNetPlayerInfo}}) {
        // In the second round the window of the first is still open and must be gone first;
        // otherwise the wait for it at the end of the round would be met at once.
        if (NetPlayerInfo::inst) robot.tap(*NetPlayerInfo::inst->backButton).waitUntilGone(Target::of<NetPlayerInfo>());
        // The reply is held back so that the waiting text stays up long enough to be checked.
        server.withholdNext<USER_LookPlayerInfoResponse>();
        open(route::OtherPlayer{.playerId = kBot, .vipLevel = 7, .waiting = waiting});
        robot.wait(0.2);
        EXPECT_TRUE(robot.sees(text)) << text;
        server.release();
        robot.waitFor(Target::of<NetPlayerInfo>()).wait(1);
    }
    EXPECT_EQ(NetPlayerInfo::inst->roleTab->count(), kTeam);
    EXPECT_TRUE(isUp<route::OtherPlayer>());
    EXPECT_TRUE(robot.sees("剑指苍穹"));
    EXPECT_TRUE(robot.sees("详细属性"));
    robot.screenshot("other_player");

    robot.tap(Target::of<QEquipCell>().nth(1)).wait(0.3);
    EXPECT_TRUE(ItemTips::inst);
    // The tip of a piece on the own role offers this button; here the gear belongs to someone
    // else.
    EXPECT_FALSE(robot.sees("卸下"));
    robot.screenshot("other_player_tip").tapAt(screenCenter() + Point{0, 280}).wait(0.3);

    robot.tap("元神").wait(0.5).screenshot("other_player_refining");
    EXPECT_TRUE(robot.sees("无"));
    robot.tap("仙器").wait(0.5).screenshot("other_player_fates");
    EXPECT_TRUE(robot.sees(Target::containing("当前仙力:")));

    robot.tap(Target::of<QRoleTabItem>().in(Target::of<NetPlayerInfo>()).nth(2)).wait(0.5);
    // The second tab, nth(2), is entry 1 of the list, because tabs are counted from 1.
    const Pet& companion = lookedAtTeam().netPetList.at(1);
    EXPECT_TRUE(robot.sees(companion.name));
    EXPECT_TRUE(robot.sees(Target(companion.name).in(Target::of<RolePanel>())));
    // Only what the reply brought is shown: nothing was asked of the server but the look.
    EXPECT_EQ(server.requests<USER_LookPlayerInfoRequest>().size(), 2U);

    EXPECT_EQ(shell().anchors.resolve(WIDGET_ID_50).control, NetPlayerInfo::inst->backButton.get());
    robot.tap(*NetPlayerInfo::inst->backButton).waitUntilGone(Target::of<NetPlayerInfo>());
    EXPECT_FALSE(lookedAtTeam().lookNetPlayerVipLevel) << "the level told for this look goes with it";
}

// A reply may bring refining data for the first members alone, and a member may lack figures that others have.
TEST_F(OthersJourney, WhatAMemberLacksIsShownEmptyRatherThanTakenFromTheLast) {
    enter();
    // The search gives a pointer that is dereferenced at once, so the server must already hold the
    // role kBot.
    const server::Role& bot = *server::findAnyRole(*server, kBot);
    USER_LookPlayerInfoResponse reply;
    for (const server::Unit& unit : bot.team) reply.team.push_back(server::recordOf(bot, unit));
    // Only the first member gets refining data, while the team has a record for each unit.
    reply.refining.push_back(server::refiningRecord(*server, bot, bot.team.front()));
    // Taken after the team has been filled, because a later push_back could move the records and
    // leave the reference dangling.
    UnitRecord& second = reply.team.at(1).unit;
    second.profile.exp = 500;
    // A level-up figure of 0 would make the divisor of the bar zero; 500 of 0 must show as 0
    // percent.
    second.profile.levelUpExp = 0;
    // The fate has a name, quality and level but no bonus, so the view may show no line with a
    // plus sign.
    second.fates = {{.slot = 2, .fate = Fate{.name = "空灵珠", .quality = 2, .level = 3}}};
    // No look was asked for here: the reply by itself opens the window.
    server.push(reply);
    robot.waitFor(Target::of<NetPlayerInfo>()).wait(1);
    // Counts afresh at each call, so the same lambda serves both tabs.
    const auto emptyLines = [&] { return robot.count(Target("无").in(Target::of<NetPlayerInfo>())); };

    robot.tap("元神").wait(0.5);
    // The first member has refining data, so fewer than 20 lines are empty. The second has none,
    // and its 20 must all be empty rather than keep the first member's.
    ASSERT_LT(emptyLines(), 20);
    robot.tap(Target::of<QRoleTabItem>().in(Target::of<NetPlayerInfo>()).nth(2)).wait(0.5);
    EXPECT_EQ(emptyLines(), 20);
    robot.screenshot("other_player_no_refining");
    const auto& bar =
        dynamic_cast<QProgressBar&>(robot.find(Target::of<QProgressBar>().in(Target::of<NetPlayerInfo>())));
    EXPECT_EQ(bar.percent(), 0);

    robot.tap("仙器").wait(0.5);
    EXPECT_TRUE(robot.sees("空灵珠"));
    EXPECT_TRUE(robot.sees("3级"));
    EXPECT_FALSE(robot.sees(Target::containing("+").in(Target::of<FateView>())));
}

TEST_F(OthersJourney, TheDetailsOfTheOwnTeamAndACompanionWhoLeaves) {
    enter(veteran().withCompanions({63, 14, 169}));
    open(route::RoleInfo{});
    robot.waitFor(Target::of<RoleInfo>()).wait(1);
    robot.tap(*RoleInfo::inst->panel->force).waitFor("属性说明").screenshot("attributes");
    robot.tap("属性说明").waitFor(Target::containing("格挡的几率")).wait(1.5).screenshot("attribute_help");
    // The close button is looked for inside the notice, so that the tap cannot land on one
    // belonging to another window.
    robot.tap(Target::of<QButtonClose>().in(Target::of<NoticeUI>())).waitUntilGone(Target::of<NoticeUI>());
    robot.tap("元神").wait(0.5).screenshot("refining_view");
    robot.tap("仙器").wait(0.5).screenshot("fate_view");
    robot.tap(strings::roleinfo_bag).wait(0.5);
    EXPECT_FALSE(robot.sees("元神"));

    // Order and name are copied before the companion leaves, since the model will no longer hold
    // that companion when they are needed.
    const RoleOrder order = player().getSortPets();
    const std::string leaving = player().getPet(order.front())->name;
    // The second tab is the first companion in sorted order, the one at order.front(), because the
    // player has the first tab.
    robot.tap(Target::of<QRoleTabItem>().nth(2)).wait(0.5);
    // The tab drawn already is not drawn again: its voice is not heard twice.
    const std::string voice = player().getPet(order.front())->getVoiceSoundName();
    ASSERT_FALSE(voice.empty());
    const auto voices = [&] { return std::ranges::count(engine().audio.recentEffects(), voice); };
    // Taken after the first tap has drawn the tab, so only a second drawing could raise the count.
    const auto heard = voices();
    robot.tap(Target::of<QRoleTabItem>().nth(2)).wait(0.5);
    EXPECT_EQ(voices(), heard);
    robot.tap(strings::roleinfo_leaveTeam).waitFor(Target::containing("离队吗？")).screenshot("leave");
    robot.tap(Target("确 定").in(Target::of<Confirm>())).waitFor(leaving + "已离队");
    // One of the three companions has left, and the two that stay are both still in battle.
    EXPECT_EQ(player().getPetNum(), 2);
    EXPECT_EQ(player().onBattleCount(), 2);
    // The selection has moved on to the next companion, where the leaver stood.
    EXPECT_EQ(RoleInfo::inst->roleTab->roleIndex(), 1);
    // Read again from the player, because the order kept above still begins with the companion who
    // left.
    EXPECT_EQ(RoleInfo::inst->roleTab->roleId(), player().getSortPets().front());
}

}  // namespace
}  // namespace velmoran

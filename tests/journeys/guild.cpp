/*
 * Drives the guild windows with a robot that taps, types and waits, and checks a step against the
 * screen, the client's model and the server's own records or received requests. A role is built
 * and enters the hub; the guild palace then leads to the guild list, or straight to the guild's
 * map once the player belongs to a guild. From the map the hall, the donation window and the
 * warehouse open. Windows are reached through their static inst, so a test reads one after the
 * robot has seen it open. Where the order of messages matters, answers are refused, withheld or
 * pushed by hand. Founding takes 1,000,000 copper, so a role that founds a guild must start with
 * at least that.
 */
#include <chrono>

#include "features/social/chat/chat.h"
#include "features/social/guild/guild_data.h"
#include "features/social/guild/guild_donate.h"
#include "features/social/guild/guild_hub.h"
#include "features/social/guild/guild_list.h"
#include "features/social/guild/look_other_guild.h"
#include "features/social/guild/qunying.h"
#include "features/social/guild/warehouse.h"
#include "model/bag_opening.h"
#include "model/player.h"
#include "protocol/bag.h"
#include "protocol/chat.h"
#include "server/calendar.h"
#include "server/role/roster.h"
#include "server/social/guilds.h"
#include "shell/requests.h"
#include "shell/tips/item_tips.h"
#include "shell/widgets/home_icon.h"
#include "support/journey.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/list_item.h"
#include "ui/title_plate.h"
#include "ui/vip_label.h"

namespace velmoran {
namespace {

// The floater that opens over a tapped member, applicant or item; its buttons are tapped by their
// text.
const Target kTip = Target::of<TipFloater>();
// Narrows a search to list rows, so that the same text in an edit box or a dialog is not counted.
const Target kRow = Target::of<QListItemYellow>();

class GuildJourney : public Journey {
protected:
    GuildJourney() : Journey("guild") {}

    // The modal flag also covers the waiting dialog that stands until an answer arrives, so this
    // waits for the reply as well as for a window. The half second after it lets the screen come
    // to rest before the next tap or screenshot.
    void settle() {
        robot.waitUntil([] { return !Dialog::state().modal; }).wait(0.5);
    }

    // Needs a player in the hub who has no guild, since for a member the same building leads to
    // the guild's map instead. The reference holds as long as the window stays open.
    GuildList& openList() {
        dragIntoView(Resource::RES_HOME_GUILD_PALACE);
        robot.tap(Resource::RES_HOME_GUILD_PALACE).waitFor(Target::of<GuildList>());
        settle();
        return *GuildList::inst;
    }

    /// Founds a guild from the list and waits for its map.
    void found(const std::string& name) {
        // The role must be in the hub, without a guild, and hold the fee; otherwise one of the
        // waits below runs out and fails the test.
        openList();
        robot.tap("创建帮派").waitFor(Target::of<GuildApply>());
        // The edit box is sought inside GuildApply because the list has one of its own, for the
        // search.
        robot.type(Target::of<QEditBox>().in(Target::of<GuildApply>()), name).pressReturn();
        robot.tap(Target("确定").in(Target::of<GuildApply>()));
        robot.waitFor(Target::containing("创建帮派【")).tap(strings::sys_ok);
        waitForScene(SCENE_ID_GUILD);
        settle();
    }

    // Unlike settle(), this also asks for the instance on each pass, because the returned
    // reference is taken from it. It works from the guild's map.
    Qunying& openHall() {
        robot.tap(Resource::RES_GUILD_QUNYINGDIAN).waitFor(Target::of<Qunying>());
        robot.waitUntil([] { return Qunying::inst && !Dialog::state().modal; });
        robot.wait(0.5);
        return *Qunying::inst;
    }

    // The server's own records. guildState() and guildQunyingData() hold the client's view of
    // them, so comparing the two shows that a message arrived and was taken in.
    server::Guilds& guilds() { return server::guilds(*server); }

    // The id must be a bot's, because the lookup's result is dereferenced at once.
    static std::string nameOfBot(int32_t id) { return findBy(server::bots(), id, &server::Role::id)->name; }
};

TEST_F(GuildJourney, AGuildIsFoundedWithLevelAndCopperAndLeadsToItsMap) {
    options.platform = Platform::Android;
    // The reference points at the server's live role, so later checks on it read the balance as
    // the server keeps it, without waiting for the client.
    server::Role& me = enterHub(veteran().withLevel(40).withCopper(1'500'000));
    openList();
    // Ten rows at once, and the rest behind the spinner a moment later.
    EXPECT_EQ(GuildList::inst->rowCount(), GuildList::kFirstRows);
    robot.waitUntil([] { return GuildList::inst->rowCount() == 16; });
    robot.screenshot("list");
    robot.tap("创建帮派").waitFor(Target::of<GuildApply>()).screenshot("create");

    // Too short a name is refused before anything is sent.
    robot.type(Target::of<QEditBox>().in(Target::of<GuildApply>()), "abc").pressReturn();
    // Both this name and the one accepted below have three characters, so the rule is not a plain
    // count of characters.
    robot.tap(Target("确定").in(Target::of<GuildApply>())).waitFor(strings::guild_createTip1);
    EXPECT_TRUE(server.requests<Guild_BuildRequest>().empty());

    robot.type(Target::of<QEditBox>().in(Target::of<GuildApply>()), "逍遥阁").pressReturn();
    // The full name has to stand between the brackets, which also shows that the new text replaced
    // abc instead of following it.
    robot.tap(Target("确定").in(Target::of<GuildApply>())).waitFor(Target::containing("创建帮派【逍遥阁】"));
    robot.tap(strings::sys_ok);
    waitForScene(SCENE_ID_GUILD);
    settle();
    // 1,500,000 less the fee of 1,000,000.
    EXPECT_EQ(me.copper, 500'000);
    EXPECT_EQ(player().guild, "逍遥阁");
    EXPECT_EQ(player().guildJob, "帮主");
    // The founding fee is reported as the window prices it.
    EXPECT_THAT(reportedUses(), testing::Contains("铜钱 - 创建帮派 - 固定价格 - 减少 -  100万"));
    EXPECT_TRUE(robot.sees(Target::of<Guild>()));
    robot.screenshot("map");
}

TEST_F(GuildJourney, TheListIsCompletedOnceAfterASearchAndItsEnd) {
    enterHub(veteran());
    openList();
    // The expected counts come from the client's own data, so the test keeps working when the
    // server's starting guilds change.
    const int all = std::ssize(guildState().guildListData);
    robot.waitUntil([all] { return GuildList::inst->rowCount() == all; });
    const int matches = static_cast<int>(std::ranges::count_if(
        guildState().guildListData, [](const GuildListData& row) { return row.name.find("阁") != std::string::npos; }));
    // With a single match or none, the row counts below would say little about the filter.
    ASSERT_GT(matches, 1);
    robot.type(Target::of<QEditBox>().in(Target::of<GuildList>()), "阁").pressReturn();
    robot.tap("查找帮派").waitFor("取消查找");
    EXPECT_EQ(GuildList::inst->rowCount(), matches);
    // Checks the rows' text too, since the right number of rows could still show the wrong guilds.
    EXPECT_EQ(robot.count(Target::containing("阁").in(kRow)), matches);
    robot.screenshot("list_search");

    // The full list again: ten at once, the rest a moment later, and nothing twice.
    robot.tap("取消查找").waitFor("查找帮派");
    EXPECT_EQ(GuildList::inst->rowCount(), GuildList::kFirstRows);
    // The three seconds leave time for a second completion, such as one still pending from before
    // the search, to add its rows again. That would lift the count above all.
    robot.waitUntil([all] { return GuildList::inst->rowCount() == all; }).wait(3);
    EXPECT_EQ(GuildList::inst->rowCount(), all);
}

TEST_F(GuildJourney, AListOfFifteenThousandGuildsMakesOnlyTheRowsInView) {
    enterHub(veteran());
    openList();
    // The list is pushed without a request and replaces the one on screen. Ids and names run
    // together, g1 to g15000, so the first row is known.
    Guild_ListResponse many;
    for (int32_t guild = 1; guild <= 15'000; ++guild) {
        many.rows.push_back({.id = guild, .name = "g" + std::to_string(guild), .level = 1, .idGuildMaster = guild});
    }
    // A steady clock measures real time from the push until all rows are counted, the half second
    // of waiting included.
    const auto started = std::chrono::steady_clock::now();
    server.push(many);
    robot.waitUntil([] { return GuildList::inst->rowCount() == 15'000; }).wait(0.5);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent.count(), 10) << "a loose guard, for slow builds too";
    EXPECT_TRUE(robot.sees(Target("g1").in(kRow)));
    // rowCount() gives the length of the list, 15,000 here, while the robot counts row widgets. At
    // most twelve of those may exist, however long the list is.
    EXPECT_LE(robot.count(kRow), 12);
}

TEST_F(GuildJourney, AnApplicationIsMarkedAndABotLeaderTakesThePlayerIn) {
    enterHub(veteran());
    openList();
    const std::string first = guilds().list.front().name;
    // nth counts from one and the server's list from zero: nth(1) is list.front(), and nth(2)
    // further down is list[1].
    robot.tap(Target("申请").nth(1)).waitFor(strings::guild_requestTip2).screenshot("apply_confirm");
    robot.tap(strings::sys_ok).waitFor("已申请");
    EXPECT_EQ(server.lastRequest<Guild_ApplyRequest>().guildId, guilds().list.front().id);
    EXPECT_EQ(guildState().guildListData.front().guildCount, 1);
    robot.wait(0.5).screenshot("applied");

    // Another guild can be looked at, read only.
    robot.tap(Target("查看").nth(2)).waitFor(Target::of<LookOrtherGuild>());
    settle();
    EXPECT_EQ(guildQunyingData().guildName, guilds().list[1].name);
    EXPECT_TRUE(robot.sees(Target::containing(guilds().list[1].bulletin)));
    robot.screenshot("other_guild");
    // The second member is tapped, and the tip is searched for a kick button, which must be
    // missing because the player has no say in this guild.
    robot.tap(Target(nameOfBot(guilds().list[1].members[1].id)).in(Target::of<LookOrtherGuild>()));
    robot.waitFor(kTip).screenshot("other_guild_tip");
    EXPECT_FALSE(ItemTips::inst->button(TipAction::KickOut));

    // The bot who leads the first guild takes the player in a moment later.
    robot.waitUntil([] { return player().guildId != 0; });
    EXPECT_EQ(player().guild, first);
    EXPECT_EQ(player().guildJob, "帮众");
}

TEST_F(GuildJourney, AnApplicationFromTheSearchMarksItsGuildInTheFullListToo) {
    enterHub(veteran());
    openList();
    // The search leaves this data whole and filters just the rows on screen, so rows[4] is still
    // the fifth guild while one row is shown.
    const std::vector<GuildListData>& rows = guildState().guildListData;
    ASSERT_GT(rows.size(), 5);
    const std::string fifth = rows[4].name;
    // The name must match one guild alone, or nth(1) in the search result might belong to another.
    ASSERT_EQ(std::ranges::count_if(
                  rows, [&](const GuildListData& row) { return row.name.find(fifth) != std::string::npos; }),
              1);
    robot.type(Target::of<QEditBox>().in(Target::of<GuildList>()), fifth).pressReturn();
    robot.tap("查找帮派").waitFor("取消查找");
    ASSERT_EQ(GuildList::inst->rowCount(), 1);
    // On screen the guild is now row 1, in the data it is index 4. Taking the screen position for
    // an index would apply to, or mark, rows[0].
    robot.tap(Target("申请").nth(1)).waitFor(strings::sys_ok).tap(strings::sys_ok).waitFor("已申请");
    EXPECT_EQ(server.lastRequest<Guild_ApplyRequest>().guildId, rows[4].id);
    EXPECT_EQ(rows[4].state, GuildListRow::kApplied) << "the guild found, not the first of the list";
    EXPECT_EQ(rows[0].state, GuildListRow::kMayApply);

    robot.tap("取消查找").waitFor("查找帮派");
    EXPECT_EQ(robot.count("已申请"), 1);
    // Row 5 on screen is index 4 in the data, the guild applied to from the search.
    EXPECT_TRUE(robot.sees(Target("已申请").in(kRow.nth(5))));
}

TEST_F(GuildJourney, AnApplicationNotTakenLeavesItsRowOpenAndStillCountsUntilTheNextList) {
    enterHub(veteran());
    openList();
    const std::vector<GuildListData>& rows = guildState().guildListData;
    // Refused by the server.
    server.refuseNext<Guild_ApplyRequest>("该帮派人数已满");
    robot.tap(Target("申请").nth(3)).waitFor(strings::guild_requestTip2).tap(strings::sys_ok);
    robot.waitFor("该帮派人数已满");
    settle();
    // The count of applications is kept on the first row, whichever guild was asked: here the
    // third row was tapped. It rises although the server refused.
    EXPECT_EQ(rows.front().guildCount, 1);
    // Answered with a result other than 1.
    server.withholdNext<Guild_ApplyRequest>();
    robot.tap(Target("申请").nth(4)).waitFor(strings::guild_requestTip2).tap(strings::sys_ok);
    // The hand-made answer must not overtake the request, so the test waits until the server holds
    // both applications, the refused one and this one.
    robot.waitUntil([this] { return server.requests<Guild_ApplyRequest>().size() == 2; });
    server.push(Guild_ApplyResponse{.subject = rows[3].id, .result = 0});
    settle();
    // One refused and one answered with 0 make two. Neither marks its row, because the mark needs
    // a result of 1.
    EXPECT_EQ(rows.front().guildCount, 2);
    EXPECT_EQ(rows[3].state, GuildListRow::kMayApply);
    EXPECT_FALSE(robot.sees("已申请"));
}

TEST_F(GuildJourney, TheLeaderAdmitsPublishesKicksAndLeaves) {
    // Enough for two guilds: the first leaves 1,000,000 and the second, founded at the end, takes
    // the rest.
    server::Role& me = enterHub(veteran().withLevel(40).withCopper(2'000'000));
    found("逍遥阁");
    openHall();
    EXPECT_TRUE(robot.sees(strings::guild_qunying_leftName3));
    EXPECT_TRUE(robot.sees("点击输入帮派公告:"));
    // The number badge tells of waiting applicants. It is checked again after the approval.
    EXPECT_TRUE(robot.sees(Target::of<QHomeIconNum>().in(Target::of<Qunying>())));
    robot.screenshot("hall");

    // Those who ask to join wait on the second tab.
    const server::Role& newcomer = server::bots().at(32);
    robot.tap(strings::guild_qunying_leftName3).wait(0.3).screenshot("hall_applicants");
    EXPECT_EQ(robot.count(Target::of<QVipLabel>().in(kRow)), std::ssize(guildQunyingData().applicantsData))
        << "each applicant shows a VIP badge, VIP 0 too";
    robot.tap(Target(newcomer.name).in(kRow)).waitFor(kTip).screenshot("hall_applicant_tip");
    robot.tap(strings::tips_agree);
    // The approved applicant leaves the list when the answer is in, and two stay behind.
    robot.waitUntil([] { return guildQunyingData().applicantsData.size() == 2; });
    // The badge is gone although two applicants still wait, so it does not follow the length of
    // the list.
    EXPECT_FALSE(robot.sees(Target::of<QHomeIconNum>().in(Target::of<Qunying>())));
    EXPECT_EQ(server.lastRequest<Guild_ApprovalRequest>().decision, GuildDecision::Approve);
    // Looked up in the server's record by the guild's name, so the approval is shown to have made
    // a member and not just emptied a row.
    EXPECT_TRUE(findBy(guilds().list, std::string("逍遥阁"), &server::GuildRecord::name)->find(newcomer.id));

    // The bulletin is the leader's to write.
    robot.tap(Target("点击输入帮派公告:")).waitFor("发布");
    // The editor is a dialog over the hall, so its box is sought inside the dialog.
    robot.type(Target::of<QEditBox>().in(Target::of<QDialog>()), "今晚八点帮战集合").pressReturn();
    robot.screenshot("hall_bulletin_editor");
    robot.tap("发布").waitFor(Target::containing("今晚八点帮战集合"));
    robot.wait(0.5);
    EXPECT_EQ(server.lastRequest<Guild_AnnounceRequest>().text, "今晚八点帮战集合");
    robot.screenshot("hall_bulletin");

    // The new member shows when the hall opens again, and is sent away without a question.
    robot.tap(Target::of<QButtonClose>().in(Target::of<Qunying>())).waitUntilGone(Target::of<Qunying>());
    openHall();
    robot.tap(Target(newcomer.name).in(kRow)).waitFor(kTip).screenshot("hall_member_tip");
    robot.tap(strings::tips_cickOut).waitFor(Target::containing("踢出帮派逍遥阁"));
    // The notice has to carry the member's name as well as the guild's.
    EXPECT_TRUE(robot.sees(Target::containing("已将" + newcomer.name + "踢出帮派"))) << "the kick names its member";
    robot.screenshot("hall_kicked");
    robot.waitUntil([] { return guildQunyingData().guildSize == 1; });
    EXPECT_TRUE(robot.sees("1/15"));

    // The guild's channel reaches its members, the speaker among them.
    sendRequest(CHANNEL_ChatMessage{.channel = CHANNEL_GUILD, .text = "大家好"});
    // No chat window is open, so the line is looked for in the chat's cache, where it must come
    // back to the one who sent it.
    robot.waitUntil([] {
        return std::ranges::any_of(chat().cache(), [](const ChatData& line) { return line.chatMsg == "大家好"; });
    });

    // Leaving takes the player back to the hub.
    robot.tap(strings::guild_qunying_exitGuild).waitFor(strings::guild_exitTip2).tap(strings::sys_ok);
    robot.waitFor(Target::containing("您已卸任帮主"));
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().guildId, 0);
    // Leaving returns nothing: 2,000,000 less one fee of 1,000,000. The second guild below needs
    // exactly this sum.
    EXPECT_EQ(me.copper, 1'000'000);

    // The next guild's hall has a bulletin of its own, not the last guild's.
    found("听雨楼");
    openHall();
    EXPECT_TRUE(robot.sees("点击输入帮派公告:"));
    EXPECT_FALSE(robot.sees(Target::containing("今晚八点帮战集合")));
}

TEST_F(GuildJourney, AKickNamesItsMemberEvenWhenAListWithoutThemCameFirst) {
    enterHub(veteran().withLevel(40).withCopper(2'000'000));
    found("逍遥阁");
    openHall();
    const server::Role& newcomer = server::bots().at(32);
    robot.tap(strings::guild_qunying_leftName3).wait(0.3);
    robot.tap(Target(newcomer.name).in(kRow)).waitFor(kTip).tap(strings::tips_agree);
    robot.waitUntil([] { return !Dialog::state().modal; });
    robot.tap(Target::of<QButtonClose>().in(Target::of<Qunying>())).waitUntilGone(Target::of<Qunying>());
    // Opening the hall again brings a member list with the newcomer in it, whose row the kick
    // needs.
    openHall();

    // The server drops the member and tells the guild's new members before it answers the kick.
    server.withholdNext<Guild_KickOutRequest>();
    robot.tap(Target(newcomer.name).in(kRow)).waitFor(kTip).tap(strings::tips_cickOut);
    // A member list of the leader alone takes the newcomer out of the client's data while the kick
    // is still unanswered.
    server.push(Guild_MemberListResponse{.members = {.ids = {player().id}, .names = {player().name}}});
    // Waits until that list is taken in; releasing the answer sooner would test the ordinary
    // order.
    robot.waitUntil([] { return guildQunyingData().playerData.size() == 1; });
    // Lets the withheld answer to the kick through.
    server.release();
    robot.waitFor(Target::containing("踢出帮派逍遥阁"));
    // The newcomer is no longer in playerData when the answer arrives, so the name cannot be
    // looked up there at that moment.
    EXPECT_TRUE(robot.sees(Target::containing("已将" + newcomer.name + "踢出帮派")));
}

TEST_F(GuildJourney, ADecisionIsNotTakenForAnApplicationWhoseAnswerWasLost) {
    enterHub(veteran().withLevel(40).withCopper(2'000'000));
    found("逍遥阁");
    openHall();
    robot.tap(strings::guild_qunying_leftName3).wait(0.3);
    // Taken before the approval, so the check below asks for one applicant fewer, whatever the
    // server started with.
    const size_t applicants = guildQunyingData().applicantsData.size();
    ASSERT_GT(applicants, 0);

    // An application to another guild whose answer never comes.
    server.withholdNext<Guild_ApplyRequest>();
    // Sent directly, because a leader on the guild's map has no list to apply from. The request
    // stays open while the approval is made.
    send(Guild_ApplyRequest{guilds().list.front().id});
    // One step lets the application go out first, so that it is the older of the two when the
    // approval is answered.
    robot.step();

    const server::Role& newcomer = server::bots().at(32);
    robot.tap(Target(newcomer.name).in(kRow)).waitFor(kTip).tap(strings::tips_agree);
    // If the approval's answer were taken for the open application's, the applicant would stay in
    // the list and this wait would run out.
    robot.waitUntil([&] { return guildQunyingData().applicantsData.size() == applicants - 1; });
    EXPECT_FALSE(robot.sees(Target(newcomer.name).in(kRow)));
}

TEST_F(GuildJourney, ADonationIsMadeOnceADay) {
    server::Role& me = enterHub(veteran().withLevel(40).withCopper(1'100'000).withPremium(10));
    // Kept from before the guild is founded, so that the gain is measured and not a total.
    const int64_t contribution = me.contribution;
    found("捐献阁");
    EXPECT_TRUE(Guild::inst->donateSignShown());
    robot.tap(Resource::RES_GUILD_BOOK).waitFor(Target::of<GuildDonate>());
    settle();
    robot.screenshot("donate");

    // Too little premium currency: the hall's mark stays, since nothing was given.
    robot.tap(Target("捐献").nth(3)).waitFor(strings::guild_donateTip3).tap(strings::sys_ok);
    robot.waitFor("主人！天币不够啦！").screenshot("donate_no_premium");
    EXPECT_TRUE(Guild::inst->donateSignShown());
    EXPECT_FALSE(donateData().donatedToday());
    // The dialog about the currency lies over the donation window, and both have a close button.
    // Taking as many as are counted picks the last, which is the dialog's: with two on screen,
    // nth(2).
    robot.tap(Target::of<QButtonClose>().nth(robot.count(Target::of<QButtonClose>())));
    robot.waitUntilGone("主人！天币不够啦！");

    robot.tap(Target("捐献").nth(1)).waitFor(strings::guild_donateTip1).tap(strings::sys_ok);
    robot.waitUntil([] { return donateData().donatedToday(); });
    settle();
    // Founding left 100,000 of the 1,100,000, and the first tier takes 20,000 of that.
    EXPECT_EQ(me.copper, 100'000 - 20'000);
    EXPECT_EQ(me.contribution, contribution + 20);
    EXPECT_FALSE(Guild::inst->donateSignShown());
    EXPECT_FALSE(GuildDonate::inst->buttonsEnabled());
    robot.tap(Target("捐献").nth(2)).waitFor("今天已经捐过了，每日只能捐献一次哦");
    robot.screenshot("donate_again");
    // Three tiers were tapped and two requests arrived, so one attempt ended in the client.
    EXPECT_EQ(server.requests<Guild_Donate>().size(), 2u);
}

TEST_F(GuildJourney, ATierOfAnotherLevelStillAsksAndShowsARewardWithoutAColon) {
    enterHub(veteran().withLevel(40).withCopper(1'100'000));
    found("奇珍阁");
    // The answer alone opens the window, without a tap on the book. It offers one tier, of level
    // 7, which the server does not know.
    server.push(Guild_DonateInterfaceResponse{
        .guildId = player().guildId, .donateLevel = {7}, .donateMoney = {5000}, .donatePrize = {"12"}});
    robot.waitFor(Target::of<GuildDonate>());
    settle();
    EXPECT_TRUE(robot.sees(Target("12").in(Target::of<GuildDonate>())));
    // A prize with a single part is shown as it stands, and the label for guild experience is left
    // with no amount after it.
    EXPECT_TRUE(robot.sees("帮派经验 "));
    robot.tap("捐献").waitFor(strings::guild_donateTip1).tap(strings::sys_ok);
    robot.waitFor("没有这一档捐献");
    // The level sent is the one from the message, 7, and not the tier's place in the window.
    EXPECT_EQ(server.lastRequest<Guild_Donate>().level, 7);
}

TEST_F(GuildJourney, AMemberOfTheMostContributionImpeachesALeaderLongAway) {
    // One short of the 500 that an impeachment costs.
    server::Role& me = enterHub(veteran().withPremium(499));
    int32_t leaderId = 0;
    // The guild is written straight into the server's state. The leader is a role made for this
    // test, so how long they have been away can be set freely.
    onServer([&leaderId](server::Call& call) {
        leaderId = server::createRole(call.server, {777, call.connection.login.serverId}, {.name = "旧帮主"}).id;
        server::GuildRecord guild{.id = 901, .name = "落霞庄", .level = 3};
        guild.members.push_back({.id = leaderId, .post = "帮主", .donateAll = 900});
        guild.members.push_back({.id = call.roleId(), .post = "帮众", .donateAll = 100});
        // Three more members, whose contributions decide whether the player ranks high enough.
        for (const int bot : {36, 37, 38}) guild.members.push_back({.id = server::bots().at(bot).id, .post = "帮众"});
        server::guilds(call.server).list.push_back(guild);
        // The guild's record and the player's membership have to name each other.
        call.server.store.role<server::Membership>(call.roleId()).guildId = guild.id;
    });
    // Sets the three things the button depends on: days since the leader's last visit, the
    // player's contribution and the premium currency. It may be called again for each case, since
    // it overwrites and does not add.
    const auto change = [this, &me, &leaderId](int awayDays, int64_t myContribution, int premium) {
        onServer([&](server::Call& call) {
            server::Membership& leader = call.server.store.role<server::Membership>(leaderId);
            // Both days come from the server's clock: with awayDays 20 the last visit lies 20 days
            // before today.
            leader.day = server::dayNumber(call.server.clock);
            leader.lastSeenDay = leader.day - awayDays;
            for (server::GuildMember& member : server::findGuild(call.server, 901)->members) {
                // The three bots stand at 500 each and the leader stays at 900. A player with 100
                // has all of them ahead, one with 1,000 has none.
                if (member.id != leaderId && member.id != call.roleId()) member.donateAll = 500;
                if (member.id == call.roleId()) member.donateAll = myContribution;
            }
        });
        // Server and client each hold the balance, and no message carries this change, so both are
        // set.
        me.premium = premium;
        player().currency = premium;
    };
    // The client was not told of the guild made on the server, so its own fields are filled by
    // hand. With them set, the palace leads to the map and not to the list.
    player().guildId = 901;
    player().guild = "落霞庄";
    player().guildJob = "帮众";
    dragIntoView(Resource::RES_HOME_GUILD_PALACE);
    robot.tap(Resource::RES_HOME_GUILD_PALACE);
    waitForScene(SCENE_ID_GUILD);
    settle();
    openHall();
    const Target impeach(strings::guild_qunying_shitLeader);

    // The leader came today: the rule is told.
    change(0, 1000, 499);
    // A contribution of 1,000 would be enough, so the leader's presence alone stops this try.
    robot.tap(impeach).waitFor(Target::containing("如果帮主连续15天没有登录游戏"));
    settle();
    // Long away, but three give more than the player.
    change(20, 100, 499);
    robot.tap(impeach).waitFor(strings::guild_shitLeaderTip2);
    settle();
    // The player may, but holds too little premium currency: nothing is asked of the server.
    change(20, 1000, 499);
    robot.tap(impeach).waitFor(strings::guild_shitLeaderTip3).screenshot("impeach_confirm");
    robot.tap(strings::sys_ok).waitFor("主人！天币不够啦！");
    // The balance of 499 is checked in the client, so no request goes out.
    EXPECT_TRUE(server.requests<Guild_ImpeachmentRequest>().empty());
    robot.tap(Target::of<QButtonClose>().nth(robot.count(Target::of<QButtonClose>())));
    robot.waitUntilGone("主人！天币不够啦！");

    change(20, 1000, 500);
    robot.tap(impeach).waitFor(strings::guild_shitLeaderTip3).tap(strings::sys_ok);
    robot.waitFor(strings::guild_shitLeaderTip4);
    EXPECT_EQ(server.lastRequest<Guild_ImpeachmentRequest>().guildId, 901);
    // The 500 are paid to the last coin.
    EXPECT_EQ(me.premium, 0);
    robot.waitUntil([] { return player().guildJob == "帮主"; });
}

TEST_F(GuildJourney, AnItemGoesIntoTheWarehouseAndOutAndCellsAreBought) {
    server::Role& me =
        enterHub(veteran().withLevel(40).withCopper(1'100'000).withPremium(100).withEmptyBags().withItem(301, 3));
    found("藏宝阁");
    robot.tap(Resource::RES_GUILD_STORAGE).waitFor(Target::of<WareHouse>());
    settle();
    robot.screenshot("warehouse");
    WareHouse& house = *WareHouse::inst;

    robot.tap(house.bagCell(1)).waitFor(kTip).tap(strings::tips_save);
    // The item moves as one stack: three pieces are one entry, in the bag as in the bank.
    robot.waitUntil([] { return player().bank.size() == 1 && player().itemBag.empty(); });
    robot.wait(0.3).screenshot("warehouse_stored");
    robot.tap(house.wareCell(1)).waitFor(kTip).tap(strings::tips_takeout);
    robot.waitUntil([] { return player().bank.empty() && player().itemBag.size() == 1; });

    // Two cells past the open ones cost 12 and 14.
    robot.tap(house.wareCell(12)).waitFor(strings::guild_wareHouseTip1(26, 2)).screenshot("warehouse_open_cells");
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return player().bankCurrent == 12; });
    // Ten cells were open, so tapping the twelfth buys the eleventh and twelfth: 12 + 14 = 26, and
    // 100 - 26 = 74.
    EXPECT_EQ(me.premium, 74);
    // The request tells how many cells to open, not which cell was tapped.
    EXPECT_EQ(server.lastRequest<USER_ExpandGoodsStoreRequest>().cells, 2);
}

TEST_F(GuildJourney, AWindowOverTheMapHidesTheMapsTitleUntilItCloses) {
    enterHub(veteran().withLevel(40).withCopper(1'100'000));
    found("藏宝阁");
    // Bound to the Guild window, so the title of a window lying above it is not taken for the
    // map's.
    const Target mapTitle = Target::of<QFunctionTitle>().in(Target::of<Guild>());
    EXPECT_TRUE(robot.sees(mapTitle));
    robot.tap(Resource::RES_GUILD_STORAGE).waitFor(Target::of<WareHouse>());
    EXPECT_FALSE(robot.sees(mapTitle)) << "on a tall screen it would stand above the window's own title";
    robot.tap(Target::of<QButtonClose>().in(Target::of<WareHouse>())).waitUntilGone(Target::of<WareHouse>());
    EXPECT_TRUE(robot.sees(mapTitle));
}

TEST_F(GuildJourney, OnATallScreenTheMapKeepsItsBuildingsWholeAndTheWayBackStepsAsideForTheHall) {
    // Set before enterHub(), because the window has to have this size when the game starts.
    options.window.size = {960, 720};
    enterHub(veteran().withLevel(40).withCopper(1'100'000));
    found("藏宝阁");
    for (const std::string_view building : {Resource::RES_GUILD_BOOK, Resource::RES_GUILD_QUNYINGDIAN,
                                            Resource::RES_GUILD_WAR, Resource::RES_GUILD_STORAGE}) {
        // World bounds are measured on the screen, whose width here is 960, so a building is whole
        // when it lies between 0 and 960.
        const Rect bounds = robot.find(Target(building).in(Target::of<Guild>())).worldBounds();
        EXPECT_TRUE(bounds.left() >= 0 && bounds.right() <= 960) << building << " is cut by the screen's edge";
    }
    const Target way = Target::of<QButtonBackToSky>().in(Target::of<Guild>());
    EXPECT_TRUE(robot.sees(way));
    // Measured before the hall opens, since the button is hidden afterwards and could not be
    // found.
    const Rect wayBounds = robot.find(way).worldBounds();
    const Qunying& hall = openHall();
    // Without this overlap, hiding the way back would have no reason and the next check would
    // prove nothing.
    ASSERT_TRUE(hall.backButton->worldBounds().intersects(wayBounds)) << "the two would stand on each other";
    EXPECT_FALSE(robot.sees(way));
    robot.tap(Target::of<QButtonClose>().in(Target::of<Qunying>())).waitUntilGone(Target::of<Qunying>());
    EXPECT_TRUE(robot.sees(way));
    robot.tap(way);
    waitForScene(SCENE_ID_HOME);
}

TEST_F(GuildJourney, TheWarehouseOpensBagCellsFromTheOpenOnes) {
    enterHub(veteran().withLevel(40).withCopper(3'000'000).withPremium(100).withBagSize(10));
    found("藏宝阁");
    robot.tap(Resource::RES_GUILD_STORAGE).waitFor(Target::of<WareHouse>());
    settle();
    // Cells given by the VIP level come on top of the bought ones; the count and the price start after both.
    Player& self = player();
    // These fields are changed in the client alone, so the test checks the question and the
    // request, not what the server makes of them.
    self.playerBagState = 0;
    self.openedNum = 5;
    const int open = self.openCells();
    // Tapping two cells past the open ones must ask for exactly two. The expected question is
    // built from the same count, so a price that started from the bought cells alone would not
    // match.
    robot.tap(WareHouse::inst->bagCell(open + 2)).waitFor(bagOpening(open + 2, open)->question());
    robot.tap(strings::sys_ok);
    robot.waitUntil([this] { return !server.requests<USER_ExpandGoodsBagRequest>().empty(); }).wait(0.5);
    EXPECT_EQ(server.lastRequest<USER_ExpandGoodsBagRequest>().cells, 2);
}

}  // namespace
}  // namespace velmoran

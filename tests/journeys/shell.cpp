#include "shell/shell.h"

#include <memory>

#include "engine/director.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "model/player.h"
#include "model/signals.h"
#include "protocol/error.h"
#include "protocol/game_login.h"
#include "server/role/gains.h"
#include "server/role/player_login.h"
#include "server/story/stages.h"
#include "shell/fights.h"
#include "shell/hub_functions.h"
#include "shell/jump_interface.h"
#include "shell/loading_scene.h"
#include "shell/sdk_bridge.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/notify_center.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kNotOpenYet = "暂未开启,敬请期待!";

/// A screen that shows its name, and is ready when the test says so.
struct StandIn : QLayer, Preparing {
    explicit StandIn(std::string_view name, const bool* isReady = nullptr) : ready(isReady) {
        add<QLabel>(name).centered();
    }
    // Without a flag the screen is ready at once. With one the flag is read anew at each call, so
    // a test can change it while the loading screen waits.
    bool isPrepared() override { return !ready || *ready; }
    // Not owned: the flag has to outlive the screen.
    const bool* ready;
};

/// A request of any kind, without fields.
template <MessageId kind>
struct Bare {
    static constexpr MessageId id = kind;
};

/// The shell by itself, with stand-ins in the place of the features' screens.
class ShellJourney : public Journey {
protected:
    ShellJourney() : Journey("shell") {}

    // The routes go in between the two calls: makeClient() brings the shell that holds them, and
    // enterHub() needs the one for home.
    void enter(const RoleBuilder& role = veteran()) {
        makeClient();
        standIn<route::Home>("hub");
        standIn<route::Arena>("arena");
        standIn<route::StageMap>("map");
        standIn<route::Login>("login");
        // The battle alone gets a flag, false at first, so a switch to it stays behind the loading
        // screen until a test sets it.
        standIn<route::Battle>("battle", &battleReady);
        enterHub(role);
    }

    template <class R>
    static void standIn(const std::string& name, const bool* ready = nullptr) {
        // Captured by copy, because the factory runs after this call has returned; the name is
        // copied as a string, the flag as a pointer.
        shell().routes.add<R>([=] { return make<StandIn>(name, ready); });
    }

    // Returns as soon as the refusal's word shows, with the loading screen still up, so that the
    // caller can test how and when it is left. It relies on battleReady being false; otherwise the
    // battle could come up.
    template <MessageId kind>
    void startRefusedFight() {
        server.refuseNext<Bare<kind>>("不能挑战");
        // Both values differ from what a refusal leaves behind, Stage and false, so the test can
        // see that they were put back.
        startFight({.battleResultType = BattleResultType::FriendDuel, .isPass = true}, Bare<kind>{});
        robot.waitFor("不能挑战");
        EXPECT_TRUE(Loading::inst);
    }

    bool battleReady = false;
};

TEST_F(ShellJourney, ASwitchWaitsBehindTheLoadingScreenUntilItsTargetIsReady) {
    enter();
    open(route::Arena{});
    robot.wait(0.55).screenshot("loading");
    EXPECT_TRUE(Loading::inst);
    // The arena is ready at once, so it is up after 0.95 seconds in all, though the loading screen
    // was still there at 0.55.
    robot.wait(0.4);
    EXPECT_TRUE(robot.sees("arena"));

    open(route::Battle{});
    // Far longer than the arena took: the screen's own readiness ends the wait, not a time.
    robot.wait(20);
    EXPECT_TRUE(Loading::inst);
    battleReady = true;
    robot.waitFor("battle", 0.3);
}

TEST_F(ShellJourney, ASecondSwitchGoesStraightOnAndTheFirstNeverArrives) {
    enter();
    // The second switch comes at once, early in the loading and late in it.
    for (const Seconds interval : {0.0, 0.3, 0.66}) {
        open(route::Arena{});
        robot.wait(interval);
        open(route::StageMap{});
        // The two seconds after the map's arrival give the first switch time to turn up late.
        robot.waitFor("map", 0.3).wait(2);
        EXPECT_TRUE(robot.sees("map")) << interval;
        EXPECT_FALSE(shell().scenes.isLoading());
    }
}

TEST_F(ShellJourney, ARouteThatNobodyRegisteredToastsAndAReturnToItGoesHome) {
    // A type of its own that no route is registered for.
    struct Nowhere {};
    enter();
    EXPECT_EQ(open(Nowhere{}), nullptr);
    robot.waitFor(kNotOpenYet);

    open(route::Arena{});
    waitForScene(SCENE_ID_ARENA);
    // No screen is registered for this id either, but a switch has to end somewhere and falls back
    // to the hub, where open() returns null and toasts.
    switchToSceneById(SceneId{21});
    robot.waitFor("hub");
}

TEST_F(ShellJourney, APooledScreenIsBuiltOnceForARoleAndOutlivesItsScene) {
    struct Notes {
        std::string page;
    };
    enter();
    int built = 0;
    // The first function builds the screen, the second fills it from the route at each opening.
    // The comma counts the building before it returns the label.
    shell().routes.addPooled<Notes>([&] { return ++built, make<QLabel>(); },
                                    [](QLabel& label, const Notes& route) { label.setString(route.page); });
    // Builds the pooled screens ahead of their first opening. Being built is not being up, as
    // isUp() shows.
    shell().pool.cacheUI();
    EXPECT_TRUE(shell().pool.uiOk());
    EXPECT_FALSE(isUp<Notes>());

    dynamic_cast<QWidget&>(*open(Notes{"one"})).popClose();
    open(Notes{"two"});
    open(Notes{"three"});
    // Opened while it is already up, the one label is filled again and no second one is stacked on
    // it.
    EXPECT_EQ(robot.count("three"), 1);
    open(route::Arena{});
    waitForScene(SCENE_ID_ARENA);
    // The scene took the label off the screen as it went, but the pool still holds it for the next
    // opening.
    EXPECT_FALSE(isUp<Notes>());
    open(Notes{"four"});
    EXPECT_EQ(built, 1);

    enterHub(newRole().named("另一人"));
    open(Notes{"five"});
    // The second building is for the new role, which does not get the label of the one before.
    EXPECT_EQ(built, 2);
}

/// A request of a module that the server does not know, and its answer, which the test sends.
struct Asked {
    static constexpr MessageId id{MainType{120}, 1};
    void fields(auto& /*io*/) {}
};
struct Told {
    static constexpr MessageId id{MainType{120}, 2};
    void fields(auto& /*io*/) {}
};

TEST_F(ShellJourney, ARefusalClosesTheWaitingDialogToastsAndReportsNothing) {
    options.platform = Platform::Android;
    enter();
    int undone = 0;
    int told = 0;
    // The undo runs when the request is refused, when it times out, or when a login finds it still
    // unanswered.
    whenUnanswered<Asked>(runningScene(), [&] { ++undone; });
    shell().replies.answer<Asked, Told>([&](const Told&, const Sent<Asked>& sent) {
        ++told;
        // Reports the uses that were noted when the request was sent. For a reply that found no
        // request `sent` is empty, and nothing is reported.
        reportUses(sent);
    });
    server.refuseNext<Asked>("碎片不足");
    sendAndWait(Asked{}, {spent(30, currency::kTianbi, "商店")});
    robot.waitFor("碎片不足").wait(0.3).screenshot("refused");
    EXPECT_FALSE(Dialog::state().modal);
    EXPECT_EQ(undone, 1);
    // The refusal has already used the request up, so this reply is still handled but finds
    // nothing to report.
    server.push(Told{});
    EXPECT_THAT(reportedUses(), IsEmpty());

    // A reply that comes after the time-out still reports, and only once.
    server.withholdNext<Asked>();
    sendAndWait(Asked{}, {spent(30, currency::kTianbi, "蟠桃园刷新")});
    robot.waitFor(strings::sys_waitingOutTime, 31);
    // The time-out has undone the request but not forgotten it, which is why the late reply below
    // can still find it.
    EXPECT_EQ(undone, 2);
    server.push(Told{});
    server.push(Told{});
    // One reply after the refusal and two now. The first of these two takes the request and
    // reports it; the second finds none.
    EXPECT_EQ(told, 3);
    EXPECT_THAT(reportedUses(), ElementsAre("天币 - 蟠桃园刷新 -  - 减少 -  30"));
}

/// A second kind that `Told` answers too.
struct AskedElsewhere {
    static constexpr MessageId id{MainType{120}, 4};
    int32_t number = 0;
    void fields(auto& io) { io(number); }
};

TEST_F(ShellJourney, AReplyTakesTheFirstSentOfTheRequestsThatItAnswersOnceForAllItsHandlersAndNoneIsLostAtALogin) {
    enter();
    int undone = 0;
    whenUnanswered<Asked>(runningScene(), [&] { ++undone; });
    whenUnanswered<AskedElsewhere>(runningScene(), [&] { ++undone; });
    std::vector<std::string> heard;
    shell().replies.answer<Asked, Told>(
        [&](const Told&, const Sent<Asked>& sent) { heard.push_back(sent ? "first: asked" : "first: -"); });
    shell().replies.answer<Asked, Told>(
        [&](const Told&, const Sent<Asked>& sent) { heard.push_back(sent ? "second: asked" : "second: -"); });
    shell().replies.answer<AskedElsewhere, Told>([&](const Told&, const Sent<AskedElsewhere>& sent) {
        heard.push_back(sent ? "elsewhere: " + std::to_string(sent->request.number) : "elsewhere: -");
    });
    // Two of these are for the round below, the third for the request that is left at the login.
    for (int ask = 0; ask < 3; ++ask) server.withholdNext<Asked>();
    for (int ask = 0; ask < 2; ++ask) server.withholdNext<AskedElsewhere>();
    send(AskedElsewhere{7});
    send(Asked{});
    send(AskedElsewhere{8});
    send(Asked{});
    for (int reply = 0; reply < 5; ++reply) server.push(Told{});
    // The requests went out as 7, asked, 8, asked, and each reply takes the oldest left of either
    // kind. The first takes 7, so both handlers of `Asked` get nothing; the second goes to both of
    // them and leaves the other kind empty. The fifth finds no request at all.
    EXPECT_THAT(heard, ElementsAre("first: -", "second: -", "elsewhere: 7",          //
                                   "first: asked", "second: asked", "elsewhere: -",  //
                                   "first: -", "second: -", "elsewhere: 8",          //
                                   "first: asked", "second: asked", "elsewhere: -",  //
                                   "first: -", "second: -", "elsewhere: -"));

    // What is still kept at a login is what no reply has answered.
    send(Asked{});
    commonData().requestPlayerLogin(player().name, "");
    // Four requests were used up by replies, so the login has one to undo. The second after it
    // would show another undoing.
    robot.waitUntil([&] { return undone == 1; });
    robot.wait(1);
    EXPECT_EQ(undone, 1);
}

/// An answer with a number, and one that stops before it and cannot be read.
struct Counted {
    static constexpr MessageId id{MainType{120}, 8};
    int32_t number = 0;
    void fields(auto& io) { io(number); }
};
struct CutShort {
    // Has the id of `Counted` but a single byte where that reads an int32_t, so the client takes
    // it for a `Counted` and fails to read it.
    static constexpr MessageId id = Counted::id;
    int8_t half = 1;
    void fields(auto& io) { io(half); }
};

TEST_F(ShellJourney, ARequestIsUndoneOnceWhateverComesAfterItsTimeOut) {
    enter();
    int undone = 0;
    // Tied to the shell and not to the running scene, which the logins below may replace.
    whenUnanswered<Asked>(shell(), [&] { ++undone; });
    shell().replies.answer<Asked, Counted>([](const Counted&) { Dialog::close(); });
    int logins = 0;
    shell().listen(signals().loggedIn, [&] { ++logins; });
    // Waits for the count to grow, as the signal may come some steps after the request, and then
    // gives a late undoing a second to show.
    const auto logInAgain = [&] {
        const int before = logins;
        commonData().requestPlayerLogin(player().name, "");
        robot.waitUntil([&] { return logins > before; }).wait(1);
    };
    const auto timeOut = [&] {
        // The word of the round before has to be gone, or the last wait here would find it and
        // pass before this request timed out.
        robot.waitUntilGone(strings::sys_waitingOutTime);
        server.withholdNext<Asked>();
        sendAndWait(Asked{});
        robot.waitFor(strings::sys_waitingOutTime, 31);
    };

    // A reply that cannot be read takes nothing; the time-out undoes, and the next login does not again.
    timeOut();
    server.push(CutShort{});
    EXPECT_EQ(log.takeFaults("is malformed"), 1);
    EXPECT_EQ(undone, 1);
    logInAgain();
    EXPECT_EQ(undone, 1);

    // Nor does a refusal that comes after the time-out.
    timeOut();
    EXPECT_EQ(undone, 2);
    server.push(ERROR_Refusal{Asked::id, "太迟了"});
    // The refusal names a request that the time-out has undone already, so the count stays at 2,
    // also after the next login.
    EXPECT_EQ(undone, 2);
    logInAgain();
    EXPECT_EQ(undone, 2);
}

/// A request that names what it asks for, and whose answer says which it answers.
struct AskedFor {
    static constexpr MessageId id{MainType{120}, 5};
    int32_t number = 0;
    void fields(auto& io) { io(number); }
};
struct ToldOf {
    static constexpr MessageId id{MainType{120}, 6};
    int32_t number = 0;
    void fields(auto& io) { io(number); }
};
struct AskedOther {
    static constexpr MessageId id{MainType{120}, 7};
    int32_t number = 0;
    void fields(auto& io) { io(number); }
};

TEST_F(ShellJourney, AReplyThatSaysWhatItAnswersTakesOnlyThatRequestAndOneUnaskedTakesNone) {
    enter();
    std::vector<std::string> heard;
    // The first function decides which request a reply answers, here by equal numbers. The handler
    // runs even when none fits, and then gets an empty `sent`.
    shell().replies.answer<AskedFor, ToldOf>(
        [](const ToldOf& reply, const AskedFor& asked) { return reply.number == asked.number; },
        [&](const ToldOf& reply, const Sent<AskedFor>& sent) {
            heard.push_back(std::to_string(reply.number) + (sent ? " for" : " -"));
        });
    // Answered by the negative of its number, so that one reply fits a single kind here: -2 fits
    // AskedOther{2} and no AskedFor.
    shell().replies.answer<AskedOther, ToldOf>(
        [](const ToldOf& reply, const AskedOther& asked) { return reply.number == -asked.number; },
        [&](const ToldOf& reply, const Sent<AskedOther>& sent) {
            heard.push_back(std::to_string(reply.number) + (sent ? " other" : " -"));
        });
    for (int ask = 0; ask < 3; ++ask) server.withholdNext<AskedFor>();
    server.withholdNext<AskedOther>();
    send(AskedFor{1});  // whose answer is lost
    send(AskedOther{2});
    send(AskedFor{3});
    server.push(ToldOf{9});   // unasked
    server.push(ToldOf{-2});  // the other's
    server.push(ToldOf{3});
    server.push(ToldOf{3});  // twice
    // Both handlers hear each reply, which makes eight entries for four. The first 3 passes over
    // AskedFor{1}, though that was sent earlier, and takes AskedFor{3}; the second 3 finds nothing
    // left.
    EXPECT_THAT(heard, ElementsAre("9 -", "9 -", "-2 -", "-2 other", "3 for", "3 -", "3 -", "3 -"));
}

TEST_F(ShellJourney, AReplyOfTwoKindsIsNotTakenForTheOtherKindWhoseWaitTimedOut) {
    enter();
    std::vector<std::string> heard;
    shell().replies.answer<Asked, Told>([&](const Told&, const Sent<Asked>& sent) {
        heard.push_back(sent ? "asked" : "-");
        Dialog::close();
    });
    shell().replies.answer<AskedElsewhere, Told>([&](const Told&, const Sent<AskedElsewhere>& sent) {
        // Speaks only when it was given a request, so a wrong match would show as one more entry.
        if (sent) heard.push_back("elsewhere");
    });
    // As a sign-in whose answer was lost, and then a make-up.
    server.withholdNext<AskedElsewhere>();
    sendAndWait(AskedElsewhere{7});
    robot.waitFor(strings::sys_waitingOutTime, 31).waitUntilGone(strings::sys_waitingOutTime);
    server.withholdNext<Asked>();
    sendAndWait(Asked{});
    server.push(Told{});
    // The request that timed out was sent first and is still kept, but the one still waiting goes
    // before it. Taken by age alone, the reply would be heard as "-" and "elsewhere".
    EXPECT_THAT(heard, ElementsAre("asked"));
}

TEST_F(ShellJourney, AnEmptyErrorAndTheReloginErrorRenewTheLogin) {
    enter();
    int lost = 0;
    runningScene().listen(signals().loginLost, [&] { ++lost; });
    Dialog::openWaiting();
    // A refusal without text has nothing to toast and counts as a lost login, as the message after
    // it does by its kind.
    server.push(ERROR_Refusal{Protocol::BATTLE_Request, ""});
    EXPECT_EQ(lost, 1);
    server.push(ERROR_NEEDRELOGIN{});
    EXPECT_EQ(lost, 2);
}

/// A message of a module that the client does not know.
struct Stray {
    static constexpr MessageId id{MainType{120}, 3};
    int32_t number = 7;
    void fields(auto& io) { io(number); }
};

TEST_F(ShellJourney, AMessageThatNobodyHandlesChangesNothing) {
    enter();
    Dialog::openWaiting();
    server.push(Stray{});
    robot.step(3);
    // The wait belongs to some other request, so a message without a handler must not close it.
    EXPECT_TRUE(Dialog::state().modal);
    EXPECT_TRUE(robot.sees("hub"));
    EXPECT_FALSE(shell().replies.handles(Stray::id));
}

TEST_F(ShellJourney, ARefusedFightLeavesTheLoadingScreen) {
    enter();
    startRefusedFight<Protocol::BATTLE_Request>();
    // The loading screen stays while the refusal can be read: still up after 3.6 seconds, gone
    // within the next one. The kind of request decides where it leads, to the map here and to the
    // arena for a rank challenge.
    robot.wait(3.6);
    EXPECT_TRUE(Loading::inst);
    robot.waitFor("map", 1).wait(1);

    startRefusedFight<Protocol::BATTLE_PKRequest>();
    robot.waitFor("map", 2.5).wait(1);
    EXPECT_FALSE(battleContext().isPass);
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);

    startRefusedFight<Protocol::BATTLE_RankListChallengeRequest>();
    robot.waitFor("arena", 3.3).wait(1);

    // Refused gates leave their ending for the hub, which opens them again.
    const auto gatesOpened = std::make_shared<int>(0);
    // The count is shared and captured by copy, because the ending is kept in the shell and may
    // outlive this test's locals.
    shell().endings.add(BattleResultType::Adventure, {.atHub = [gatesOpened] { ++*gatesOpened; }});
    startRefusedFight<MessageId{MAIN_passWorldGate, 1}>();
    robot.waitFor("hub");
    EXPECT_EQ(battleContext().battleResultType, BattleResultType::Stage);
    // The stand-in hub goes on as the real one does as it is entered.
    shell().endings.backAtHub();
    // Reaching the hub did not run the ending by itself; the call above did, once.
    EXPECT_EQ(*gatesOpened, 1);

    // A player who goes elsewhere before the refusal's word has faded finds no gates waiting at the next hub.
    startRefusedFight<MessageId{MAIN_passWorldGate, 1}>();
    open(route::Arena{});
    // Four seconds outlast the time after which a refusal leaves the loading screen, so a late
    // return would have shown here.
    robot.waitFor("arena").wait(4);
    open(route::Home{});
    robot.waitFor("hub");
    shell().endings.backAtHub();
    // Going to the arena dropped the waiting ending, so this hub has nothing to run.
    EXPECT_EQ(*gatesOpened, 1);
}

TEST_F(ShellJourney, AnUnansweredFightReturnsButOneThatBeganDoesNot) {
    using Request = Bare<Protocol::BATTLE_PKRequest>;
    enter();
    server.withholdNext<Request>();
    startFight({}, Request{});
    robot.waitFor(strings::sys_waitingOutTime, 31).waitFor("hub").wait(1);

    server.withholdNext<Request>();
    // Lets the battle come up although its request gets no answer.
    battleReady = true;
    startFight({}, Request{});
    // Longer than the time-out that led the first fight back to the hub, so a return would have
    // happened by now.
    robot.wait(40);
    EXPECT_TRUE(robot.sees("battle"));
}

TEST_F(ShellJourney, AGainRisesUnlessTheScreenShowsItsOwn) {
    enter(veteran().withPremium(0));
    // 12345 is shortened to 1.2万, as 万 is 10000.
    const std::string notice = "+1.2万" + strings::getitem_tianbi;
    const auto gain = [&] { onServer([](server::Call& call) { grant(call, {.premium = 12345}); }); };
    gain();
    robot.waitFor(notice).wait(0.2).screenshot("gain").waitUntilGone(notice);

    // Looks after every one of 90 steps and not just at the end, so that a notice which rises and
    // fades in between is seen too.
    const auto staysAway = [&] {
        gain();
        for (int step = 0; step < 90 && !robot.sees(notice); ++step) robot.step();
        return !robot.sees(notice);
    };
    {
        // The hold lasts as long as this object. The block ends it before the battle, which has to
        // keep the notice away by itself.
        const Subscription spinning = shell().holds.take(Hold::GainNotices);
        EXPECT_TRUE(staysAway());
    }
    battleReady = true;
    open(route::Battle{});
    waitForScene(SCENE_ID_BATTLE);
    EXPECT_TRUE(staysAway());
    // The role began with none, so 37035 shows that the gains without a notice were booked as
    // well.
    EXPECT_EQ(player().currency, 3 * 12345);
}

TEST_F(ShellJourney, AGameLoginThatCannotGoOnSaysWhyAndOneOfAnUnknownResultChangesNothing) {
    using Result = USER_LoginGameResponse::Result;
    enter();
    // The first reply gives its reason in the message, the second in the details of the update.
    const std::pair<USER_LoginGameResponse, std::string> cases[] = {
        {{.result = Result::Refused, .message = "已被封禁"}, "已被封禁"},
        {{.result = Result::RoleExists, .updateFlag = "open", .updateDetail = "请更新"}, "请更新"},
    };
    for (const auto& [reply, toast] : cases) {
        Dialog::openWaiting();
        server.push(reply);
        robot.waitFor(toast);
        EXPECT_FALSE(Dialog::state().modal) << toast;
    }
    Dialog::openWaiting();
    server.push(USER_LoginGameResponse{.result = Result{7}, .message = "人数已满"});
    robot.wait(1);
    EXPECT_FALSE(robot.sees("人数已满"));
    EXPECT_TRUE(Dialog::state().modal) << "the wait goes on until its own time runs out";
    // The one request is that of entering the hub; none of these replies led to another.
    EXPECT_EQ(server.requests<USER_PlayerLoginRequest>().size(), 1);
}

TEST_F(ShellJourney, ALoginReplyCutShortChangesNothingAndOpensNoHub) {
    makeClient();
    standIn<route::Home>("hub");
    standIn<route::Login>("login");
    shell().startup.run();
    robot.waitFor("login");
    // Logs the role in on the server's side alone, while the client still shows the login and
    // waits for a reply.
    server::Role& role = logIn(server, server.connection(), veteran().withCopper(500));
    baseLayer().socket().setDefaultDestId(kTestServerId);
    // Drops the last byte when the reply is not to be whole. Reading then fails at the very end,
    // after the fields before it were read, so the player may change only once the whole reply has
    // been read.
    const auto pushLogin = [&](bool whole) {
        Bytes body = encode(server::loginReply(role));
        if (!whole) body.pop_back();
        server.push(Segment(USER_PlayerLoginResponse::id, std::move(body)));
        robot.wait(1);
    };

    pushLogin(false);
    EXPECT_EQ(log.takeFaults("malformed"), 1);
    EXPECT_TRUE(robot.sees("login"));
    EXPECT_EQ(player().id, 0);

    pushLogin(true);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().money, 500);

    // Changed on the server, so that a partly applied reply would show as 900.
    role.copper = 900;
    pushLogin(false);
    EXPECT_EQ(log.takeFaults("malformed"), 1);
    EXPECT_EQ(player().money, 500);
}

TEST_F(ShellJourney, ALoginIsReportedToTheAnalyticsAndToTheChannelsThatAsk) {
    options.platform = Platform::Android;
    for (const auto& [code, reports] : {std::pair{"BKCCCCCCUC", 1}, {"BKCCXIAOMI", 0}}) {
        // Set before makeClient(), as each round starts a new client for its channel.
        options.configuration = std::string("CHANNEL_CODE=") + code;
        makeClient();
        standIn<route::Home>("hub");
        commonData().sendingAccountLogin("zilong");
        enterHub(veteran().named("赵子龙"));
        const std::vector<RoleReport>& roles = client->handset().reportedRoles();
        // Ends the test on a wrong count, because roles[0] is read below. The analytics get the
        // account on both channels, the role report goes out on one.
        ASSERT_EQ(roles.size(), reports) << code;
        EXPECT_EQ(client->handset().analyticsAccount(), "zilong");
        if (reports == 0) continue;
        EXPECT_EQ(roles[0].playerName, "赵子龙");
        EXPECT_EQ(roles[0].playerId, player().id);
        EXPECT_EQ(roles[0].level, player().level);
        EXPECT_EQ(roles[0].serverId, kTestServerId);
    }
}

TEST_F(ShellJourney, AKickLeadsToTheLoginOnlyWhenConfirmed) {
    enter();
    server.push(USER_RickOldClientSync{});
    robot.waitFor("您的账号在其他设备登录，您被迫下线。").wait(2).screenshot("kicked");
    // The dialog alone changes nothing: the hub stays under it until the player confirms.
    EXPECT_TRUE(robot.sees("hub"));
    robot.tap(strings::sys_ok).waitFor("login");
}

TEST_F(ShellJourney, TheQuestBadgesFollowNewsOfQuests) {
    using enum Badges::TaskState;
    enter();
    NotifyCenter& center = notifyCenter();
    // The order here is that of the table's columns.
    const std::array<void (NotifyCenter::*)(), 5> operations{
        &NotifyCenter::notifyNewTask, &NotifyCenter::notifyFinishTask, &NotifyCenter::notifyOpenTaskUI,
        &NotifyCenter::clearNotifyNewTask, &NotifyCenter::notifyNoFinishedTask};
    // By the state before; one column an operation.
    const std::map<Badges::TaskState, std::array<Badges::TaskState, 5>> after{
        {None, {New, Finished, None, None, None}},
        {New, {New, Both, None, None, New}},
        {Finished, {Both, Finished, Finished, None, None}},
        {Both, {New, Finished, Both, None, New}},
    };
    for (const auto& [before, expected] : after) {
        for (size_t column = 0; column < operations.size(); ++column) {
            // Set anew for every cell of the table, so that no operation builds on the one before.
            // From New, for example, notifyFinishTask leads to Both and notifyOpenTaskUI to None.
            badges().taskState = before;
            (center.*operations[column])();
            EXPECT_EQ(badges().taskState, expected[column]) << int(before) << " " << column;
        }
    }

    center.notifyNewTask();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_NEW);
    EXPECT_EQ(guideManager().getState(), GuideManager::STATE_NOTIFICATION);
    center.notifyOpenTaskUI();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_CLEAR);
    center.notifyFinishTask();
    // Looking at the quests uses up the news of a new one, but a finished one keeps its icon until
    // notifyNoFinishedTask().
    center.notifyOpenTaskUI();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_FINISH);
    center.notifyNoFinishedTask();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_CLEAR);

    open(route::Arena{});
    waitForScene(SCENE_ID_ARENA);
    center.clearNotifyNewTask();
    center.notifyNewTask();
    EXPECT_EQ(badges().taskIcon, TASKICON_STATE_CLEAR) << "the hub is not up to show it";
}

TEST_F(ShellJourney, ALinkIsCheckedBeforeItJumps) {
    enter(newRole().withLevel(11));
    standIn<route::MoneyTree>("tree");
    // Takes numbers and strings alike, as links come in both forms. The text has to be gone again
    // before the next link, because several of them give the same answer.
    const auto says = [&](auto link, const std::string& text) {
        JumpInterface::getFunc(link);
        robot.waitFor(Target::containing(text), 0.5).waitUntilGone(Target::containing(text));
    };
    // One level short of what the link asks, as the role is at 11.
    says(1, "12级");
    says(6, "角色24级");
    says(4, kNotOpenYet);
    // Begins with the number of a link that works further down, but is not taken for it: the whole
    // string has to be a number.
    says("9x", kNotOpenYet);
    player().activityInfos = {{.openStage = player().openProgress, .openInfo = "通关后开放"}};
    // This link finds the entry set above and gives its text, though that stage is the one now
    // open. The next link has no entry and gives the general word.
    says(42, "通关后开放");
    says(44, kNotOpenYet);

    JumpInterface::getFunc("9");
    EXPECT_TRUE(robot.sees("tree"));
}

TEST_F(ShellJourney, ANewChapterOpensOnceOnTheWayToTheMap) {
    enter(newRole());
    standIn<route::OpenChapter>("opening");
    signals().stageOpened.emit(player().openProgress);
    // The signal made the opening due, so the way to the map leads through it. That uses it up,
    // and the second call reaches the map.
    gotoXiajie();
    robot.waitFor("opening").wait(1);
    gotoXiajie();
    robot.waitFor("map");

    // A login that finds it still due brings it back.
    const PackedProgress fight = player().openProgress;
    onServer([fight](server::Call& call) { call.state<server::StoryIntro>().due = fight; });
    commonData().requestPlayerLogin(player().name, "");
    // The login brings the opening back some time after the request. Going on before that would
    // lead straight to the map.
    robot.waitUntil([&] { return dueChapterOpening() == fight; });
    gotoXiajie();
    robot.waitFor("opening");
}

TEST_F(ShellJourney, AndroidShowsTheChannelsLogoAndTheMakersBeforeTheLogin) {
    options.platform = Platform::Android;
    options.configuration = "CHANNEL_CODE=CACCCCCCQQ";
    makeClient();
    standIn<route::Login>("login");
    shell().startup.run();
    robot.wait(0.5).screenshot("channel_splash");
    EXPECT_TRUE(robot.sees(Resource::RES_TENCENT_GAME));
    EXPECT_FALSE(robot.sees(Resource::RES_COMPANY_BRENNIK));
    robot.wait(1.8).screenshot("maker_splash");
    EXPECT_FALSE(robot.sees(Resource::RES_TENCENT_GAME));
    EXPECT_TRUE(robot.sees(Resource::RES_COMPANY_BRENNIK));
    // The login follows within 2.5 seconds of the start: 0.5 and 1.8 for the looks above, and 0.2
    // here.
    robot.waitFor("login", 0.2);
}

TEST_F(ShellJourney, TheFirstStartPlaysThePrologueAndLaterOnesUpdateFirst) {
    const auto launch = [&] {
        makeClient();
        standIn<route::Battle>("prologue");
        standIn<route::Update>("update");
        standIn<route::Login>("login");
        shell().startup.run();
        robot.step(2);
    };
    firstRun = true;
    launch();
    EXPECT_TRUE(robot.sees("prologue"));
    launch();
    EXPECT_TRUE(robot.sees("login"));
    EXPECT_TRUE(baseLayer().socket().isConnected());

    options.configuration = "OPEN_UPDATE=true";
    launch();
    EXPECT_TRUE(robot.sees("update"));
    // The update comes before the connection, which the start without it had already made by this
    // point.
    EXPECT_FALSE(baseLayer().socket().isConnected());
}

TEST_F(ShellJourney, AnEntranceThatNeedsALoginOpensOverTheHub) {
    makeClient();
    standIn<route::Home>("hub");
    standIn<route::Login>("login");
    standIn<route::Fortune>("sticks");
    shell().startup.addEntrance("sticks", Startup::Needs::Login, [] { open(route::Fortune{}); });
    EXPECT_FALSE(shell().startup.runFrom("stones"));
    // Accepted at once, but the entrance needs a login, so the start goes there and keeps the
    // entrance for later.
    ASSERT_TRUE(shell().startup.runFrom("sticks"));
    robot.waitFor("login");
    EXPECT_FALSE(robot.sees("sticks"));
    enterHub(veteran());
    robot.wait(1);
    // The kept entrance opened by itself when the hub was reached, and did so once.
    EXPECT_EQ(robot.count("sticks"), 1);
}

}  // namespace
}  // namespace velmoran

/*
 * Builds a client for one channel code and platform at a time, plays it through the robot from
 * splash to server list or hub, and compares three records of each login: the requests the local
 * server received, the state left in the SDK bridge, and the log. The fixture sets the options
 * before it creates the client and runs the startup last. Accounts and roles a test needs are put
 * in the server's store before the tap that logs in. Logouts start from the handset or the
 * engine's key signal, and the tests then check what is cleared and how the next login begins.
 */
#include "features/login/screen/login.h"
#include "features/login/sequence/login_sequence.h"
#include "features/social/chat/chat.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "native/login_settings.h"
#include "protocol/account.h"
#include "server/daily_prizes.h"
#include "server/guides.h"
#include "server/hub.h"
#include "server/login/accounts.h"
#include "server/role/roster.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "support/journey.h"
#include "ui/dialog.h"
#include "ui/talk.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

using testing::StartsWith;

constexpr auto kEnter = "进入游戏";
/// The first of the local server's recommended servers.
constexpr int32_t kFirstServer = 5;

/// The builds of the distribution channels, each played on the desktop's stand-in of its handset.
class ChannelJourney : public Journey {
protected:
    ChannelJourney() : Journey("channels") {}

    // The platform and the channel code go into the options before makeClient, which builds the
    // client from them. A test that must set up something between makeClient and the startup
    // repeats these steps itself instead of calling this.
    void launch(std::string_view code, Platform platform) {
        options.platform = platform;
        options.configuration = fmt::format("CHANNEL_CODE={}", code);
        makeClient();
        shell().startup.run();
        robot.step();
    }

    // The prompt only tells that the screen is ready; the tap goes to the middle of the screen,
    // not to the prompt.
    void tapToBegin() {
        robot.waitFor(strings::logo_point_begin, 20);
        robot.tapAt(screenCenter());
    }

    /// The account centre has let the channel's account in: the server list and its notice follow.
    void waitForAdmission() { robot.waitFor(strings::logo_noticeTitle); }

    DesktopHandset& phone() { return client->handset(); }
};

// One server serves the clients of the whole table, so request counts are compared with a baseline
// taken in the same row.
TEST_F(ChannelJourney, EveryChannelShowsItsSplashAndSignsInThroughItsBridge) {
    // How a login ends: ChannelAccount and Tencent send the common login request, Tongbu sends a
    // request type of its own, Demonstration sends neither and leaves the login screen masked, and
    // OwnAccount stops at the registration button with no bridge instance.
    enum class Road { ChannelAccount, Tencent, Tongbu, Demonstration, OwnAccount };
    struct Case {
        std::string_view code;
        Platform platform;
        std::string_view splash;  // on Android, the first picture to show
        Road road;
    };
    using enum Road;
    const std::string_view kMaker = Resource::RES_COMPANY_BRENNIK;
    // An empty splash skips the picture check, as in the iOS and Windows rows. ACCBRENNIK stands
    // twice because the same code shows a splash on Android and has none to check on Windows.
    const std::vector<Case> cases{
        {"BKCCCCC360", Platform::Android, Resource::RES_QIHOO_GAME_LOGO, ChannelAccount},
        {"BKCCCDUOKU", Platform::Android, kMaker, ChannelAccount},
        {"BKCCXIAOMI", Platform::Android, kMaker, ChannelAccount},
        {"BKCCCCCCUC", Platform::Android, kMaker, ChannelAccount},
        {"BKCCLENOVO", Platform::Android, kMaker, ChannelAccount},
        {"BKCCCCOPPO", Platform::Android, kMaker, ChannelAccount},
        {"BKCCGIONEE", Platform::Android, kMaker, ChannelAccount},
        {"BKCCHUAWEI", Platform::Android, kMaker, ChannelAccount},
        {"BKCCCCVIVO", Platform::Android, kMaker, ChannelAccount},
        {"BKCOOLMART", Platform::Android, kMaker, ChannelAccount},
        {"BKCCCC4399", Platform::Android, Resource::RES_4399_GAME_LOGO, ChannelAccount},
        {"BKSHOUMENG", Platform::Android, Resource::RES_SHOUMENG_GAME_LOGO, ChannelAccount},
        {"BKCDOWNJOY", Platform::Android, Resource::RES_DOWNJOY_GAME_LOGO, ChannelAccount},
        {"BKCCQITIAN", Platform::Android, Resource::RES_QITIAN_GAME_LOGO, ChannelAccount},
        {"CACCCCCCQQ", Platform::Android, Resource::RES_TENCENT_GAME, Tencent},
        {"BKCBRENNIK", Platform::Android, kMaker, OwnAccount},
        {"CICCCCCCTB", Platform::Ios, "", Tongbu},
        {"CICCCCCCKY", Platform::Ios, "", Demonstration},
        {"CICCCCCCPP", Platform::Ios, "", Demonstration},
        {"ACCBRENNIK", Platform::Windows, "", OwnAccount},
        {"ACCBRENNIK", Platform::Android, kMaker, OwnAccount},
    };
    // Declared outside the loop because the log check after it needs the account. By then it holds
    // the last row's value, so that check relies on the handset giving the same account in the
    // earlier rows.
    std::string account;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.code);
        launch(row.code, row.platform);
        account = DesktopHandset::channelAccount();
        if (!row.splash.empty()) {
            robot.wait(0.5);
            EXPECT_TRUE(robot.sees(row.splash));
        }
        // Both counts are taken before the tap, so that a row which must send nothing can be told
        // from the rows before it that did.
        const size_t logins = server.requests<ACCOUNTCENTER_LoginRequest>().size();
        const size_t tongbuLogins = server.requests<ACCOUNTCENTER_TBT_LoginRequest>().size();
        switch (row.road) {
            case ChannelAccount: {
                tapToBegin();
                waitForAdmission();
                const auto sent = server.lastRequest<ACCOUNTCENTER_LoginRequest>();
                // std::tie compares the three fields as one tuple, in order: name, key as
                // password, channel code.
                EXPECT_EQ(std::tie(sent.name, sent.password, sent.channelCode),
                          std::tie(account, sdkBridge().openKey, row.code));
                // The comparison above would also hold if the bridge's key and the password were
                // both empty.
                EXPECT_FALSE(sent.password.empty());
                EXPECT_EQ(commonData().accountInfo().name, account);
                break;
            }
            case Tencent: {
                // This road has no tap to begin: the platform's own button on the strip starts the
                // login.
                robot.waitFor(Resource::RES_PLAY_WITH_QQ, 20).wait(1).tap(Resource::RES_PLAY_WITH_QQ);
                waitForAdmission();
                const auto sent = server.lastRequest<ACCOUNTCENTER_LoginRequest>();
                // The account is prefixed with its platform, so an account "abc" logs in as
                // "qq-abc".
                EXPECT_EQ(sent.name, "qq-" + account);
                EXPECT_EQ(std::tie(sent.password, sent.channelCode), std::tie(sdkBridge().openKey, row.code));
                EXPECT_FALSE(sdkBridge().fpKey.empty());
                break;
            }
            case Tongbu: {
                tapToBegin();
                waitForAdmission();
                // The request is of another type, with the session id in a field of its own rather
                // than as the password.
                const auto sent = server.lastRequest<ACCOUNTCENTER_TBT_LoginRequest>();
                EXPECT_EQ(std::tie(sent.userId, sent.nickName, sent.channelCode),
                          std::tie(account, "云游客", row.code));
                EXPECT_EQ(sent.sessionId, sdkBridge().sessionId);
                // The token joins user id, nickname and session id with bars: user "u1" in session
                // "s1" gives "u1|云游客|s1".
                EXPECT_EQ(sdkBridge().token, fmt::format("{}|云游客|{}", account, sent.sessionId));
                // The session id is a secret; the account goes by the user id.
                EXPECT_EQ(commonData().accountInfo().name, account);
                EXPECT_EQ(log.text().find(sent.sessionId), std::string::npos);
                break;
            }
            case Demonstration:
                tapToBegin();
                // There is no event to wait for when nothing should be sent, so a fixed pause
                // gives a request the time to show up.
                robot.wait(3);
                EXPECT_EQ(server.requests<ACCOUNTCENTER_LoginRequest>().size(), logins);
                EXPECT_EQ(server.requests<ACCOUNTCENTER_TBT_LoginRequest>().size(), tongbuLogins);
                EXPECT_TRUE(Login::inst && Login::inst->hasMask()) << "the road ends at the demonstration's line";
                break;
            case OwnAccount:
                tapToBegin();
                robot.waitFor(strings::logo_register_acc);
                // Without a channel there is no bridge instance, and the player is offered the
                // game's own registration instead of a login.
                EXPECT_EQ(sdkBridge().getInstance(), nullptr);
                EXPECT_EQ(server.requests<ACCOUNTCENTER_LoginRequest>().size(), logins);
                break;
        }
    }
    // Read after the loop, so the log has to keep the lines of earlier clients: the last two rows
    // sign in through no bridge, and the PP row comes before them.
    EXPECT_NE(log.text().find("sdk init success userId:" + account), std::string::npos);
    EXPECT_NE(log.text().find("PP登录成功"), std::string::npos);
}

TEST_F(ChannelJourney, AnAndroidChannelsAccountReachesTheHubAndItsLogoutTheLoginScene) {
    constexpr auto kCode = "BKCCHUAWEI";
    launch(kCode, Platform::Android);
    // The account is stored under the channel code and the name the handset will give, so that the
    // login finds it and the role enrolled next.
    const int32_t id =
        server->store.world<server::Accounts>().add({.channel = kCode, .name = DesktopHandset::channelAccount()});
    const server::Role& role = server::enrol(*server, {id, kFirstServer}, veteran().named("华为仙人").build());
    // With the guides skipped, the way to the hub is free of the tutorial. The test after this one
    // leaves them on and meets a talk on entry.
    server::skipGuides(*server, role.id);
    server::skipNotice(*server, role.id);
    server::signToday(*server, role.id);
    tapToBegin();
    waitForAdmission();
    EXPECT_TRUE(robot.sees(DesktopHandset::channelAccount())) << "welcomed by the channel's name for it";
    robot.tap(Target::of<QButtonClose>());
    robot.waitUntil([] { return Login::inst->buttonsShown(); }).wait(1).screenshot("buttons");
    // The account belongs to the channel, so the game offers no button to change it.
    EXPECT_FALSE(robot.sees(strings::logo_change_acc));
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME, 20);
    robot.screenshot("hub");
    // Fatal on purpose, because the next line indexes the list. The size also shows that entering
    // the hub reports the role once.
    ASSERT_EQ(phone().reportedRoles().size(), 1);
    const RoleReport& report = phone().reportedRoles()[0];
    EXPECT_EQ(report.serverId, commonData().accountInfo().serverId);
    EXPECT_EQ(phone().analyticsAccount(), DesktopHandset::channelAccount());

    // A chat line is put in first and seen to arrive; otherwise the empty cache and strip after
    // the logout would prove nothing.
    chat().recvSystemMsg("", "仙友留步");
    ASSERT_FALSE(badges().latestChat.empty());
    // The key signal starts the logout, and two steps later the remembered server, the chat cache
    // and the hub's strip must be empty, before the wait for the new connection.
    engine().functionKey.emit(Client::kLeaveChannelKey);
    robot.step(2);
    EXPECT_TRUE(LoginSettings::serverName.get().empty());
    EXPECT_TRUE(chat().cache().empty());
    EXPECT_TRUE(badges().latestChat.empty()) << "the hub's strip still shows the lines of the account that left";
    robot.waitUntil([] { return Login::inst && baseLayer().socket().isConnected(); }, 8);
    waitForScene(SCENE_ID_LOGO);
    robot.wait(1).screenshot("after_logout");
    // The flow is back at its starting type, so the login scene waits for a tap as it does after a
    // launch.
    EXPECT_EQ(loginSequence().flow().enterType, ENTER_TYPE_START_GAME);

    // The next tap starts a new login of the channel.
    const size_t logins = server.requests<ACCOUNTCENTER_LoginRequest>().size();
    tapToBegin();
    robot.waitUntil([&] { return server.requests<ACCOUNTCENTER_LoginRequest>().size() == logins + 1; });
    robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); });
}

// Uses a new role and leaves the guides on, so that the logout falls in the middle of a running
// tutorial.
TEST_F(ChannelJourney, ALogoutLeavesTheNewRolesTutorialBehind) {
    constexpr auto kCode = "BKCCXIAOMI";
    launch(kCode, Platform::Android);
    const int32_t id =
        server->store.world<server::Accounts>().add({.channel = kCode, .name = DesktopHandset::channelAccount()});
    const server::Role& role = server::enrol(*server, {id, kFirstServer}, newRole().named("小米新人").build());
    server::skipNotice(*server, role.id);
    server::signToday(*server, role.id);
    tapToBegin();
    waitForAdmission();
    robot.tap(Target::of<QButtonClose>()).wait(0.5).tap(kEnter);
    // The talk must be up before the logout, or the three checks for leftovers below would hold
    // without anything having been cleared.
    robot.waitFor(Target::of<QTalk>(), 20);

    phone().logOutOfChannel();
    waitForScene(SCENE_ID_LOGO);
    robot.wait(2).screenshot("logout_mid_tutorial");
    EXPECT_FALSE(QTalk::inst);
    EXPECT_FALSE(guideManager().hasGuide());
    EXPECT_FALSE(guideManager().hasTouchDelegate());
    // A second login by touch shows that the screen answers taps again after the interrupted
    // tutorial.
    tapToBegin();
    robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); });
}

// Goes to the hub by enterHub with a server list written by hand, without the startup and login
// screens that launch plays.
TEST_F(ChannelJourney, TheRoleReportNamesTheServerThatWasJoined) {
    options.platform = Platform::Android;
    options.configuration = "CHANNEL_CODE=BKCCCCCCUC";
    makeClient();
    // The joined server comes last, so a report that took the first entry would give "1区 花果山" and
    // fail.
    commonData().servers = {{.serverNum = 3, .serverName = "1区 花果山"},
                            {.serverNum = 4, .serverName = "2区 水帘洞"},
                            {.serverNum = kTestServerId, .serverName = "3区 凌霄殿"}};
    enterHub(veteran().named("赵子龙"));
    ASSERT_EQ(phone().reportedRoles().size(), 1);
    EXPECT_EQ(phone().reportedRoles()[0].serverName, "3区 凌霄殿");
    EXPECT_EQ(phone().reportedRoles()[0].serverId, kTestServerId);
}

TEST_F(ChannelJourney, TheUCServiceWindowGivesThePhoneButNoPlayerGroup) {
    launch("BKCCCCCCUC", Platform::Android);
    tapToBegin();
    waitForAdmission();
    robot.tap(Target::of<QButtonClose>());
    robot.waitUntil([] { return Login::inst->buttonsShown(); }).wait(1);
    robot.tap("客服").waitFor(Target::containing("官方唯一客服电话：")).wait(0.3).screenshot("service_uc");
    EXPECT_TRUE(robot.sees(Target::containing("账号密码，请谨防上当受骗！")));
    // This absence is checked only after the phone line has appeared, so it speaks of an open
    // window and not of one still to come.
    EXPECT_FALSE(robot.sees(Target::containing("官网QQ群：")));
}

TEST_F(ChannelJourney, TheTencentLogoutReopensTheSamePlatformsLoginInPlace) {
    launch("CACCCCCCQQ", Platform::Android);
    robot.waitFor(Resource::RES_PLAY_WITH_QQ, 20).wait(1).screenshot("tencent_strip").tap(Resource::RES_PLAY_WITH_QQ);
    waitForAdmission();
    // Counted after the first admission, so that the login sent by the logout itself shows as
    // exactly one more.
    const size_t logins = server.requests<ACCOUNTCENTER_LoginRequest>().size();
    // Kept only to compare addresses after the logout; it isn't dereferenced.
    Login* screen = Login::inst.get();

    phone().logOutOfChannel();
    robot.step(3);
    EXPECT_EQ(Login::inst.get(), screen) << "no scene change";
    // The bridge's logout flag is taken back within the three steps, while the login screen stays
    // the same object.
    EXPECT_FALSE(sdkBridge().isLogout);
    ASSERT_EQ(server.requests<ACCOUNTCENTER_LoginRequest>().size(), logins + 1);
    EXPECT_THAT(server.lastRequest<ACCOUNTCENTER_LoginRequest>().name, StartsWith("qq-"));

    // The pause and resume of the channel sit beside the shell's, which still resumes.
    int resumed = 0;
    // The subscription is held in a local for the rest of the test. The counter it captures by
    // reference is declared first, so it is destroyed after it.
    const Subscription hearing = shell().resumed.connect([&] { ++resumed; });
    phone().pause();
    // Scene changes are barred from the channel's pause until its resume.
    EXPECT_FALSE(sdkBridge().canChangeScene);
    phone().resume();
    EXPECT_TRUE(sdkBridge().canChangeScene);
    EXPECT_EQ(resumed, 1);
}

// Does not use launch, because the held result has to be on the handset before the startup runs.
// The failed round comes first, while the server has no login on record, so it can simply expect
// an empty list.
TEST_F(ChannelJourney, ATencentLoginHeldByTheHandsetGoesOnWithoutATapUnlessItFailed) {
    for (const bool succeeded : {false, true}) {
        SCOPED_TRACE(succeeded ? "succeeded" : "failed");
        options.platform = Platform::Android;
        options.configuration = "CHANNEL_CODE=CACCCCCCQQ";
        makeClient();
        const std::string account = "qq-" + DesktopHandset::channelAccount();
        // Four fields joined by bars: outcome, account, key and fp key. The failed round reads
        // "cancel|qq-…|held-key|held-fp", so it carries a full account that must still be ignored.
        phone().pendingLoginResult = fmt::format("{}|{}|held-key|held-fp", succeeded ? "success" : "cancel", account);
        shell().startup.run();
        if (!succeeded) {
            // The strip waits for a tap.
            robot.waitFor(Resource::RES_PLAY_WITH_QQ, 20).wait(2);
            EXPECT_TRUE(server.requests<ACCOUNTCENTER_LoginRequest>().empty());
            // Nothing of the cancelled result may reach the bridge, not even its account.
            EXPECT_EQ(sdkBridge().openId, "");
            stopClient();
            continue;
        }
        // No tap precedes this wait: the held result alone must carry the login through.
        waitForAdmission();
        EXPECT_EQ(server.lastRequest<ACCOUNTCENTER_LoginRequest>().name, account);
        EXPECT_EQ(sdkBridge().fpKey, "held-fp");
        EXPECT_EQ(sdkBridge().token, account);
    }
}

TEST_F(ChannelJourney, AMissingMessagingClientIsNamedAndItsPageOffered) {
    launch("CACCCCCCQQ", Platform::Android);
    phone().missingMessengers = {TencentPlatform::WeChat};
    robot.waitFor(Resource::RES_PLAY_WITH_WX, 20).wait(1).tap(Resource::RES_PLAY_WITH_WX);
    robot.waitFor("请安装最新版本的微信客户端后重试").wait(0.5).screenshot("client_missing");
    robot.tap(strings::sys_ok);
    ASSERT_EQ(phone().openedPages().size(), 1);
    // Only the scheme is compared, so the page offered may change without touching this test.
    EXPECT_THAT(phone().openedPages()[0], StartsWith("https://"));

    // The strip still serves the other platform.
    robot.tap(Resource::RES_PLAY_WITH_QQ);
    waitForAdmission();
    EXPECT_THAT(server.lastRequest<ACCOUNTCENTER_LoginRequest>().name, StartsWith("qq-"));
}

}  // namespace
}  // namespace velmoran

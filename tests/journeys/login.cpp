#include "features/login/screen/login.h"

#include <chrono>

#include "core/runtime.h"
#include "engine/engine.h"
#include "features/login/create_role/create_role.h"
#include "features/login/create_role/dice_button.h"
#include "features/login/create_role/job_figure.h"
#include "features/login/monitor/network_manager.h"
#include "features/login/screen/welcome_banner.h"
#include "features/login/sequence/login_sequence.h"
#include "features/login/servers/server_list_window.h"
#include "features/social/chat/chat.h"
#include "features/social/mail/message.h"
#include "features/story/chapter_map/stage_ui.h"
#include "model/badges.h"
#include "model/common_data.h"
#include "native/login_settings.h"
#include "native/meta_info.h"
#include "protocol/account.h"
#include "protocol/error.h"
#include "protocol/framing.h"
#include "protocol/game_login.h"
#include "protocol/role_creation.h"
#include "server/login/accounts.h"
#include "server/login/secrets.h"
#include "server/role/roster.h"
#include "shell/sdk_bridge.h"
#include "shell/shell.h"
#include "shell/tutorial/guide_manager.h"
#include "shell/tutorial/widget_ids.h"
#include "support/journey.h"
#include "ui/audio_manager.h"
#include "ui/dialog.h"
#include "ui/edit_box.h"
#include "ui/guide_highlight.h"
#include "ui/popups/waiting_dialog.h"
#include "ui/widgets.h"

namespace velmoran {
namespace {

constexpr auto kEnter = "进入游戏";

/// The login as a player meets it: the real screens, taps and the local server's account centre.
class LoginJourney : public Journey {
protected:
    LoginJourney() : Journey("login") {}

    void launch() {
        makeClient();
        if (savedAccount) {
            LoginSettings::userName.set(savedAccount->first);
            LoginSettings::password.set(savedAccount->second);
        }
        shell().startup.run();
        robot.step();
    }

    /// An account of the game's own, remembered by the client, with a role on the first recommended server.
    server::Account& haveAccount(std::string name = "daxian", std::string password = "good-pass",
                                 bool withRole = true) {
        auto& accounts = server->store.world<server::Accounts>();
        const int32_t id =
            accounts.add({.name = name, .passwordHash = server::hashPassword(password, server->options)});
        if (withRole) role_ = &server::createRole(*server, {id, kFirstServer}, {.name = "老玩家", .job = 2});
        savedAccount = {std::move(name), std::move(password)};
        return accounts.byId.at(id);
    }

    /// From the title to the buttons, by the remembered account.
    void reachButtons() {
        launch();
        tapToBegin();
        waitForButtons();
        closeNotice();
    }

    /// From the title to the hub, by the remembered account.
    void enterByTaps() {
        reachButtons();
        robot.tap(kEnter);
        waitForScene(SCENE_ID_HOME);
    }

    static constexpr int32_t kFirstServer = 5;
    server::Role* role_ = nullptr;
    std::optional<std::pair<std::string, std::string>> savedAccount;

    /// Waits for the title, and taps it.
    void tapToBegin() {
        robot.waitFor(strings::logo_point_begin, 20);
        robot.tapAt(screenCenter());
    }

    void waitForButtons() {
        robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); }).wait(1.2);
    }

    /// Taps the control that the guide points at, once its hand is there.
    void pressGuided(WidgetId id) {
        const auto control = [id] { return shell().anchors.resolve(id).control; };
        robot.waitUntil([&] { return control() && QGuide::inst && guideManager().guideWidget() == control(); });
        robot.wait(0.5).tapAt(middleOf(*control()));
    }

    /// The notice comes once a run, over the buttons.
    void closeNotice() { robot.waitFor(strings::logo_noticeTitle).tap(Target::of<QButtonClose>()).wait(0.3); }

    server::Account* account(std::string_view name) {
        auto& accounts = server->store.world<server::Accounts>();
        const int32_t id = accounts.find("", name);
        return id ? &accounts.byId.at(id) : nullptr;
    }
};

TEST_F(LoginJourney, ANewPlayerGoesFromTheFirstTapToTheLivingHubAndComesBackWithATap) {
    launch();
    // Until the backdrop has played its entry, a tap on the title does nothing.
    robot.waitUntil([] { return Login::inst != nullptr; });
    ASSERT_FALSE(Login::inst->updateAnimationFinished());
    robot.tapAt(screenCenter()).wait(0.2);
    EXPECT_TRUE(Login::inst->hasMask());
    robot.waitFor(strings::logo_point_begin, 20).wait(4).screenshot("title");
    tapToBegin();
    robot.waitUntil([] { return Login::inst && !Login::inst->registerPanel().account().empty(); }).wait(0.5);
    robot.screenshot("register");
    const std::string name = Login::inst->registerPanel().account();
    robot.tap(strings::logo_click_to_register);
    waitForButtons();
    robot.screenshot("notice");
    // The welcome breaks in by small cells, so that no piece of it stands out bigger than the rest.
    EXPECT_LE(robot.find<WelcomeBanner>().cellSize().width, 16);
    EXPECT_LE(robot.find<WelcomeBanner>().cellSize().height, 16);
    closeNotice();
    // The welcome builds up from its tiles for a few seconds: shown once it stands whole.
    robot.wait(1.5).screenshot("buttons");
    robot.tap("客服").waitFor(Target::containing("账号密码，请谨防上当受骗！")).wait(0.3).screenshot("service");
    EXPECT_TRUE(robot.sees(Target::containing("官网QQ群：")));
    robot.tap(Target::of<QButtonClose>()).waitUntilGone("客服信息");
    robot.tap("声音");
    EXPECT_FALSE(LoginSettings::sound.get() || AudioManager::isOpen());
    robot.tap("声音");
    EXPECT_TRUE(LoginSettings::sound.get() && AudioManager::isOpen());
    EXPECT_EQ(LoginSettings::userName.get(), name);
    EXPECT_EQ(LoginSettings::serverName.get(), "5区 凌霄宝殿");
    EXPECT_TRUE(robot.sees("5区 凌霄宝殿"));

    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    robot.screenshot("create_role");
    CreateRole& screen = *CreateRole::inst;
    // The portraits keep their sides and change heights: the chosen sex stands lower, before the other.
    const auto portrait = [&](int8_t sex) -> Node& { return robot.find(Resource::RES_CR_PORTRAIT_PRE(0, sex)); };
    const Point male = portrait(SEX_MALE).pos();
    const Point female = portrait(SEX_FEMALE).pos();
    // The plate of words stands between the two portraits, and under both once they have changed places.
    const Node& words = robot.find(Resource::RES_CR_WUSHENG_DESC);
    ASSERT_EQ(words.parent(), portrait(SEX_MALE).parent());
    EXPECT_LT(portrait(SEX_FEMALE).z(), words.z());
    EXPECT_LT(words.z(), portrait(SEX_MALE).z());
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    EXPECT_NEAR(portrait(SEX_FEMALE).x(), female.x, 0.01f);
    EXPECT_NEAR(portrait(SEX_FEMALE).y(), male.y, 0.01f);
    EXPECT_NEAR(portrait(SEX_MALE).x(), male.x, 0.01f);
    EXPECT_NEAR(portrait(SEX_MALE).y(), female.y, 0.01f);
    EXPECT_LT(words.z(), portrait(SEX_MALE).z());
    EXPECT_LT(portrait(SEX_MALE).z(), portrait(SEX_FEMALE).z());
    robot.drag(screenCenter(), {-120, 0}).wait(1);
    EXPECT_EQ(screen.getJob(), 2);
    robot.screenshot("chosen");
    const std::string roleName = screen.getRoleName();
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME);
    robot.wait(1).screenshot("hub");
    EXPECT_TRUE(robot.sees(Target::containing(roleName)));

    const auto created = server.lastRequest<USER_CreateActorRequest>();
    EXPECT_EQ(created.job, 2);
    EXPECT_EQ(created.sex, SEX_FEMALE);
    EXPECT_EQ(player().name, roleName);
    EXPECT_EQ(player().jobId, 3);
    EXPECT_TRUE(commonData().functionStatesOk());

    // Both programs start again, and a tap and the enter button bring the same role back.
    stopClient();
    server.restart();
    launch();
    tapToBegin();
    waitForButtons();
    closeNotice();
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().name, roleName);
    EXPECT_EQ(server.requests<ACCOUNTCENTER_LoginRequest>().back().name, name);
}

TEST_F(LoginJourney, FromWideToSquareWindowsTheTitleShowsItsHeroesWholeAndItsLightRunsBehindTheBlade) {
    // The backdrop's design size, the columns in its middle where its heroes stand, and where the logo lies in it,
    // from its middle, y up, at its scale. The sword light is drawn in the backdrop's frame, along that logo's blade.
    constexpr Size kDesign{854, 480};
    constexpr float kSeen = 640;
    constexpr Point kLogoPlace{0, 128};
    for (const Size window : {Size{1136, 640}, Size{960, 640}, Size{960, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        options.window.size = window;
        launch();
        robot.waitFor(strings::logo_point_begin, 20);
        const float scale = std::max(window.width / kDesign.width, window.height / kDesign.height);
        const Rect backdrop = robot.find(Resource::RES_LOGIN_BG_ARM).worldBounds();
        EXPECT_NEAR(backdrop.size.width, kDesign.width * scale, 0.01f);
        EXPECT_NEAR(backdrop.size.height, kDesign.height * scale, 0.01f);
        EXPECT_EQ(backdrop.center(), (Point{window.width / 2, window.height / 2}));

        const float seen = kSeen * scale;
        EXPECT_GE(backdrop.center().x - seen / 2, -0.5f);
        EXPECT_LE(backdrop.center().x + seen / 2, window.width + 0.5f);
        EXPECT_GE(backdrop.bottom(), -0.5f);
        EXPECT_LE(backdrop.top(), window.height + 0.5f);

        // The light is placed at the middle with the backdrop's scale, over the backdrop and under the logo, and the
        // logo in the backdrop's frame.
        const Node& light = robot.find(Resource::RES_LOGIN_BG_DAOGUANG);
        const Node& logoImage = robot.find(Resource::RES_LOGIN_LOGO);
        EXPECT_EQ(light.worldBounds(), backdrop);
        EXPECT_EQ(light.parent(), logoImage.parent());
        EXPECT_GT(light.z(), robot.find(Resource::RES_LOGIN_BG_ARM).z());
        EXPECT_LT(light.z(), logoImage.z());
        const Rect logo = logoImage.worldBounds();
        const Point place = backdrop.center() + kLogoPlace * scale;
        EXPECT_NEAR(logo.center().x, place.x, 0.01f);
        EXPECT_NEAR(logo.center().y, place.y, 0.01f);
        EXPECT_NEAR(logo.size.width, pictureSize(Resource::RES_LOGIN_LOGO).width * scale, 0.01f);
        robot.wait(0.4).screenshot(fmt::format("title-{}x{}", window.width, window.height));
    }
}

TEST_F(LoginJourney, FromWideToSquareWindowsTheRegisterPanelCoversTheBackdropsMiddleHeroesAsAtTheDesignsShape) {
    // Where the panel stands in the backdrop's frame, from its middle, in its units, at a shape that the backdrop
    // fills by its height: over the two heroes beside the sun, whole, and below the logo.
    std::optional<Rect> designed;
    for (const Size window : {Size{1136, 640}, Size{960, 640}, Size{960, 720}, Size{1280, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        options.window.size = window;
        launch();
        tapToBegin();
        robot.waitUntil([] { return Login::inst && !Login::inst->registerPanel().account().empty(); }).wait(0.5);
        const Rect backdrop = robot.find(Resource::RES_LOGIN_BG_ARM).worldBounds();
        const float scale = backdrop.size.width / 854;
        const Rect panel = Login::inst->registerPanel().worldBounds();
        const Rect inBackdrop{(panel.origin - backdrop.center()) / scale, panel.size * (1 / scale)};
        if (!designed) designed = inBackdrop;
        EXPECT_NEAR(inBackdrop.left(), designed->left(), 0.5f);
        EXPECT_NEAR(inBackdrop.bottom(), designed->bottom(), 0.5f);
        EXPECT_NEAR(inBackdrop.size.width, designed->size.width, 0.5f);
        EXPECT_NEAR(inBackdrop.size.height, designed->size.height, 0.5f);
        EXPECT_LT(panel.top(), robot.find(Resource::RES_LOGIN_LOGO).worldBounds().center().y);
        EXPECT_GE(panel.bottom(), 0);
        robot.screenshot(fmt::format("register-{}x{}", window.width, window.height));
    }
}

TEST_F(LoginJourney, FromWideToSquareWindowsTheButtonsRowsStandOverTheBackdropAsAtTheDesignsShape) {
    // Where each row of buttons stands in the backdrop's frame, from its middle, in its units: where the backdrop
    // fills a tall window by its height, a row kept at the design's distance from the bottom would sink onto the
    // heroes beside it, the server button's badge over the sword hand of the left one.
    haveAccount("daxian", "good-pass", false);
    std::optional<std::array<float, 3>> designed;
    for (const Size window : {Size{1136, 640}, Size{960, 640}, Size{960, 720}, Size{1280, 640}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        options.window.size = window;
        reachButtons();
        const Rect backdrop = robot.find(Resource::RES_LOGIN_BG_ARM).worldBounds();
        const float scale = backdrop.size.width / 854;
        const auto rowOf = [&](std::string_view picture) {
            return (robot.find(picture).worldBounds().center().y - backdrop.center().y) / scale;
        };
        const std::array rows{rowOf(Resource::RES_LOGIN_SELECT_SERVER), rowOf(Resource::RES_LOGIN_BTN),
                              rowOf(Resource::RES_LOGIN_CHANGE)};
        if (!designed) designed = rows;
        for (size_t row = 0; row < rows.size(); ++row) EXPECT_NEAR(rows[row], (*designed)[row], 0.5f) << row;
        EXPECT_GE(robot.find(Resource::RES_LOGIN_CHANGE).worldBounds().bottom(), 0);
        robot.screenshot(fmt::format("buttons-{}x{}", window.width, window.height));
    }
}

TEST_F(LoginJourney, FromWideToSquareWindowsTheRolesStandOnTheAltarsDaises) {
    // Where the platform of the figures lies in the altar's backdrop, from its bottom, in its own units.
    constexpr float kBackdropWidth = 1136;
    constexpr Rect kPlatform{{-450, 70}, {900, 420}};
    haveAccount("daxian", "good-pass", false);
    for (const Size window : {Size{1136, 640}, Size{960, 640}, Size{960, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
        options.window.size = window;
        reachButtons();
        robot.tap(kEnter).waitFor("创建角色");
        const Rect backdrop = robot.find(Resource::RES_CR_BG).worldBounds();
        EXPECT_LE(backdrop.left(), 0);
        EXPECT_GE(backdrop.right(), window.width);
        EXPECT_LE(backdrop.bottom(), 0);
        EXPECT_GE(backdrop.top(), window.height);
        const float scale = backdrop.size.width / kBackdropWidth;
        const Rect drawn{
            {backdrop.center().x + kPlatform.left() * scale, backdrop.bottom() + kPlatform.bottom() * scale},
            kPlatform.size * scale};
        const Rect platform = robot.find<JobFigure>().parent()->worldBounds();
        EXPECT_NEAR(drawn.left(), platform.left(), 1);
        EXPECT_NEAR(drawn.bottom(), platform.bottom(), 1);
        EXPECT_NEAR(drawn.size.width, platform.size.width, 1);
        robot.wait(0.5).screenshot(fmt::format("create_role-{}x{}", window.width, window.height));
        robot.tap(Resource::RES_CR_WOMAN)
            .wait(1)
            .screenshot(fmt::format("create_role_female-{}x{}", window.width, window.height));
    }
}

TEST_F(LoginJourney, TheListShowsRecentThenRecommendedServersAndTheRestTwoToARow) {
    launch();
    robot.waitFor(strings::logo_point_begin, 20);
    CommonData& data = commonData();
    data.servers.clear();
    for (int32_t id = 1; id <= 5; ++id)
        data.servers.push_back({.serverNum = id, .serverName = fmt::format("{}区", id)});
    data.loginBakForServerID = {4, 1, 9};
    ServerListWindow& list = Login::inst->serverList();
    list.sort();
    list.refresh();
    std::vector<int32_t> cells;
    for (int place = 1; list.item(place); ++place) cells.push_back(list.item(place)->id);
    EXPECT_EQ(cells, (std::vector<int32_t>{4, 1, 1, 2, 2, 3, 5}));
    EXPECT_EQ(list.getFocusIndex(), 1);
    // A cell's mark says where it stands: the recommended server 2 is one of the list's own down there.
    Login::inst->showList();
    robot.waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    const auto marks = [this](std::string_view mark) {
        return robot.count(Target(mark).in(Target::of<ServerListWindow>()));
    };
    EXPECT_EQ(marks(Resource::RES_LOGIN_STATE_RECENT), 2);
    EXPECT_EQ(marks(Resource::RES_LOGIN_STATE_NEW), 2);
    EXPECT_EQ(marks(Resource::RES_LOGIN_STATE_HOT), 3);
    // A thin line stands above the recommended servers and above the list, whether or not recent ones lead.
    EXPECT_EQ(marks(Resource::RES_SEPERATOR), 2);

    data.loginBakForServerID.clear();
    LoginSettings::serverName.set("3区");
    list.sort();
    list.refresh();
    EXPECT_EQ(list.item(1)->id, 1);
    EXPECT_EQ(list.focusedOrFirst()->id, 3);
    EXPECT_FALSE(list.item(6));
    // Choosing the saved server took the list away.
    robot.waitUntil([] { return Login::inst->buttonsOnScreen(); }).wait(0.5);
    Login::inst->showList();
    robot.waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    EXPECT_EQ(marks(Resource::RES_SEPERATOR), 2);

    // A press on a cell let go a little above the list, out of its sight, is no tap; one let go on the cell is. The
    // title's mask, which no tap has taken away, would take the press.
    const Rect cell = robot.find(Target("4区")).parent()->worldBounds();
    const Point top{cell.center().x, cell.top() - 2};
    Login::inst->removeMask();
    robot.press(top).moveTo(top + Point{0, 9}).release().wait(0.5);
    EXPECT_EQ(list.getFocusIndex(), 3);
    robot.tap("4区");
    EXPECT_EQ(list.getFocusIndex(), 4);
    // A label that names no server of the list gives way to the first.
    EXPECT_EQ(list.focusNamed("9区"), "1区");
    EXPECT_EQ(list.getFocusIndex(), 1);

    data.servers.clear();
    list.sort();
    list.refresh();
    EXPECT_EQ(list.focusNamed("1区"), "");
    EXPECT_FALSE(list.focusedOrFirst());
}

TEST_F(LoginJourney, AWrongPasswordToastsOnceAndKeepsTheGoodAccountWhichNoFileHoldsReadably) {
    haveAccount();
    launch();
    tapToBegin();
    waitForButtons();
    closeNotice();
    robot.tap(strings::logo_change_acc).waitFor(strings::logo_login_game).wait(0.3).screenshot("account");
    // Another account, which the account centre refuses: the saved one comes back.
    robot.type(Target::of<QEditBox>().nth(1), "daxian2").pressReturn();
    robot.type(Target::of<QEditBox>().nth(2), "bad-pass").pressReturn().tap(strings::logo_quick_login);
    robot.waitFor("账号或密码错误").wait(0.2);
    EXPECT_EQ(robot.count("账号或密码错误"), 1);
    robot.screenshot("refused");
    EXPECT_EQ(LoginSettings::userName.get(), "daxian");
    EXPECT_EQ(LoginSettings::password.get(), "good-pass");
    EXPECT_EQ(LoginSettings::rightUserName.get(), "daxian");
    EXPECT_EQ(server.lastRequest<ACCOUNTCENTER_LoginRequest>().name, "daxian2");
    EXPECT_EQ(server.lastRequest<ACCOUNTCENTER_LoginRequest>().password, "bad-pass");

    robot.waitUntilGone("账号或密码错误", 3);
    for (const Path& file : std::filesystem::recursive_directory_iterator(dataFolder.path())) {
        if (!std::filesystem::is_regular_file(file)) continue;
        const std::string content = readFile(file).value_or("");
        EXPECT_EQ(content.find("good-pass"), std::string::npos) << file;
        EXPECT_EQ(content.find("bad-pass"), std::string::npos) << file;
    }
    EXPECT_EQ(log.text().find("-pass"), std::string::npos);

    // The good account still enters.
    stopClient();
    enterByTaps();
    EXPECT_EQ(player().name, "老玩家");
}

TEST_F(LoginJourney, AKeyReplacedForAMomentCostsOneRefusalAndNoSavedPassword) {
    haveAccount();
    launch();
    LoginSettings::rightUserName.set("daxian");
    LoginSettings::rightPassword.set("good-pass");
    const Path key = runtime().files.writablePath() / "credentials.key";
    const std::string goodKey = readFile(key).value();
    ASSERT_TRUE(writeFileAtomically(key, std::string(goodKey.size(), 'x')));
    tapToBegin();
    robot.waitFor("账号或密码错误");
    waitForButtons();
    EXPECT_EQ(server.lastRequest<ACCOUNTCENTER_LoginRequest>().password, "");

    ASSERT_TRUE(writeFileAtomically(key, goodKey));
    EXPECT_EQ(LoginSettings::userName.get(), "daxian");
    EXPECT_EQ(LoginSettings::password.get(), "good-pass");
    EXPECT_EQ(LoginSettings::rightPassword.get(), "good-pass");
    robot.waitUntilGone("账号或密码错误", 3);
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME);
}

TEST_F(LoginJourney, AServerNameOfAHundredThousandLettersIsCutToWhatItsButtonAndCellShow) {
    haveAccount();
    reachButtons();
    std::string endless;
    for (int letter = 0; letter < 100'000; ++letter) endless += "龍";
    server.push(IPD_SERVERLIST_RESPONSE{.serverName = {endless, "2区 花果福地"},
                                        .serverLoad = {0, 0},
                                        .serverNum = {kFirstServer, 2},
                                        .maintain = {false, false},
                                        .maintainMsg = {"", ""}});
    robot.wait(1).screenshot("long_name");
    EXPECT_EQ(LoginSettings::serverName.get(), endless.substr(0, kMaxServerNameBytes));
    EXPECT_LT(readFile(runtime().files.writablePath() / "settings.json").value().size(), 4096);
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.left() >= outer.left() && inner.right() <= outer.right();
    };
    const Target name = Target::containing("龍龍龍");
    EXPECT_TRUE(within(robot.find(name).worldBounds(), robot.find(Resource::RES_LOGIN_SELECT_SERVER).worldBounds()));

    robot.tap(Resource::RES_LOGIN_SELECT_SERVER).waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    robot.screenshot("long_name_list");
    const std::vector<Node*> shown = name.findAll();
    const auto inCell = std::ranges::find_if(
        shown, [](const Node* each) { return dynamic_cast<const ServerListItem*>(each->parent()) != nullptr; });
    ASSERT_NE(inCell, shown.end());
    EXPECT_EQ(dynamic_cast<const ServerListItem&>(*(*inCell)->parent()).serverinfo.name,
              LoginSettings::serverName.get());
    EXPECT_TRUE(within((*inCell)->worldBounds(), (*inCell)->parent()->worldBounds()));
    EXPECT_TRUE(robot.sees("2区 花果福地"));
}

TEST_F(LoginJourney, ANoticeAndAServerListAsLongAsAFrameMakeOnlyWhatTheyShow) {
    haveAccount();
    server.withholdNext<ACCOUNTCENTER_NoticeResponse>();
    launch();
    tapToBegin();
    waitForButtons();
    const auto measured = [this](const std::function<void()>& flood, std::string_view what) {
        robot.wait(0.5);
        const int before = engine().liveNodes();
        const auto started = std::chrono::steady_clock::now();
        flood();
        robot.wait(1);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        std::printf("%s: %.2f s, %d nodes more\n", std::string(what).c_str(), spent.count(),
                    engine().liveNodes() - before);
        EXPECT_LT(spent.count(), 10) << what;
        EXPECT_LT(engine().liveNodes() - before, 2'500) << what;
    };

    std::string notice;
    for (int section = 0; notice.size() < 1'000'000; ++section) notice += fmt::format("第{}节|公告\n又一行||", section);
    measured([&] { server.push(ACCOUNTCENTER_NoticeResponse{notice}); }, "notice");
    EXPECT_TRUE(robot.sees("第0节"));
    closeNotice();

    IPD_SERVERLIST_RESPONSE servers;
    for (int32_t id = 1; id <= 20'000; ++id) {
        servers.serverName.push_back(fmt::format("{}区", id));
        servers.serverLoad.push_back(0);
        servers.serverNum.push_back(id);
        servers.maintain.push_back(false);
        servers.maintainMsg.push_back("");
    }
    // And an account that has been everywhere, many times over.
    commonData().loginBakForServerID.clear();
    for (int time = 0; time < 30'000; ++time) commonData().loginBakForServerID.push_back(int16_t(1 + time % 20'000));
    measured([&] { server.push(servers); }, "server list");
    robot.tap(Resource::RES_LOGIN_SELECT_SERVER).waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    robot.screenshot("long_server_list");
    // A cell of the scrolling list is chosen like any other.
    robot.tap("4区").wait(0.6);
    EXPECT_EQ(LoginSettings::serverName.get(), "4区");
    EXPECT_EQ(Login::inst->serverList().focusedOrFirst()->id, 4);
}

TEST_F(LoginJourney, TheGameNoticeFollowsTheServersNoticeIntoTheHub) {
    haveAccount();
    // Past the newcomer's hour, so that no guide back to the quest has the hub first.
    role_->level = 12;
    enterByTaps();
    robot.waitFor("游戏公告");
}

TEST_F(LoginJourney, ANewcomersNoticeWaitsUntilTheGuideHasLedBackToTheQuestAndTheHubComesAgain) {
    haveAccount();
    role_->level = 10;
    enterByTaps();
    // The guide back to the quest has the hub first: the quest icon, then the quest window's go button.
    for (const WidgetId id : {WIDGET_ID_2, WIDGET_ID_4}) {
        pressGuided(id);
        EXPECT_FALSE(robot.sees("游戏公告")) << id;
    }
    waitForScene(SCENE_ID_STAGE);
    robot.waitUntil([] { return !guideManager().hasGuide() && !guideManager().hasTouchDelegate(); });
    EXPECT_FALSE(robot.wait(1).sees("游戏公告")) << "on the map";

    robot.tap(Target::of<QButtonBackToSky>());
    waitForScene(SCENE_ID_HOME);
    robot.waitFor("游戏公告").wait(0.5).screenshot("newcomer_notice");
    EXPECT_TRUE(player().systemMsg.empty());
}

TEST_F(LoginJourney, ALoginRenewedInTheMiddleOfPlayLeavesTheNewcomerWhereThePlayGoesOn) {
    haveAccount();
    role_->level = 10;
    enterByTaps();
    pressGuided(WIDGET_ID_2);
    pressGuided(WIDGET_ID_4);
    waitForScene(SCENE_ID_STAGE);
    robot.waitUntil([] { return !guideManager().hasGuide() && !guideManager().hasTouchDelegate(); });

    const auto playerLogins = [&] { return server.requests<USER_PlayerLoginRequest>().size(); };
    const auto renewed = [&](const std::function<void()>& loseIt) {
        const size_t before = playerLogins();
        loseIt();
        robot.waitUntil([&] { return playerLogins() > before; }, 30).wait(3);
        EXPECT_FALSE(guideManager().hasGuide());
        EXPECT_FALSE(guideManager().hasTouchDelegate());
    };
    // Over a new connection, after the old one was lost.
    renewed([&] { server.dropConnection(); });
    // On the same connection, when the server has forgotten the login.
    renewed([&] { server.push(ERROR_NEEDRELOGIN{}); });
}

TEST_F(LoginJourney, TheServerButtonHidesTheCornerOnlyWhenTheListOpens) {
    haveAccount();
    savedAccount->second = "forgotten";
    launch();
    tapToBegin();
    robot.waitFor("账号或密码错误");
    waitForButtons();
    robot.waitUntilGone("账号或密码错误", 3).tap(strings::logo_click_change);
    robot.waitFor("账号或密码错误").wait(0.5);
    EXPECT_TRUE(robot.sees("客服"));
    EXPECT_FALSE(Login::inst->listOnScreen());
}

TEST_F(LoginJourney, AServerInMaintenanceSaysWhyAndAnotherIsChosenAndRemembered) {
    haveAccount();
    launch();
    // The server played last has gone into maintenance: the enter button says why, shakes the list and joins nothing.
    LoginSettings::serverName.set("3区 东海龙宫");
    tapToBegin();
    waitForButtons();
    closeNotice();
    robot.tap(kEnter).waitFor("东海龙宫正在停机维护，请先到其他服务器游历。");
    EXPECT_TRUE(Login::inst->serverList().isShaking());
    EXPECT_TRUE(server.requests<USER_LoginGameRequest>().empty());
    robot.tap(strings::sys_ok);

    robot.tap(Resource::RES_LOGIN_SELECT_SERVER).waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    robot.screenshot("servers");
    EXPECT_FALSE(robot.sees(strings::logo_enter_game));
    robot.tap("3区 东海龙宫").waitFor("东海龙宫正在停机维护，请先到其他服务器游历。").screenshot("maintenance");
    robot.tap(strings::sys_ok).tap("4区 瑶池仙境").wait(0.6);
    EXPECT_TRUE(Login::inst->buttonsOnScreen());
    EXPECT_EQ(LoginSettings::serverName.get(), "4区 瑶池仙境");

    stopClient();
    launch();
    tapToBegin();
    waitForButtons();
    closeNotice();
    EXPECT_TRUE(robot.sees("4区 瑶池仙境"));
    robot.tap(kEnter).waitFor("创建角色");
    EXPECT_EQ(server.requests().back().getDestId(), 4);
}

TEST_F(LoginJourney, ALostConnectionIsMendedSilentlyThenWithTheRetryButtonWithoutTheLoginScreen) {
    haveAccount();
    enterByTaps();
    const size_t logins = server.requests<USER_PlayerLoginRequest>().size();
    server.stop();
    robot.wait(31.9);
    EXPECT_FALSE(robot.sees("请检查网络连接后重试"));
    robot.waitFor("请检查网络连接后重试", 2.2).wait(0.3).screenshot("offline");

    server.start();
    robot.wait(3);
    EXPECT_EQ(server.requests<USER_PlayerLoginRequest>().size(), logins);
    robot.tap(strings::sys_ok).wait(2.5);
    EXPECT_EQ(server.requests<USER_PlayerLoginRequest>().size(), logins + 1);
    EXPECT_FALSE(Login::inst);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().name, "老玩家");
}

TEST_F(LoginJourney, AConnectionBackWhileTheRetryDialogIsUpIsRenewedOnlyOnce) {
    haveAccount();
    enterByTaps();
    const auto playerLogins = [&] { return server.requests<USER_PlayerLoginRequest>().size(); };
    const size_t before = playerLogins();
    server.stop();
    robot.waitFor("请检查网络连接后重试", 36);
    // A late attempt gets through while the player is being asked.
    server.start();
    baseLayer().connect();
    robot.wait(4);
    EXPECT_EQ(playerLogins(), before + 1);
    EXPECT_TRUE(robot.sees("请检查网络连接后重试"));
    robot.tap(strings::sys_ok).wait(4);
    EXPECT_EQ(playerLogins(), before + 1);
    waitForScene(SCENE_ID_HOME);
}

TEST_F(LoginJourney, ARecoveryLeavesTheNextLossOnlyTheSilentAttemptsThatAreLeft) {
    haveAccount();
    enterByTaps();
    server.stop();
    robot.wait(11);
    server.start();
    robot.wait(4);
    waitForScene(SCENE_ID_HOME);
    EXPECT_FALSE(robot.sees("请检查网络连接后重试"));

    server.stop();
    robot.waitFor("请检查网络连接后重试", 26);
}

TEST_F(LoginJourney, ALoginElsewhereEndsThisOneButLeavesTheSocket) {
    haveAccount();
    enterByTaps();
    Peer& other = server.addPeer();
    other.send(ACCOUNTCENTER_LoginRequest{"daxian", "good-pass", "ACCBRENNIK"});
    const auto key = other.received<ACCOUNTCENTER_LoginResponse>().value().keyOrRefusal;
    other.send(USER_LoginGameRequest{.loginKey = key}, kFirstServer);
    robot.waitFor("您的账号在其他设备登录，您被迫下线。").wait(0.3).screenshot("kicked");
    EXPECT_TRUE(baseLayer().socket().isConnected());
    robot.tap(strings::sys_ok);
    robot.waitUntil([] { return Login::inst != nullptr; });
}

TEST_F(LoginJourney, ATapWhoseLoginIsUnansweredOrRefusedGivesTheButtonsBack) {
    haveAccount();
    launch();
    server.withholdNext<ACCOUNTCENTER_LoginRequest>();
    tapToBegin();
    robot.wait(LoginSequence::kPatience - 1);
    EXPECT_FALSE(Login::inst->buttonsShown());
    robot.wait(1.5);
    waitForButtons();

    stopClient();
    server.refuseNext<ACCOUNTCENTER_LoginRequest>("服务器繁忙");
    launch();
    tapToBegin();
    robot.waitFor("服务器繁忙");
    waitForButtons();
}

TEST_F(LoginJourney, AnUnansweredDieFreesTheScreenAfterHalfAMinute) {
    haveAccount("xinren", "new-pass", false);
    reachButtons();
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    const std::string suggested = CreateRole::inst->getRoleName();
    server.withholdNext<USER_RandomNameRequest>();
    robot.tap(Target::of<DiceButton>()).wait(1).screenshot("rolling");
    EXPECT_FALSE(CreateRole::inst->controlsEnabled());
    robot.wait(30);
    EXPECT_TRUE(CreateRole::inst->controlsEnabled());
    EXPECT_EQ(CreateRole::inst->getRoleName(), suggested);

    // A refused die keeps a typed name the player's own: switching the sex asks for no new one.
    robot.type(Target::of<QEditBox>(), "自取名").pressReturn();
    server.refuseNext<USER_RandomNameRequest>("稍后再试");
    robot.tap(Target::of<DiceButton>()).waitFor("稍后再试").wait(1.5);
    EXPECT_TRUE(CreateRole::inst->controlsEnabled());
    const size_t asked = server.requests<USER_RandomNameRequest>().size();
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    EXPECT_EQ(server.requests<USER_RandomNameRequest>().size(), asked);
    EXPECT_EQ(CreateRole::inst->getRoleName(), "自取名");

    // A name that the server refuses leaves the screen for another try.
    robot.type(Target::of<QEditBox>(), "  老玩家 ").pressReturn();
    server::createRole(*server, {999, kFirstServer}, {.name = "老玩家"});
    robot.tap(kEnter).waitFor("该角色名已被使用");
    EXPECT_EQ(server.lastRequest<USER_CreateActorRequest>().name, "老玩家");
    EXPECT_TRUE(CreateRole::inst);
    EXPECT_FALSE(Dialog::state().modal);

    robot.tap("返回").waitFor(strings::logo_point_begin, 20);
    EXPECT_FALSE(loginSequence().flow().isLoginUserOk);
}

TEST_F(LoginJourney, AFloodOfRandomNamesLeavesTheFirstSuggestionForgotten) {
    haveAccount("xinren", "new-pass", false);
    reachButtons();
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    const std::string suggested = CreateRole::inst->getRoleName();
    for (int name = 0; name < 300; ++name) server.push(USER_RandomNameResponse{fmt::format("名{}", name)});
    robot.wait(0.5);
    EXPECT_EQ(CreateRole::inst->getRoleName(), "名299");
    const auto asked = [&] { return server.requests<USER_RandomNameRequest>().size(); };
    const size_t before = asked();
    // The box holds the server's name: a switch of sex asks for one of the new sex.
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    EXPECT_EQ(asked(), before + 1);
    // Typed back, the first suggestion counts as the player's own, so that no name is asked for.
    robot.type(Target::of<QEditBox>(), suggested).pressReturn();
    robot.tap(Resource::RES_CR_MAN).wait(1);
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(CreateRole::inst->getRoleName(), suggested);

    // Nor is a name longer than any role's kept as the server's.
    std::string endless;
    for (int letter = 0; letter < 10'000; ++letter) endless += "名";
    server.push(USER_RandomNameResponse{endless});
    robot.wait(0.5).tap(Resource::RES_CR_WOMAN).wait(1);
    EXPECT_EQ(asked(), before + 1);
}

TEST_F(LoginJourney, ANameCutByTheTapOnEnterIsShownBeforeTheRoleIsMade) {
    haveAccount("xinren", "new-pass", false);
    reachButtons();
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    const std::string toast = strings::edit_box(kMaxRoleNameWidth, kMaxRoleNameWidth / 2);

    // The editing ends by the tap on the enter button itself.
    robot.type(Target::of<QEditBox>(), "八个汉字的长名字").tap(kEnter).wait(0.5);
    EXPECT_TRUE(robot.sees(toast));
    EXPECT_EQ(CreateRole::inst->getRoleName(), "八个汉字");
    EXPECT_TRUE(server.requests<USER_CreateActorRequest>().empty()) << "the player has not yet seen the cut name";
    robot.screenshot("name_cut");

    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(server.lastRequest<USER_CreateActorRequest>().name, "八个汉字");
    EXPECT_EQ(player().name, "八个汉字");
}

TEST_F(LoginJourney, ANameIsSentWithoutTheBlanksAtItsEndsAndWithEveryCharacterWhole) {
    haveAccount("xinren", "new-pass", false);
    reachButtons();
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    // 一 ends in a byte that also ends the wide space, and ア begins with one that begins it.
    robot.type(Target::of<QEditBox>(), " ア王一 ").tap(kEnter);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(server.lastRequest<USER_CreateActorRequest>().name, "ア王一");
}

TEST_F(LoginJourney, ADragTurnsTheCarouselOnceFromTenPixelsThreeTurnsComeRoundAgainAndOnlyANewSexIsHeard) {
    haveAccount("xinren", "new-pass", false);
    reachButtons();
    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    const CreateRole& screen = *CreateRole::inst;

    robot.drag(screenCenter(), {9, 0}).wait(1);
    EXPECT_EQ(screen.getJob(), 0);
    // Slower than a turn, so that the finger is still moving once the carousel stands again.
    robot.drag(screenCenter(), {30, 0}, 1.5).wait(1);
    EXPECT_EQ(screen.getJob(), 1) << "one turn a drag";
    robot.drag(screenCenter(), {30, 0}).wait(1).drag(screenCenter(), {30, 0}).wait(1);
    EXPECT_EQ(screen.getJob(), 0);
    EXPECT_TRUE(screen.controlsEnabled());

    // Only a change of sex is heard: the chosen cell does nothing, the other plays the button once and its voice.
    const auto plays = [](std::string_view sound) { return std::ranges::count(engine().audio.recentEffects(), sound); };
    const auto pressed = plays(Resource::RES_SOUND_BUTTON);
    robot.tap(Resource::RES_CR_MAN_SMALL).wait(1);
    EXPECT_EQ(plays(Resource::RES_SOUND_BUTTON), pressed);
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    EXPECT_EQ(plays(Resource::RES_SOUND_BUTTON), pressed + 1);
    EXPECT_EQ(plays(Resource::RES_SOUND_GIRL), 1);

    robot.tap(kEnter);
    robot.waitUntil([&] { return !server.requests<USER_CreateActorRequest>().empty(); });
    EXPECT_EQ(server.lastRequest<USER_CreateActorRequest>().job, 0);
    EXPECT_EQ(server.lastRequest<USER_CreateActorRequest>().sex, SEX_FEMALE);
}

TEST_F(LoginJourney, APanelLoginJoinsTheServerOnTheLabel) {
    haveAccount().recentServers = {2};
    launch();
    LoginSettings::serverName.set("4区 瑶池仙境");
    tapToBegin();
    waitForButtons();
    closeNotice();
    robot.tap(strings::logo_change_acc).tap(strings::logo_quick_login);
    waitForButtons();
    EXPECT_TRUE(robot.sees("2区 花果福地"));
    robot.tap(kEnter).waitFor("创建角色");
    EXPECT_EQ(server.requests().back().getDestId(), 2);
}

TEST_F(LoginJourney, TheBadgeSaysWhereTheFocusedCellStandsAndAHeldFocusSitsOutTheRebuild) {
    haveAccount().recentServers = {2};
    reachButtons();
    ServerListWindow& list = Login::inst->serverList();
    // One recent cell, the two recommended, then the list's: 4区 again, 3区 and 1区.
    const std::pair<int, std::string_view> badges[] = {{1, Resource::RES_LOGIN_LAST_LOGIN},
                                                       {2, Resource::RES_LOGIN_COMMAND},
                                                       {3, Resource::RES_LOGIN_COMMAND},
                                                       {4, ""},
                                                       {6, ""}};
    for (const auto& [place, badge] : badges) {
        list.setFocusIndex(place, false);
        EXPECT_EQ(robot.sees(Resource::RES_LOGIN_LAST_LOGIN), badge == Resource::RES_LOGIN_LAST_LOGIN) << place;
        EXPECT_EQ(robot.sees(Resource::RES_LOGIN_COMMAND), badge == Resource::RES_LOGIN_COMMAND) << place;
    }
    EXPECT_TRUE(robot.sees("2区 花果福地"));

    // Held, a rebuild leaves the focus where it stood and chooses nothing, not even the saved server.
    LoginSettings::serverName.set("4区 瑶池仙境");
    list.armFirstShow();
    list.sort();
    list.refresh();
    EXPECT_EQ(list.getFocusIndex(), 6);
    EXPECT_TRUE(robot.sees("2区 花果福地"));
    // Both holds sit out two changes; the third is the player's.
    list.armFirstShow();
    list.armRegistShow();
    list.setFocusIndex(1);
    list.setFocusIndex(2);
    EXPECT_EQ(list.getFocusIndex(), 6);
    list.setFocusIndex(3);
    EXPECT_EQ(list.getFocusIndex(), 3);
    EXPECT_TRUE(robot.sees("4区 瑶池仙境"));
    EXPECT_TRUE(robot.sees(Resource::RES_LOGIN_COMMAND));
}

TEST_F(LoginJourney, TheListsCloseButtonBringsBackTheButtonsAndTheCornerAndHoldsTheNextFocus) {
    haveAccount();
    reachButtons();
    robot.tap(Resource::RES_LOGIN_SELECT_SERVER).waitUntil([] { return Login::inst->listOnScreen(); }).wait(0.5);
    EXPECT_FALSE(robot.sees("客服"));
    ServerListWindow& list = Login::inst->serverList();
    const int focused = list.getFocusIndex();
    const int other = focused == 1 ? 2 : 1;

    robot.tap(list.backButton).waitUntil([] { return Login::inst->buttonsOnScreen(); }).wait(0.5);
    EXPECT_FALSE(Login::inst->listOnScreen());
    EXPECT_TRUE(robot.sees("客服"));
    EXPECT_TRUE(robot.sees(strings::logo_enter_game));
    // Back on the buttons, the list's next change of focus is swallowed; the one after it is the player's.
    list.setFocusIndex(other, false);
    EXPECT_EQ(list.getFocusIndex(), focused);
    list.setFocusIndex(other, false);
    EXPECT_EQ(list.getFocusIndex(), other);
}

TEST_F(LoginJourney, ARefusedRenewalKeepsTheSavedAccountAndAnUnansweredOneMayBeTriedAgain) {
    server::Account& account = haveAccount();
    enterByTaps();
    LoginSettings::rightUserName.set("someone-else");
    const std::string goodHash = std::exchange(account.passwordHash, server::hashPassword("changed", server->options));
    server.push(ERROR_NEEDRELOGIN{});
    robot.waitFor("账号或密码错误");
    EXPECT_EQ(LoginSettings::userName.get(), "daxian");

    account.passwordHash = goodHash;
    const auto accountLogins = [&] { return server.requests<ACCOUNTCENTER_LoginRequest>().size(); };
    const size_t before = accountLogins();
    robot.wait(LoginRenewal::kRenewalGap);
    server.withholdNext<ACCOUNTCENTER_LoginRequest>();
    server.push(ERROR_NEEDRELOGIN{});
    server.push(ERROR_NEEDRELOGIN{});
    EXPECT_EQ(accountLogins(), before + 1);
    robot.wait(LoginSequence::kPatience + 0.5);
    const size_t playerLogins = server.requests<USER_PlayerLoginRequest>().size();
    server.push(ERROR_NEEDRELOGIN{});
    robot.wait(1);
    EXPECT_EQ(accountLogins(), before + 2);
    EXPECT_EQ(server.requests<USER_PlayerLoginRequest>().size(), playerLogins + 1);
    waitForScene(SCENE_ID_HOME);

    // A loss gives up an unanswered renewal, so the connection that comes back renews at once.
    robot.wait(LoginRenewal::kRenewalGap);
    server.withholdNext<ACCOUNTCENTER_LoginRequest>();
    server.push(ERROR_NEEDRELOGIN{});
    robot.wait(1);
    EXPECT_EQ(accountLogins(), before + 3);
    server.stop();
    robot.wait(3);
    server.start();
    robot.wait(6);
    EXPECT_EQ(accountLogins(), before + 4);
    EXPECT_EQ(server.requests<USER_PlayerLoginRequest>().size(), playerLogins + 2);
}

TEST_F(LoginJourney, ALoginRefusedWithoutAWordIsRenewedOnceAndTheSettingsAreNotRewritten) {
    haveAccount();
    launch();
    const auto accountLogins = [&] { return server.requests<ACCOUNTCENTER_LoginRequest>().size(); };
    server.refuseNext<ACCOUNTCENTER_LoginRequest>("", 10'000);
    tapToBegin();
    robot.waitUntil([&] { return accountLogins() > 0; });
    const Path settings = runtime().files.writablePath() / "settings.json";
    const auto stored = std::filesystem::last_write_time(settings);
    robot.wait(LoginSequence::kPatience - 1);
    // The tap's login, and the renewal that its refusal asked for; the renewal's refusal asks for nothing more.
    EXPECT_EQ(accountLogins(), 2);
    EXPECT_EQ(std::filesystem::last_write_time(settings), stored);
    robot.wait(1.5);
    waitForButtons();
}

TEST_F(LoginJourney, AFloodOfLostLoginsRenewsItOnceAGapAtMost) {
    haveAccount();
    enterByTaps();
    const auto accountLogins = [&] { return server.requests<ACCOUNTCENTER_LoginRequest>().size(); };
    const size_t before = accountLogins();
    constexpr int kSeconds = 30;
    for (int second = 0; second < kSeconds; ++second) {
        server.push(ERROR_NEEDRELOGIN{});
        robot.wait(1);
    }
    const size_t gaps = kSeconds / static_cast<int>(LoginRenewal::kRenewalGap);
    EXPECT_LE(accountLogins() - before, gaps + 1);
    EXPECT_GE(accountLogins() - before, gaps - 1);
    robot.wait(LoginRenewal::kRenewalGap + 1);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().name, "老玩家");
}

TEST_F(LoginJourney, AConnectionCutAfterEveryReplyCountsAsAFailedTryUntilThePlayerIsAsked) {
    haveAccount();
    enterByTaps();
    const auto playerLogins = [&] { return server.requests<USER_PlayerLoginRequest>().size(); };
    const size_t before = playerLogins();
    server.cutAfterEveryReply(true);
    server.dropConnection();

    // Each try: the loss seen, a new connection, the renewal, spaced apart from the last, and its reply.
    robot.waitFor("请检查网络连接后重试", NetworkManager::kSilentAttempts * 11);
    robot.wait(0.3).screenshot("cut_after_every_reply");
    const size_t tried = server.requests<ACCOUNTCENTER_LoginRequest>().size();
    robot.wait(10);
    EXPECT_EQ(server.requests<ACCOUNTCENTER_LoginRequest>().size(), tried) << "asked, the client waits for the player";

    server.cutAfterEveryReply(false);
    // The renewal that got as far as the server list still waits for it, for its half minute.
    robot.waitUntilGone(Target::of<WaitingDialog>(), 31).tap(strings::sys_ok);
    robot.waitUntil([&] { return playerLogins() > before; }, 8);
    waitForScene(SCENE_ID_HOME);
    EXPECT_EQ(player().name, "老玩家");
}

TEST_F(LoginJourney, AMessageThatStopsHalfWayCostsTheConnectionWhichIsMendedAndTheLoginRenewed) {
    haveAccount();
    enterByTaps();
    const size_t logins = server.requests<USER_PlayerLoginRequest>().size();
    const Bytes frame =
        frameOf(createSegment(ERROR_Refusal{.request = Protocol::USER_PlayerLoginRequest, .text = "半"}));
    server.connection().link().sendBytes(ByteView(frame).first(frame.size() / 2));
    robot.wait(Socket::kFrameDeadline - 1);
    EXPECT_TRUE(baseLayer().socket().isConnected());
    robot.waitUntil([] { return !baseLayer().socket().isConnected(); }, 1.5);
    robot.waitUntil([&] { return server.requests<USER_PlayerLoginRequest>().size() > logins; }, 6);
    waitForScene(SCENE_ID_HOME);
    EXPECT_FALSE(robot.sees("半"));
}

TEST_F(LoginJourney, AChannelsAccountLogsInWithoutTheGamesOwn) {
    options.platform = Platform::Android;
    options.configuration = "CHANNEL_CODE=BKCCCCCCUC";
    makeClient();
    shell().startup.run();
    tapToBegin();
    waitForButtons();
    closeNotice();
    EXPECT_FALSE(robot.sees(strings::logo_change_acc));
    EXPECT_EQ(LoginSettings::userName.get(), "");
    robot.tap(kEnter).waitFor("创建角色");
    EXPECT_EQ(server.lastRequest<ACCOUNTCENTER_LoginRequest>().name, sdkBridge().openId);

    // Leaving the channel's account closes the connection, which the monitor opens again under a new title.
    LoginSettings::serverName.set("5区 凌霄宝殿");
    chat().recvSystemMsg("", "仙友留步");
    message().recvMessageInfo(0, "仙府来信");
    sdkBridge().logout();
    EXPECT_FALSE(baseLayer().socket().isConnected());
    EXPECT_EQ(LoginSettings::serverName.get(), "");
    EXPECT_TRUE(commonData().loginBakForServerID.empty());
    EXPECT_TRUE(chat().cache().empty());
    EXPECT_EQ(badges().messageCount, 0) << "the badge counts the messages no more";
    EXPECT_EQ(message().messageCache.size(), 1) << "but the box keeps them";
    robot.waitUntil([] { return Login::inst && baseLayer().socket().isConnected(); }, 6);
    EXPECT_EQ(loginSequence().flow().enterType, ENTER_TYPE_START_GAME);
}

TEST_F(LoginJourney, TheTencentBuildOffersWeChatAndQQ) {
    options.platform = Platform::Android;
    options.configuration = "CHANNEL_CODE=CACCCCCCQQ";
    launch();
    robot.waitFor(Resource::RES_PLAY_WITH_QQ, 20).wait(1).screenshot("tencent");
    EXPECT_TRUE(robot.sees(Resource::RES_PLAY_WITH_WX));
    EXPECT_FALSE(robot.sees(strings::logo_point_begin));
}

}  // namespace
}  // namespace velmoran

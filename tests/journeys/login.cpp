#include "features/login/screen/login.h"

#include "features/login/create_role/create_role.h"
#include "model/common_data.h"
#include "native/login_settings.h"
#include "protocol/account.h"
#include "protocol/role_creation.h"
#include "server/login/accounts.h"
#include "server/role/roster.h"
#include "shell/shell.h"
#include "support/journey.h"
#include "ui/dialog.h"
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
        shell().startup.run();
        robot.step();
    }

    /// Waits for the title, and taps it.
    void tapToBegin() {
        robot.waitFor(strings::logo_point_begin, 20);
        robot.tapAt(screenCenter());
    }

    void waitForButtons() {
        robot.waitUntil([] { return Login::inst && Login::inst->buttonsShown(); }).wait(1.2);
    }

    /// The notice comes once a run, over the buttons.
    void closeNotice() { robot.waitFor(strings::logo_noticeTitle).tap(Target::of<QButtonClose>()).wait(0.3); }

    server::Account* account(std::string_view name) {
        auto& accounts = server->store.world<server::Accounts>();
        const int32_t id = accounts.find("", name);
        return id ? &accounts.byId.at(id) : nullptr;
    }
};

TEST_F(LoginJourney, ANewPlayerRegistersWithOneTouchCreatesARoleAndComesBackWithATap) {
    launch();
    tapToBegin();
    robot.waitUntil([] { return Login::inst && !Login::inst->registerPanel().account().empty(); }).wait(0.5);
    robot.screenshot("register");
    const std::string name = Login::inst->registerPanel().account();
    robot.tap(strings::logo_click_to_register);
    waitForButtons();
    robot.screenshot("notice");
    closeNotice();
    robot.screenshot("buttons");
    EXPECT_EQ(LoginSettings::userName.get(), name);
    EXPECT_EQ(LoginSettings::serverName.get(), "5区 凌霄宝殿");
    EXPECT_TRUE(robot.sees("5区 凌霄宝殿"));

    robot.tap(kEnter).waitFor("创建角色").wait(0.5);
    robot.screenshot("create_role");
    CreateRole& screen = *CreateRole::inst;
    robot.tap(Resource::RES_CR_WOMAN).wait(1);
    robot.drag(screenCenter(), {-120, 0}).wait(1);
    EXPECT_EQ(screen.getJob(), 2);
    robot.screenshot("chosen");
    const std::string roleName = screen.getRoleName();
    robot.tap(kEnter);
    waitForScene(SCENE_ID_HOME);

    const auto created = server.lastRequest<USER_CreateActorRequest>();
    EXPECT_EQ(created.job, 2);
    EXPECT_EQ(created.sex, SEX_FEMALE);
    EXPECT_EQ(player().name, roleName);
    EXPECT_EQ(player().jobId, 3);
    EXPECT_TRUE(commonData().functionStatesOk);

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

}  // namespace
}  // namespace velmoran

/*
 * Turns the player's taps into logins. Before a login or registration goes out here,
 * `flow_.enterType` is set to the way the player came, because `showServerChoice()` reads it only
 * when the server list arrives. Once `flow_.isLoginUserOk` is set, the list is there and the
 * account login is skipped.
 */
#include "features/login/screen/login.h"
#include "features/login/sequence/login_sequence.h"
#include "features/login/servers/server_list_window.h"
#include "native/login_settings.h"
#include "shell/sdk_bridge.h"

// What the login screen's controls start.

namespace velmoran {

void LoginSequence::startGame(Login& screen) {
    if (SDKBridge::isChannelAccount()) {
        flow_.enterType = ENTER_TYPE_START_GAME;
        sdkBridge().resetData();
        return sdkBridge().loginGameServer();
    }
    // A saved name alone is enough here, while `enterGame()` and `chooseServer()` also ask for a
    // password.
    if (!LoginSettings::userName.get().empty() && !flow_.isLoginUserOk) {
        flow_.enterType = ENTER_TYPE_START_GAME;
        return sendLoginUser(LoginSettings::userName.get(), LoginSettings::password.get());
    }
    screen.showBtns();
}

void LoginSequence::startChannelLogin() {
    flow_.enterType = ENTER_TYPE_START_GAME;
    sdkBridge().login();
}

void LoginSequence::acceptPendingLogin(const std::string& result) {
    flow_.enterType = ENTER_TYPE_START_GAME;
    sdkBridge().acceptLoginResult(result);
}

// Without a usable account the input opens. With one, the first tap may only send the account
// login, and the list's arrival then connects to the focused server by way of
// `ENTER_TYPE_LAST_SERVER`.
void LoginSequence::enterGame(Login& screen) {
    const bool channel = SDKBridge::isChannelAccount();
    const std::string name = channel ? sdkBridge().openId : LoginSettings::userName.get();
    const std::string key = channel ? sdkBridge().openKey : LoginSettings::password.get();
    if (name.empty() || key.empty()) return screen.showInput();
    flow_.enterType = ENTER_TYPE_LAST_SERVER;
    if (!flow_.isLoginUserOk) return sendLoginUser(name, key);
    // Already logged in, so it connects at once; an empty list gives no server and nothing is
    // sent.
    if (const ServerInfo* server = screen.serverList().focusedOrFirst()) sendConnectToServer(screen, *server);
}

void LoginSequence::chooseServer(Login& screen) {
    screen.serverList().armFirstShow();
    // The service and sound buttons go only with the list that comes back with them: a login that is refused, or
    // never sent, would leave the screen without them.
    if (flow_.isLoginUserOk) {
        screen.showCorner(false);
        return screen.showList();
    }
    const std::string name = LoginSettings::userName.get();
    const std::string password = LoginSettings::password.get();
    if (name.empty() || password.empty()) return;
    flow_.enterType = ENTER_TYPE_LAST_ACC;
    sendLoginUser(name, password);
}

void LoginSequence::loginFromPanel(Login& screen) {
    AccountPanel& panel = screen.loginPanel();
    screen.serverList().armFirstShow();
    // Checked before `enterType` changes, so an incomplete form leaves the flow as it was.
    if (panel.account().empty() || panel.password().empty()) return panel.shake();
    flow_.enterType = ENTER_TYPE_INPUT_ACC;
    sendLoginUser(panel.account(), panel.password());
}

void LoginSequence::registerFromPanel(Login& screen) {
    AccountPanel& panel = screen.registerPanel();
    screen.serverList().armFirstShow();
    screen.serverList().armRegistShow();
    const std::string name = panel.account();
    const std::string password = panel.password();
    // The login after a successful registration reads its account from the login panel, so it has
    // to be filled before the request goes out.
    screen.loginPanel().setFields(name, password);
    panel.setFields(name, password);
    if (name.empty() || password.empty()) return panel.shake();
    flow_.enterType = ENTER_TYPE_REGISTER_ACC;
    sendRegister(screen, name, password, panel.remember());
}

}  // namespace velmoran
